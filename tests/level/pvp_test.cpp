// The two-player scene: loadouts and ready flags, the start, both camps' keyboard cursors, perks,
// flag scores with their results and the income.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/cells/Data_地图格子.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/pvp/Data_PVP卡槽选择框.h"
#include "level/pvp/Data_PVP选择地块.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/sound_object.h"
#include "platform/ui.h"
#include "support/game_fixture.h"

namespace {

using hr::Key;

// Plays the two-player scene from loadout to result. The fixture loads the scene, and its helpers
// turn a camp number, 1 or 2, into that camp's panels, cursors, cards and flags. A match goes
// through choose and ready, which start() runs for both camps; after that key() and seconds()
// drive it, and the tests read the state of the UI and game managers. Those managers are static
// pointers, so the helpers work only while the scene is loaded.
struct Match : hr::test::GameFixture {
  Match() { load("场景_双人对战"); frames(1); }
  Mannger_UI管理器& ui() { return *Mannger_UI管理器::GetMannger; }
  // Returned by reference from the game manager; the tests expect 1 in a running battle and 0 once
  // the match is decided.
  float& speed() { return Mannger_游戏管理器::GetMannger->游戏属性_游戏速度; }
  // A scene object by its path from a root object ("界面/总选卡框/准备").
  hr::GameObject* at(const std::string& path) {
    // Splits at the first slash: "界面/总选卡框/准备" finds the root 界面, then passes 总选卡框/准备 to
    // find_child. A path without a slash gives the root itself, and a missing root gives null.
    // Hidden children are reached too, which the result panel checks need.
    const size_t slash = path.find('/');
    hr::GameObject* root = engine.find(path.substr(0, slash));
    return root && slash != std::string::npos ? root->find_child(path.substr(slash + 1)) : root;
  }
  hr::Text& label(int camp) {
    return *at(std::string("界面/") + (camp == 1 ? "总选卡框/阵营1准备" : "总选卡框2/阵营2准备") + "/文字")->get_component<hr::Text>();
  }
  // Taps the named pool cards of a camp into its frames.
  void choose(int camp, const std::vector<std::string>& kinds) {
    hr::GameObject* pool = at(std::string("界面/") + (camp == 1 ? "总选卡框" : "总选卡框2") + "/选择卡牌框");
    // Each name must have a pool card in that camp's panel, since the lookup is not checked for
    // null.
    for (const std::string& k : kinds) pool->find_child("卡槽_" + k)->get_component<Data_卡槽>()->点击();
    frames(1);
  }
  void ready(int camp) {
    at(std::string("界面/") + (camp == 1 ? "总选卡框/阵营1准备" : "总选卡框2/阵营2准备"))->get_component<hr::Button>()->click();
    frames(1);
  }
  // The default loadouts fill the four places of both camps and include one perk card each, 大锅 and
  // Z科技保险公司, on which the perk and insurance tests depend.
  void start(const std::vector<std::string>& plants = {"豌豆射手", "向日葵", "大锅", "阳光菇"},
             const std::vector<std::string>& zombies = {"普通僵尸", "路障僵尸", "铁桶僵尸", "Z科技保险公司"}) {
    choose(1, plants);
    choose(2, zombies);
    // Cards come before the ready buttons, because a short loadout is refused; the second ready
    // starts the battle.
    ready(1);
    ready(2);
  }
  // Presses and releases a key within one frame.
  void key(Key k) {
    engine.input().feed_key(k, true);
    engine.input().feed_key(k, false);
    frames(1);
  }
  Data_PVP卡槽选择框& card_cursor(int camp) {
    return *(camp == 1 ? ui().UI_PVP卡槽选择框1 : ui().UI_PVP卡槽选择框2).get()->get_component<Data_PVP卡槽选择框>();
  }
  Data_PVP选择地块& cell_cursor(int camp) {
    return *at(camp == 1 ? "地块选择框1" : "地块选择框2")->get_component<Data_PVP选择地块>();
  }
  std::string cell_name(int camp) { return cell_cursor(camp).地块.get()->name(); }
  Data_卡槽& bar_card(int camp, int index) {
    // Chosen cards count from 1 here: with the default loadout, bar_card(1, 2) is the sunflower,
    // the second one chosen.
    return *(camp == 1 ? ui().UI_卡牌框 : ui().UI_卡牌框2).get()->child(static_cast<size_t>(index))->get_component<Data_卡槽>();
  }
  // Units of a kind on the field, after the frame in which new ones join the list.
  int units(const std::string& tag) {
    frames(1);
    int n = 0;
    // References to units that are gone resolve to null and are skipped.
    for (const auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
      if (r.get() && r.get()->标签 == tag) ++n;
    return n;
  }
  // Counts the sound objects present in the scene at the time of the call, so it has to be asked
  // soon after the sound is due.
  int sounds(const std::string& clip) {
    int n = 0;
    for (hr::ObjectHandle h : engine.scene_objects())
      if (hr::GameObject* o = h.get())
        if (auto* s = o->get_component<hr::SoundObject>(); s && s->clip == clip) ++n;
    return n;
  }
  // Kills the flag of a camp in a row.
  void fell(int camp, int row) {
    // Sets the hit points to zero and leaves the death and the score to the game's own update in
    // the next two frames. Camp 2, row 3 is the object 旗帜2_3.
    at("旗帜" + std::to_string(camp) + "_" + std::to_string(row))->get_component<Data_单位主属性>()->生命值_当前值 = 0;
    frames(2);
  }
};

TEST(PvpReady, BothCampsReadyStartTheBattle) {
  Match m;
  m.start();
  EXPECT_TRUE(m.ui().开始战斗);
  EXPECT_EQ(m.speed(), 1);
  EXPECT_EQ(m.label(1).text, "取 消 准 备");
  EXPECT_EQ(m.label(2).text, "准 备") << "the second ready starts at once";
  EXPECT_FALSE(m.ui().阵营1已准备 || m.ui().阵营2已准备) << "the cards answer taps again";
  EXPECT_FALSE(m.ui().UI_总选卡框.get()->active_self());
  EXPECT_FALSE(m.ui().按钮_隐藏阵营2.get()->active_self());
  for (hr::ObjectHandle h : {m.ui().UI_PVP卡槽选择框1, m.ui().UI_PVP卡槽选择框2, m.ui().分数框, m.ui().阵营2分数框})
    EXPECT_TRUE(h.get()->active_self());
  EXPECT_TRUE(m.bar_card(1, 1).模式_战斗框);
  EXPECT_TRUE(m.ui().阵营1大锅);
  EXPECT_TRUE(m.ui().阵营2Z科技保险公司);
  EXPECT_FALSE(m.ui().阵营2大锅 || m.ui().阵营1Z科技保险公司 || m.ui().阵营1准备充分);
}

TEST(PvpReady, ReadyTwiceCancelsAndAShortLoadoutIsNeverReady) {
  Match m;
  m.choose(1, {"豌豆射手", "向日葵", "阳光菇"});
  m.ready(1);
  EXPECT_FALSE(m.ui().阵营1已准备) << "three cards of four";
  EXPECT_FALSE(m.ui().已准备);
  EXPECT_EQ(m.label(1).text, "准 备");
  EXPECT_EQ(m.sounds("ui/cant_afford.wav"), 1);

  // The fourth card completes the loadout, so the same button now succeeds.
  m.choose(1, {"宅宅萝卜"});
  m.ready(1);
  EXPECT_TRUE(m.ui().阵营1已准备);
  EXPECT_EQ(m.label(1).text, "取 消 准 备");
  // Tapping a filled frame normally empties it, so the unit still being there shows the lock, and
  // its removal after the cancel shows the lock lifted.
  Data_卡槽& frame = *m.ui().UI_卡牌框集[0].get()->get_component<Data_卡槽>();
  frame.点击();
  EXPECT_TRUE(frame.资源_单位) << "a ready camp's cards ignore taps";

  m.ready(1);
  EXPECT_FALSE(m.ui().阵营1已准备);
  EXPECT_FALSE(m.ui().已准备);
  EXPECT_EQ(m.label(1).text, "准 备");
  frame.点击();
  EXPECT_FALSE(frame.资源_单位) << "unlocked again";
  EXPECT_FALSE(m.ui().开始战斗);
}

TEST(PvpCursor, CardCursorsStopAtBothEndsOfTheirBar) {
  Match m;
  m.start();
  struct Case {
    int camp;
    Key left, right;
  } cases[] = {{1, Key::Q, Key::E}, {2, Key::LeftBracket, Key::RightBracket}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camp);
    // Eight presses are more than the bar has places, so the cursor has to run into its end.
    for (int k = 0; k < 8; ++k) m.key(c.right);
    EXPECT_EQ(m.card_cursor(c.camp).位置, m.ui().卡牌框数);
    for (int k = 0; k < 8; ++k) m.key(c.left);
    EXPECT_EQ(m.card_cursor(c.camp).位置, 0);
  }
  // A count above the cards the bar holds never walks the cursor past the last one.
  m.ui().卡牌框数 = 9;
  // Twelve presses would reach the false count of 9 if the cursor trusted it; the bar's last card
  // is at 4.
  for (int k = 0; k < 12; ++k) m.key(Key::E);
  EXPECT_EQ(m.card_cursor(1).位置, 4);
  // Set from outside and followed by a frame without a key, so the position is corrected by the
  // update and not just when moving.
  m.card_cursor(2).位置 = 7;
  m.frames(1);
  EXPECT_EQ(m.card_cursor(2).位置, 4);
}

TEST(PvpCursor, CellCursorsKeepToTheirCampsCellsAndRestWhilePaused) {
  Match m;
  m.key(Key::D);
  EXPECT_EQ(m.cell_name(1), "格子_3_1") << "no moves while the loadouts are chosen";
  m.start();
  // Names read row, then column. Seven steps from 格子_3_1 would lead to column 8, but the cursor
  // has to stop at 5.
  for (int k = 0; k < 7; ++k) m.key(Key::D);
  EXPECT_EQ(m.cell_name(1), "格子_3_5") << "camp 2's cells stop camp 1's cursor";
  m.key(Key::W);
  m.key(Key::W);
  // The third press is one too many: row 3 goes to 2, then 1, and stays there.
  m.key(Key::W);
  EXPECT_EQ(m.cell_name(1), "格子_1_5");
  for (int k = 0; k < 5; ++k) m.key(Key::Right);
  EXPECT_EQ(m.cell_name(2), "格子_3_9");
  m.key(Key::Left);
  m.key(Key::Down);
  EXPECT_EQ(m.cell_name(2), "格子_4_8");
  m.key(Key::Left);
  // With the press above, five steps left from column 8: 7, 6, then held at 6, the first column of
  // camp 2.
  for (int k = 0; k < 4; ++k) m.key(Key::Left);
  EXPECT_EQ(m.cell_name(2), "格子_4_6");

  m.ui().打开暂停菜单();
  m.key(Key::S);
  EXPECT_EQ(m.cell_name(1), "格子_1_5") << "paused";
}

TEST(PvpPlanting, TheKeysPlantOnTheCursorsCellOnlyWithAReadyAffordableCard) {
  Match m;
  m.start();
  // The pea shooter's card cools down at the start: an error, nothing placed, nothing selected.
  const int sun = m.ui().资源_阳光;
  m.key(Key::Space);
  EXPECT_EQ(m.units("豌豆射手"), 0);
  EXPECT_EQ(m.sounds("ui/cant_afford.wav"), 1);
  EXPECT_FALSE(m.ui().全局_当前选择卡槽);
  EXPECT_FALSE(m.bar_card(1, 1).选中);

  // Waits out the starting cooldown, so the same key on the same card now plants and takes the
  // price of 100.
  m.seconds(3);
  m.key(Key::Space);
  EXPECT_EQ(m.units("豌豆射手"), 1);
  EXPECT_EQ(m.ui().资源_阳光, sun - 100);

  // Camp 2 plants with Return; camp 1's card chosen by touch stays chosen, and then plants.
  m.ui().资源_阳光 = 500;
  m.bar_card(1, 2).点击();  // the sunflower
  ASSERT_TRUE(m.bar_card(1, 2).选中);
  EXPECT_EQ(m.card_cursor(1).位置, 2) << "the touch moves the cursor onto the card";
  m.seconds(3.5f);
  m.key(Key::Return);
  EXPECT_EQ(m.units("普通僵尸"), 1);
  EXPECT_EQ(m.ui().全局_当前选择卡槽.get(), &m.bar_card(1, 2).game_object());
  // Moves to the next row first, because the pea shooter already stands on the cell under the
  // cursor.
  m.key(Key::S);
  m.key(Key::Space);
  EXPECT_EQ(m.units("向日葵"), 1) << "the planting key does not put a touched card down";
  // The count above was one, so the loop finds exactly that unit and the pointer is not null when
  // it is read.
  const Data_单位主属性* zombie = nullptr;
  for (const auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
    if (r.get() && r.get()->标签 == "普通僵尸") zombie = r.get();
  EXPECT_EQ(zombie->判断_阵营, 2);
  EXPECT_EQ(zombie->判断_前进方向, -1);
}

TEST(PvpPlanting, APerkCardPlantsNothing) {
  Match m;
  m.start();
  // Ample sun and a long wait rule out price and cooldown, leaving the kind of card as the reason
  // for the refusal.
  m.ui().资源_阳光 = 500;
  m.seconds(10);
  m.key(Key::E);
  m.key(Key::E);  // the cauldron, third card chosen
  m.key(Key::Space);
  EXPECT_EQ(m.units("大锅"), 0);
  EXPECT_FALSE(m.ui().全局_当前选择卡槽);
  EXPECT_TRUE(m.ui().阵营1大锅) << "and its perk holds all the same";
}

TEST(PvpScore, ThreeLostFlagsEndTheMatchForTheOtherCamp) {
  struct Case {
    // Lost flags must be counted per camp: four are down after two losses on each side, and the
    // match still runs until one camp loses its third.
    int first, second;  // the camp that loses two flags first, then the one that loses three
    const char* panel;
  } cases[] = {{2, 1, "面板/阵营2胜利"}, {1, 2, "面板/阵营1胜利"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Match m;
    m.start();
    m.fell(c.first, 1);
    m.fell(c.first, 3);
    m.fell(c.second, 1);
    m.fell(c.second, 3);
    // Camp 2 repeats its name in the child: 界面/分数框/分数2 for camp 1 is 界面/阵营2分数框/阵营2分数2 for camp 2.
    const std::string prefix = c.second == 1 ? "界面/分数框/" : "界面/阵营2分数框/阵营2";
    EXPECT_FALSE(m.at(prefix + "分数2")->active_self());
    EXPECT_TRUE(m.at(prefix + "失去分数2")->active_self());
    EXPECT_TRUE(m.at(prefix + "分数3")->active_self());
    EXPECT_FALSE(m.ui().游戏结束);
    m.fell(c.second, 5);
    EXPECT_TRUE(m.ui().游戏结束);
    EXPECT_EQ(m.speed(), 0);
    EXPECT_TRUE(m.at(c.panel)->active_self());
    EXPECT_FALSE(m.at(c.second == 1 ? "面板/阵营1胜利" : "面板/阵营2胜利")->active_self());
  }
}

TEST(PvpScore, InsurancePaysForAnOwnFlag) {
  Match m;
  m.start();  // camp 2 holds the insurance
  // Both balances are noted first, as the check is on the change: camp 2 gains 300 for its own
  // flag, camp 1 nothing for the same loss.
  const int brains = m.ui().资源_阳光2, sun = m.ui().资源_阳光;
  m.fell(2, 1);
  EXPECT_EQ(m.ui().资源_阳光2, brains + 300);
  m.fell(1, 1);
  EXPECT_EQ(m.ui().资源_阳光, sun) << "camp 1 bought none";
}

TEST(PvpIncome, EachCampEarnsAtItsIntervalAndNothingWhilePaused) {
  Match m;
  m.seconds(12);
  EXPECT_EQ(m.ui().资源_阳光2, 150) << "nothing while the loadouts are chosen";
  m.start();
  // Starting from zero makes the balances equal the income: 25 for one plant interval, and 2 x 25
  // = 50 for two zombie intervals.
  m.ui().资源_阳光 = m.ui().资源_阳光2 = 0;
  m.seconds(6.1f);  // one plant interval, two zombie intervals
  EXPECT_EQ(m.ui().资源_阳光, 25);
  EXPECT_EQ(m.ui().资源_阳光2, 50);
  m.ui().打开暂停菜单();
  m.seconds(20);
  EXPECT_EQ(m.ui().资源_阳光, 25);
  EXPECT_EQ(m.ui().资源_阳光2, 50);
}

}  // namespace
