// Lose line: a healthy zombie crossing it ends the game.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

class Data_失败底线 : public hr::Component {
  HR_COMPONENT(Data_失败底线, hr::Component)
 public:
  void on_trigger_enter(hr::BoxCollider& other) override;
};
