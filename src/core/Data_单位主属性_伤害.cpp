// How a unit takes a hit: guards and hit-box owners, armour, resistances, the special units,
// the bite-kill count for the 霸王蕉 cards and the splitting challenge.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "core/关卡状态.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace {

using 攻击 = 伤害_攻击类型;
using 属性 = 伤害_属性类型;
using 弹药 = 伤害_弹药类型;

// The guards a message is passing through right now, with the message they pass. A guard whose
// substitute is already on this message's way (or is the guard itself) takes the hit instead of
// sending it round again: a whisker vine guarding itself, or two guards pointing at each other.
std::vector<std::pair<const Data_单位主属性*, const hr::Value*>>& 转发链() {
  static std::vector<std::pair<const Data_单位主属性*, const hr::Value*>> 链;
  return 链;
}

bool 正在转发(const Data_单位主属性* 单位, const hr::Value* 消息) {
  for (const auto& [u, m] : 转发链())
    if (u == 单位 && m == 消息) return true;
  return false;
}

struct 转发中 {
  转发中(const Data_单位主属性* 单位, const hr::Value* 消息) { 转发链().emplace_back(单位, 消息); }
  ~转发中() { 转发链().pop_back(); }
  转发中(const 转发中&) = delete;
  转发中& operator=(const 转发中&) = delete;
};

// A projectile marked 特性_双倍抗性 makes every resistance count twice. The projectile block lives
// with the projectiles, so it is recognised here by its class name and read through its field.
// Runs on every hit: the object's class bits rule most attackers out, the name is one id compare,
// the field is found once per class and read in place.
bool 双倍抗性(const hr::GameObject& 攻击者) {
  static const hr::NameId 子弹类名 = hr::intern("Data_子弹主属性");
  if (!攻击者.may_have_component(子弹类名)) return false;  // a zombie's bite: no walk over its components
  for (size_t i = 0; i < 攻击者.component_count(); ++i) {
    const hr::Component* c = 攻击者.component_at(i);
    const hr::TypeInfo& t = c->type();
    if (t.name_id() != 子弹类名) continue;
    static const hr::TypeInfo* 已知类型 = nullptr;
    static const hr::FieldInfo* 字段 = nullptr;
    if (已知类型 != &t) {
      已知类型 = &t;
      字段 = t.find_field("特性_双倍抗性");
    }
    if (!字段) return false;
    if (const bool* b = 字段->value_in<bool>(*c)) return *b;
    // A field of another type counts only if it writes as true.
    const nlohmann::json v = 字段->write(*c);
    return v.is_boolean() && v.get<bool>();
  }
  return false;
}

// Same camp as the victim, judged by a unit component on the attacker; a projectile has none.
bool 同阵营单位(const Data_单位主属性* 攻击单位, const Data_单位主属性& 单位) {
  return 攻击单位 && 攻击单位->判断_阵营 == 单位.判断_阵营;
}

bool 是前端弹药(弹药 M) {
  return M == 弹药::啃食近战 || M == 弹药::常规近战 || M == 弹药::直线弹药 || M == 弹药::特殊弹药;
}


// In the splitting challenge a finished zombie comes apart into two smaller ones near a random
// cell of the rows around it; checked after every hit, whichever way the hit went.
void 病毒性扩散(Data_单位主属性& 单位) {
  const auto* 关卡 = 关卡状态::当前;
  // Text compares of the hit path go by length first: most units are not the one named.
  if (!关卡 || std::string_view(关卡->挑战关卡标签) != "病毒性扩散") return;
  if (单位.判断_阵营 != 2 || 单位.标签 == "普通小鬼" || 单位.生命值_当前值 > 单位.生命值_临界值) return;

  hr::Engine& e = hr::engine();
  const char* 模板 = 单位.标签 == "普通僵尸" ? "Obj_普通小鬼" : "Obj_普通僵尸";
  // Without the smaller kind in the assets the zombie falls as it would anywhere else, rather than
  // vanishing with nothing in its place.
  if (!e.assets().has_template(模板)) return;
  const hr::Vec3 位置 = 单位.game_object().position();
  static std::vector<hr::GameObject*> 格子;
  格子.clear();
  e.find_with_tag("地图格子", 格子);
  std::erase_if(格子, [&](hr::GameObject* g) { return std::abs(g->position().y - 位置.y) > 4; });

  if (!格子.empty()) {
    for (int i = 0; i < 2; ++i) {
      const float y = 格子[e.random().range_int(0, static_cast<int>(格子.size()))]->position().y - 1;
      hr::GameObject* 新 = e.instantiate(模板);
      if (!新) continue;
      新->set_position({位置.x - 0.1f * 单位.判断_前进方向, y, 0});
      if (hr::GameObject* 特效 = e.instantiate("Tx_特效_根除者召唤")) 特效->set_position(新->position());
      if (auto* u = 新->get_component<Data_单位主属性>()) {
        u->判断_阵营 = 单位.判断_阵营;
        u->判断_前进方向 = 单位.判断_前进方向;
      }
    }
  }
  e.destroy(&单位.game_object());
}

}  // namespace

void Data_单位主属性::事件响应_伤害(const hr::Value& v) {
  const 伤害消息 消息(v);
  float d = 消息.伤害值();
  if (std::isnan(d)) d = 0;  // a NaN would leave the unit unkillable for good
  const 攻击 T = 消息.攻击类型();
  const 属性 A = 消息.属性类型();
  const 弹药 M = 消息.弹药类型();
  const bool P = 消息.穿透防具();

  // The attack lands on the guard, or on the owner of this hit box, with everything unchanged.
  Data_单位主属性* 替身 = 替受伤害.get();
  if (!替身) 替身 = 替受伤害_判定点.get();
  if (替身 && 替身 != this && !正在转发(替身, &v)) {
    {
      转发中 登记(this, &v);
      static const hr::NameId 方法 = hr::intern("事件响应_伤害");
      hr::engine().send_message(替身->game_object(), 方法, v);
    }
    病毒性扩散(*this);
    return;
  }

  if (特征_无敌 || 状态_免疫伤害) {
    病毒性扩散(*this);
    return;
  }

  hr::GameObject* X = hr::engine().resolve(消息.攻击者());
  if (!X) return;
  // The attacker's own unit record matters to the rare rules below only: looked up when one asks.
  const auto 攻击单位 = [X] { return X->get_component<Data_单位主属性>(); };
  const int n = 双倍抗性(*X) ? 2 : 1;

  d *= 属性修正_受到伤害 * 状态_伤害抗性;

  if (宇宙能量_当前值 >= 1 && M != 弹药::啃食近战 && d >= 1000 && 状态_宇宙坚果BUFF <= 0 &&
      标签 == "宇宙坚果") {
    宇宙能量_当前值 -= 1;
    状态_宇宙坚果BUFF = 2;
    d = 0;
  }
  if (std::string_view(标签) == "燃爆椰子树" && 攻击单位() && 攻击单位()->种族_燃爆 && 同阵营单位(攻击单位(), *this)) d = 0;

  const float 自身x = game_object().position().x;
  const float 攻击者x = X->position().x;
  const bool 在后方 = (判断_当前方向 > 0 && 攻击者x <= 自身x) || (判断_当前方向 < 0 && 攻击者x >= 自身x);
  const bool 绕过前端防具 = 防具_特性_仅前端保护 && 是前端弹药(M) && 在后方;

  bool 伤及本体 = true;
  if (防具_当前值 > 0 && !防具_名称.empty() && !P && !绕过前端防具) {
    for (int i = 0; i < n; ++i) {
      switch (T) {
        case 攻击::切割: d *= 防具_修正_切割抗性 * 状态_切割抗性; break;
        case 攻击::刺穿: d *= 防具_修正_穿刺抗性 * 状态_穿刺抗性; break;
        case 攻击::钝伤: d *= 防具_修正_钝击抗性 * 状态_钝击抗性; break;
        case 攻击::爆炸: d *= 防具_修正_爆炸抗性 * 状态_爆炸抗性; break;
        case 攻击::元素: d *= 防具_修正_元素抗性; break;
      }
      switch (A) {
        case 属性::物理: d *= 防具_修正_物理抗性 * 状态_物理抗性 * 状态_防具物理抗性; break;
        case 属性::毒液: d *= 状态_毒液抗性; break;
        case 属性::魔法: d *= 状态_魔法抗性; break;
        case 属性::火焰: d *= 防具_修正_火焰抗性 * 状态_火焰抗性; break;
        default: break;
      }
    }
    if (特性_不受友方伤害 && 同阵营单位(攻击单位(), *this)) d = 0;
    if (防具_当前值 >= d) {
      防具_当前值 -= d;
      伤及本体 = false;
    } else {
      const float 破甲前 = 防具_当前值;
      防具_当前值 = 0;
      if (防具_特性_吸收多余伤害)
        伤及本体 = false;
      else
        d -= 破甲前;  // already scaled by the armour; the body scales it again
    }
  }

  if (伤及本体 && d > 0) {
    for (int i = 0; i < n; ++i) {
      if (A == 属性::物理 && !在后方) d *= 属性修正_正面物理抗性;
      switch (T) {
        case 攻击::切割: d *= 属性修正_切割抗性 * 状态_切割抗性; break;
        case 攻击::刺穿: d *= 属性修正_穿刺抗性 * 状态_穿刺抗性; break;
        case 攻击::钝伤: d *= 属性修正_钝击抗性 * 状态_钝击抗性; break;
        case 攻击::爆炸: d *= 属性修正_爆炸抗性 * 状态_爆炸抗性; break;
        case 攻击::元素: d *= 属性修正_元素抗性; break;
      }
      if (A == 属性::魔法) d *= 状态_魔法抗性;
      if (A == 属性::毒液) d *= 属性修正_毒液抗性 * 状态_毒液抗性;
      if (M == 弹药::啃食近战 || M == 弹药::常规近战) d *= 属性修正_近战抗性;
      if (A == 属性::物理) d *= 属性修正_物理抗性 * 状态_物理抗性;
      if (A == 属性::火焰) d *= 属性修正_火焰抗性 * 状态_火焰抗性;
    }
    if (特性_不受友方伤害 && 同阵营单位(攻击单位(), *this)) d = 0;
    生命值_当前值 -= d;
  }

  // A unit eaten to its threshold counts once for the other camp's 霸王蕉 cards.
  if (生命值_当前值 <= 生命值_临界值 && M == 弹药::啃食近战 && !判断_已死亡) {
    判断_已死亡 = true;
    // The cards keep the count: each answers for itself whether it is a locked 霸王蕉.
    if (auto* 关卡 = 关卡状态::当前) {
      hr::Engine& e = hr::engine();
      for (hr::ObjectHandle h : 判断_阵营 == 1 ? 关卡->UI_卡牌框集2 : 关卡->UI_卡牌框集)
        if (hr::GameObject* 卡 = e.resolve(h)) e.send_message(*卡, "霸王蕉_击杀计数");
    }
  }

  // The pharaoh keeps its allies standing on one hit point.
  if (生命值_当前值 < 1 && 生命值_临界值 >= 1 && 状态_法老王BUFF > 0) 生命值_当前值 = 1;

  病毒性扩散(*this);
}

void Data_单位主属性::事件响应_防具伤害(const hr::Value& v) {
  // Armour damage is never passed to a guard.
  if (特征_无敌 || 状态_免疫伤害) return;
  const 防具伤害消息 消息(v);
  hr::GameObject* X = hr::engine().resolve(消息.攻击者());
  if (!X) return;
  float d = 消息.伤害值();
  if (std::isnan(d)) d = 0;
  const 攻击 T = 消息.攻击类型();
  const 属性 A = 消息.属性类型();
  const int n = 双倍抗性(*X) ? 2 : 1;

  d *= 属性修正_受到伤害 * 状态_伤害抗性;
  for (int i = 0; i < n; ++i) {
    switch (T) {
      case 攻击::切割: d *= 防具_修正_切割抗性; break;
      case 攻击::刺穿: d *= 防具_修正_穿刺抗性; break;
      case 攻击::钝伤: d *= 防具_修正_钝击抗性 * 状态_钝击抗性; break;
      case 攻击::爆炸: d *= 防具_修正_爆炸抗性 * 状态_爆炸抗性; break;
      case 攻击::元素: d *= 防具_修正_元素抗性; break;
    }
    switch (A) {
      case 属性::物理: d *= 防具_修正_物理抗性 * 状态_物理抗性 * 状态_防具物理抗性; break;
      case 属性::毒液: d *= 状态_毒液抗性; break;
      case 属性::魔法: d *= 状态_魔法抗性; break;
      case 属性::火焰: d *= 状态_火焰抗性; break;
      default: break;
    }
  }
  if (特性_不受友方伤害 && 同阵营单位(X->get_component<Data_单位主属性>(), *this)) d = 0;
  // Floored at 0: a negative value would be saved with the unit and eat into armour it gets later.
  防具_当前值 = std::max(0.0f, 防具_当前值 - d);
}
