// Sits on a child with a clip animation and passes the clip's two events up to the parent.
#pragma once

#include "platform/component.h"

class Data_子弹动画结束 : public hr::Component {
  HR_COMPONENT(Data_子弹动画结束, hr::Component)

 public:
  static void reflect(hr::TypeBuilder<Data_子弹动画结束>& b) {
    HR_METHOD(b, 动画结束);
    HR_METHOD(b, 动画开始);
  }

  // Clip events; each sends its own name, with no argument, to every component of the parent.
  void 动画结束();
  void 动画开始();
};
