// A front-lawn level as the menu leaves it, for the UI manager and menu tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/spawner/Data_刷怪器.h"
#include "platform/ads.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "support/game_fixture.h"

namespace hr::test {

struct UiWorld : GameFixture {
  // Stores the level name as a level button does, then loads the scene.
  void open(const std::string& level, const std::string& scene = "场景_关卡_前院白天1") {
    if (level.empty()) engine.settings().remove("关卡");
    else engine.settings().set_string("关卡", level);
    load(scene);
  }
  Mannger_UI管理器& ui() { return *Mannger_UI管理器::GetMannger; }
  float& speed() { return Mannger_游戏管理器::GetMannger->游戏属性_游戏速度; }
  Data_刷怪器& spawner() { return *engine.find("刷怪器")->get_component<Data_刷怪器>(); }
  GameObject* find(const std::string& name) { return engine.find(name); }
  bool shown(hr::ObjectHandle h) { return h.get() && h.get()->active_in_hierarchy(); }

  void press(Key k) {
    engine.input().feed_key(k, true);
    engine.input().feed_key(k, false);
    frames(1);
  }
  // The advertising requests so far, "kind:where".
  const std::vector<std::string>& ads() { return dynamic_cast<LocalAdBridge&>(engine.ads()).requests(); }
  int count_ads(const std::string& what) {
    return static_cast<int>(std::count(ads().begin(), ads().end(), what));
  }
  int sounds() {
    std::vector<GameObject*> out;
    engine.find_with_tag("音效", out);
    return static_cast<int>(out.size());
  }
  // Chooses pool cards by tapping them, as the player does.
  void choose(const std::vector<std::string>& kinds) {
    for (const auto& k : kinds) find("卡槽_" + k)->get_component<Data_卡槽>()->点击();
    frames(1);
  }
};

}  // namespace hr::test
