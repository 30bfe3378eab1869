// The big spray mushroom.
#include "units/plants/ranged/AI_大喷菇ai.h"

#include "platform/engine.h"

void AI_大喷菇ai::reflect(hr::TypeBuilder<AI_大喷菇ai>& b) { HR_FIELD(b, 音效_发射); }

void AI_大喷菇ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  d.攻击_间隔 = hr::engine().random().range_float(-0.05f, 0.05f);
  随机音效(音效_发射);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m || d.判断_行 == 0) return;
  // Who is in reach now, not who was targeted at the wind-up; a snapshot, as hits may kill.
  static Mannger_游戏管理器::单位集 行;
  m->单位集_收集({.行 = d.判断_行, .行距 = 0}, 行);
  const float 伤害 = d.攻击_伤害值 * d.属性修正_伤害值;
  for (const auto& e : 行) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断(*u)) continue;
    打击_命中(*u, 伤害, 伤害_攻击类型::元素, 伤害_属性类型::毒液, 伤害_弹药类型::直线弹药, 音效_攻击);
    打击_附加(*u);
  }
}

void AI_大喷菇ai::打击_附加(Data_单位主属性&) {}

void AI_大喷菇ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 != "YW") return Super::响应_事件响应(事件);
  if (!物体_子弹) return;
  hr::GameObject* fx = hr::engine().instantiate(物体_子弹);
  if (!fx) return;
  const float s = d->属性修正_尺寸;
  hr::Vec3 at = game_object().position();
  at.x += d->判断_当前方向 * 1.5f * s;
  at.y += 0.9f * s;
  fx->set_position(at);
  fx->set_local_scale({s * d->判断_当前方向, s * 随机系数()});
}
