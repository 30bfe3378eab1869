// An object that lives only as long as its owner.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class AI_空格ai : public hr::Component {
  HR_COMPONENT(AI_空格ai, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<AI_空格ai>& b) { HR_FIELD(b, 主人); }

  hr::ObjectHandle 主人;

  void update() override;
};
