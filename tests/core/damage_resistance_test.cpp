// One hit through armour and body: which resistances apply, when armour is skipped, what passes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "damage_world.h"

namespace hr::test {
namespace {

using 攻 = 伤害_攻击类型;
using 属 = 伤害_属性类型;
using 弹 = 伤害_弹药类型;

// One hit and what it must leave behind. Cases name just the fields that differ from a straight
// piercing energy shot from the front. Energy brings no attribute factor, so the default hit meets
// the piercing factor alone. Armour left over must be stated, as the expected value defaults to 0.
struct 参数 {
  攻 T = 攻::刺穿;
  属 A = 属::能量;
  弹 M = 弹::直线弹药;
  bool 穿透 = false;
  float 攻击者x = -3;  // the victim stands at x 0 facing left, so a smaller x is in front of it
  // Decides what make_attacker builds, and with it the attacker's camp or doubled resistances.
  攻击者 来源 = 攻击者::子弹;
  float 生命 = 1000;  // hit points after the hit (from 1000)
  float 防具 = 0;     // armour after the hit
};

struct 伤害例 {
  const char* 名称;
  // May be left empty for a victim with no changes, so the test checks it before the call.
  std::function<void(Data_单位主属性&)> 设置;
  float 伤害;
  参数 p;
};

// Armour needs a name as well as a value: with the name cleared, the same 50 points are passed by
// and the body takes the full hit.
void 防具(Data_单位主属性& d, float 值) {
  d.防具_名称 = "路障";
  d.防具_上限值 = d.防具_当前值 = 值;
}

// Factors multiply, starting from 100 damage. Damage taken 2 and status resistance 0.75 make 150,
// leaving 850. Physical armour meets three factors of 0.5, so 12.5 comes off 200. For the broken
// armour with both blunt factors, 100 × 0.5 = 50 reaches the armour, 30 stops there, and the other
// 20 is halved again by the body, leaving 990. Doubled resistance squares 0.5 to 0.25, but damage
// taken stays single: 50 comes off, not 25. Factors above 1 add damage, as blast 2 × 1.5 leaves
// 700.
const 伤害例 k例[] = {
    {"plain hit", {}, 100, {.生命 = 900}},
    {"damage taken and status resistance scale everything",
     [](auto& d) { d.属性修正_受到伤害 = 2; d.状态_伤害抗性 = 0.75f; }, 100, {.生命 = 850}},
    {"armour absorbs what it can hold", [](auto& d) { 防具(d, 150); }, 100, {.生命 = 1000, .防具 = 50}},
    {"armour equal to the hit breaks and the body takes nothing", [](auto& d) { 防具(d, 100); }, 100,
     {.生命 = 1000, .防具 = 0}},
    {"a broken armour passes the rest", [](auto& d) { 防具(d, 30); }, 100, {.生命 = 930, .防具 = 0}},
    {"absorbing armour swallows the rest",
     [](auto& d) { 防具(d, 30); d.防具_特性_吸收多余伤害 = true; }, 100, {.生命 = 1000, .防具 = 0}},
    {"pierce flag goes past the armour", [](auto& d) { 防具(d, 50); }, 100, {.穿透 = true, .生命 = 900, .防具 = 50}},
    {"armour without a name is no armour", [](auto& d) { 防具(d, 50); d.防具_名称.clear(); }, 100, {.生命 = 900,
     .防具 = 50}},
    {"negative armour is no armour", [](auto& d) { 防具(d, -10); }, 100, {.生命 = 900, .防具 = -10}},
    {"front armour hit from behind: skipped, and no front physical resistance",
     [](auto& d) { 防具(d, 200); d.防具_特性_仅前端保护 = true; d.属性修正_正面物理抗性 = 0.5f; }, 100,
     {.A = 属::物理, .攻击者x = 3, .生命 = 900, .防具 = 200}},
    {"front armour hit from behind by a bite: skipped",
     [](auto& d) { 防具(d, 200); d.防具_特性_仅前端保护 = true; }, 100, {.M = 弹::啃食近战, .攻击者x = 3, .生命 = 900,
     .防具 = 200}},
    {"front armour hit from behind by a lob: taken by the armour",
     [](auto& d) { 防具(d, 200); d.防具_特性_仅前端保护 = true; }, 100, {.M = 弹::投掷弹药, .攻击者x = 3, .生命 = 1000,
     .防具 = 100}},
    {"front armour hit from behind by an area blast: taken by the armour",
     [](auto& d) { 防具(d, 200); d.防具_特性_仅前端保护 = true; }, 100, {.M = 弹::范围伤害, .攻击者x = 3, .生命 = 1000,
     .防具 = 100}},
    {"front armour hit from the front: taken by the armour",
     [](auto& d) { 防具(d, 200); d.防具_特性_仅前端保护 = true; }, 100, {.生命 = 1000, .防具 = 100}},
    {"front physical resistance from the front", [](auto& d) { d.属性修正_正面物理抗性 = 0.5f; }, 100, {.A = 属::物理,
     .生命 = 950}},
    {"front physical resistance not from behind", [](auto& d) { d.属性修正_正面物理抗性 = 0.5f; }, 100,
     {.A = 属::物理, .攻击者x = 3, .生命 = 900}},
    {"facing right, an attacker at the same x is behind", [](auto& d) { d.判断_当前方向 = 1; d.属性修正_正面物理抗性 = 0.5f; },
     100, {.A = 属::物理, .攻击者x = 0, .生命 = 900}},
    {"the rest of a broken armour is scaled by armour and body",
     [](auto& d) { 防具(d, 30); d.防具_修正_钝击抗性 = 0.5f; d.属性修正_钝击抗性 = 0.5f; }, 100, {.T = 攻::钝伤,
     .生命 = 990, .防具 = 0}},
    // body factors by attack type, attribute and ammunition
    {"cut", [](auto& d) { d.属性修正_切割抗性 = 0.5f; d.状态_切割抗性 = 0.8f; }, 100, {.T = 攻::切割, .生命 = 960}},
    {"pierce", [](auto& d) { d.属性修正_穿刺抗性 = 0.5f; d.状态_穿刺抗性 = 0.5f; }, 100, {.生命 = 975}},
    {"blunt", [](auto& d) { d.属性修正_钝击抗性 = 0.5f; d.状态_钝击抗性 = 0.5f; }, 100, {.T = 攻::钝伤, .生命 = 975}},
    {"blast", [](auto& d) { d.属性修正_爆炸抗性 = 2; d.状态_爆炸抗性 = 1.5f; }, 100, {.T = 攻::爆炸, .生命 = 700}},
    {"element", [](auto& d) { d.属性修正_元素抗性 = 0.25f; }, 100, {.T = 攻::元素, .生命 = 975}},
    {"magic", [](auto& d) { d.状态_魔法抗性 = 0.5f; }, 100, {.A = 属::魔法, .生命 = 950}},
    {"poison", [](auto& d) { d.属性修正_毒液抗性 = 0.5f; d.状态_毒液抗性 = 0.5f; }, 100, {.A = 属::毒液, .生命 = 975}},
    {"fire", [](auto& d) { d.属性修正_火焰抗性 = 0.5f; d.状态_火焰抗性 = 0.5f; }, 100, {.A = 属::火焰, .生命 = 975}},
    {"physical", [](auto& d) { d.属性修正_物理抗性 = 0.5f; d.状态_物理抗性 = 0.5f; }, 100, {.A = 属::物理, .生命 = 975}},
    {"energy has no attribute factor", [](auto& d) { d.属性修正_物理抗性 = 0.5f; d.属性修正_火焰抗性 = 0.5f; }, 100,
     {.A = 属::能量, .生命 = 900}},
    {"melee resistance on a bite", [](auto& d) { d.属性修正_近战抗性 = 0.5f; }, 100, {.M = 弹::啃食近战, .生命 = 950}},
    {"melee resistance on a blow", [](auto& d) { d.属性修正_近战抗性 = 0.5f; }, 100, {.M = 弹::常规近战, .生命 = 950}},
    {"no melee resistance on a shot", [](auto& d) { d.属性修正_近战抗性 = 0.5f; }, 100, {.生命 = 900}},
    // armour factors
    {"armour cut", [](auto& d) { 防具(d, 200); d.防具_修正_切割抗性 = 0.5f; d.状态_切割抗性 = 0.5f; }, 100,
     {.T = 攻::切割, .生命 = 1000, .防具 = 175}},
    {"armour element", [](auto& d) { 防具(d, 200); d.防具_修正_元素抗性 = 0.5f; }, 100, {.T = 攻::元素, .生命 = 1000,
     .防具 = 150}},
    {"armour fire", [](auto& d) { 防具(d, 200); d.防具_修正_火焰抗性 = 0.5f; d.状态_火焰抗性 = 0.5f; }, 100,
     {.A = 属::火焰, .生命 = 1000, .防具 = 175}},
    {"armour poison takes only the status factor",
     [](auto& d) { 防具(d, 200); d.属性修正_毒液抗性 = 0.1f; d.状态_毒液抗性 = 0.5f; }, 100, {.A = 属::毒液, .生命 = 1000,
     .防具 = 150}},
    {"armour physical",
     [](auto& d) { 防具(d, 200); d.防具_修正_物理抗性 = 0.5f; d.状态_物理抗性 = 0.5f; d.状态_防具物理抗性 = 0.5f; }, 100,
     {.A = 属::物理, .生命 = 1000, .防具 = 187.5f}},
    {"body factors do not touch the armour", [](auto& d) { 防具(d, 200); d.属性修正_穿刺抗性 = 0.1f; }, 100,
     {.生命 = 1000, .防具 = 100}},
    // twice the resistances
    {"double resistance squares the body factor", [](auto& d) { d.属性修正_钝击抗性 = 0.5f; }, 100, {.T = 攻::钝伤,
     .A = 属::物理, .来源 = 攻击者::双倍子弹, .生命 = 975}},
    {"double resistance squares the armour factor", [](auto& d) { 防具(d, 200); d.防具_修正_穿刺抗性 = 0.5f; }, 100,
     {.来源 = 攻击者::双倍子弹, .生命 = 1000, .防具 = 175}},
    {"double resistance leaves damage taken single", [](auto& d) { d.属性修正_受到伤害 = 0.5f; }, 100,
     {.来源 = 攻击者::双倍子弹, .生命 = 950}},
    // who may hurt whom
    {"no friendly damage from a same-camp unit", [](auto& d) { d.特性_不受友方伤害 = true; }, 100, {.M = 弹::啃食近战,
     .来源 = 攻击者::阵营2单位, .生命 = 1000}},
    {"no friendly damage to the armour either", [](auto& d) { 防具(d, 50); d.特性_不受友方伤害 = true; }, 100,
     {.M = 弹::啃食近战, .来源 = 攻击者::阵营2单位, .生命 = 1000, .防具 = 50}},
    {"a same-camp projectile carries no camp", [](auto& d) { d.特性_不受友方伤害 = true; }, 100, {.生命 = 900}},
    {"the other camp hurts", [](auto& d) { d.特性_不受友方伤害 = true; }, 100, {.M = 弹::啃食近战,
     .来源 = 攻击者::阵营1单位, .生命 = 900}},
    {"invincible", [](auto& d) { 防具(d, 50); d.特征_无敌 = true; }, 100, {.生命 = 1000, .防具 = 50}},
    {"immune to damage", [](auto& d) { d.状态_免疫伤害 = true; }, 100, {.生命 = 1000}},
    {"a missing attacker changes nothing", [](auto& d) { 防具(d, 50); }, 100, {.来源 = 攻击者::缺失, .生命 = 1000,
     .防具 = 50}},
    {"NaN damage changes nothing", [](auto& d) { 防具(d, 50); }, std::numeric_limits<float>::quiet_NaN(),
     {.生命 = 1000, .防具 = 50}},
};

// Front armour hit from behind lets straight shots and bites through to the body, while a lob or
// an area blast still lands on the armour. Each case gets its own world, so no damage or trait
// carries over.
TEST(DamageResistance, OneHitThroughArmourAndBody) {
  for (const 伤害例& c : k例) {
    SCOPED_TRACE(c.名称);
    UnitWorld w;
    Data_单位主属性* v = w.unit({0, 0, 0}, [](Data_单位主属性& d) {
      // Camp 2 makes 阵营2单位 the friend and 阵营1单位 the enemy. A projectile carries no camp, so it
      // hurts even a unit that takes no friendly damage.
      d.判断_阵营 = 2;
      d.生命值_上限值 = d.生命值_当前值 = 1000;
    });
    GameObject* x = make_attacker(w, c.p.来源, c.p.攻击者x);
    w.f.frames(1);
    // Set after the frame: the status step rebuilds the status factors every frame.
    v->判断_当前方向 = -1;
    // With the facing at -1, an attacker at x -3 is in front and one at 3 behind. A case may turn
    // the victim round; facing right, an attacker at the same x counts as behind.
    if (c.设置) c.设置(*v);
    // The hit is worked out within the call, so the results are read with no frame in between.
    输出::输出_伤害(x, &v->game_object(), c.伤害, c.p.T, c.p.A, c.p.M, c.p.穿透);
    // Both values are checked in every case, so a hit meant for the armour must leave the body as
    // it was, and the other way round. A NaN that got through would fail here too, because NaN
    // equals nothing.
    EXPECT_FLOAT_EQ(v->生命值_当前值, c.p.生命);
    EXPECT_FLOAT_EQ(v->防具_当前值, c.p.防具);
  }
}

}  // namespace
}  // namespace hr::test
