// The cosmic shooters' shared steps.
#include "units/plants/ranged/AI_宇宙射手ai.h"

#include "projectiles/Data_子弹主属性.h"

// Refreshes the energy display before the inherited health check.
void AI_宇宙射手ai::行动_生命值检测() {
  显示_能量(数据()->宇宙能量_当前值);
  AI_豌豆射手ai::行动_生命值检测();
}

void AI_宇宙射手ai::射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) {
  // Saved before the base fills the block, so the template's own height counts: 0.5 authored plus
  // 1.4 gives 1.9.
  const float authored = 数据块.判断_高度;
  AI_豌豆射手ai::射击_填写(子弹, 数据块, 参数);
  数据块.判断_高度 = authored + 参数.高度;
}
