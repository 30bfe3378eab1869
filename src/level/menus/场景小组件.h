// Small scene components: the zombie preview of the card selection, the tip box, the shovel effect,
// the victory panel's next-level button.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"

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

// The victory panel's next-level button of a scene that hosts several levels: it follows the stored
// level name to the one after it, and stands hidden after the last.
class Data_下一关 : public hr::Component {
  HR_COMPONENT(Data_下一关, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_下一关>& b) {
    HR_FIELD(b, 关卡顺序);
    HR_FIELD(b, 菜单);
    HR_FIELD(b, 切换方法);
    HR_METHOD(b, 下一关);
  }

  std::vector<std::string> 关卡顺序;  // the levels in play order
  hr::ObjectHandle 菜单;               // the object with the menu component
  std::string 切换方法;               // its level button method that loads the next level

  // The level after the stored "关卡"; empty when it is the last one or not in the list.
  std::string 后一关() const;
  void 下一关();
  void update() override;
};
