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
  std::vector<int> want;
  for (int n : table(w, "1-1").数量1) want.push_back(static_cast<int>(n * 1.5f));
  EXPECT_EQ(d->数量1, want);
}

}  // namespace
