// Pause, speed, start button and defeat of the UI manager in a real front-lawn level.
#include <gtest/gtest.h>

#include "level/ui_world.h"
#include "platform/ui.h"

namespace {

using hr::Key;
using hr::test::UiWorld;

// Opens level 1-1 and works the UI manager through keys, button clicks and direct calls, then
// checks speed, panels, adverts, sounds and stored settings. The game speed is the state these
// tests share: 0 means paused, choosing cards or over, so 开始战斗 and 游戏结束 tell these apart. Several
// tests set the speed and the start flag by hand after open() to reach a battle without playing
// the opening. The start tests choose cards and, in one, let the opening run.
TEST(UiManagerPause, KeysOpenAndCloseTheMenuAndClosingResumesAtOneOnlyAfterTheStart) {
  const struct {
    const char* name;
    bool started;
    float before;
    float after_close;
  } cases[] = {
      {"battle sped up", true, 2, 1},
      {"battle", true, 1, 1},
      {"card selection", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld w;
    w.open("1-1");
    w.ui().开始战斗 = c.started;
    w.speed() = c.before;
    w.press(Key::Escape);
    EXPECT_TRUE(w.shown(w.ui().UI_暂停菜单));
    EXPECT_EQ(w.speed(), 0);
    w.press(Key::Space);
    EXPECT_FALSE(w.shown(w.ui().UI_暂停菜单));
    // A battle at 2 comes back at 1, and a card selection stays at 0, since closing the menu must
    // not start the battle.
    EXPECT_EQ(w.speed(), c.after_close);
    EXPECT_EQ(w.count_ads("native:暂停菜单"), 2);
  }
}

TEST(UiManagerPause, SpaceIsNoPauseKeyInTwoPlayerMode) {
  UiWorld w;
  w.open("1-1");
  w.ui().模式_PVP = true;
  // Started and running, this is a state in which Space would open the menu outside two-player
  // mode.
  w.ui().开始战斗 = true;
  w.speed() = 1;
  w.press(Key::Space);
  EXPECT_FALSE(w.shown(w.ui().UI_暂停菜单));
  EXPECT_EQ(w.speed(), 1);
  w.press(Key::Escape);
  EXPECT_TRUE(w.shown(w.ui().UI_暂停菜单));
}

TEST(UiManagerPause, VolumeSliderStartsFromTheStoreAndIsKept) {
  UiWorld w;
  // Stored before the level opens, because the slider takes its value during loading.
  w.engine.settings().set_float("音效量", 0.3f);
  w.open("1-1");
  hr::Slider* s = w.ui().暂停菜单_音效.get();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->value, 0.3f);
  s->set_value(0.8f);
  w.frames(1);
  // The fallback of 1 differs from 0.8, so neither a lost entry nor the old 0.3 can pass.
  EXPECT_FLOAT_EQ(w.engine.settings().get_float("音效量", 1), 0.8f);
}

TEST(UiManagerSpeed, TogglesOneAndTwoOnlyWhileRunning) {
  UiWorld w;
  w.open("1-1");
  w.speed() = 1;
  w.ui().游戏加速();
  EXPECT_EQ(w.speed(), 2);
  // The button's colour and label follow the speed in the next frame, not in the call.
  w.frames(1);
  const auto label = [&] { return w.ui().UI_加速按钮图像->game_object().get_component_in_children<hr::Text>()->text; };
  EXPECT_FLOAT_EQ(w.ui().UI_加速按钮图像->color.r, 0.4f);  // dimmed while sped up
  EXPECT_EQ(label(), "恢复 ×1");
  w.ui().游戏加速();
  EXPECT_EQ(w.speed(), 1);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.ui().UI_加速按钮图像->color.r, 1);
  EXPECT_EQ(label(), "加速 ×2");
  w.speed() = 0;  // paused or choosing cards
  w.ui().游戏加速();
  // Were 0 toggled too, the button would end a pause or begin the battle before the cards are
  // chosen.
  EXPECT_EQ(w.speed(), 0);
}

TEST(UiManagerDefeat, WhilePausedOnlyTheAdvertIsAsked) {
  UiWorld w;
  w.open("1-1");
  w.speed() = 0;
  const int sounds = w.sounds();
  w.ui().游戏失败();
  EXPECT_EQ(w.count_ads("native:游戏失败"), 1);
  EXPECT_FALSE(w.shown(w.ui().UI_游戏失败));
  EXPECT_FALSE(w.ui().游戏结束);
  EXPECT_EQ(w.sounds(), sounds);
}

TEST(UiManagerDefeat, EndsTheGameForGoodAndShowsThePanel) {
  UiWorld w;
  w.open("1-1");
  w.ui().开始战斗 = true;
  w.speed() = 2;
  const int sounds = w.sounds();
  w.ui().游戏失败();
  EXPECT_TRUE(w.ui().游戏结束);
  EXPECT_EQ(w.speed(), 0);
  EXPECT_TRUE(w.shown(w.ui().UI_游戏失败));
  EXPECT_EQ(w.sounds(), sounds + 1);

  // Nothing brings the game back: no pause menu, no speed-up, a second defeat changes nothing.
  w.press(Key::Escape);
  EXPECT_FALSE(w.shown(w.ui().UI_暂停菜单));
  w.ui().游戏加速();
  w.ui().游戏失败();
  EXPECT_EQ(w.speed(), 0);
  EXPECT_EQ(w.count_ads("native:暂停菜单"), 0);
  // The second defeat finds the speed at 0 and still asks for its advert, one for each call.
  EXPECT_EQ(w.count_ads("native:游戏失败"), 2);
}

TEST(UiManagerDefeat, EndlessDefeatShowsTheWavesHeldAndGivesTheSaveUp) {
  UiWorld w;
  w.open("1-1");
  auto& s = w.engine.settings();
  // Wave 7 is the one being fought when the game is lost, so 7 - 1 = 6 waves were held.
  s.set_int("无尽_当前波数", 7);
  s.set_int("无尽存档", 1);
  hr::GameObject* panel = w.engine.create_object("无尽失败");
  panel->set_active(false);
  hr::GameObject* label = w.engine.create_object("无尽失败文字");
  auto* t = label->add_component<hr::Text>();
  w.ui().无尽模式 = true;
  // The panel and its text are made here and handed to the manager, which should then show them in
  // place of the ordinary defeat panel.
  w.ui().UI_游戏失败_无尽 = panel->handle();
  w.ui().UI_游戏失败文字_无尽 = hr::Ref<hr::Text>(t);
  w.speed() = 1;
  w.ui().游戏失败();
  EXPECT_TRUE(panel->active_self());
  EXPECT_FALSE(w.shown(w.ui().UI_游戏失败));
  EXPECT_EQ(t->text, "你坚持了 6 波");
  // The fallback of -1 shows that a 0 was written and the entry not merely removed.
  EXPECT_EQ(s.get_int("无尽存档", -1), 0);

  // A first stage lost, or a count never stored, held no wave: never minus one.
  s.remove("无尽_当前波数");
  // The first defeat left the speed at 0, where another would only ask for the advert and leave
  // the text alone.
  w.speed() = 1;
  w.ui().游戏失败();
  EXPECT_EQ(t->text, "你坚持了 0 波");
}

TEST(UiManagerStart, StartButtonWaitsForEveryFrame) {
  UiWorld w;
  w.open("1-1");
  hr::Button* start = w.ui().开始战斗按钮.get();
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(w.ui().UI_卡牌框集.size(), 4u);
  w.choose({"向日葵", "豌豆射手", "阳光菇"});
  EXPECT_FALSE(start->interactable);
  // The fourth card joins the three chosen before and fills the last of the four frames.
  w.choose({"宅宅萝卜"});
  EXPECT_TRUE(start->interactable);
  // Taking a card back out of the bar disables it again.
  w.ui().UI_卡牌框集[1].get()->get_component<Data_卡槽>()->点击();
  w.frames(1);
  EXPECT_FALSE(start->interactable);
}

TEST(UiManagerStart, TheStartRunsTheOpeningAndTheBattleAtSpeedOne) {
  UiWorld w;
  w.open("1-1");
  w.choose({"向日葵", "豌豆射手", "阳光菇", "宅宅萝卜"});
  EXPECT_EQ(w.speed(), 0);
  w.ui().开始战斗按钮->click();
  w.frames(1);
  EXPECT_FALSE(w.shown(w.ui().UI_总选卡框));
  // The opening takes about 1.75 seconds, so the checks stand just before and just after its end.
  w.seconds(1.7f);
  EXPECT_EQ(w.speed(), 0);
  EXPECT_FALSE(w.ui().开始战斗);
  w.seconds(0.1f);
  EXPECT_EQ(w.speed(), 1);
  EXPECT_TRUE(w.ui().开始战斗);
  for (hr::ObjectHandle h : w.ui().UI_卡牌框集) {
    const auto* card = h.get()->get_component<Data_卡槽>();
    // The same frames that took the choices now serve the battle, so both flags must change
    // together.
    EXPECT_TRUE(card->模式_战斗框);
    EXPECT_FALSE(card->模式_被选卡框);
  }
}

TEST(UiManagerScene, ASceneChangeLeavesNoManagerBehind) {
  UiWorld w;
  w.open("1-1");
  ASSERT_NE(Mannger_UI管理器::GetMannger, nullptr);
  w.load("场景_主菜单");
  // The pointer is global and outlives the scene, so it must be null here or it would refer to a
  // destroyed manager.
  EXPECT_EQ(Mannger_UI管理器::GetMannger, nullptr);
}

}  // namespace
