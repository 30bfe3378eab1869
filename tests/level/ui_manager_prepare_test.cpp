// Level preparation: card frames, level name, zombie preview and the wave table loaded by name.
#include <gtest/gtest.h>

#include "level/ui_world.h"
#include "platform/assets.h"
#include "platform/ui.h"

namespace {

using hr::test::UiWorld;

bool logged(const std::string& part) {
  for (const std::string& line : hr::log_captured())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

const Data_刷怪器& table(UiWorld& w, const std::string& level) {
  return *w.engine.assets().prototype("刷怪器_" + level).get()->get_component<Data_刷怪器>();
}

TEST(UiManagerPrepare, ALevelNameBringsItsPreviewTableAndFrames) {
  UiWorld w;
  w.open("1-2");
  const Data_刷怪器& t = table(w, "1-2");
  EXPECT_EQ(w.spawner().最大波数, t.最大波数);
  EXPECT_EQ(w.spawner().数量1, t.数量1);
  EXPECT_EQ(w.spawner().每波时间, t.每波时间);
  EXPECT_EQ(w.spawner().初始出兵时间, t.初始出兵时间);
  EXPECT_EQ(w.find("僵尸预览")->children().size(), 1u);
  EXPECT_EQ(w.ui().UI_关卡名称->text, "1-2");

  // One frame per place of the bar, in a row under the bar, waiting to be filled.
  ASSERT_EQ(w.ui().UI_卡牌框集.size(), 4u);
  float last_x = -1e9f;
  for (hr::ObjectHandle h : w.ui().UI_卡牌框集) {
    hr::GameObject* o = h.get();
    EXPECT_EQ(o->parent(), w.ui().UI_卡牌框.get());
    EXPECT_TRUE(o->get_component<Data_卡槽>()->模式_被选卡框);
    EXPECT_GT(o->local_position().x, last_x);
    last_x = o->local_position().x;
  }
}

TEST(UiManagerPrepare, NoLevelNameOrAMissingLevelLoadsNothingAndTheSceneStillRuns) {
  const struct {
    const char* level;
    const char* says;  // nullptr: nothing to report
  } cases[] = {{"", nullptr}, {"不存在", "关卡 不存在: no zombie preview template 僵尸预览_不存在"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UiWorld w;
    hr::log_clear_captured();
    hr::log_capture(true);
    w.open(c.level);
    hr::log_capture(false);
    EXPECT_EQ(w.spawner().最大波数, 0);
    EXPECT_TRUE(w.find("僵尸预览")->children().empty());
    if (c.says) {
      EXPECT_TRUE(logged(c.says));
      EXPECT_TRUE(logged("关卡 不存在: no wave table 刷怪器_不存在"));
    }
    w.seconds(1);  // the card selection goes on
    EXPECT_EQ(w.ui().UI_卡牌框集.size(), 4u);
  }
}

TEST(UiManagerPrepare, EndlessStagesScaleRouteOneCountsDown) {
  UiWorld w;
  w.open("1-1");
  w.engine.settings().set_int("无尽_当前波数", 5);
  // A second spawner on the scene's routes, prepared by an endless-mode manager.
  hr::GameObject* so = w.engine.create_object("无尽刷怪器");
  auto* d = so->add_component<Data_刷怪器>();
  d->出怪点配置 = w.spawner().出怪点配置;
  hr::GameObject* mo = w.engine.create_object("无尽UI管理器");
  auto* m = mo->add_component<Mannger_UI管理器>();
  m->无尽模式 = true;
  m->模式_随机关卡 = true;
  m->卡牌框数 = 0;
  m->UI_刷怪器 = so->handle();
  w.frames(1);
  EXPECT_EQ(table(w, "1-1").数量1, (std::vector<int>{1, 2, 2, 5}));
  EXPECT_EQ(d->数量1, (std::vector<int>{1, 3, 3, 7})) << "stage 5: × 1.5, fractions dropped";
}

TEST(UiManagerPrepare, EndlessScalingDropsOnlyTheTrueFraction) {
  UiWorld w;
  w.open("");
  Data_刷怪器& d = w.spawner();
  const struct {
    int wave, count, want;
  } cases[] = {{0, 3, 3}, {5, 1, 1}, {5, 3, 4}, {10, 1, 2}, {10, 3, 6},
               // 2.1, 2.6 and 4.2 are not exact in a float: the product must still come out whole
               {11, 30, 63}, {16, 45, 117}, {32, 15, 63}, {32, 50, 210}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wave " << c.wave << ", count " << c.count);
    d.数量1 = {c.count};
    d.二路数量1 = {c.count};
    w.ui().无尽关卡数量(1 + 0.1f * static_cast<float>(c.wave), d);
    EXPECT_EQ(d.数量1, std::vector<int>{c.want});
    EXPECT_EQ(d.二路数量1, std::vector<int>{c.count}) << "route 2 is not scaled";
  }
}

TEST(UiManagerPrepare, WithoutAPreviewParentThePreviewIsSkipped) {
  UiWorld w;
  w.open("1-1");
  auto previews_at_root = [&] {
    int n = 0;
    for (hr::ObjectHandle h : w.engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && !o->parent() && o->name().rfind("僵尸预览_", 0) == 0) ++n;
    return n;
  };
  const int before = previews_at_root();
  hr::GameObject* mo = w.engine.create_object("无预览UI管理器");
  auto* m = mo->add_component<Mannger_UI管理器>();
  m->模式_随机关卡 = true;
  m->卡牌框数 = 0;
  w.frames(1);
  EXPECT_EQ(previews_at_root(), before);
}

// The endless replay taps again the pool cards whose indexes the last stage stored.
TEST(UiManagerPrepare, EndlessLoadoutReplayReadsAbsentSlotsAsTheFirstCard) {
  const struct {
    const char* what;
    std::vector<int> slots;  // 无尽模式_卡槽1.. as stored; shorter: the rest absent
    std::vector<size_t> chosen;
  } cases[] = {
      {"all nine written", {2, 3, -1, -1, -1, -1, -1, -1, -1}, {2, 3}},
      {"only slot 1 written: the others read 0", {2}, {0, 2}},
      {"slot 1 empty: no replay", {-1, 3}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UiWorld w;
    w.open("1-1");
    Mannger_UI管理器& scene_ui = w.ui();
    hr::GameObject* pool = scene_ui.UI_选择卡牌框.get();
    ASSERT_TRUE(pool);
    ASSERT_GE(pool->children().size(), 4u);
    for (int k = 1; k <= 9; ++k) w.engine.settings().remove("无尽模式_卡槽" + std::to_string(k));
    for (size_t k = 0; k < c.slots.size(); ++k)
      w.engine.settings().set_int("无尽模式_卡槽" + std::to_string(k + 1), c.slots[k]);

    // An endless manager over the scene's pool and bar, prepared as an endless stage is.
    hr::GameObject* mo = w.engine.create_object("无尽UI管理器");
    auto* m = mo->add_component<Mannger_UI管理器>();
    m->无尽模式 = true;
    m->卡牌框数 = 4;
    m->UI_卡牌框 = scene_ui.UI_卡牌框;
    m->物体_卡牌框 = scene_ui.物体_卡牌框;
    m->UI_选择卡牌框 = scene_ui.UI_选择卡牌框;
    w.frames(1);
    std::vector<size_t> chosen;
    const auto& cards = pool->children();
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i].get()->get_component<Data_卡槽>()->选中) chosen.push_back(i);
    EXPECT_EQ(chosen, c.chosen);
  }
}

}  // namespace
