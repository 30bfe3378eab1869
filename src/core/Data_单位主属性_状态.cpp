// Statuses: the message that starts or renews one, and the per-frame rebuild of every modifier
// and the tint from the active ones. The order of the rows below is the game's rule: later
// tints weigh more, and the stacking buffs add to the damage after every factor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "core/关卡状态.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"

namespace {

using U = Data_单位主属性;
using 字段 = U::状态字段;

// Factors on the move, attack, global speed and damage modifiers; 1 leaves one alone.
struct 修正 {
  float M = 1, A = 1, G = 1, D = 1;
};

// One damage-taken multiplier a status scales.
struct 抗性 {
  字段 field = nullptr;
  float by = 1;
};

enum 标志 : std::uint8_t {
  无标志 = 0,
  无法移动 = 1 << 0,
  无法攻击 = 1 << 1,
  隐身 = 1 << 2,    // neither units nor projectiles can find the unit
  半透明 = 1 << 3,  // alpha × 0.5
  免疫碾压 = 1 << 4,
};

struct 色 {
  bool on = false;
  float r = 0, g = 0, b = 0;
};
constexpr 色 染(float r, float g, float b) { return {true, r, g, b}; }

// Effects a row cannot say as factors or flags; each is one branch of 行() below.
enum class 特例 : std::uint8_t { 无, 钢地刺, 幽灵辣椒, 美人樱, 鲜血花圈, 榴莲毒素, 毒樟木毒素, 冰冻 };

constexpr bool 倒数 = true;   // runs down with game time while active
constexpr bool 常驻 = false;  // its owner sets and clears it

struct 状态行 {
  std::string_view 消息;  // the message name that starts it; empty when only its owner sets it
  字段 field = nullptr;
  bool 倒计时 = 常驻;
  修正 mod{};
  std::array<抗性, 3> res{};
  std::uint8_t flags = 无标志;
  色 tint{};
  特例 special = 特例::无;
  字段 压制 = nullptr;      // the row neither acts nor runs down unless this field is <= 0
  字段 到期清零 = nullptr;  // a count that ends when this row's timer has run out
};

// clang-format off
constexpr 状态行 k状态表[] = {
  {"钢地刺BUFF", &U::状态_钢地刺BUFF, 倒数, {}, {}, 无标志, 染(0.6f, 0.6f, 0), 特例::钢地刺},
  {{}, &U::状态_大蒜晕眩, 常驻, {.G = 0}},
  {"幽灵辣椒攻击", &U::状态_幽灵辣椒攻击, 倒数, {}, {}, 无标志, {}, 特例::幽灵辣椒},
  {"电磁", &U::状态_电磁, 倒数, {.G = 0}},
  {"小弟芽BUFF", &U::状态_小弟芽BUFF, 倒数, {.G = 1.25f, .D = 1.25f}},
  {"法老王BUFF", &U::状态_法老王BUFF, 倒数, {.G = 1.5f}},
  {"蝴蝶兰加速", &U::状态_蝴蝶兰加速, 倒数, {.G = 1.4f}, {}, 无标志, 染(2, 0.5f, 0.5f)},
  {"豌豆田BUFF", &U::状态_豌豆田BUFF, 倒数, {.A = 1.25f}},
  {"荆棘魔地刺休眠", &U::状态_荆棘魔地刺休眠, 倒数, {}, {}, 无标志, 染(0.25f, 0.25f, 0.25f)},
  {{}, &U::状态_野虎草BUFF, 常驻, {.A = 1.5f}, {}, 无标志, 染(2, 0.5f, 0.5f)},
  {"美人樱BUFF", &U::状态_美人樱BUFF, 倒数, {}, {}, 无标志, {}, 特例::美人樱},
  {"闹鬼幽灵", &U::状态_闹鬼幽灵, 倒数, {.G = 0.5f}},
  {"双子向日葵BUFF", &U::状态_双子向日葵BUFF, 倒数, {.G = 1.35f}, {}, 无标志, 染(2, 1, 0.5f)},
  {{}, &U::状态_橄榄球巨尸狂暴, 倒数, {.M = 4, .A = 1.5f}, {}, 无标志, 染(3, 0, 0)},
  {"Z科技兴奋剂", &U::状态_Z科技兴奋剂, 倒数, {.G = 1.5f}, {}, 无标志, 染(3, 0, 0)},
  {"史莱姆点燃", &U::状态_史莱姆点燃, 倒数, {}, {}, 无标志, 染(2, 0, 0)},
  {"嘈杂石榴BUFF", &U::状态_嘈杂石榴BUFF, 倒数, {.M = 2.5f, .A = 1.5f}, {{{&U::状态_伤害抗性, 1.25f}}}, 无标志, 染(2, 0, 0)},
  {"恶魔坚果墙诅咒", &U::状态_恶魔坚果墙诅咒, 倒数, {}, {{{&U::状态_物理抗性, 2}}}, 无标志, 染(0.5f, 0, 0)},
  {"魔法柠檬BUFF", &U::状态_魔法柠檬BUFF, 倒数, {}, {{{&U::状态_魔法抗性, 1.75f}}}, 无标志, 染(0.5f, 0.5f, 0)},
  {"油糊地衣油糊", &U::状态_油糊地衣油糊, 倒数, {.M = 0.7f}, {{{&U::状态_爆炸抗性, 1.5f}, {&U::状态_火焰抗性, 1.5f}}}, 无标志, 染(0.4f, 0.4f, 0)},
  {"伤残", &U::状态_伤残, 倒数, {.M = 0.75f}, {{{&U::状态_穿刺抗性, 1.25f}, {&U::状态_切割抗性, 1.25f}}}, 无标志, 染(0.4f, 0.4f, 0)},
  {"荆棘剑龙BUFF", &U::状态_荆棘剑龙BUFF, 倒数, {}, {{{&U::状态_穿刺抗性, 1.5f}}}, 无标志, 染(0.4f, 0.4f, 0)},
  {{}, &U::状态_美须藤守护, 常驻, {}, {{{&U::状态_伤害抗性, 0.75f}}}, 免疫碾压},
  {"黏糊", &U::状态_黏糊, 倒数, {.M = 0.7f}, {}, 无标志, 染(0.4f, 0.6f, 0)},
  {"Z射线", &U::状态_Z射线, 倒数, {}, {}, 无法移动 | 无法攻击 | 半透明 | 隐身},
  {"沙子", &U::状态_沙子, 倒数, {.M = 0.5f}, {}, 无法攻击, 染(0.4f, 0.4f, 0)},
  {"全息花圈", &U::状态_全息花圈, 倒数, {}, {}, 隐身 | 半透明},
  {"鲜血花圈", &U::状态_鲜血花圈, 倒数, {.G = 4}, {}, 无标志, 染(1, 0.5f, 0.5f), 特例::鲜血花圈},
  {{}, &U::状态_忍者隐身, 常驻, {.G = 1.5f}, {}, 隐身 | 半透明},
  {"蒲公英花粉", &U::状态_蒲公英花粉, 倒数, {.G = 0}},
  {"眩晕", &U::状态_眩晕, 倒数, {.G = 0}},
  {"超新星晕眩", &U::状态_超新星晕眩, 倒数, {.G = 0}, {}, 无标志, 染(0.5f, 0.2f, 0.2f)},
  {{}, &U::状态_潜行, 常驻, {}, {}, 隐身},
  {{}, &U::状态_贪食茄贡品, 常驻, {}, {}, 无标志, 染(0.8f, 0.4f, 0.8f)},
  {"狙击豌豆瞄准标志", &U::状态_狙击豌豆瞄准标志, 倒数},
  {"黑暗骑士守护", &U::状态_黑暗骑士守护, 倒数, {}, {{{&U::状态_物理抗性, 0.5f}}}, 无标志, 染(0.75f, 0.75f, 0.75f)},
  {"天使棉BUFF", &U::状态_天使棉BUFF, 倒数, {}, {{{&U::状态_物理抗性, 0.7f}}}, 无标志, 染(1.25f, 1.25f, 1.25f)},
  // These two come by message and then last for the unit's life.
  {"豌豆教父BUFF", &U::状态_豌豆教父BUFF, 常驻, {}, {}, 无标志, 染(0.5f, 2, 0.5f)},
  {"魅惑", &U::状态_魅惑, 常驻, {.M = 0.75f, .D = 1.25f}, {}, 无标志, 染(2, 0.5f, 2)},
  {{}, &U::状态_胡萝卜角龙防御, 常驻, {}, {{{&U::状态_伤害抗性, 0.75f}}}},
  {{}, &U::状态_周刊僵尸狂暴, 倒数, {}, {{{&U::状态_伤害抗性, 0}}}, 无标志, 染(2, 0, 0)},
  {"Z护盾", &U::状态_Z护盾, 倒数, {}, {{{&U::状态_伤害抗性, 0}}}},
  {"骑士狂暴", &U::状态_骑士狂暴, 倒数, {.G = 3}, {}, 无标志, 染(2, 0, 0)},
  {{}, &U::状态_吃了宅宅萝卜, 常驻, {.G = 2, .D = 2}, {{{&U::状态_伤害抗性, 0.5f}}}, 无标志, 染(2, 2, 0.5f)},
  {"国王菇BUFF", &U::状态_国王菇BUFF, 倒数, {.D = 1.3f}, {}, 无标志, 染(2, 1, 0.5f)},
  {{}, &U::状态_沉默苹果沉默, 常驻, {}, {}, 无法攻击, 染(0.25f, 0.25f, 0.25f)},
  {{}, &U::状态_宇宙坚果BUFF, 倒数, {}, {{{&U::状态_伤害抗性, 0}}}},
  {"毒蝎草毒素", &U::状态_毒蝎草毒素, 倒数, {}, {}, 无标志, 染(0.5f, 1, 0.5f)},
  {"榴莲毒素", &U::状态_榴莲毒素, 倒数, {}, {}, 无标志, 染(0.5f, 2, 0.5f), 特例::榴莲毒素},
  {"毒樟木毒素", &U::状态_毒樟木毒素, 倒数, {.M = 0.75f, .D = 0.75f}, {{{&U::状态_毒液抗性, 1.25f}}}, 无标志, 染(0.5f, 2, 0.5f), 特例::毒樟木毒素},
  {"毒爆菇BUFF", &U::状态_毒爆菇BUFF, 倒数, {.M = 0.75f}, {{{&U::状态_毒液抗性, 2}}}, 无标志, 染(0.75f, 2, 0.75f)},
  {"受伤", &U::状态_受伤, 倒数, {}, {}, 无标志, 染(5, 5, 5)},
  // A freeze holds the chill: it neither acts nor runs down until the freeze ends.
  {"冰冻", &U::状态_冰冻, 倒数, {.G = 0.5f}, {{{&U::状态_钝击抗性, 1.2f}}}, 无标志, 染(0, 0, 5), 特例::冰冻, &U::状态_冻结},
  {"冻结", &U::状态_冻结, 倒数, {.G = 0}, {{{&U::状态_钝击抗性, 2}}}, 无标志, 染(0, 0, 5)},
  // The two auras keep a count beside their timer; the message renews the timer only.
  {"公主向日葵状态", &U::状态_公主向日葵状态时间, 倒数, {}, {}, 无标志, {}, 特例::无, nullptr, &U::状态_公主向日葵状态},
  {"魔法书叶状态", &U::状态_魔法书叶状态时间, 倒数, {}, {}, 无标志, {}, 特例::无, nullptr, &U::状态_魔法书叶状态},
};

// Stacks run after the table: whole passes, added to the base damage after every factor.
struct 叠层行 {
  字段 field;
  int 上限;       // most passes
  float 加伤;     // share of the base damage added per pass
  抗性 res;       // scaled once per pass
  bool 仅骑士;    // the resistance counts for knights only
};

constexpr int k最多层数 = 64;  // a wild count must not stall the frame

constexpr 叠层行 k叠层表[] = {
  {&U::状态_公主向日葵状态, 3, 0.35f, {&U::状态_伤害抗性, 0.75f}, true},
  {&U::状态_魔法书叶状态, k最多层数, 0.25f, {}, false},
  {&U::状态_骑士向日葵BUFF, k最多层数, 0.25f, {&U::状态_伤害抗性, 0.8f}, false},
  {&U::状态_胡萝卜角龙BUFF, k最多层数, 0, {&U::状态_物理抗性, 0.8f}, false},
  {&U::状态_迅猛萝幼苗BUFF, k最多层数, 0.25f, {}, false},
  {&U::状态_迅猛萝猎手BUFF, k最多层数, 0.25f, {}, false},
};
// clang-format on

// Names a status message may carry, interned once into their timers.
const std::unordered_map<std::string_view, 字段>& 状态表() {
  static const std::unordered_map<std::string_view, 字段> table = [] {
    std::unordered_map<std::string_view, 字段> t;
    for (const 状态行& row : k状态表)
      if (!row.消息.empty()) t.emplace(row.消息, row.field);
    return t;
  }();
  return table;
}

// A hit-box part may name an owner that names it back; a chain never loops for ever.
int g_转发深度 = 0;

// Passes of a stack of n: at least one, one more for each started unit.
int 层数(float n, int 上限) { return n >= static_cast<float>(上限) ? 上限 : static_cast<int>(std::ceil(n)); }

struct 帧 {
  float dt;       // game time of this frame
  bool 冰花在场;  // an ice flower on the field makes chilled units take more damage
};

// The table is walked at compile time: each row becomes its own test and only the operations it
// names, with fixed field offsets, so the step costs what a hand-written chain would.
template <std::size_t I>
inline void 行(U& u, const 帧& f) {
  constexpr const 状态行& row = k状态表[I];
  float& t = u.*row.field;
  bool 生效 = t > 0;
  if constexpr (row.压制 != nullptr) 生效 = 生效 && u.*row.压制 <= 0;
  if (!生效) {
    if constexpr (row.到期清零 != nullptr) u.*row.到期清零 = 0;
    return;
  }
  if constexpr (row.倒计时) t -= f.dt;
  if constexpr (row.mod.M != 1) u.属性修正_移动速度 *= row.mod.M;
  if constexpr (row.mod.A != 1) u.属性修正_攻击速度 *= row.mod.A;
  if constexpr (row.mod.G != 1) u.属性修正_全局速度 *= row.mod.G;
  if constexpr (row.mod.D != 1) u.属性修正_伤害值 *= row.mod.D;
  if constexpr (row.res[0].field != nullptr) u.*row.res[0].field *= row.res[0].by;
  if constexpr (row.res[1].field != nullptr) u.*row.res[1].field *= row.res[1].by;
  if constexpr (row.res[2].field != nullptr) u.*row.res[2].field *= row.res[2].by;
  if constexpr ((row.flags & 无法移动) != 0) u.特征_无法移动 = true;
  if constexpr ((row.flags & 无法攻击) != 0) u.特征_无法攻击 = true;
  if constexpr ((row.flags & 隐身) != 0) u.特性_无法被单位检测 = u.特性_无法被子弹检测 = true;
  if constexpr ((row.flags & 半透明) != 0) u.颜色_透明度 *= 0.5f;
  if constexpr ((row.flags & 免疫碾压) != 0) u.状态_免疫碾压秒杀 = true;

  if constexpr (row.special == 特例::钢地刺) {
    // The mark undoes the pierce resistance: the body's, or the armour's where it covers the
    // whole body and still stands.
    if (u.属性修正_穿刺抗性 > 0 && u.属性修正_穿刺抗性 < 1) u.状态_穿刺抗性 = 1 / u.属性修正_穿刺抗性;
    if (u.防具_修正_穿刺抗性 < 1 && u.防具_修正_穿刺抗性 != 0 && u.防具_当前值 > 0 && !u.防具_特性_仅前端保护 &&
        !u.防具_特性_仅局部保护)
      u.状态_穿刺抗性 = 1 / u.防具_修正_穿刺抗性;
  } else if constexpr (row.special == 特例::幽灵辣椒) {
    if (!u.判断_Boss) u.属性修正_全局速度 *= 0.8f;
  } else if constexpr (row.special == 特例::美人樱) {
    if (u.判断_雄性) u.状态_伤害抗性 *= 0.75f;
    if (u.判断_雌性) u.属性修正_伤害值 *= 1.25f;
    if (u.种族_花朵) u.属性修正_全局速度 *= 1.25f;
  } else if constexpr (row.special == 特例::鲜血花圈) {
    u.生命值_当前值 -= 0.075f * u.生命值_上限值 * f.dt;
  } else if constexpr (row.special == 特例::榴莲毒素) {
    u.生命值_当前值 -= 35 * u.属性修正_毒液抗性 * f.dt;
  } else if constexpr (row.special == 特例::毒樟木毒素) {
    u.生命值_当前值 -= 10 * u.属性修正_毒液抗性 * f.dt;
  } else if constexpr (row.special == 特例::冰冻) {
    if (f.冰花在场) u.状态_伤害抗性 *= 1.5f;
  }

  // Each active status pulls the tint halfway to its own colour.
  if constexpr (row.tint.on) {
    hr::Color& c = u.颜色_当前颜色;
    c.r = (c.r + row.tint.r) * 0.5f;
    c.g = (c.g + row.tint.g) * 0.5f;
    c.b = (c.b + row.tint.b) * 0.5f;
    c.a = (c.a + 1) * 0.5f;
  }
}

template <std::size_t... I>
void 全部行(U& u, const 帧& f, std::index_sequence<I...>) {
  (行<I>(u, f), ...);
}

// One stack's passes, unfolded like the rows.
template <std::size_t I>
inline void 叠层(U& u) {
  constexpr const 叠层行& s = k叠层表[I];
  const float n = u.*s.field;
  if (!(n > 0)) return;
  const float base = u.攻击_初始伤害值;
  const bool 抗 = !s.仅骑士 || u.种族_骑士;
  for (int i = 0, k = 层数(n, s.上限); i < k; ++i) {
    if constexpr (s.加伤 != 0) u.攻击_伤害值 += s.加伤 * base;
    if constexpr (s.res.field != nullptr)
      if (抗) u.*s.res.field *= s.res.by;
  }
}

template <std::size_t... I>
void 全部叠层(U& u, std::index_sequence<I...>) {
  (叠层<I>(u), ...);
}

// What the table does when no row is active: the aura counts of the rows that keep one end.
template <std::size_t... I>
void 全部清零(U& u, std::index_sequence<I...>) {
  ((k状态表[I].到期清零 != nullptr ? void(u.*k状态表[I].到期清零 = 0) : void()), ...);
}

// The span of the record that holds every field the rows and stacks read, as float offsets.
// Most units carry no status at all: one pass over the span with four lanes at a time tells
// so, and the rows are then skipped (a field in the span the table does not read may send a
// unit the long way, never the short one).
struct 状态区段 {
  std::size_t begin = 0, end = 0;  // in floats from the start of the record
};

状态区段 状态区段_求(const U& u) {
  const char* base = reinterpret_cast<const char*>(&u);
  std::size_t lo = SIZE_MAX, hi = 0;
  const auto add = [&](字段 f) {
    if (!f) return;
    const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const char*>(&(u.*f)) - base);
    lo = std::min(lo, at);
    hi = std::max(hi, at + sizeof(float));
  };
  for (const 状态行& row : k状态表) {
    add(row.field);
    add(row.压制);
    add(row.到期清零);
  }
  for (const 叠层行& s : k叠层表) add(s.field);
  return {lo, hi};
}

// Whether any float of the span is > 0 (a NaN is not, as for the rows' own tests).
bool 有生效状态(const U& u) {
  static const 状态区段 区段 = 状态区段_求(u);
  using F32x4 = float __attribute__((vector_size(16)));
  using I32x4 = std::int32_t __attribute__((vector_size(16)));
  const char* p = reinterpret_cast<const char*>(&u) + 区段.begin;
  const char* const end = reinterpret_cast<const char*>(&u) + 区段.end;
  const auto positive = [](const char* at) {
    F32x4 v;
    std::memcpy(&v, at, sizeof v);
    return v > F32x4{};
  };
  I32x4 any{};
  for (; p + 4 * sizeof(F32x4) <= end; p += 4 * sizeof(F32x4))
    any |= (positive(p) | positive(p + 16)) | (positive(p + 32) | positive(p + 48));
  for (; p + sizeof(F32x4) <= end; p += sizeof(F32x4)) any |= positive(p);
  for (; p < end; p += sizeof(float)) {
    float v;
    std::memcpy(&v, p, sizeof v);
    if (v > 0) return true;
  }
  return (any[0] | any[1] | any[2] | any[3]) != 0;
}

}  // namespace

Data_单位主属性::状态字段 Data_单位主属性::状态字段_查找(std::string_view 名称) {
  const auto& t = 状态表();
  auto it = t.find(名称);
  return it == t.end() ? nullptr : it->second;
}

void Data_单位主属性::事件响应_状态(const hr::Value& v) {
  const 状态消息 消息(v);
  const std::string& 名称 = 消息.名称();
  const float 时间 = 消息.时间();

  if (Data_单位主属性* 主 = 替受伤害_判定点.get(); 主 && 主 != this && g_转发深度 < 8) {
    ++g_转发深度;
    输出::输出_状态(&主->game_object(), 名称, 时间);
    --g_转发深度;
  }
  if (特性_非实体单位 && 名称 != "受伤") return;
  字段 f = 状态字段_查找(名称);
  if (!f) return;
  // Renewed to the longer time, never shortened (a NaN changes nothing).
  if (时间 > this->*f) this->*f = 时间;
}

void Data_单位主属性::定义_状态定义() {
  if (!m_碰撞体) m_碰撞体 = get_component<hr::BoxCollider>();
  if (auto* box = m_碰撞体; box && 属性修正_尺寸 != 0 && std::isfinite(属性修正_尺寸)) {
    const float h = 属性修正_Y碰撞体 / 属性修正_尺寸;
    // Mostly the height it had: written only when it changes, so the box's memory stays clean.
    if (box->size.y != h || box->offset.y != h * 0.5f) {
      box->size.y = h;
      box->offset.y = h * 0.5f;
    }
  }

  const float dt = hr::engine().delta_time() * Mannger_游戏管理器::当前游戏速度();
  const auto* ui = 关卡状态::当前;
  const bool 冰花在场 = ui && ui->状态_冰花;

  属性修正_受到伤害 = 1;
  属性修正_全局速度 = 1;
  属性修正_伤害值 = 1;
  攻击_伤害值 = 攻击_初始伤害值;
  状态_伤害抗性 = 状态_爆炸抗性 = 状态_火焰抗性 = 状态_物理抗性 = 状态_魔法抗性 = 1;
  状态_穿刺抗性 = 状态_切割抗性 = 状态_钝击抗性 = 状态_毒液抗性 = 状态_防具物理抗性 = 1;
  状态_免疫碾压秒杀 = false;
  特性_无法被单位检测 = false;
  特性_无法被子弹检测 = false;
  颜色_透明度 = 状态_透明度;
  颜色_当前颜色 = {1, 1, 1, 1};
  特征_无法移动 = 状态_无法移动;
  特征_无法攻击 = 状态_无法攻击;
  属性修正_移动速度 = 状态_移动动画;
  属性修正_攻击速度 = 状态_攻击动画;

  if (!有生效状态(*this)) {
    全部清零(*this, std::make_index_sequence<std::size(k状态表)>{});
    return;
  }
  全部行(*this, 帧{dt, 冰花在场}, std::make_index_sequence<std::size(k状态表)>{});

  全部叠层(*this, std::make_index_sequence<std::size(k叠层表)>{});
}

void Data_单位主属性::定义_颜色定义() {
  hr::Armature* arm = 骨架_解析();
  if (!arm) return;
  // The tint eases on engine time, so it still settles while the game is paused.
  const float k = std::clamp(10 * hr::engine().delta_time(), 0.f, 1.f);
  颜色_显示颜色.r += (颜色_当前颜色.r - 颜色_显示颜色.r) * k;
  颜色_显示颜色.g += (颜色_当前颜色.g - 颜色_显示颜色.g) * k;
  颜色_显示颜色.b += (颜色_当前颜色.b - 颜色_显示颜色.b) * k;
  颜色_显示颜色.a = 颜色_透明度;
  arm->set_tint(颜色_显示颜色);
}
