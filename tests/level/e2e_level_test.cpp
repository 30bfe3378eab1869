// Whole levels end to end: a scripted player wins the first level through taps and the pointer,
// and the runner binary loses it when nobody defends the lawn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_binary.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Data_单位主属性.h"
#include "level/ui_world.h"
#include "platform/assets.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"
#include "platform/ui.h"

namespace {

using hr::Vec2;

// A player at the screen: taps widgets and cells where they are drawn, and passes the pointer over
// every sun it sees. Decisions come twice a second, like a calm human's.
struct Player {
  hr::test::UiWorld w;
  std::unique_ptr<hr::Presentation> view;

  Player() {
    view = std::make_unique<hr::Presentation>(hr::create_headless_backend(1280, 720), w.engine.assets().root());
    view->install(w.engine);
    w.engine.on_render = nullptr;  // nothing to look at
  }

  void tap_screen(Vec2 at) {
    w.engine.input().feed_pointer(at);
    w.engine.input().feed_button(true);
    w.engine.input().feed_button(false);
    w.frames(1);
  }
  void tap_world(Vec2 at) { tap_screen(hr::world_to_screen(w.engine, at)); }
  void tap_widget(const hr::GameObject& o) {
    view->update_camera(w.engine);
    hr::Affine to;
    ASSERT_TRUE(hr::widget_to_design(o, view->camera(), to));
    tap_screen(to.apply({0, 0}));
  }
  void tap_name(const std::string& name) {
    hr::GameObject* o = w.find(name);
    ASSERT_NE(o, nullptr) << name;
    tap_widget(*o);
  }

  // The bar frame holding the card of that kind.
  hr::GameObject* frame_of(const std::string& kind) {
    for (hr::ObjectHandle h : w.ui().UI_卡牌框集) {
      const auto* card = h.get()->get_component<Data_卡槽>();
      const auto* unit = card->单位数据();
      if (unit && unit->标签 == kind) return h.get();
    }
    return nullptr;
  }
  bool can_buy(const std::string& kind) {
    hr::GameObject* f = frame_of(kind);
    const auto* card = f ? f->get_component<Data_卡槽>() : nullptr;
    return card && card->判断_已冷却() && card->判断_可支付();
  }
  Vec2 cell(int row, int col) {
    const hr::GameObject* c = w.find("格子_" + std::to_string(row) + "_" + std::to_string(col));
    return {c->position().x, c->position().y};
  }

  // Living units by kind and row.
  std::map<std::pair<std::string, int>, int> field() {
    std::map<std::pair<std::string, int>, int> out;
    for (hr::ObjectHandle h : w.engine.scene_objects()) {
      const hr::GameObject* o = h.get();
      const auto* u = o ? o->get_component<Data_单位主属性>() : nullptr;
      if (u && !o->is_destroy_pending() && u->生命值_当前值 > 0) ++out[{u->标签, u->判断_行}];
    }
    return out;
  }
  bool occupied(int row, int col) {
    const Vec2 c = cell(row, col);
    for (hr::ObjectHandle h : w.engine.scene_objects()) {
      const hr::GameObject* o = h.get();
      const auto* u = o ? o->get_component<Data_单位主属性>() : nullptr;
      if (u && u->判断_阵营 == 1 && std::abs(o->position().x - c.x) < 0.5f &&
          std::abs(o->position().y - (c.y - 0.5f)) < 0.5f)
        return true;
    }
    return false;
  }
  void plant(const std::string& kind, int row, int col) {
    tap_widget(*frame_of(kind));
    tap_world(cell(row, col));
  }
  void collect_sun() {
    std::vector<hr::GameObject*> suns;
    w.engine.find_with_tag("阳光", suns);
    for (hr::GameObject* s : suns) {
      const hr::Vec3 p = s->position();
      if (p.y < 4.5f && p.x > -8.5f) {
        w.engine.input().feed_pointer(hr::world_to_screen(w.engine, {p.x, p.y}));
        w.frames(1);
      }
    }
  }
};

bool finished(Player& p) { return p.w.ui().游戏结束; }

TEST(EndToEnd, AScriptedPlayerWinsTheFirstLevel) {
  Player p;
  p.w.open("1-1");
  for (const char* kind : {"向日葵", "豌豆射手", "燃爆向日葵", "宅宅萝卜"}) p.tap_name(std::string("卡槽_") + kind);
  hr::Affine start;
  p.view->update_camera(p.w.engine);
  ASSERT_TRUE(hr::widget_to_design(*p.w.find("开始战斗"), p.view->camera(), start));
  p.tap_screen(start.apply({0, 0}));
  EXPECT_FALSE(p.w.shown(p.w.ui().UI_总选卡框));
  p.tap_screen(start.apply({0, 0}));  // a second press finds no button there any more

  int sunflowers = 0;
  for (double t = 0; t < 240 && !finished(p); t += 0.5) {
    p.collect_sun();
    const auto f = p.field();
    // Defend every row a zombie walks in, then keep building sun.
    bool acted = false;
    for (int row = 1; row <= 5 && !acted; ++row) {
      const bool threatened = f.count({"普通僵尸", row}) > 0;
      const bool defended = f.count({"豌豆射手", row}) > 0;
      if (threatened && !defended && p.can_buy("豌豆射手")) {
        p.plant("豌豆射手", row, 2);
        acted = true;
      }
    }
    if (!acted && sunflowers < 5 && p.can_buy("向日葵")) {
      const int row = 1 + sunflowers;
      if (!p.occupied(row, 1)) p.plant("向日葵", row, 1);
      ++sunflowers;
      acted = true;
    }
    if (!acted && sunflowers >= 5)
      for (int row = 1; row <= 5 && !acted; ++row)
        if (p.field().count({"豌豆射手", row}) == 0 && p.can_buy("豌豆射手")) {
          p.plant("豌豆射手", row, 2);
          acted = true;
        }
    p.w.seconds(0.5f);
  }

  ASSERT_TRUE(finished(p));
  EXPECT_TRUE(p.w.shown(p.w.spawner().UI_胜利面板));
  EXPECT_FALSE(p.w.shown(p.w.ui().UI_游戏失败));
  EXPECT_EQ(p.w.engine.settings().get_int("Level", 0), 1);
  EXPECT_EQ(p.w.engine.settings().get_int("通关_1-1", 0), 1);  // marked on the level selection
  EXPECT_EQ(p.w.count_ads("victory:胜利"), 1);
  EXPECT_EQ(p.w.speed(), 0);
  const auto planted = p.field();
  EXPECT_TRUE(planted.count({"向日葵", 1}));  // planted through the cards

  // The victory panel leads on to the next level.
  p.tap_name("下一关");
  p.w.frames(2);
  EXPECT_EQ(p.w.engine.scene_name(), "场景_关卡_前院白天3");
  EXPECT_EQ(p.w.engine.settings().get_string("关卡"), "1-2");
}

// ---- through the runner binary ---------------------------------------------------------------

using RunResult = hr::test::BinaryResult;
RunResult run_game(const std::string& args) { return hr::test::run_headless(args); }

TEST(EndToEnd, TheRunnerLosesTheFirstLevelWhenNobodyDefends) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-e2e-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Cards chosen and the battle started, then nothing: each row's mower takes its first zombie,
  // and a second one sent down row 3 after the mower has gone reaches the house.
  std::ofstream(dir / "lose.jsonl") << R"({"t":0.2,"click":"卡槽_向日葵"}
{"t":0.3,"click":"卡槽_豌豆射手"}
{"t":0.4,"click":"卡槽_燃爆向日葵"}
{"t":0.5,"click":"卡槽_宅宅萝卜"}
{"t":0.8,"click":"开始战斗"}
{"t":3,"spawn":"Obj_普通僵尸","camp":2,"at":[9,-1.3],"facing":-1}
{"t":55,"spawn":"Obj_普通僵尸","camp":2,"at":[9,-1.3],"facing":-1}
{"t":120,"key":"Escape"}
)";
  const RunResult r = run_game("--scene 场景_关卡_前院白天1 --level 1-1 --seed 5 --seconds 130 --script " +
                         (dir / "lose.jsonl").string() + " --trace " + (dir / "lose.trace").string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr("advert request native:游戏失败"));
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("advert request victory")));
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("advert request native:暂停菜单")));

  std::ifstream in(dir / "lose.trace");
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  const auto end = nlohmann::json::parse(last);
  EXPECT_EQ(end["event"], "end");
  EXPECT_EQ(end["游戏结束"], true);
  EXPECT_EQ(end["游戏属性_游戏速度"], 0);
  fs::remove_all(dir);
}

TEST(EndToEnd, WithoutASceneTheGameOpensOnTheMainMenu) {
  const RunResult r = run_game("--seconds 0.1");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr("当前场景名称：场景_主菜单"));
}

}  // namespace
