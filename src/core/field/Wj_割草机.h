// Lawn mower: waits at the row's end, starts at the first walking enemy and mows its row.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render_components.h"

class Wj_割草机 : public hr::Component {
  HR_COMPONENT(Wj_割草机, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Wj_割草机>& b) {
    HR_FIELD(b, 音效_攻击);
    HR_FIELD(b, Data_Arm);
    HR_FIELD(b, 启动);
    HR_FIELD(b, 阵营);
    HR_FIELD(b, 速度);
  }
  Wj_割草机() = default;
  Wj_割草机(const Wj_割草机& o)
      : Component(o), 音效_攻击(o.音效_攻击), Data_Arm(o.Data_Arm), 启动(o.启动), 阵营(o.阵营), 速度(o.速度) {}

  std::vector<std::string> 音效_攻击;  // start sounds, one at random
  hr::Ref<hr::Armature> Data_Arm;        // unset: the first armature on the mower or below it
  bool 启动 = false;
  int 阵营 = 1;     // kills units of any other camp
  float 速度 = 6;   // world units a second, before the facing

  void on_create() override;
  void update() override;
  void on_trigger_enter(hr::BoxCollider& other) override;

 private:
  hr::Armature* arm();
  std::vector<hr::BoxCollider*> m_hits;  // point-query scratch, reused
  bool m_tested = false;                 // the water test has run at m_tested_at
  hr::Vec2 m_tested_at{};
};
