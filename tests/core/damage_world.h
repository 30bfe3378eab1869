// Shared pieces of the damage tests: an attacker of each kind and a stand-in projectile block.
#pragma once

#include <string>

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "support/game_fixture.h"
#include "unit_world.h"

namespace hr::test {

// Carries the one projectile field the damage rules read, under the projectile block's class name.
class 子弹替身 : public Component {
 public:
  using Super = Component;
  static const TypeInfo& static_type() {
    static const TypeInfo& info = build_type_info<子弹替身, Component>("Data_子弹主属性");
    return info;
  }
  const TypeInfo& type() const override { return static_type(); }
  std::unique_ptr<Component> clone() const override { return std::make_unique<子弹替身>(*this); }
  static void reflect(TypeBuilder<子弹替身>& b) { HR_FIELD(b, 特性_双倍抗性); }
  bool 特性_双倍抗性 = false;
};

enum class 攻击者 { 子弹, 双倍子弹, 阵营1单位, 阵营2单位, 缺失 };

inline GameObject* make_attacker(UnitWorld& w, 攻击者 kind, float x) {
  switch (kind) {
    case 攻击者::子弹:
    case 攻击者::双倍子弹: {
      GameObject* o = w.f.engine.create_object("子弹");
      o->set_position({x, 0, 0});
      o->add_component<子弹替身>()->特性_双倍抗性 = kind == 攻击者::双倍子弹;
      return o;
    }
    case 攻击者::阵营1单位:
    case 攻击者::阵营2单位: {
      Data_单位主属性* u = w.unit({x, 0, 0}, [&](Data_单位主属性& d) { d.判断_阵营 = kind == 攻击者::阵营1单位 ? 1 : 2; });
      return &u->game_object();
    }
    case 攻击者::缺失:
      return nullptr;
  }
  return nullptr;
}

}  // namespace hr::test
