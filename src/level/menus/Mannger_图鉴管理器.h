// The almanac: one entry per unit kind, and the manager that shows the chosen entry.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui.h"

class Data_图鉴主属性;

class Mannger_图鉴管理器 : public hr::Component {
  HR_COMPONENT(Mannger_图鉴管理器, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Mannger_图鉴管理器>& b);

  ~Mannger_图鉴管理器() override;
  Mannger_图鉴管理器() = default;
  Mannger_图鉴管理器(const Mannger_图鉴管理器&) = default;

  // The almanac scene's manager; cleared with it, so a later scene never reads a stale one.
  inline static Mannger_图鉴管理器* GetMannger = nullptr;

  hr::Ref<Data_图鉴主属性> 当前选择图鉴;  // the entry chosen last
  hr::Ref<hr::Image> UI_图鉴单位图片;
  hr::Ref<hr::Text> UI_图鉴单位简介, UI_图鉴单位属性, UI_图鉴单位描述, UI_图鉴单位抗性;

  // Shows the chosen entry; with none, clears the picture and the four texts.
  void 更新图鉴();

  void on_load() override;
  void on_create() override;
  void on_destroy() override;
};

class Data_图鉴主属性 : public hr::Component {
  HR_COMPONENT(Data_图鉴主属性, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_图鉴主属性>& b);

  hr::Ref<hr::Image> 显示图片;  // the entry's own thumbnail
  hr::ObjectHandle 选中显示;      // shown while this entry is the chosen one
  std::string 资源_图片;         // the unit's picture (art name)
  std::string 资源_文字属性, 资源_文字简介, 资源_文字抗性, 资源_文字描述;
  // The kind's unit template: when set, 资源_文字属性 is written from it at load (price,
  // hit points, damage), so the entry never restates a value the template holds.
  hr::ObjectHandle 资源_单位;

  // The entry's button: it becomes the manager's chosen entry (the button then calls 更新图鉴).
  void 按下();

  void on_load() override;
  void update() override;
};
