// The test lawn with shells lobbed the way a lobbing plant lobs them.
#pragma once

#include <cmath>

#include "core/field_world.h"
#include "projectiles/Data_子弹主属性.h"

namespace hr::test {

struct Lob {
  float damage = 40;
  float facing = 1;
  float factor = 1;          // 判断_速度倍率
  float height = 2.2f;       // release height; the rise rate is 30 − height
  int camp = 1;
  int row = 3;
  float aim_x = 0;           // the shell comes down at 0.95 of the way there
  Data_单位主属性* target = nullptr;
};

struct LobbedWorld : FieldWorld {
  Data_子弹主属性* lob(Vec3 at, const Lob& s, const char* tmpl = "BT_子弹_西瓜投手") {
    GameObject* o = f.engine.instantiate(tmpl);
    o->set_position(at);
    auto* d = o->get_component<Data_子弹主属性>();
    d->判断_阵营 = s.camp;
    d->生命值_上限值 = d->生命值_当前值 = 1;
    d->攻击_伤害值 = s.damage;
    d->判断_当前方向 = s.facing;
    d->移动_方向 = {s.facing, 0};
    if (s.target) d->判断_当前目标 = Ref<Data_单位主属性>(s.target);
    d->判断_行 = s.row;
    d->判断_速度倍率 = s.factor;
    d->判断_高度 = s.height;
    d->移动_高度速度 = 30 - s.height;
    d->移动_移动速度 = s.factor * std::fabs(at.x - s.aim_x) * 0.95f;
    d->碰撞_碰撞箱上位置 = o->position().x;
    o->set_local_scale({s.facing, 1});
    return d;
  }
  // Frames until the shell has come down (its hits spent); -1 if it is still up after `limit` s.
  int frames_to_impact(Data_子弹主属性* d, float limit = 3) {
    const Ref<Data_子弹主属性> r(d);
    for (int i = 0; i < static_cast<int>(limit / 0.02f); ++i) {
      if (!r.get() || r->生命值_当前值 <= 0) return i;
      f.frames(1);
    }
    return -1;
  }
};

}  // namespace hr::test
