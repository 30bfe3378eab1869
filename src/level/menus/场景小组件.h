// Small scene components: the zombie preview of the card selection, the tip box, the shovel effect.
#pragma once

#include "platform/component.h"

// On the preview template "僵尸预览_" + level name: its zombies stand and idle.
class Data_僵尸预览 : public hr::Component {
  HR_COMPONENT(Data_僵尸预览, hr::Component)
 public:
  void on_create() override;
};

class Data_UI提示框 : public hr::Component {
  HR_COMPONENT(Data_UI提示框, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_UI提示框>& b) { HR_METHOD(b, 销毁); }
  // The close button: the tip box removes itself.
  void 销毁();
};

// The shovel's dig effect; its clip calls 动画结束 on its last frame.
class BAI_铲子ai : public hr::Component {
  HR_COMPONENT(BAI_铲子ai, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<BAI_铲子ai>& b) { HR_METHOD(b, 动画结束); }
  void 动画结束();
};
