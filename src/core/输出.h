// How units hurt and affect each other: damage, armour damage and statuses travel as messages
// to every component of the victim's object; one-shot sounds are capped per clip.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/单位集_范围.h"
#include "core/枚举.h"
#include "platform/function_ref.h"
#include "platform/handle.h"
#include "platform/value.h"

namespace hr {
class GameObject;
}
class Data_单位主属性;

// Typed readings of the three messages. A receiver gets the loosely typed array; these name its
// slots. A missing or mistyped slot reads as nothing: no damage, no attacker, and a type of -1
// that matches no rule.
namespace 消息_读取 {
// Slot i of a message, or nullptr when it has none. A bite reads six slots every frame, so a
// slot is found with one type test and a bounds test, nothing more.
inline const hr::Value* 槽(const hr::Value& v, size_t i) {
  const auto* a = std::get_if<hr::Value::Array>(&v.storage());
  return a && i < a->size() ? &(*a)[i] : nullptr;
}
inline float 数(const hr::Value& v, size_t i) {
  const hr::Value* s = 槽(v, i);
  return s ? s->as_float() : 0.f;
}
template <class E>
E 类型(const hr::Value& v, size_t i) {
  const hr::Value* s = 槽(v, i);
  return static_cast<E>(s ? s->as_int(-1) : -1);
}
inline bool 是(const hr::Value& v, size_t i) {
  const hr::Value* s = 槽(v, i);
  return s && s->as_bool();
}
inline hr::ObjectHandle 对象(const hr::Value& v, size_t i) {
  const hr::Value* s = 槽(v, i);
  return s ? s->as_object() : hr::ObjectHandle{};
}
}  // namespace 消息_读取

class 伤害消息 {  // 事件响应_伤害
 public:
  explicit 伤害消息(const hr::Value& v) : m_v(v) {}
  伤害消息(const hr::Value&&) = delete;  // a view of a temporary would dangle
  float 伤害值() const { return 消息_读取::数(m_v, 0); }
  伤害_攻击类型 攻击类型() const { return 消息_读取::类型<伤害_攻击类型>(m_v, 1); }
  伤害_属性类型 属性类型() const { return 消息_读取::类型<伤害_属性类型>(m_v, 2); }
  伤害_弹药类型 弹药类型() const { return 消息_读取::类型<伤害_弹药类型>(m_v, 3); }
  bool 穿透防具() const { return 消息_读取::是(m_v, 4); }
  hr::ObjectHandle 攻击者() const { return 消息_读取::对象(m_v, 5); }

 private:
  const hr::Value& m_v;
};

class 防具伤害消息 {  // 事件响应_防具伤害; the ammunition is carried but read by no receiver
 public:
  explicit 防具伤害消息(const hr::Value& v) : m_v(v) {}
  防具伤害消息(const hr::Value&&) = delete;  // a view of a temporary would dangle
  float 伤害值() const { return 消息_读取::数(m_v, 0); }
  伤害_攻击类型 攻击类型() const { return 消息_读取::类型<伤害_攻击类型>(m_v, 1); }
  伤害_属性类型 属性类型() const { return 消息_读取::类型<伤害_属性类型>(m_v, 2); }
  伤害_弹药类型 弹药类型() const { return 消息_读取::类型<伤害_弹药类型>(m_v, 3); }
  hr::ObjectHandle 攻击者() const { return 消息_读取::对象(m_v, 4); }

 private:
  const hr::Value& m_v;
};

class 状态消息 {  // 事件响应_状态
 public:
  explicit 状态消息(const hr::Value& v) : m_v(v) {}
  状态消息(const hr::Value&&) = delete;  // a view of a temporary would dangle
  const std::string& 名称() const { return m_v[0].as_string(); }
  float 时间() const { return m_v[1].as_float(); }

 private:
  const hr::Value& m_v;
};

// Whom an area blast hits, by camp, relative to the blaster's camp.
enum class 范围_目标 { 敌方, 己方, 全部 };

// One bit per 单位_碰撞类型: the classes an area blast reaches.
constexpr unsigned 碰撞位(单位_碰撞类型 c) { return 1u << static_cast<int>(c); }
// What a bomb's blast reaches: everything on the ground or in the air, nothing underground.
inline constexpr unsigned 碰撞_爆炸 = 碰撞位(单位_碰撞类型::地面) | 碰撞位(单位_碰撞类型::低矮) |
                                      碰撞位(单位_碰撞类型::伏地) | 碰撞位(单位_碰撞类型::低空) |
                                      碰撞位(单位_碰撞类型::飞行);

// An area blast: where it reaches, whom it hits and what each victim takes. The defaults are
// the bombs' blast: enemies of every class but 地底 and 无, armour damage first, then body damage
// that pierces armour, then the 0.1 s hit flash.
struct 范围伤害 {
  单位集_范围 范围;
  int 阵营 = 0;  // the blaster's camp
  范围_目标 目标 = 范围_目标::敌方;
  unsigned 碰撞类型 = 碰撞_爆炸;
  float 伤害值 = 0;
  伤害_攻击类型 攻击类型 = 伤害_攻击类型::爆炸;
  伤害_属性类型 属性类型 = 伤害_属性类型::物理;
  bool 防具伤害 = true;  // an armour-damage message of the same value before the damage
  bool 穿透防具 = true;
  float 受伤时间 = 0.1f;  // the "受伤" flash; 0 sends none

  // The blast's own test: alive, detectable, of the camp and a class it reaches, within reach.
  bool 判断_目标(const Data_单位主属性& 单位) const;
};

// What one victim of an area blast takes; a 修正 hook may change it per victim.
struct 单次伤害 {
  float 伤害值;
  bool 穿透防具;
};

// A kind's own rules on top of a blast, each called only inside 输出_范围伤害.
struct 范围伤害_钩子 {
  hr::FunctionRef<bool(const Data_单位主属性&)> 判断 = {};             // also required to hit
  hr::FunctionRef<void(const Data_单位主属性&, 单次伤害&)> 修正 = {};  // before this victim's messages
  hr::FunctionRef<void(Data_单位主属性&)> 命中后 = {};                 // after them (a marker, a status)
};

class 输出 {
 public:
  输出() = delete;

  // Sends 事件响应_伤害 {damage, attack type, attribute, ammo type, pierce flag, attacker} to the
  // victim. The victim's receivers have run when this returns. A null victim is ignored; a null
  // attacker travels as an empty handle (receivers then change nothing).
  static void 输出_伤害(hr::GameObject* 攻击者, hr::GameObject* 被攻击者, float 伤害值, 伤害_攻击类型 攻击类型,
                        伤害_属性类型 属性类型, 伤害_弹药类型 弹药类型, bool 穿透防具);
  // Sends 事件响应_防具伤害 {damage, attack type, attribute, ammo type, attacker, nothing}.
  static void 输出_防具伤害(hr::GameObject* 攻击者, hr::GameObject* 被攻击者, float 伤害值, 伤害_攻击类型 攻击类型,
                            伤害_属性类型 属性类型, 伤害_弹药类型 弹药类型);
  // Sends 事件响应_状态 {status name, seconds}.
  static void 输出_状态(hr::GameObject* 目标, std::string_view 状态, float 时间);
  // Area damage (ammunition 范围伤害) from 攻击者's object to every unit of the blast's rows that
  // passes its test and the hook's, walked in row order over a snapshot taken first: a victim
  // killed or moved by an earlier hit is still visited and is then skipped by the alive test.
  // Returns the number of units hit. Without a game manager nothing is hit.
  static int 输出_范围伤害(hr::GameObject* 攻击者, const 范围伤害& 爆炸, const 范围伤害_钩子& 钩子 = {});
  // Plays a clip ("zombie/bite1.wav", or the clip of a sound template such as "音效_忍者僵尸烟雾弹")
  // once on a new object tagged "音效" that lives as long as the clip; at most eight copies of one
  // clip play at a time, a ninth request is dropped. A missing clip plays nothing.
  static void 输出_音效(std::string_view 名称);
  // One clip of the list, drawn uniformly at random; an empty list plays nothing.
  static void 输出_随机音效(const std::vector<std::string>& 列表);

  static constexpr int 音效_同音上限 = 8;
};
