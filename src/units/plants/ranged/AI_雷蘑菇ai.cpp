// The thunder mushroom.
#include "units/plants/ranged/AI_雷蘑菇ai.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine.h"

// Scans three rows for a target and strikes it directly. 行动_目标集判断 stores each unit that passes
// 判断_目标判断, so later candidates are measured against the one held. 事件_攻击 then damages the target
// still held.
void AI_雷蘑菇ai::reflect(hr::TypeBuilder<AI_雷蘑菇ai>& b) { HR_METHOD(b, 行动_目标集判断); }

bool AI_雷蘑菇ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return Super::判断_碰撞类型可及(类型) || 类型 == 单位_碰撞类型::飞行;
}

bool AI_雷蘑菇ai::判断_目标判断(const Data_单位主属性& 单位) {
  const Data_单位主属性& d = *数据();
  const float dx = std::abs(单位.game_object().position().x - game_object().position().x);
  // With range 5, size 1.2 and a unit 0.5 thick, the unit passes up to 6.5 away.
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         dx - 单位.判断_厚度 <= d.攻击_范围 * d.属性修正_尺寸 && std::abs(单位.判断_行 - d.判断_行) <= 1 &&
         判断_更近(单位);
}

void AI_雷蘑菇ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || !判断_可扫描()) return;
  for (int 行 : {d->判断_行, d->判断_行 + 1, d->判断_行 - 1})
    扫描_全行(行, [&](Data_单位主属性& u) {
      if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    });
}

void AI_雷蘑菇ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  // Written before the target check, so a strike whose target is gone still resets the cool-down.
  d.攻击_间隔 = hr::engine().random().range_float(-0.05f, 0.05f);
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || t->game_object().is_destroy_pending()) return;
  if (物体_子弹)
    if (hr::GameObject* fx = hr::engine().instantiate(物体_子弹)) fx->set_position(t->game_object().position());
  打击_命中(*t, d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::元素, 伤害_属性类型::闪电, 伤害_弹药类型::特殊弹药,
           音效_攻击);
}
