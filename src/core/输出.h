// How units hurt and affect each other: damage, armour damage and statuses travel as messages
// to every component of the victim's object; one-shot sounds are capped per clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/枚举.h"
#include "platform/handle.h"
#include "platform/value.h"

namespace hr {
class GameObject;
}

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
  // Plays a clip ("zombie/bite1.wav", or the clip of a sound template such as "音效_忍者僵尸烟雾弹")
  // once on a new object tagged "音效" that lives as long as the clip; at most eight copies of one
  // clip play at a time, a ninth request is dropped. A missing clip plays nothing.
  static void 输出_音效(std::string_view 名称);
  // One clip of the list, drawn uniformly at random; an empty list plays nothing.
  static void 输出_随机音效(const std::vector<std::string>& 列表);

  static constexpr int 音效_同音上限 = 8;
};
