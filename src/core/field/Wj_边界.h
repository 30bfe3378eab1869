// Boundary: whatever leaves the playing area is destroyed.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

class Wj_边界 : public hr::Component {
  HR_COMPONENT(Wj_边界, hr::Component)
 public:
  void on_trigger_enter(hr::BoxCollider& other) override;
};
