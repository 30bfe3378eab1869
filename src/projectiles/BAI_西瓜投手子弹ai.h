// The melon, and the base of every lobbed projectile: it travels along the ground line at the
// launcher's speed while its height rises and falls under gravity, hits its target when it comes
// down on the target's body, catches on any unit it falls onto once the target is gone, or lands;
// then it hits directly and splashes 0.4 of its damage over its row and the two beside it.
//
// It keeps the straight shot's frame (the step order, the swept collider, the "DEATH" event) and
// changes the flight, the contact and the end. The impact runs once: 行动_撞击, then the direct
// hit (行动_直接命中) and the splash (行动_溅射), each split into hooks for the variants.
#pragma once

#include "core/Mannger_游戏管理器.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_西瓜投手子弹ai : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_西瓜投手子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_西瓜投手子弹ai>& b);

  BAI_西瓜投手子弹ai() {
    命中_弹药类型 = 伤害_弹药类型::投掷弹药;
    结束_时间缩放 = 0;  // the landing plays at the flight's time scale
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }

  bool 重判定 = false;   // the overlaps were tested again once the shell came low
  bool 投掷阻挡 = false;  // the unit hit blocks throws: no splash

  // Contact: the shell is inside the unit now (alive enemy, the shell's height within its body
  // + 1, detectable, not underground, |dx| − thickness ≤ 1.5).
  virtual bool 判断_目标判断_碰撞(const Data_单位主属性& 单位) const;
  // The target is still worth flying at: alive, enemy, detectable, a class 判断_追击类型 takes.
  virtual bool 判断_目标判断_存活(const Data_单位主属性& 单位) const;
  // The splash test: alive, not the target, enemy, detectable, a class 判断_追击类型 takes,
  // |dx| − thickness ≤ 2.5 and at most one row away.
  bool 判断_目标判断(const Data_单位主属性& 单位) const override;

 protected:
  // Height under gravity (scaled by the speed factor), target upkeep, the one low re-test or
  // the landing, the spin and the move (neither scaled by the speed factor).
  void 行动_飞行(float 步长) override;
  // The flight's pieces, for the shells that fly the same arc with their own rules between:
  // height and fall speed one step on; the shell carried along its direction; a shell at the
  // ground has landed (true) and ends.
  void 飞行_弧线(float 步长);
  void 飞行_前进(float 步长);
  bool 飞行_落地();
  // The first step that finds the shell spent runs the impact.
  void 行动_结束检测(float 步长) override;
  // Trigger entry while in flight: with a target only a throw-blocking unit catches the shell.
  void 响应_接触(Data_单位主属性& 单位) override;
  // Classes the shell reaches on contact. Default: everything but 地底 and 无.
  bool 判断_可命中类型(单位_碰撞类型 类型) const override;
  // Classes the target must keep and the splash reaches. Default: as 判断_可命中类型.
  virtual bool 判断_追击类型(单位_碰撞类型 类型) const;

  // The impact, once: "zd_death", a clip of 音效_攻击, the direct hit on a target in contact,
  // then, unless 投掷阻挡 is set, the splash.
  virtual void 行动_撞击();
  // The direct hit on the target (already known to be in contact). Default: notes throw
  // blocking, an armour hit first through front-only armour, the body hit, "受伤" 0.1 s, then
  // 行动_直接命中后.
  virtual void 行动_直接命中(Data_单位主属性& 目标);
  // After the direct hit's messages (the variants' statuses). Default: nothing.
  virtual void 行动_直接命中后(Data_单位主属性& 目标, bool 穿透) { (void)目标, (void)穿透; }
  // Walks rows r, r + 1, r − 1 (a snapshot of their live units); each unit that passes
  // 判断_目标判断 gets 行动_溅射单位; a throw-blocking one ends the walk after its share.
  virtual void 行动_溅射();
  // One splashed unit. Default: 0.4 of the damage as 范围伤害 (armour hit first through
  // front-only armour), "受伤" 0.1 s, then 行动_溅射单位后.
  virtual void 行动_溅射单位(Data_单位主属性& 单位);
  virtual void 行动_溅射单位后(Data_单位主属性& 单位, bool 穿透) { (void)单位, (void)穿透; }
  // Whether the splash walk stops after this unit. Default: it blocks throws.
  virtual bool 判断_溅射终止(const Data_单位主属性& 单位) const;

  // The splash test without sparing the target.
  bool 判断_溅射可及(const Data_单位主属性& 单位) const;
  // The held target, or null when none is set or it has been destroyed.
  Data_单位主属性* 当前目标();
  // The rows r, r + 1, r − 1 within 距离 of the shell (less each unit's thickness), in that order.
  // Entries destroyed meanwhile read as null. 结果 is cleared first.
  void 收集三行(float 距离, Mannger_游戏管理器::单位集& 结果);
  // Front-only armour takes its own hit first; returns whether the body hit then pierces it.
  bool 前端防具伤害(Data_单位主属性& 单位, float 伤害, 伤害_攻击类型 攻击, 伤害_属性类型 属性, 伤害_弹药类型 弹药);

  float 重力 = 60;            // units per second squared, scaled by the speed factor
  float 溅射比例 = 0.4f;      // share of the damage each splashed unit takes
  float 溅射距离 = 2.5f;      // reach of the splash across x, beyond the unit's thickness
  float 旋转速度 = 600;       // degrees per game second, clockwise when thrown to the right
};
