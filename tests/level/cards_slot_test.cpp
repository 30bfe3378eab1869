// Cards: cooldowns, prices, taps, the selection pool and the bar frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "economy_world.h"
#include "level/cards/Data_卡槽.h"
#include "level/cards/Data_卡牌属性.h"
#include "platform/assets.h"

namespace {

// The constructor gives both camps 1000 sun, so a refusal in a test comes from the rule under test
// and not from an empty purse. Cards made by the helpers hang under one bar object.
struct Cards : hr::test::EconomyLawn {
  hr::GameObject* bar = nullptr;

  Cards() {
    bar = e().create_object("卡牌框");
    ui->音效_错误 = {"ui/cant_afford.wav"};
    ui->音效_选取卡槽 = {"ui/select_card.wav"};
    ui->资源_阳光 = 1000;
    ui->资源_阳光2 = 1000;
  }

  // Without an argument this makes the empty frame that battle() fills and the pool tests queue
  // up; a 卡槽_ template gives a pool card with its unit already set.
  Data_卡槽* card(const char* tpl = "卡槽框") {
    hr::GameObject* o = e().instantiate(tpl, bar);
    return o->get_component<Data_卡槽>();
  }
  // A ready battle card placing `unit` (a template name, or a unit object made by `kind`).
  Data_卡槽* battle(hr::ObjectHandle unit, int price = 50) {
    // The frame is switched from selection to battle mode by hand. No cooldown is set here, so
    // tests that need one write 冷却_上限值 themselves.
    Data_卡槽* c = card();
    c->模式_被选卡框 = false;
    c->模式_战斗框 = true;
    c->资源_单位 = unit;
    c->资源_初始价格 = c->资源_价格 = price;
    c->资源_图像 = "plants/sunflower_head.svg";
    return c;
  }
  // The handle leads to the shared template and not to a copy, so writing through it changes what
  // later instances start with.
  hr::ObjectHandle tpl(const char* name) { return e().assets().prototype(name); }
  // A stand-in unit of the given kind, off the field and asleep, as a card's unit template.
  hr::ObjectHandle kind(const char* tag, int camp = 1) {
    hr::GameObject* o = e().instantiate("Obj_测试单位");
    auto* d = o->get_component<Data_单位主属性>();
    d->标签 = tag;
    d->判断_阵营 = camp;
    o->set_active(false);
    return o->handle();
  }
  // Units of a kind put straight into row 1.
  std::vector<Data_单位主属性*> on_field(int n, const char* tag, bool pea = false, int camp = 1) {
    // The units are switched off and therefore have to be registered in the row by hand. Price
    // rules that count through the row lists can then see them without any unit acting.
    std::vector<Data_单位主属性*> out;
    for (int k = 0; k < n; ++k) {
      hr::GameObject* o = e().instantiate("Obj_测试单位");
      auto* d = o->get_component<Data_单位主属性>();
      d->标签 = tag;
      d->种族_豌豆 = pea;
      d->判断_阵营 = camp;
      o->set_active(false);
      Mannger_游戏管理器::GetMannger->单位集_添加(1, d);
      out.push_back(d);
    }
    return out;
  }
};

// A kind's price and cooldowns are written once, on its unit template; its cards take them at load.
TEST(CardsSlot, PriceAndCooldownComeFromTheKindsTemplate) {
  // The template is changed before the card is made, because the card copies the values as it
  // loads. The odd numbers 65, 3 and 9 would expose swapped fields or values fixed elsewhere.
  Cards w;
  auto* values = w.tpl("Obj_向日葵").get()->get_component<Data_卡牌属性>();
  ASSERT_NE(values, nullptr);
  values->资源_价格 = 65;
  values->冷却_上限值 = 3;
  values->冷却_默认上限值 = 9;

  Data_卡槽* c = w.card("卡槽_向日葵");
  EXPECT_EQ(c->资源_价格, 65);
  EXPECT_EQ(c->资源_初始价格, 65);
  EXPECT_FLOAT_EQ(c->冷却_上限值, 3);
  EXPECT_FLOAT_EQ(c->冷却_默认上限值, 9);
  EXPECT_EQ(c->资源_信息文字, "向日葵\n定时产出阳光，是经济的根本。\n花费：65");
  w.f.frames(1);
  EXPECT_EQ(c->UI_价格->text, "65") << "the label shows it";

  // A locked card counts its bite kills in its price fields: they stay its own.
  const hr::ObjectHandle locked = w.e().assets().build_prototype(
      {{"name", "锁卡"},
       {"components", {{{"type", "Data_卡槽"}, {"无法使用", true}, {"资源_单位", {{"asset", "Obj_向日葵"}}}}}}},
      "cards_slot_test", "锁卡");
  auto* l = w.e().instantiate(locked)->get_component<Data_卡槽>();
  EXPECT_EQ(l->资源_初始价格, 0);
  EXPECT_EQ(l->资源_价格, 0);
  // Only the prices are held back from a locked card; its cooldown of 9 still comes from the
  // template.
  EXPECT_FLOAT_EQ(l->冷却_默认上限值, 9);

  // A card whose unit carries no values (the shovel, a test stand-in) keeps its own.
  Data_卡槽* plain = w.battle(w.kind("测试单位"), 40);
  EXPECT_EQ(plain->资源_价格, 40);
}

// The first charge runs to 7.5 s and the limit then changes to 30. The card must not fall back to
// waiting at that moment, although 7.5 is below the new limit. Once planting puts the charge at 0,
// the full 30 s apply.
TEST(CardsSlot, FirstChargeUsesTheStartThenTheRegularCooldown) {
  Cards w;
  Data_卡槽* c = w.battle(w.tpl("Obj_豌豆射手"));
  c->冷却_上限值 = 7.5f;
  c->冷却_默认上限值 = 30;
  w.f.seconds(7.4f);
  EXPECT_FALSE(c->判断_已冷却());
  w.f.seconds(0.2f);
  EXPECT_TRUE(c->判断_已冷却()) << "ready 7.5 s into the battle";
  EXPECT_EQ(c->冷却_上限值, 30) << "and stays ready while the regular cooldown takes over";
  c->冷却_当前值 = 0;  // planted
  w.f.seconds(29.9f);
  EXPECT_FALSE(c->判断_已冷却());
  w.f.seconds(0.2f);
  EXPECT_TRUE(c->判断_已冷却());
}

TEST(CardsSlot, CooldownMaskFollowsTheCharge) {
  Cards w;
  Data_卡槽* cooling = w.battle(w.tpl("Obj_豌豆射手"));
  cooling->冷却_上限值 = 10;
  Data_卡槽* none = w.battle(w.tpl("Obj_豌豆射手"));  // a card without a cooldown
  w.f.seconds(5);
  // Five of ten seconds leave the mask at half. The tolerance of 0.01 equals 0.1 s of this
  // cooldown.
  EXPECT_NEAR(cooling->UI_冷却遮罩->fill_amount, 0.5f, 0.01f);
  EXPECT_EQ(none->UI_冷却遮罩->fill_amount, 0) << "no cooldown, no mask (and no division by 0)";
}

// The price is 0, so the refusal can only come from the camp. The player sees it twice: a red
// price and, on a tap, the error clip.
TEST(CardsSlot, CardOfNoCampIsNeverAffordable) {
  Cards w;
  Data_卡槽* c = w.battle(w.tpl("Obj_豌豆射手"), 0);
  c->阵营 = 0;
  w.f.frames(1);
  EXPECT_FALSE(c->判断_可支付());
  EXPECT_EQ(c->UI_价格->color, (hr::Color{1, 0.25f, 0.25f, 1}));
  const int before = w.sounds();
  c->点击();
  EXPECT_EQ(w.sounds(), before + 1) << "the error clip";
  EXPECT_FALSE(c->选中);
}

// Unlike an unaffordable card, an empty frame refuses in silence and leaves the global selection
// empty.
TEST(CardsSlot, EmptyBattleFrameCannotBeSelected) {
  Cards w;
  Data_卡槽* c = w.battle({}, 0);
  const int before = w.sounds();
  c->点击();
  EXPECT_FALSE(c->选中);
  EXPECT_FALSE(w.ui->全局_当前选择卡槽);
  EXPECT_EQ(w.sounds(), before);
}

// Each seedling takes 10 off the hunter: 125 - 5 * 10 = 75, and 20 of them would give -75, which
// stops at 0. Ten peas halve both the price and the cooldown of the knight pea; nine do nothing,
// and a card whose cooldown is 0 gets no discount.
TEST(CardsSlot, PricesThatFollowTheField) {
  struct Case {
    const char* what;
    const char* card;
    int base;
    float cooldown;
    int count;
    const char* tag;
    bool pea;
    int price;
    float cooldown_after;
    int camp = 1;  // of the units on the field; the cards are camp 1's
  } cases[] = {
      {"hunter, five seedlings", "迅猛萝猎手", 125, 0, 5, "迅猛萝幼苗", false, 75, 0},
      {"hunter, never below 0", "迅猛萝猎手", 125, 0, 20, "迅猛萝幼苗", false, 0, 0},
      {"knight pea, ten peas", "骑士豌豆", 300, 30, 10, "豌豆射手", true, 150, 15},
      {"knight pea, nine peas", "骑士豌豆", 300, 30, 9, "豌豆射手", true, 300, 30},
      {"knight pea without a cooldown", "骑士豌豆", 300, 0, 10, "豌豆射手", true, 300, 0},
      {"hunter, the other camp's seedlings", "迅猛萝猎手", 125, 0, 5, "迅猛萝幼苗", false, 125, 0, 2},
      {"knight pea, the other camp's peas", "骑士豌豆", 300, 30, 10, "豌豆射手", true, 300, 30, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cards w;
    Data_卡槽* k = w.battle(w.kind(c.card), c.base);
    // Written before the frame, since that frame is the one that works out the price and halves
    // the cooldown.
    k->冷却_上限值 = c.cooldown;
    w.on_field(c.count, c.tag, c.pea, c.camp);
    w.f.frames(1);
    EXPECT_EQ(k->资源_价格, c.price);
    EXPECT_EQ(k->冷却_上限值, c.cooldown_after);
  }
}

// Thirty-nine taps pass the mark once, at the 20th. If the five locked taps counted, the 40th
// would already be reached; because they do not, the single tap after them brings the second
// request.
TEST(CardsSlot, EveryTwentiethTapAsksForAnAdvert) {
  Cards w;
  Data_卡槽* c = w.battle(w.tpl("Obj_豌豆射手"), 0);
  c->阵营 = 0;  // every tap refused: they count all the same
  for (int k = 0; k < 39; ++k) c->点击();
  EXPECT_EQ(w.requests("card-taps"), 1);
  w.ui->模式_PVP = true;
  w.ui->阵营1已准备 = true;
  // The lock depends on the card's own camp being ready, so the card has to join camp 1 for it to
  // apply.
  c->阵营 = 1;
  for (int k = 0; k < 5; ++k) c->点击();  // locked by the ready camp: not counted
  EXPECT_EQ(w.requests("card-taps"), 1);
  w.ui->阵营1已准备 = false;
  c->点击();
  EXPECT_EQ(w.requests("card-taps"), 2);
}

// Two units of the kind already stand on the field. A third card may then be selected in the
// sandbox only.
TEST(CardsSlot, AtMostTwoTyrantBananasOutsideTheSandbox) {
  for (bool sandbox : {false, true}) {
    SCOPED_TRACE(sandbox);
    Cards w;
    w.ui->沙盒模式 = sandbox;
    for (int k = 0; k < 2; ++k) {
      hr::GameObject* o = w.e().instantiate("Obj_测试单位");
      auto* d = o->get_component<Data_单位主属性>();
      d->标签 = "霸王蕉";
      d->判断_阵营 = 1;
      o->set_position({0, 30, 0});
    }
    w.f.frames(1);
    Data_卡槽* c = w.battle(w.kind("霸王蕉"));
    const int before = w.sounds();
    c->点击();
    EXPECT_EQ(c->选中, sandbox);
    EXPECT_EQ(w.sounds(), before) << "refused without a sound";
  }
}

TEST(CardsSlot, TheTwentiethBiteKillUnlocksTheTyrantBananaOfTheEatersCamp) {
  Cards w;
  // The card goes into the frame list of its own camp. It starts at price 0, because a locked card
  // uses its price fields as the kill counter.
  auto locked = [&](const char* tag, int camp) {
    Data_卡槽* c = w.battle(w.kind(tag), 0);
    c->阵营 = camp;
    c->无法使用 = true;
    c->资源_图像 = "plants/locked.svg";
    c->资源_图像2 = "plants/unlocked.svg";
    (camp == 1 ? w.ui->UI_卡牌框集 : w.ui->UI_卡牌框集2).push_back(c->game_object().handle());
    return c;
  };
  // One card that should unlock, one of the wrong kind and one of the wrong camp, all three locked
  // in the same way.
  Data_卡槽* mine = locked("霸王蕉", 1);
  Data_卡槽* other_kind = locked("豌豆射手", 1);
  Data_卡槽* theirs = locked("霸王蕉", 2);

  hr::GameObject* eater = w.e().instantiate("Obj_测试单位");
  eater->get_component<Data_单位主属性>()->判断_阵营 = 1;
  eater->set_position({0, 30, 0});
  // A zombie eaten to its threshold, and bitten once more: one kill.
  auto bite_kill = [&] {
    hr::GameObject* o = w.e().instantiate("Obj_测试单位");
    o->set_position({1, 30, 0});
    auto* z = o->get_component<Data_单位主属性>();
    z->判断_阵营 = 2;
    z->生命值_当前值 = 10;
    z->生命值_临界值 = 0;
    // The first bite of 10 takes 10 hit points down to the threshold of 0, and the second one
    // makes it a kill. The counter must rise by one for the pair, not by two.
    for (int k = 0; k < 2; ++k)
      输出::输出_伤害(eater, o, 10, 伤害_攻击类型::切割, 伤害_属性类型::物理, 伤害_弹药类型::啃食近战, false);
  };

  for (int k = 0; k < 19; ++k) bite_kill();
  w.f.frames(1);
  EXPECT_TRUE(mine->无法使用) << "the 19th kill changes nothing";
  EXPECT_EQ(mine->资源_图像, "plants/locked.svg");

  bite_kill();
  w.f.frames(1);
  EXPECT_FALSE(mine->无法使用);
  // Unlocking ends the use of the field as a counter: it now holds the real price, and the second
  // image replaces the locked one.
  EXPECT_EQ(mine->资源_价格, 300);
  EXPECT_EQ(mine->资源_图像, "plants/unlocked.svg");
  // Only locked 霸王蕉 cards of the eater's camp count.
  EXPECT_TRUE(other_kind->无法使用);
  // Still 0, so the kills were not even counted on this card.
  EXPECT_EQ(other_kind->资源_初始价格, 0);
  EXPECT_TRUE(theirs->无法使用);
  EXPECT_EQ(theirs->资源_初始价格, 0);
}

// The tap itself pays, resets the cooldown and gives the status for 8 s, without passing through a
// selection. Only living units of the card's camp that are not too big receive it, and units 1 to
// 3 each break exactly one of those conditions.
TEST(CardsSlot, InstantCardActsOnTheTap) {
  Cards w;
  Data_卡槽* c = w.battle(w.kind("Z科技兴奋剂", 2), 100);
  c->阵营 = 2;
  c->点击立即触发 = true;
  std::vector<Data_单位主属性*> units = w.on_field(4, "测试单位");
  units[1]->判断_阵营 = 1;      // the other side
  units[2]->判断_体型 = 2;      // too big
  units[3]->判断_生物 = false;  // a machine
  // on_field left the units switched off and in camp 1, so they are woken and moved over to the
  // card's camp, except for the one meant as an opponent.
  for (Data_单位主属性* u : units) {
    if (u != units[1]) u->判断_阵营 = 2;
    u->game_object().set_active(true);
    u->game_object().set_position({0, 30, 0});
  }
  w.f.frames(1);
  c->点击();
  EXPECT_NEAR(units[0]->状态_Z科技兴奋剂, 8, 0.05f);
  for (int k = 1; k < 4; ++k) EXPECT_LE(units[k]->状态_Z科技兴奋剂, 0) << k;
  EXPECT_EQ(w.ui->资源_阳光2, 900);
  EXPECT_EQ(c->冷却_当前值, 0);
  EXPECT_FALSE(c->选中) << "nothing to place";
  // With a limit of 0 the card would be ready again at once. A limit of 10 against a charge of 0
  // makes the second tap come too early.
  c->冷却_上限值 = 10;
  const int before = w.sounds();
  c->点击();
  EXPECT_EQ(w.ui->资源_阳光2, 900) << "not ready: nothing, and silent";
  EXPECT_EQ(w.sounds(), before);
}

// There is one global selection, so choosing b has to clear the flag on a as well, or two cards
// would look selected.
TEST(CardsSlot, SelectingASecondCardClearsTheFirst) {
  Cards w;
  Data_卡槽* a = w.battle(w.tpl("Obj_豌豆射手"));
  Data_卡槽* b = w.battle(w.tpl("Obj_向日葵"));
  a->点击();
  EXPECT_TRUE(a->选中);
  b->点击();
  EXPECT_FALSE(a->选中);
  EXPECT_TRUE(b->选中);
  EXPECT_EQ(w.ui->全局_当前选择卡槽.get(), &b->game_object());
  b->点击();
  EXPECT_FALSE(b->选中) << "a second tap puts the card back";
  EXPECT_FALSE(w.ui->全局_当前选择卡槽);
}

// Each list has a single entry, so the unit on the card tells which list was drawn. For 800 draws
// at one in four the standard deviation is about 0.015; the tolerance of 0.06 is roughly four
// times that, so chance alone rarely fails it.
TEST(CardsSlot, RandomCardDrawsPlantsOneTimeInFour) {
  Cards w;
  Data_卡槽* c = w.battle({});
  c->模式_植物随机模式 = true;
  c->植物随机模式obj = {w.tpl("Obj_豌豆射手")};
  c->僵尸随机模式obj = {w.tpl("Obj_普通僵尸")};
  int plants = 0;
  const int taps = 800;
  for (int k = 0; k < taps; ++k) {
    c->点击();
    if (c->资源_单位 == c->植物随机模式obj[0]) ++plants;
  }
  EXPECT_NEAR(plants / double(taps), 0.25, 0.06);
}

// A pick copies the unit and price into the first empty frame in list order, and 选卡关联 links the
// frame back to its pool card. That link is how a tap on either of them can undo the pick.
TEST(CardsSlot, PoolCardsFillTheFramesInOrder) {
  Cards w;
  std::vector<Data_卡槽*> frames;
  for (int k = 0; k < 2; ++k) {
    frames.push_back(w.card());
    w.ui->UI_卡牌框集.push_back(frames.back()->game_object().handle());
  }
  Data_卡槽* pea = w.card("卡槽_豌豆射手");
  Data_卡槽* sun = w.card("卡槽_向日葵");
  Data_卡槽* mush = w.card("卡槽_阳光菇");
  w.f.frames(1);
  pea->点击();
  sun->点击();
  EXPECT_EQ(frames[0]->资源_单位, pea->资源_单位);
  EXPECT_EQ(frames[0]->资源_价格, 100);
  EXPECT_EQ(frames[1]->资源_单位, sun->资源_单位);
  EXPECT_EQ(frames[1]->选卡关联.get(), sun);

  const int before = w.sounds();
  mush->点击();
  EXPECT_FALSE(mush->选中) << "every frame is full";
  EXPECT_EQ(w.sounds(), before) << "and nothing plays";

  // Putting a card back empties its own frame and moves nothing up: frame 0 is free while the
  // sunflower stays in frame 1, and the next pick lands in frame 0.
  pea->点击();  // put back
  EXPECT_FALSE(pea->选中);
  EXPECT_FALSE(frames[0]->资源_单位);
  EXPECT_TRUE(frames[0]->绿卡);
  mush->点击();
  EXPECT_EQ(frames[0]->资源_单位, mush->资源_单位) << "the freed frame takes the next pick";

  frames[1]->点击();  // a tap on the filled frame puts its card back too
  EXPECT_FALSE(sun->选中);
  EXPECT_FALSE(frames[1]->资源_单位);

  // The emptied frame is marked green, yet shows the empty place again rather than a blank card.
  w.ui->卡槽图像_绿卡 = "ui/card_green.svg";
  // Read before the frame runs, so it is the empty look that the next refresh has to keep even
  // though the green image is now set.
  const std::string empty_art = frames[1]->UI_图像框->art;
  w.f.frames(1);
  EXPECT_EQ(frames[1]->UI_图像框->art, empty_art);
  EXPECT_EQ(frames[0]->UI_图像框->art, "ui/card_green.svg") << "a filled green frame keeps its colour";
}

// A fixed card selects itself without a tap and passes the flag on to its frame. Both need it,
// since a tap on either would otherwise put the card back.
TEST(CardsSlot, FixedPoolCardJoinsByItselfAndStays) {
  Cards w;
  Data_卡槽* frame = w.card();
  w.ui->UI_卡牌框集.push_back(frame->game_object().handle());
  Data_卡槽* pea = w.card("卡槽_豌豆射手");
  pea->固定 = true;
  w.f.frames(2);
  EXPECT_TRUE(pea->选中);
  EXPECT_TRUE(frame->固定);
  pea->点击();
  frame->点击();
  EXPECT_TRUE(pea->选中);
  EXPECT_EQ(frame->资源_单位, pea->资源_单位);
}

}  // namespace
