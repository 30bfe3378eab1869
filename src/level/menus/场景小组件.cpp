// The zombie preview, the tip box, the shovel effect and the next-level button.
#include "level/menus/场景小组件.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render_components.h"
#include "platform/settings_store.h"
#include "platform/ui.h"

void Data_僵尸预览::on_create() {
  for (hr::ObjectHandle h : game_object().children()) {
    hr::GameObject* c = h.get();
    hr::Armature* a = c ? c->get_component<hr::Armature>() : nullptr;
    // Children without an armature, such as plain pictures, are passed over.
    if (!a) continue;
    // The gate zombie holds its gate up while it waits.
    a->play(a->armature_name() == "铁栅门僵尸" ? "stand_zl0" : "stand0");
  }
}

void Data_UI提示框::销毁() { hr::engine().destroy(&game_object()); }

void BAI_铲子ai::动画结束() { hr::engine().destroy(&game_object()); }

// Finds the first match, so a name listed twice always leads to the successor of its first place.
// With the order 1-1, 1-2, 1-3, a stored 1-2 gives 1-3, and 1-3 gives the empty string.
std::string Data_下一关::后一关() const {
  const std::string now = hr::engine().settings().get_string("关卡", "");
  const auto it = std::find(关卡顺序.begin(), 关卡顺序.end(), now);
  // The end test must precede it + 1, which may not be formed from the end.
  if (now.empty() || it == 关卡顺序.end() || it + 1 == 关卡顺序.end()) return {};
  return *(it + 1);
}

void Data_下一关::下一关() {
  const std::string next = 后一关();
  if (next.empty()) {
    hr::log_warning("Data_下一关: no level follows the stored one");
    return;
  }
  // The method is called by name with the next level as its argument, so storing the level and
  // loading its scene are left to the menu component.
  hr::UiCall{菜单, 切换方法, {}, hr::Value(next)}.invoke({});
}

void Data_下一关::update() {
  if (后一关().empty()) game_object().set_active(false);
}
