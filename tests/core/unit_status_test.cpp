// Statuses: what each one does to a unit's modifiers, flags and tint, and how timers run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "unit_world.h"

namespace {

using hr::test::UnitWorld;
using U = Data_单位主属性;

// The defaults are the neutral state: multipliers at 1, flags off, opaque and white. A row
// therefore names only what its status changes, and a plain Effect{} doubles as the expected state
// once a status has ended. The fields must keep this order, because the designated initializers in
// the table have to follow declaration order to compile.
struct Effect {
  // Matched in expect_effect with 全局速度, 移动速度, 攻击速度 and 伤害值, in that order.
  float G = 1, M = 1, A = 1, D = 1;
  float 伤害 = 1, 物理 = 1, 穿刺 = 1, 切割 = 1, 钝击 = 1, 爆炸 = 1, 火焰 = 1, 魔法 = 1, 毒液 = 1;
  bool 无法移动 = false, 无法攻击 = false, 隐身 = false, 免疫碾压 = false;
  float 透明 = 1;
  hr::Color tint{1, 1, 1, 1};  // white pulled halfway to the status colour
};

// One status and the full effect expected from it after a single frame. A row with an empty
// effect, such as 狙击豌豆瞄准标志, still proves something: the timer runs and no modifier moves.
struct Case {
  const char* message;    // the status message that starts it; nullptr: set directly
  // A pointer to member lets one loop set, read and clear a different float of the unit for each
  // row.
  float U::*field;
  bool counts_down;
  Effect e;
};

constexpr float kHalf(float c) { return (1 + c) / 2; }
hr::Color half(float r, float g, float b) { return {kHalf(r), kHalf(g), kHalf(b), 1}; }

// Built once and handed out by reference. The rows do not depend on their order, since the table
// test gives each one a world of its own.
const std::vector<Case>& cases() {
  static const std::vector<Case> t = {
      {"幽灵辣椒攻击", &U::状态_幽灵辣椒攻击, true, {.G = 0.8f}},
      {"电磁", &U::状态_电磁, true, {.G = 0}},
      {"小弟芽BUFF", &U::状态_小弟芽BUFF, true, {.G = 1.25f, .D = 1.25f}},
      {"法老王BUFF", &U::状态_法老王BUFF, true, {.G = 1.5f}},
      {"蝴蝶兰加速", &U::状态_蝴蝶兰加速, true, {.G = 1.4f, .tint = half(2, 0.5f, 0.5f)}},
      {"豌豆田BUFF", &U::状态_豌豆田BUFF, true, {.A = 1.25f}},
      {"荆棘魔地刺休眠", &U::状态_荆棘魔地刺休眠, true, {.tint = half(0.25f, 0.25f, 0.25f)}},
      {"美人樱BUFF", &U::状态_美人樱BUFF, true, {.伤害 = 0.75f}},  // a male unit by default
      {"闹鬼幽灵", &U::状态_闹鬼幽灵, true, {.G = 0.5f}},
      {"双子向日葵BUFF", &U::状态_双子向日葵BUFF, true, {.G = 1.35f, .tint = half(2, 1, 0.5f)}},
      {"Z科技兴奋剂", &U::状态_Z科技兴奋剂, true, {.G = 1.5f, .tint = half(3, 0, 0)}},
      {"史莱姆点燃", &U::状态_史莱姆点燃, true, {.tint = half(2, 0, 0)}},
      {"嘈杂石榴BUFF", &U::状态_嘈杂石榴BUFF, true, {.M = 2.5f, .A = 1.5f, .伤害 = 1.25f, .tint = half(2, 0, 0)}},
      {"恶魔坚果墙诅咒", &U::状态_恶魔坚果墙诅咒, true, {.物理 = 2, .tint = half(0.5f, 0, 0)}},
      {"魔法柠檬BUFF", &U::状态_魔法柠檬BUFF, true, {.魔法 = 1.75f, .tint = half(0.5f, 0.5f, 0)}},
      {"油糊地衣油糊", &U::状态_油糊地衣油糊, true, {.M = 0.7f, .爆炸 = 1.5f, .火焰 = 1.5f, .tint = half(0.4f, 0.4f, 0)}},
      {"伤残", &U::状态_伤残, true, {.M = 0.75f, .穿刺 = 1.25f, .切割 = 1.25f, .tint = half(0.4f, 0.4f, 0)}},
      {"荆棘剑龙BUFF", &U::状态_荆棘剑龙BUFF, true, {.穿刺 = 1.5f, .tint = half(0.4f, 0.4f, 0)}},
      {"黏糊", &U::状态_黏糊, true, {.M = 0.7f, .tint = half(0.4f, 0.6f, 0)}},
      {"Z射线", &U::状态_Z射线, true, {.无法移动 = true, .无法攻击 = true, .隐身 = true, .透明 = 0.5f}},
      {"沙子", &U::状态_沙子, true, {.M = 0.5f, .无法攻击 = true, .tint = half(0.4f, 0.4f, 0)}},
      {"全息花圈", &U::状态_全息花圈, true, {.隐身 = true, .透明 = 0.5f}},
      {"鲜血花圈", &U::状态_鲜血花圈, true, {.G = 4, .tint = half(1, 0.5f, 0.5f)}},
      {"蒲公英花粉", &U::状态_蒲公英花粉, true, {.G = 0}},
      {"眩晕", &U::状态_眩晕, true, {.G = 0}},
      {"超新星晕眩", &U::状态_超新星晕眩, true, {.G = 0, .tint = half(0.5f, 0.2f, 0.2f)}},
      {"狙击豌豆瞄准标志", &U::状态_狙击豌豆瞄准标志, true, {}},
      {"黑暗骑士守护", &U::状态_黑暗骑士守护, true, {.物理 = 0.5f, .tint = half(0.75f, 0.75f, 0.75f)}},
      {"天使棉BUFF", &U::状态_天使棉BUFF, true, {.物理 = 0.7f, .tint = half(1.25f, 1.25f, 1.25f)}},
      {"豌豆教父BUFF", &U::状态_豌豆教父BUFF, false, {.tint = half(0.5f, 2, 0.5f)}},
      {"魅惑", &U::状态_魅惑, false, {.M = 0.75f, .D = 1.25f, .tint = half(2, 0.5f, 2)}},
      {"Z护盾", &U::状态_Z护盾, true, {.伤害 = 0}},
      {"骑士狂暴", &U::状态_骑士狂暴, true, {.G = 3, .tint = half(2, 0, 0)}},
      {"国王菇BUFF", &U::状态_国王菇BUFF, true, {.D = 1.3f, .tint = half(2, 1, 0.5f)}},
      {"毒蝎草毒素", &U::状态_毒蝎草毒素, true, {.tint = half(0.5f, 1, 0.5f)}},
      {"榴莲毒素", &U::状态_榴莲毒素, true, {.tint = half(0.5f, 2, 0.5f)}},
      {"毒樟木毒素", &U::状态_毒樟木毒素, true, {.M = 0.75f, .D = 0.75f, .毒液 = 1.25f, .tint = half(0.5f, 2, 0.5f)}},
      {"毒爆菇BUFF", &U::状态_毒爆菇BUFF, true, {.M = 0.75f, .毒液 = 2, .tint = half(0.75f, 2, 0.75f)}},
      {"受伤", &U::状态_受伤, true, {.tint = half(5, 5, 5)}},
      {"冰冻", &U::状态_冰冻, true, {.G = 0.5f, .钝击 = 1.2f, .tint = half(0, 0, 5)}},
      {"冻结", &U::状态_冻结, true, {.G = 0, .钝击 = 2, .tint = half(0, 0, 5)}},
      // set directly by the unit that causes them
      {nullptr, &U::状态_大蒜晕眩, false, {.G = 0}},
      {nullptr, &U::状态_野虎草BUFF, false, {.A = 1.5f, .tint = half(2, 0.5f, 0.5f)}},
      {nullptr, &U::状态_橄榄球巨尸狂暴, true, {.M = 4, .A = 1.5f, .tint = half(3, 0, 0)}},
      {nullptr, &U::状态_美须藤守护, false, {.伤害 = 0.75f, .免疫碾压 = true}},
      {nullptr, &U::状态_忍者隐身, false, {.G = 1.5f, .隐身 = true, .透明 = 0.5f}},
      {nullptr, &U::状态_潜行, false, {.隐身 = true}},
      {nullptr, &U::状态_贪食茄贡品, false, {.tint = half(0.8f, 0.4f, 0.8f)}},
      {nullptr, &U::状态_胡萝卜角龙防御, false, {.伤害 = 0.75f}},
      {nullptr, &U::状态_周刊僵尸狂暴, true, {.伤害 = 0, .tint = half(2, 0, 0)}},
      {nullptr, &U::状态_吃了宅宅萝卜, false, {.G = 2, .D = 2, .伤害 = 0.5f, .tint = half(2, 2, 0.5f)}},
      {nullptr, &U::状态_沉默苹果沉默, false, {.无法攻击 = true, .tint = half(0.25f, 0.25f, 0.25f)}},
      {nullptr, &U::状态_宇宙坚果BUFF, true, {.伤害 = 0}},
  };
  return t;
}

// Compares the neutral fields as well as the changed ones, so a status that leaks into a modifier
// it should not touch fails too. Opacity is read from 颜色_透明度; the alpha of the tint is not
// compared here.
void expect_effect(const U& u, const Effect& e, const std::string& what) {
  // The checks below carry no label of their own, so the trace is what tells which row or step
  // failed.
  SCOPED_TRACE(what);
  EXPECT_FLOAT_EQ(u.属性修正_全局速度, e.G);
  EXPECT_FLOAT_EQ(u.属性修正_移动速度, e.M);
  EXPECT_FLOAT_EQ(u.属性修正_攻击速度, e.A);
  EXPECT_FLOAT_EQ(u.属性修正_伤害值, e.D);
  EXPECT_FLOAT_EQ(u.状态_伤害抗性, e.伤害);
  EXPECT_FLOAT_EQ(u.状态_物理抗性, e.物理);
  EXPECT_FLOAT_EQ(u.状态_穿刺抗性, e.穿刺);
  EXPECT_FLOAT_EQ(u.状态_切割抗性, e.切割);
  EXPECT_FLOAT_EQ(u.状态_钝击抗性, e.钝击);
  EXPECT_FLOAT_EQ(u.状态_爆炸抗性, e.爆炸);
  EXPECT_FLOAT_EQ(u.状态_火焰抗性, e.火焰);
  EXPECT_FLOAT_EQ(u.状态_魔法抗性, e.魔法);
  EXPECT_FLOAT_EQ(u.状态_毒液抗性, e.毒液);
  EXPECT_EQ(u.特征_无法移动, e.无法移动);
  EXPECT_EQ(u.特征_无法攻击, e.无法攻击);
  // One expected flag covers two fields: a hidden unit must be missed by units and by bullets
  // alike.
  EXPECT_EQ(u.特性_无法被单位检测, e.隐身);
  EXPECT_EQ(u.特性_无法被子弹检测, e.隐身);
  EXPECT_EQ(u.状态_免疫碾压秒杀, e.免疫碾压);
  EXPECT_FLOAT_EQ(u.颜色_透明度, e.透明);
  EXPECT_FLOAT_EQ(u.颜色_当前颜色.r, e.tint.r);
  EXPECT_FLOAT_EQ(u.颜色_当前颜色.g, e.tint.g);
  EXPECT_FLOAT_EQ(u.颜色_当前颜色.b, e.tint.b);
}

TEST(UnitStatus, EachStatusProducesItsModifiersAndTint) {
  for (const Case& c : cases()) {
    // A new world for each row keeps timers and modifiers of the previous status out of this one.
    UnitWorld w;
    U* u = w.unit();
    w.f.frames(1);
    const std::string what = c.message ? c.message : "direct";
    // Both ways of starting a status use the value 5, so the timer check below is the same for
    // either.
    if (c.message)
      w.status(u, c.message, 5);
    else
      u->*c.field = 5;
    w.f.frames(1);
    expect_effect(*u, c.e, what);
    // One frame is 0.02 s at normal speed, so a running timer reads 4.98 and a status without a
    // countdown still reads 5.
    EXPECT_FLOAT_EQ(u->*c.field, c.counts_down ? 5 - 0.02f : 5) << what;
    // Nothing lingers once the status is gone: every modifier is rebuilt each frame.
    u->*c.field = 0;
    w.f.frames(1);
    expect_effect(*u, Effect{}, what + " ended");
  }
}

// Four of the names are real statuses or timers in the unit that must be set directly or through
// another name. For instance, the stacks test starts the princess timer with 公主向日葵状态, while the
// field name ending in 时间 is not accepted as a message.
TEST(UnitStatus, DirectStatusesAndUnknownNamesIgnoreMessages) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  for (const char* name : {"大蒜晕眩", "忍者隐身", "吃了宅宅萝卜", "宇宙坚果BUFF", "骑士向日葵BUFF", "公主向日葵状态时间",
                           "不存在的状态", ""})
    w.status(u, name, 5);
  w.f.frames(1);
  expect_effect(*u, Effect{}, "after ignored names");
  // expect_effect reads modifiers only, so a value stored in a field has to be looked for
  // separately.
  EXPECT_EQ(u->状态_大蒜晕眩, 0);
  EXPECT_EQ(u->状态_忍者隐身, 0);
  EXPECT_EQ(u->状态_公主向日葵状态时间, 0);
}

// A valid message is an array of a name and a number of seconds, as UnitWorld::status builds it.
// The bad ones are, in turn: no value, a bare number, the two parts in the wrong order, a time
// that is not a number, and a name without a time.
TEST(UnitStatus, MalformedMessagesChangeNothing) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  auto& e = w.f.engine;
  e.send_message(u->game_object(), "事件响应_状态");
  e.send_message(u->game_object(), "事件响应_状态", hr::Value(3));
  e.send_message(u->game_object(), "事件响应_状态", hr::Value(hr::Value::Array{hr::Value(1.f), hr::Value("眩晕")}));
  // NaN minus 0.02 is still NaN and compares false with everything, so a timer that took it in
  // would never reach its end.
  e.send_message(u->game_object(), "事件响应_状态", hr::Value(hr::Value::Array{hr::Value("眩晕"), hr::Value(std::nanf(""))}));
  e.send_message(u->game_object(), "事件响应_状态", hr::Value(hr::Value::Array{hr::Value("眩晕")}));
  EXPECT_EQ(u->状态_眩晕, 0);
}

// The same message has another effect for a male unit: the table expects 伤害 0.75 there. A female
// flower gets speed and damage at 1.25 instead, and its 伤害 must stay at 1.
TEST(UnitStatus, VerbenaDependsOnSexAndRace) {
  UnitWorld w;
  U* u = w.unit({}, [](U& d) {
    // Both sex flags have to be written, because the default unit is male.
    d.判断_雄性 = false;
    d.判断_雌性 = true;
    d.种族_花朵 = true;
  });
  w.f.frames(1);
  w.status(u, "美人樱BUFF", 3);
  w.f.frames(1);
  expect_effect(*u, {.G = 1.25f, .D = 1.25f}, "female flower");
}

// Only the slowdown to 0.8 is withheld from a boss. The status itself is accepted and its timer
// runs, which is why the field is checked as well as the speed.
TEST(UnitStatus, PepperSpiritSparesBosses) {
  UnitWorld w;
  U* u = w.unit({}, [](U& d) { d.判断_Boss = true; });
  w.f.frames(1);
  w.status(u, "幽灵辣椒攻击", 3);
  w.f.frames(1);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 1);
  EXPECT_GT(u->状态_幽灵辣椒攻击, 0);
}

// The mark replaces the pierce factor by its inverse: 0.5 becomes 1 / 0.5 = 2, so a unit that
// resisted now takes more. A factor of 0 has no inverse and gives 1.
TEST(UnitStatus, SteelSpikeMarkInvertsPierceResistance) {
  struct Row {
    const char* what;
    // The armour factor takes the place of the body's only while armour points remain and neither
    // partial-cover flag is set. With 10 points the result is 1 / 0.25 = 4; with 0 points the
    // body's 0.5 counts again and gives 2.
    float body, armour, armour_points;
    bool front_only, partial;
    float expect;
  };
  const Row rows[] = {
      {"tough body", 0.5f, 1, 0, false, false, 2},
      {"no resistance", 1, 1, 0, false, false, 1},
      {"immune body keeps 1", 0, 1, 0, false, false, 1},
      {"armour replaces the body's", 0.5f, 0.25f, 10, false, false, 4},
      {"broken armour does not count", 0.5f, 0.25f, 0, false, false, 2},
      {"front-only armour does not count", 1, 0.25f, 10, true, false, 1},
      {"partial armour does not count", 1, 0.25f, 10, false, true, 1},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* u = w.unit({}, [&](U& d) {
      d.属性修正_穿刺抗性 = r.body;
      d.防具_修正_穿刺抗性 = r.armour;
      d.防具_当前值 = r.armour_points;
      d.防具_特性_仅前端保护 = r.front_only;
      d.防具_特性_仅局部保护 = r.partial;
    });
    w.f.frames(1);
    w.status(u, "钢地刺BUFF", 3);
    w.f.frames(1);
    EXPECT_FLOAT_EQ(u->状态_穿刺抗性, r.expect) << r.what;
    // Blue is halfway from 1 to 0 in each row, so the mark shows even where the factor stays at 1.
    EXPECT_FLOAT_EQ(u->颜色_当前颜色.b, 0.5f) << r.what;
  }
}

// A repeated status keeps the longer of the two times and never adds them: 1 s on top of 2 s
// leaves 2, and 3 s on top of the remaining 1 s gives 3, not 4.
TEST(UnitStatus, TimersRenewToTheLongerTime) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  w.status(u, "眩晕", 2);
  w.status(u, "眩晕", 1);
  EXPECT_FLOAT_EQ(u->状态_眩晕, 2);
  w.f.seconds(1);
  // Fifty steps of 0.02 pile up rounding error, hence the tolerance.
  EXPECT_NEAR(u->状态_眩晕, 1, 1e-3);
  w.status(u, "眩晕", 3);
  EXPECT_FLOAT_EQ(u->状态_眩晕, 3);
  // 2.9 s of the 3 s leave about 0.1 s, so the stun must still hold; the next 0.2 s carry it past
  // the end.
  w.f.seconds(2.9f);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 0);
  w.f.seconds(0.2f);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 1);
}

// With both statuses present the freeze rules alone. If the chill also tinted, red would be
// blended twice, from 0.5 to 0.25, and blue would go from 3 to 4.
TEST(UnitStatus, FreezeHoldsTheChill) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  w.status(u, "冻结", 1);
  w.status(u, "冰冻", 3);
  w.f.frames(1);
  // Tinted once, by the freeze alone; the chill neither acts nor runs down.
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.r, 0.5f);
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.g, 0.5f);
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.b, 3);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 0);
  EXPECT_FLOAT_EQ(u->状态_钝击抗性, 2);
  // These 48 frames and the one before make 0.98 s, just short of the end of the freeze.
  w.f.seconds(0.96f);
  EXPECT_FLOAT_EQ(u->状态_冰冻, 3);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 0);
  w.f.frames(3);  // the freeze runs out: the chill takes over with its full time left
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 0.5f);
  EXPECT_LT(u->状态_冰冻, 3);
  // A bound of 2.95 lets the chill lose two frames at most: 3 - 0.04 = 2.96 passes, and three
  // frames would leave 2.94.
  EXPECT_GT(u->状态_冰冻, 2.95f);
}

// The world needs its UI manager here because the ice flower flag lives there. The table test runs
// the same chill without that manager and expects 伤害 to stay at 1.
TEST(UnitStatus, ChillHurtsMoreWhileAnIceFlowerIsOnTheField) {
  UnitWorld w(true);
  U* u = w.unit();
  w.f.frames(1);
  w.ui->状态_冰花 = true;
  w.status(u, "冰冻", 3);
  w.f.frames(1);
  EXPECT_FLOAT_EQ(u->状态_伤害抗性, 1.5f);
  EXPECT_FLOAT_EQ(u->状态_钝击抗性, 1.2f);
}

// The flash is sent first on purpose: the blend order must come from the status code and not from
// the order of the messages. Flash last gives a red of (1.5 + 5) / 2 = 3.25; the other way round
// it would be (3 + 2) / 2 = 2.5.
TEST(UnitStatus, HitFlashComesLastAndDominatesTheTint) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  w.status(u, "受伤", 0.1f);
  w.status(u, "蝴蝶兰加速", 3);
  w.f.frames(1);
  // white -> halfway to (2, 0.5, 0.5) -> halfway to (5, 5, 5)
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.r, (1.5f + 5) / 2);
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.g, (0.75f + 5) / 2);
  // The flash has run out by now and the tint is rebuilt from white, which leaves the 1.5 of the
  // longer status.
  w.f.seconds(0.1f);
  EXPECT_FLOAT_EQ(u->颜色_当前颜色.r, 1.5f);
}

// Each pass adds a share of the base damage, and shares are summed, not multiplied. The princess
// adds 0.35 a pass, so three passes give 1 + 3 * 0.35 = 2.05. A fraction counts as a whole pass:
// 0.2 is one, 1.5 is two. Resistances do multiply, as in 0.8 * 0.8 = 0.64.
TEST(UnitStatus, StacksAddToTheBaseDamage) {
  struct Row {
    const char* what;
    float U::*field;
    float n;
    // Makes the unit a knight, for whom each princess pass also multiplies 伤害 by 0.75.
    bool knight;
    float damage_factor;  // 攻击_伤害值 / 攻击_初始伤害值
    float 伤害, 物理;
  };
  const Row rows[] = {
      {"princess 5 caps at three passes", &U::状态_公主向日葵状态, 5, false, 2.05f, 1, 1},
      {"princess on a knight", &U::状态_公主向日葵状态, 5, true, 2.05f, 0.75f * 0.75f * 0.75f, 1},
      {"princess 0.2 is one pass", &U::状态_公主向日葵状态, 0.2f, false, 1.35f, 1, 1},
      {"book leaf 2", &U::状态_魔法书叶状态, 2, false, 1.5f, 1, 1},
      {"knight sunflower 2", &U::状态_骑士向日葵BUFF, 2, false, 1.5f, 0.64f, 1},
      {"carrot 1.5 is two passes", &U::状态_胡萝卜角龙BUFF, 1.5f, false, 1, 1, 0.64f},
      {"raptor sprout 1", &U::状态_迅猛萝幼苗BUFF, 1, false, 1.25f, 1, 1},
      {"raptor hunter 3", &U::状态_迅猛萝猎手BUFF, 3, false, 1.75f, 1, 1},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* u = w.unit({}, [&](U& d) {
      d.攻击_伤害值 = 20;
      d.种族_骑士 = r.knight;
    });
    w.f.frames(1);
    // These two counts are cleared when their timer is not running, so the timer has to be started
    // before the frame. The other stacks in the table hold without one.
    if (r.field == &U::状态_公主向日葵状态) w.status(u, "公主向日葵状态", 2);
    if (r.field == &U::状态_魔法书叶状态) w.status(u, "魔法书叶状态", 2);
    u->*r.field = r.n;
    w.f.frames(1);
    EXPECT_NEAR(u->攻击_伤害值, 20 * r.damage_factor, 1e-4) << r.what;
    EXPECT_NEAR(u->状态_伤害抗性, r.伤害, 1e-6) << r.what;
    EXPECT_NEAR(u->状态_物理抗性, r.物理, 1e-6) << r.what;
    // Stacks stay put: their owners set and clear them.
    EXPECT_FLOAT_EQ(u->*r.field, r.n) << r.what;
    // The base must stay as it was: if the raised damage were written back to it, the bonus would
    // grow from frame to frame.
    EXPECT_FLOAT_EQ(u->攻击_初始伤害值, 20) << r.what;
  }
}

// Two book leaves add 2 * 0.25 to the base of 10, which makes 15. The princess count has to be
// cleared before it is used, or the damage would be 18.5.
TEST(UnitStatus, AuraCountsEndWithTheirTimers) {
  UnitWorld w;
  U* u = w.unit({}, [](U& d) { d.攻击_伤害值 = 10; });
  w.f.frames(1);
  w.status(u, "魔法书叶状态", 0.5f);
  u->状态_魔法书叶状态 = 2;
  u->状态_公主向日葵状态 = 1;  // no timer sent: gone at once
  w.f.frames(1);
  EXPECT_FLOAT_EQ(u->状态_公主向日葵状态, 0);
  EXPECT_FLOAT_EQ(u->攻击_伤害值, 15);
  w.f.seconds(0.6f);
  EXPECT_FLOAT_EQ(u->状态_魔法书叶状态, 0);
  EXPECT_FLOAT_EQ(u->攻击_伤害值, 10);
  // With no status left at all the counts still end, a stray negative one included.
  u->状态_公主向日葵状态 = -2;
  w.f.frames(1);
  EXPECT_FLOAT_EQ(u->状态_公主向日葵状态, 0);
}

// The fields are read straight after the messages, with no frame between, so they show what was
// accepted and not what a frame left over.
TEST(UnitStatus, NonPhysicalUnitsTakeOnlyTheHitFlash) {
  UnitWorld w;
  U* u = w.unit({}, [](U& d) { d.特性_非实体单位 = true; });
  w.f.frames(1);
  for (const char* name : {"冰冻", "榴莲毒素", "眩晕", "魅惑"}) w.status(u, name, 3);
  w.status(u, "受伤", 0.1f);
  EXPECT_FLOAT_EQ(u->状态_受伤, 0.1f);
  EXPECT_EQ(u->状态_冰冻, 0);
  EXPECT_EQ(u->状态_榴莲毒素, 0);
  EXPECT_EQ(u->状态_眩晕, 0);
  EXPECT_EQ(u->状态_魅惑, 0);
}

// The two links behave differently: 替受伤害_判定点 forwards a status and the part keeps its own copy,
// while 替受伤害 forwards nothing.
TEST(UnitStatus, HitBoxPartsPassStatusesToTheirOwner) {
  UnitWorld w;
  U* owner = w.unit();
  U* part = w.unit({}, [&](U& d) { d.替受伤害_判定点 = owner; });
  U* guarded = w.unit({}, [&](U& d) { d.替受伤害 = owner; });
  w.f.frames(1);
  w.status(part, "眩晕", 2);
  EXPECT_FLOAT_EQ(part->状态_眩晕, 2);
  EXPECT_FLOAT_EQ(owner->状态_眩晕, 2);
  // A guard substitute takes damage, not statuses.
  w.status(guarded, "沙子", 2);
  EXPECT_FLOAT_EQ(guarded->状态_沙子, 2);
  EXPECT_EQ(owner->状态_沙子, 0);
}

// Two units that name each other and one that names itself. Forwarding has to stop after each unit
// in the ring has received the status, or the call would never return.
TEST(UnitStatus, OwnerChainsThatLoopEnd) {
  UnitWorld w;
  U* a = w.unit();
  U* b = w.unit({}, [&](U& d) { d.替受伤害_判定点 = a; });
  // The ring can be closed only now, because b has to exist before a can point to it.
  a->替受伤害_判定点 = b;
  U* self = w.unit();
  self->替受伤害_判定点 = self;
  w.f.frames(1);
  w.status(a, "眩晕", 2);
  w.status(self, "眩晕", 2);
  EXPECT_FLOAT_EQ(a->状态_眩晕, 2);
  EXPECT_FLOAT_EQ(b->状态_眩晕, 2);
  EXPECT_FLOAT_EQ(self->状态_眩晕, 2);
}

// Loss is a rate times game time. The wreath takes a share of the maximum, 1000 * 0.075 = 75 a
// second, and twice that at double speed. Durian takes a flat 35, scaled by the unit's own poison
// factor: 35 * 0.5 = 17.5. Camphor takes 10 a second; the poison factor of 1.25 it brings itself
// does not raise that.
TEST(UnitStatus, DamageOverTimeFollowsGameTime) {
  struct Row {
    const char* what;
    const char* status;
    float max_hp, poison_res, speed, seconds, lost;
  };
  const Row rows[] = {
      {"blood wreath 7.5 % a second", "鲜血花圈", 1000, 1, 1, 1, 75},
      {"blood wreath at double speed", "鲜血花圈", 1000, 1, 2, 1, 150},
      {"durian 35 a second", "榴莲毒素", 1000, 1, 1, 1, 35},
      {"durian scaled by poison resistance", "榴莲毒素", 1000, 0.5f, 1, 1, 17.5f},
      {"camphor 10 a second", "毒樟木毒素", 1000, 1, 1, 2, 20},
      {"paused: nothing", "鲜血花圈", 1000, 1, 0, 1, 0},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* u = w.unit({}, [&](U& d) {
      d.生命值_上限值 = d.生命值_当前值 = r.max_hp;
      d.属性修正_毒液抗性 = r.poison_res;
    });
    w.f.frames(1);
    w.gm->游戏属性_游戏速度 = r.speed;
    // Ten seconds outlast the longest row, so the damage never stops early.
    w.status(u, r.status, 10);
    w.f.seconds(r.seconds);
    EXPECT_NEAR(r.max_hp - u->生命值_当前值, r.lost, 0.05f) << r.what;
    // The poison mark belongs to durian and camphor only. It is expected even when the factor
    // halves the damage.
    EXPECT_EQ(u->状态_中毒, std::string(r.status) != "鲜血花圈") << r.what;
  }
}

// A pause stops the countdown but not the effect: three engine seconds pass, the timer still reads
// 1 and the stun still holds the speed at 0.
TEST(UnitStatus, PausedTimersStandStill) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  w.gm->游戏属性_游戏速度 = 0;
  w.status(u, "眩晕", 1);
  w.f.seconds(3);
  EXPECT_FLOAT_EQ(u->状态_眩晕, 1);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 0);
}

// Height is the Y value divided by the size, 1.6 / 2 = 0.8, and the offset is half of it, which
// keeps the lower edge of the box at the unit's origin.
TEST(UnitStatus, ColliderFollowsHeightAndSize) {
  UnitWorld w;
  U* u = w.unit({}, [](U& d) {
    d.属性修正_Y碰撞体 = 1.6f;
    d.属性修正_尺寸 = 2;
  });
  auto* box = u->get_component<hr::BoxCollider>();
  // Unusual widths and offsets show that the x values are left to the template.
  box->size.x = 0.7f;
  box->offset.x = 0.1f;
  w.f.frames(1);
  EXPECT_FLOAT_EQ(box->size.y, 0.8f);
  EXPECT_FLOAT_EQ(box->offset.y, 0.4f);
  EXPECT_FLOAT_EQ(box->size.x, 0.7f);
  EXPECT_FLOAT_EQ(box->offset.x, 0.1f);
  // A size of 0 is a template fault; the box keeps its last shape instead of going infinite.
  u->属性修正_尺寸 = 0;
  w.f.frames(1);
  EXPECT_FLOAT_EQ(box->size.y, 0.8f);
}

// 颜色_当前颜色 is the target and 颜色_显示颜色 follows it on engine time, so a freeze still turns blue in a
// paused game. Alpha does not ease; it takes 0.4 in the first frame.
TEST(UnitStatus, TintEasesOnEngineTimeEvenWhilePaused) {
  UnitWorld w;
  auto* arm_obj = w.f.engine.create_object("骨骼");
  auto* arm = arm_obj->add_component<hr::Armature>();
  U* u = w.unit({}, [&](U& d) { d.Data_Arm = arm; });
  w.f.frames(1);
  w.gm->游戏属性_游戏速度 = 0;
  u->状态_透明度 = 0.4f;
  w.status(u, "冻结", 5);
  w.f.frames(1);
  // target (0.5, 0.5, 3); one 0.02 s frame moves a fifth of the way
  EXPECT_FLOAT_EQ(u->颜色_显示颜色.r, 1 + (0.5f - 1) * 0.2f);
  EXPECT_FLOAT_EQ(u->颜色_显示颜色.b, 1 + (3 - 1) * 0.2f);
  EXPECT_FLOAT_EQ(u->颜色_显示颜色.a, 0.4f);
  w.f.seconds(2);
  EXPECT_NEAR(u->颜色_显示颜色.b, 3, 1e-3);
}

// A settled unit's tint write is skipped when the armature holds it; one rebuilt meanwhile must get it back.
TEST(UnitStatus, RebuiltArmatureGetsTheUnitTintBack) {
  // The 0.4 alpha tells the unit's tint apart from the default of a new instance. Two seconds let
  // the easing settle first, because the skipped write concerns a tint that no longer changes.
  UnitWorld w;
  auto* arm = w.f.engine.create_object("骨骼")->add_component<hr::Armature>();
  arm->armature = "Z科技旗帜";
  arm->on_load();
  ASSERT_NE(arm->instance(), nullptr);
  U* u = w.unit({}, [&](U& d) { d.Data_Arm = arm; });
  u->状态_透明度 = 0.4f;
  w.f.seconds(2);
  ASSERT_FLOAT_EQ(arm->tint().a, 0.4f);
  // Kept as a copy, since the next on_load puts the armature back to its default tint.
  const hr::Color settled = arm->tint();

  arm->on_load();  // a new instance, at the default tint
  ASSERT_FLOAT_EQ(arm->tint().a, 1);
  w.f.frames(1);
  EXPECT_EQ(arm->tint(), settled);
}

}  // namespace
