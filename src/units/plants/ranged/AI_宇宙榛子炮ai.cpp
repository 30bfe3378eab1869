// The cosmic hazelnut cannon.
#include "units/plants/ranged/AI_宇宙榛子炮ai.h"

#include "units/plants/ranged/宇宙能量.h"

void AI_宇宙榛子炮ai::reflect(hr::TypeBuilder<AI_宇宙榛子炮ai>& b) {
  HR_FIELD(b, 物体_子弹2);
  HR_FIELD(b, 音效_攻击2);
}

void AI_宇宙榛子炮ai::被点击(Data_单位主属性& 单位) {
  if (单位.状态机_状态 == "attack" || 单位.宇宙能量_当前值 < 1) return;
  单位.状态机_状态 = "attack";
}

void AI_宇宙榛子炮ai::显示_能量(int 能量) { 宇宙能量::显示_槽(骨架(), 能量, "能量槽1", 5); }

void AI_宇宙榛子炮ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  // The tap refuses an empty cannon, but "attack" can be set from elsewhere: with no energy it
  // still fires, a small shot of no damage.
  const int n = d.宇宙能量_当前值;
  const bool large = n >= 4;
  射击参数 p = 射击_参数();
  p.写入冷却 = false;
  p.音效 = large ? &音效_攻击2 : &音效_攻击;
  p.模板 = large ? 物体_子弹2 : 物体_子弹;
  p.速度 = large ? 18.f : 14.f;
  p.伤害 = d.攻击_伤害值 * d.属性修正_伤害值 * static_cast<float>(n);
  p.高度 = 1.4f;
  射击_开火(p);
  d.宇宙能量_当前值 = 0;
}
