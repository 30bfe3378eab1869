// The random-mode imitator: keeps a hidden unit and lets it in when the imitator goes.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class ImitatorManager : public hr::Component {
  HR_COMPONENT(ImitatorManager, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<ImitatorManager>& b) {
    HR_FIELD(b, TagerObj);
    HR_METHOD(b, GetTager);
  }

  hr::ObjectHandle TagerObj;

  void GetTager(hr::ObjectHandle 对象) { TagerObj = 对象; }
  // Shows the kept unit, unless it is gone or is going with the same frame.
  void on_destroy() override;
};
