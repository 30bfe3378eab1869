// Main menu, level buttons, level selection, splash, almanac and the small scene components.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Data_单位主属性.h"
#include "level/cards/Data_卡牌属性.h"
#include "level/cards/Data_卡槽.h"
#include "level/menus/Data_主界面UI.h"
#include "level/menus/Mannger_图鉴管理器.h"
#include "level/ui_world.h"
#include "platform/assets.h"
#include "platform/render_components.h"
#include "platform/ui.h"

namespace {

using hr::test::UiWorld;

// Drives the menu scenes through a UiWorld: a test loads a scene, clicks buttons or calls
// component methods, runs some frames, then reads back scene name, settings, texts and active
// flags. Settings carry state from one scene to the next, under keys such as 关卡 and 随机, so a test
// that depends on a stored value at load writes it before the load. Objects are looked up after
// their scene is loaded, and a handle replaces the raw pointer where the object may be destroyed.
// The accessor here dereferences unchecked, so it needs a scene holding 菜单.
Data_主界面UI& menu(UiWorld& w) { return *w.find("菜单")->get_component<Data_主界面UI>(); }

// An almanac tile by its object name, on whichever page it sits (pages not shown are inactive).
hr::GameObject* tile(UiWorld& w, const std::string& name) {
  // A page handle may be empty, so it is resolved before its children are searched. The almanac
  // scene must be loaded, as 图鉴栏 itself is not checked.
  for (hr::ObjectHandle page : w.find("图鉴栏")->children())
    if (hr::GameObject* t = page.get() ? page.get()->find_child(name) : nullptr) return t;
  // Null means that no page holds the name; the card picture test relies on this to skip kinds
  // without an entry.
  return nullptr;
}

TEST(MenusLevelButtons, StoreTheLevelAndLoadTheAreaSceneOrStayWhenItIsMissing) {
  using Button = void (Data_主界面UI::*)(std::string);
  // The buttons share one signature, so a pointer to member lets a single loop call them with the
  // level name as argument.
  const struct {
    Button button;
    // Both "" and "0" leave random mode off: the "0" case still expects the plain 场景_关卡_前院白天.
    const char* random;
    const char* level;
    const char* scene;  // the scene afterwards
  } cases[] = {
      {&Data_主界面UI::切换关卡_前院白天路线1, "", "1-1", "场景_关卡_前院白天1"},
      {&Data_主界面UI::切换关卡_前院白天路线2, "", "1-2", "场景_关卡_前院白天3"},
      {&Data_主界面UI::切换关卡_前院白天, "0", "1-3", "场景_关卡_前院白天"},
      {&Data_主界面UI::切换关卡_前院黑夜, "", "2-1", "场景_关卡_前院黑夜"},
      // Random mode: the front yard's own random scenes; every other area falls back on the day's,
      // and a challenge is its own random variant.
      {&Data_主界面UI::切换关卡_前院白天路线1, "1", "1-1", "场景_关卡_前院白天随机1"},
      {&Data_主界面UI::切换关卡_前院白天路线2, "1", "1-2", "场景_关卡_前院白天随机3"},
      {&Data_主界面UI::切换关卡_前院黑夜, "1", "2-1", "场景_关卡_前院白天随机"},
      {&Data_主界面UI::切换关卡_挑战_黄金时间, "1", "黄金时间", "场景_挑战_黄金时间"},
      // Areas without a scene yet keep the menu (and still store the level).
      {&Data_主界面UI::切换关卡_后院白天, "", "后院白天1", "场景_关卡选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " random " + c.random);
    // A new world per case keeps the advert count at one and stops a stored mode or level from
    // reaching the next case.
    UiWorld w;
    w.load("场景_关卡选择");
    // Written after the scene has loaded, so the button must read the mode when it is pressed and
    // not keep one from the load.
    w.engine.settings().set_string("随机", c.random);
    (menu(w).*c.button)(c.level);
    w.frames(2);
    EXPECT_EQ(w.engine.scene_name(), c.scene);
    EXPECT_EQ(w.engine.settings().get_string("关卡", ""), c.level);
    // The request is expected even in the last case, where the scene does not change.
    EXPECT_EQ(w.count_ads("native:切换关卡"), 1);
  }
}

TEST(MenusLevelSelection, TheRandomToggleStoresTheModeAndLightsTheStoredHalf) {
  UiWorld w;
  w.load("场景_关卡选择");
  // Reads the mark's own flag, so exactly the half that is lit answers true, whatever its parents
  // do.
  const auto lit = [&](const char* half) {
    return w.find(half)->find_child("选中")->active_self();
  };
  // With nothing stored yet, the mode counts as off.
  EXPECT_TRUE(lit("随机_关"));
  EXPECT_FALSE(lit("随机_开"));
  w.find("随机_开")->get_component<hr::Button>()->click();
  w.frames(1);
  EXPECT_EQ(w.engine.settings().get_string("随机", ""), "1");
  EXPECT_TRUE(lit("随机_开"));
  EXPECT_FALSE(lit("随机_关"));

  // Loading again builds new toggle objects, so the lit half has to come from the store.
  w.load("场景_关卡选择");
  EXPECT_TRUE(lit("随机_开")) << "the choice is kept";
  w.find("随机_关")->get_component<hr::Button>()->click();
  w.frames(1);
  // The fallback "x" tells a stored empty string from a missing key: switching off writes "" and
  // does not erase the entry.
  EXPECT_EQ(w.engine.settings().get_string("随机", "x"), "");
}

TEST(MenusLevelSelection, StartsWithoutALevelAndShowsMissingAreasAsNotAvailable) {
  UiWorld w;
  // A level left over from earlier play is planted before the load, so its absence afterwards
  // proves that entering the selection clears it.
  w.engine.settings().set_string("关卡", "1-1");
  w.load("场景_关卡选择");
  EXPECT_FALSE(w.engine.settings().has("关卡"));
  EXPECT_TRUE(w.find("关卡_1-1")->get_component<hr::Button>()->interactable);
  for (const char* open : {"关卡_2-1", "关卡_2-3", "关卡_黄金时间", "关卡_病毒性扩散", "关卡_蘑菇派对"}) {
    SCOPED_TRACE(open);
    ASSERT_NE(w.find(open), nullptr);
    EXPECT_TRUE(w.find(open)->get_component<hr::Button>()->interactable);
  }
  hr::GameObject* closed = w.find("关卡_后院白天1");
  ASSERT_NE(closed, nullptr);
  EXPECT_TRUE(closed->active_in_hierarchy());
  // A closed level takes the tap only to say it is closed.
  hr::GameObject* notice = nullptr;  // hidden, so found through its parent
  for (hr::ObjectHandle h : w.find("界面")->children())
    if (h.get() && h.get()->name() == "未开放提示") notice = h.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->active_self());
  closed->get_component<hr::Button>()->click();
  w.frames(2);
  EXPECT_TRUE(notice->active_self());
  EXPECT_EQ(w.engine.scene_name(), "场景_关卡选择");

  // A battle entered without a level button has no preview and no waves.
  w.load("场景_关卡_前院白天");
  EXPECT_TRUE(w.find("僵尸预览")->children().empty());
  EXPECT_EQ(w.spawner().最大波数, 0);
}

TEST(MenusLevelSelection, AWonLevelIsMarkedAndStaysPlayable) {
  UiWorld w;
  // A win is stored per level as 通关_ plus the level name. It is set before the load because the
  // label is read straight afterwards, with no frame between.
  w.engine.settings().set_int("通关_1-2", 1);
  w.load("场景_关卡选择");
  const auto label = [&](const char* name) {
    // The caption is expected on the button's first child; a button without children would break
    // this lookup.
    return w.find(name)->children()[0].get()->get_component<hr::Text>()->text;
  };
  EXPECT_EQ(label("关卡_1-2"), "1-2 已过");
  EXPECT_TRUE(w.find("关卡_1-2")->get_component<hr::Button>()->interactable);
  EXPECT_EQ(label("关卡_1-1"), "1-1");
}

TEST(MenusMainMenu, StartButtonAsksTheStartAdvertAndEndlessCaptionReadsTheStore) {
  UiWorld w;
  w.engine.settings().set_int("无尽_最大波数", 12);
  w.load("场景_主菜单");
  // The caption is made by the test and bound to the menu's field, and the next frame must fill
  // it: a stored 12 gives "历史最高： 12 波".
  hr::GameObject* caption = w.engine.create_object("最高波数");
  auto* t = caption->add_component<hr::Text>();
  menu(w).无尽最高波数 = hr::Ref<hr::Text>(t);
  w.frames(1);
  EXPECT_EQ(t->text, "历史最高： 12 波");
  w.find("开始冒险")->get_component<hr::Button>()->click();
  w.frames(2);
  EXPECT_EQ(w.count_ads("start-game:开始游戏"), 1);
  EXPECT_EQ(w.engine.scene_name(), "场景_关卡选择");
}

TEST(MenusSplash, StaysTwoSecondsAcrossASceneLoadThenHides) {
  UiWorld w;
  w.load("场景_主菜单");
  hr::GameObject* splash = w.find("健康提示");
  ASSERT_NE(splash, nullptr);
  // A handle resolves to null once its object is destroyed, so it can be asked safely after the
  // scene change where a raw pointer could dangle.
  const hr::ObjectHandle h = splash->handle();
  w.seconds(1);
  w.load("场景_图鉴");
  // 1 + 0.9 = 1.9 seconds, just short of the limit; the 0.2 below brings it to 2.1. The time
  // before the load must count, or the splash would still show then.
  w.seconds(0.9f);
  ASSERT_NE(h.get(), nullptr);
  EXPECT_TRUE(h.get()->active_self());
  w.seconds(0.2f);
  // The splash is hidden and not destroyed, so its handle must still resolve.
  ASSERT_NE(h.get(), nullptr);
  EXPECT_FALSE(h.get()->active_self());
}

TEST(MenusAlmanac, HasAnEntryForEveryUnitKind) {
  UiWorld w;
  w.load("场景_图鉴");
  namespace fs = std::filesystem;
  for (const char* folder : {"plants", "zombies"})
    for (const auto& f : fs::directory_iterator(fs::path(HEDGEROW_SOURCE_ASSETS) / "templates" / folder)) {
      const std::string stem = f.path().stem().string();
      if (stem.rfind("Obj_", 0) != 0) continue;
      SCOPED_TRACE(stem);
      // Four is the length of "Obj_": the file stem Obj_豌豆射手 leads to the tile 图鉴_豌豆射手.
      hr::GameObject* entry = tile(w, "图鉴_" + stem.substr(4));
      ASSERT_NE(entry, nullptr);
      EXPECT_FALSE(entry->get_component<Data_图鉴主属性>()->资源_图片.empty());
    }
}

TEST(MenusAlmanac, OpensOnTheFirstEntryChoosingOneShowsAndMarksItNoChoiceClearsThePanel) {
  UiWorld w;
  w.load("场景_图鉴");
  w.frames(1);
  // The manager is reached through a static pointer, so it is fetched after the scene load that
  // creates it.
  auto* m = Mannger_图鉴管理器::GetMannger;
  ASSERT_NE(m, nullptr);
  const auto* first = tile(w, "图鉴_豌豆射手")->get_component<Data_图鉴主属性>();
  EXPECT_EQ(m->当前选择图鉴.get(), first);
  EXPECT_EQ(m->UI_图鉴单位简介->text, first->资源_文字简介);
  EXPECT_TRUE(first->选中显示.get()->active_self());

  w.find("标签_僵尸")->get_component<hr::Button>()->click();  // a tile is tapped on its own page
  w.frames(1);
  tile(w, "图鉴_普通僵尸")->get_component<hr::Button>()->click();
  w.frames(1);
  const auto* entry = tile(w, "图鉴_普通僵尸")->get_component<Data_图鉴主属性>();
  EXPECT_EQ(m->当前选择图鉴.get(), entry);
  EXPECT_EQ(m->UI_图鉴单位图片->art, entry->资源_图片);
  EXPECT_EQ(m->UI_图鉴单位图片->color.a, 1);
  EXPECT_EQ(m->UI_图鉴单位属性->text, entry->资源_文字属性);
  EXPECT_EQ(m->UI_图鉴单位抗性->text, entry->资源_文字抗性);
  EXPECT_EQ(entry->显示图片->art, entry->资源_图片);
  EXPECT_TRUE(entry->选中显示.get()->active_self());
  w.find("标签_植物")->get_component<hr::Button>()->click();
  w.frames(1);
  // active_self reads the mark's own flag, so a hidden page could not make this pass by itself.
  EXPECT_FALSE(first->选中显示.get()->active_self()) << "one tile marked at a time";

  // Empties the choice and refreshes directly, with no frame between, so the cleared panel is the
  // work of 更新图鉴 alone. The picture is blanked through its alpha, 0 here against 1 for a chosen
  // entry.
  m->当前选择图鉴 = {};
  m->更新图鉴();
  EXPECT_EQ(m->UI_图鉴单位图片->color.a, 0);
  EXPECT_EQ(m->UI_图鉴单位简介->text, "");
}

TEST(MenusAlmanac, TabsAndPageButtonsShowOnePageAtATime) {
  UiWorld w;
  w.load("场景_图鉴");
  w.frames(1);
  hr::GameObject* pea = tile(w, "图鉴_豌豆射手");
  hr::GameObject* zombie = tile(w, "图鉴_普通僵尸");
  ASSERT_NE(pea, nullptr);
  ASSERT_NE(zombie, nullptr);
  // Tabs switch whole pages, so visibility is checked through the hierarchy and not on the tile's
  // own flag.
  EXPECT_TRUE(pea->active_in_hierarchy());
  EXPECT_FALSE(zombie->active_in_hierarchy());

  w.find("标签_僵尸")->get_component<hr::Button>()->click();
  w.frames(1);
  EXPECT_FALSE(pea->active_in_hierarchy());
  EXPECT_TRUE(zombie->active_in_hierarchy());

  // The zombies' first page turns back to the plants' last one (the first page too while the
  // plants fit on one).
  hr::GameObject* back = zombie->parent()->find_child("上一页");
  ASSERT_NE(back, nullptr);
  back->get_component<hr::Button>()->click();
  w.frames(1);
  EXPECT_FALSE(zombie->active_in_hierarchy());
  std::string shown;
  // The tile's parent is its page and the grandparent holds the pages; the page left active
  // supplies the number text.
  for (hr::ObjectHandle h : zombie->parent()->parent()->children())
    if (hr::GameObject* page = h.get(); page && page->active_self())
      shown = page->find_child("页码")->get_component<hr::Text>()->text;
  // rfind with position 0 is a prefix test, so the text may go on with whatever page number
  // follows.
  EXPECT_EQ(shown.rfind("植物", 0), 0u) << shown;
}

TEST(MenusAlmanac, PlantEntriesShowTheirCardPicture) {
  UiWorld w;
  w.load("场景_图鉴");
  namespace fs = std::filesystem;
  for (const auto& f : fs::directory_iterator(fs::path(HEDGEROW_SOURCE_ASSETS) / "templates" / "cards")) {
    const std::string stem = f.path().stem().string();
    if (stem.rfind("卡槽_", 0) != 0) continue;
    SCOPED_TRACE(stem);
    // substr counts bytes and the prefix has multi-byte characters, so its length is taken from
    // the string and not from the number of characters seen.
    hr::GameObject* entry = tile(w, "图鉴_" + stem.substr(std::string("卡槽_").size()));
    if (!entry) continue;  // a card whose kind has no entry is the almanac test's concern
    hr::GameObject* card = w.engine.instantiate(stem);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(entry->get_component<Data_图鉴主属性>()->资源_图片, card->get_component<Data_卡槽>()->资源_图像);
  }
}

TEST(MenusVictory, NextButtonOfASharedSceneFollowsTheStoredLevelAndHidesAfterTheLast) {
  const struct {
    const char* level;
    const char* next;  // "": the button is gone
  } cases[] = {{"1-3", "1-4"}, {"1-4", "1-5"}, {"1-5", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UiWorld w;
    w.engine.settings().set_string("关卡", c.level);
    w.load("场景_关卡_前院白天");
    hr::GameObject* panel = w.spawner().UI_胜利面板.get();
    ASSERT_NE(panel, nullptr);
    // Opening the panel by hand stands for a won battle, so the test needs no waves to be played.
    panel->set_active(true);
    w.frames(1);
    const auto child = [](hr::GameObject* o, const char* name) -> hr::GameObject* {
      for (hr::ObjectHandle h : o->children())
        if (h.get() && h.get()->name() == name) return h.get();
      return nullptr;
    };
    hr::GameObject* next = child(child(panel, "框"), "下一关");  // found through the panel: it may hide
    ASSERT_NE(next, nullptr);
    // An empty next level, as for 1-5, expects a hidden button; the case ends here since there is
    // nothing to click.
    if (!*c.next) {
      EXPECT_FALSE(next->active_self());
      continue;
    }
    ASSERT_TRUE(next->active_in_hierarchy());
    next->get_component<hr::Button>()->click();
    w.frames(2);
    // Both levels use the same scene, so the stored name is what shows the step, for example from
    // 1-3 to 1-4.
    EXPECT_EQ(w.engine.settings().get_string("关卡", ""), c.next);
    EXPECT_EQ(w.engine.scene_name(), "场景_关卡_前院白天");
  }
}

// The almanac restates no value: price, hit points, damage and armour come from the kind's template.
TEST(MenusAlmanac, ValuesComeFromTheKindsTemplate) {
  UiWorld w;
  // The prototype is changed before the scene loads, with values chosen by the test, so 320 and 65
  // can reach the panel only from the template.
  hr::GameObject* flower = w.engine.assets().prototype("Obj_向日葵").get();
  flower->get_component<Data_单位主属性>()->生命值_上限值 = 320;
  flower->get_component<Data_卡牌属性>()->资源_价格 = 65;
  w.load("场景_图鉴");
  auto* m = Mannger_图鉴管理器::GetMannger;
  struct Case {
    const char* tab;
    const char* entry;
    // Lines without a value are left out: the sunflower shows no damage and the plain zombie no
    // armour.
    const char* shown;
  } cases[] = {
      {"标签_植物", "图鉴_向日葵", "价格：65\n生命值：320"},
      {"标签_植物", "图鉴_豌豆射手", "价格：100\n生命值：300\n伤害：20"},
      {"标签_僵尸", "图鉴_普通僵尸", "生命值：270\n伤害：100"},  // a zombie has no price
      {"标签_僵尸", "图鉴_铁桶僵尸", "生命值：270\n伤害：100\n防具：1100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The tab comes first so that the tile is clicked on its own visible page.
    w.find(c.tab)->get_component<hr::Button>()->click();
    w.frames(1);
    tile(w, c.entry)->get_component<hr::Button>()->click();
    w.frames(1);
    EXPECT_EQ(m->UI_图鉴单位属性->text, c.shown);
  }
}

TEST(MenusSmallComponents, PreviewZombiesStandAndTipBoxAndShovelDigRemoveThemselves) {
  UiWorld w;
  w.open("1-1");
  hr::GameObject* preview = w.find("僵尸预览")->children().at(0).get();
  // Counted so that a preview without armatures fails, as the loop would otherwise check nothing
  // and pass.
  int armatures = 0;
  for (hr::ObjectHandle h : preview->children())
    if (auto* a = h.get()->get_component<hr::Armature>()) {
      ++armatures;
      EXPECT_EQ(a->current_animation(), "stand0");
    }
  EXPECT_GT(armatures, 0);

  // The first level's tip box goes away with its close button.
  hr::GameObject* tip = w.find("提示框");
  ASSERT_NE(tip, nullptr);
  // Taken before the click, because the pointer must not be used once the box is destroyed.
  const hr::ObjectHandle tip_h = tip->handle();
  tip->find_child("关闭")->get_component<hr::Button>()->click();
  w.frames(1);
  EXPECT_EQ(tip_h.get(), nullptr);

  hr::GameObject* dig = w.engine.instantiate("bt_铲子");
  ASSERT_NE(dig, nullptr);
  const hr::ObjectHandle h = dig->handle();
  // Brackets the lifetime: still there after 0.3 seconds, gone after 0.3 + 0.5 = 0.8.
  w.seconds(0.3f);
  EXPECT_NE(h.get(), nullptr);
  w.seconds(0.5f);
  EXPECT_EQ(h.get(), nullptr);
}

}  // namespace
