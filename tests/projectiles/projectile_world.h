// The test lawn with peas fired the way a launcher fires them.
#pragma once

#include "core/field_world.h"
#include "platform/render_components.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"
#include "projectiles/Data_子弹主属性.h"

namespace hr::test {

struct Shot {
  int hits = 1;
  float damage = 20;
  float facing = 1;
  float size = 1;  // the launcher's 属性修正_尺寸
  float speed = 12;
  float height = 1.2f;
  int camp = 1;
  int row = 3;
  float lifetime = -1;
};

struct ProjectileWorld : FieldWorld {
  // Launcher order: instantiate, fill the block, scale, then the sweep's start.
  Data_子弹主属性* fire(Vec3 at, const Shot& s = {}, const char* tmpl = "BT_子弹_豌豆射手") {
    GameObject* o = f.engine.instantiate(tmpl);
    o->set_position(at);
    auto* d = o->get_component<Data_子弹主属性>();
    d->攻击_伤害值 = s.damage;
    d->生命值_上限值 = d->生命值_当前值 = static_cast<float>(s.hits);
    d->判断_阵营 = s.camp;
    d->判断_行 = s.row;
    d->移动_方向 = {s.facing, 0};
    d->移动_移动速度 = s.speed;
    d->判断_高度 = s.height;
    d->生命周期 = s.lifetime;
    o->set_local_scale({s.size * s.facing, s.size});
    d->碰撞_碰撞箱上位置 = o->position().x;
    return d;
  }
  static BAI_豌豆射手子弹ai* ai(Data_子弹主属性* d) { return d->get_component<BAI_豌豆射手子弹ai>(); }
  static Armature* arm(Data_子弹主属性* d) { return d->Data_Arm.get(); }
  // Every projectile in the scene that is not being destroyed.
  std::vector<Data_子弹主属性*> shots() {
    std::vector<Data_子弹主属性*> out;
    for (ObjectHandle h : f.engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* d = o->get_component<Data_子弹主属性>()) out.push_back(d);
    return out;
  }
};

}  // namespace hr::test
