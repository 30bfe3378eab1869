// The zombie behaviour template: walk the row, bite the nearest plant in reach, lose the arm and
// the head as hit points fall, bleed out and die. The plain zombie is this class as it stands;
// every other zombie derives from it and overrides the hooks it changes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/component.h"

namespace hr {
class Armature;
}

class AI_普通僵尸ai : public hr::Component {
  HR_COMPONENT(AI_普通僵尸ai, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<AI_普通僵尸ai>& b);

  hr::Ref<Data_单位主属性> Data_主属性;  // the unit record; unset: the one on this object
  hr::ObjectHandle 掉落物_胳膊;           // debris templates
  hr::ObjectHandle 掉落物_头部;
  std::vector<std::string> 音效_攻击;     // bite, ordinary target
  std::vector<std::string> 音效_攻击障碍; // bite, obstacle
  std::vector<std::string> 音效_吞噬;     // the bitten plant is gone
  std::vector<std::string> 音效_断肢;     // arm or head lost
  std::vector<std::string> 音效_倒地;     // body falls
  hr::Name 状态机_当前动画;                // state whose animation was last started
  float 移动速率 = 0;                       // stride factor from the walk animation's events

  // One armature slot a limb stage changes: its display index, and its display controller
  // (std::nullopt: left as it is).
  struct 槽位设置 {
    std::string_view 槽位;
    int 显示 = -1;
    std::optional<std::string_view> 控制器 = "null";
  };
  // What the limb stages do, as data: a variant with other slots, heights or bleeding sets these
  // in its constructor.
  struct 肢体参数 {
    std::span<const 槽位设置> 胳膊;   // arm loss. Default: "右手" display 1, controller "death0"
    std::span<const 槽位设置> 头部;   // head loss. Default: "头部" and "嘴" hidden, controller "null"
    float 胳膊高度 = 0.6f;           // debris height factors
    float 头部高度 = 2;
    float 流血速率 = 30;             // hit points a second of game time while headless
    bool 断臂音效_无尽 = false;      // on a unit restored by the endless load, the arm clip plays
    bool 断臂掉落_无尽 = false;      // ...and the arm debris falls, too
    int 死亡阶段 = 3;                // the stage a death sets; from it on the death is final
  };

  AI_普通僵尸ai();

  // Creation step: staggered repeating scan, first state, frame events, one per-frame step.
  void on_create() override;
  // Per-frame step: HP, state, animation, sorting, in this order. Fixed for the whole family.
  void update() final;

  // HP step. Default: the armour stages (行动_防具阶段), then the limb stages (行动_肢体阶段).
  virtual void 行动_生命值检测();
  // State step. Default: target upkeep, the transitions on the state as it was on entry, the
  // gait reset (行动_步幅复位), then the work of the current state (行动_状态分支).
  virtual void 行动_状态机();
  // Animation step. Default: facing, body scale, armature height, the state's animation on a state
  // change (after 动画_改写状态, then 动画_开始), and the time scale of 动画_时间缩放.
  virtual void 行动_动画更新();
  // Sorting step. Default: (int)(-100 × y) on the armature.
  virtual void 行动_层更新();
  // Target test. Default: alive, an enemy, detectable, a reachable class, ahead with the
  // candidate's thickness as slack, in reach after thickness, same row, and, with a different
  // target held, preferred to it (判断_优先于).
  virtual bool 判断_目标判断(const Data_单位主属性& 单位);
  // Attack entry, from the states of 判断_可发起攻击. Default: "attack" when a target is held.
  virtual void 状态改变_攻击();
  // Walk entry, from the states of 判断_可发起移动. Default: "walk" when no target is held.
  virtual void 状态改变_移动();
  // Row scan (repeating call). Default: while 判断_可扫描, every row entry that passes the target
  // test becomes the target in turn (no early exit), so the scan ends on the nearest.
  virtual void 行动_目标集判断();
  // Frame events of the armature, by name. Default: "ATTACK" (事件_攻击), "DEATH_SOUND",
  // "DEATH", "WALK1", "WALK2"; a variant handles its own names and passes the rest on to this one.
  virtual void 响应_事件响应(std::string_view 事件);

 protected:
  // ---- creation -------------------------------------------------------------------------
  // Starts the repeating scan. Default: the game manager's staggered scan timing.
  virtual void 创建_启动扫描();
  // The first state. Default: "stand".
  virtual std::string_view 创建_初始状态() const;
  // Runs after the first state is set, before the frame events are subscribed. Default: nothing.
  virtual void 创建_初始化() {}

  // ---- HP step --------------------------------------------------------------------------
  // Armour stages, before the limb stages. Default: nothing (the plain zombie wears none).
  virtual void 行动_防具阶段() {}
  // Limb stages, each test on the values as they stand, so several may pass in one frame.
  // Default: arm (判断_断臂, 行动_断臂), head (判断_断头, 行动_断头), bleeding at 肢体.流血速率
  // while headless, death (行动_死亡检测).
  virtual void 行动_肢体阶段();
  // Whether the arm falls now. Default: stage 0 and hit points at or below halfway between the
  // critical value and the maximum.
  virtual bool 判断_断臂() const;
  // The arm falls. Default: 肢体.胳膊 slots, stage 1, then the clip and the debris (掉落_胳膊),
  // both skipped on a restored unit unless 肢体.断臂音效_无尽 / 断臂掉落_无尽 say otherwise.
  virtual void 行动_断臂();
  // Whether the head falls now. Default: stage 1 and hit points at or below the critical value.
  virtual bool 判断_断头() const;
  // The head falls. Default: 肢体.头部 slots, stage 2, the clip (also on a restored unit), the side
  // effect 事件_断头, then the debris (掉落_头部) unless restored.
  virtual void 行动_断头();
  // Side effect of a head loss, on a restored unit too. Default: nothing (armour kinds empty their
  // armour here).
  virtual void 事件_断头() {}
  // Debris of the arm and the head. Default: 掉落物_胳膊 and 掉落物_头部 at the 肢体 heights.
  virtual void 掉落_胳膊();
  virtual void 掉落_头部();
  // Death. Default: at 0 hit points, 状态_死亡() and stage 肢体.死亡阶段, every such frame. A
  // living zombie under the pharaoh's floor stays at 1 hit point instead; a death once begun is
  // final, whatever raises the hit points later.
  virtual void 行动_死亡检测();
  // The state a death sets. Default: "death".
  virtual std::string_view 状态_死亡() const { return "death"; }

  // ---- state step -----------------------------------------------------------------------
  // Step 1: drops a target that fails 判断_目标保留; a destroyed target counts as none.
  virtual void 行动_目标维护();
  // Whether a held target stays. Default: the target test.
  virtual bool 判断_目标保留(const Data_单位主属性& 目标);
  // States (as read on entry) from which an attack may start. Default: "stand", "walk".
  virtual bool 判断_可发起攻击(std::string_view 状态) const;
  // States (as read on entry) from which a walk may start. Default: "stand".
  virtual bool 判断_可发起移动(std::string_view 状态) const;
  // Step 5, with the state as read on entry: gait factors that only live in their own state are
  // reset. Default: 移动速率 to 0 outside "walk".
  virtual void 行动_步幅复位(std::string_view 状态);
  // The work of the current state, after the transitions. Default: walking states walk
  // (行动_行走), attack states bite (行动_啃咬), any other state goes to 行动_额外状态.
  virtual void 行动_状态分支(float dt);
  // States that walk and bite. Default: "walk" and "attack".
  virtual bool 判断_行走状态(std::string_view 状态) const;
  virtual bool 判断_攻击状态(std::string_view 状态) const;
  // The state a walk or a bite falls back to when it stops. Default: "stand".
  virtual std::string_view 状态_站立(std::string_view 状态) const;
  // One frame of walking: stops when it may not move, or may not attack with a target held;
  // otherwise 行动_移动.
  virtual void 行动_行走(float dt);
  // One frame of biting: stops when it may not attack or has no target; otherwise, while
  // 判断_可啃咬, 行动_攻击 on the target.
  virtual void 行动_啃咬(float dt);
  // Work of the states the template does not know ("stand", "death" and a variant's own).
  // Default: nothing.
  virtual void 行动_额外状态(std::string_view 状态, float dt);
  // Runs right after the state step has read the entry state, before the transitions. Default:
  // nothing.
  virtual void 行动_入口(std::string_view 状态) { (void)状态; }
  // Whether the head is on to bite and to give bite feedback. Default: stage at most 1.
  virtual bool 判断_可啃咬() const;
  // Walking, one frame: moves along x by the gait. Variants change how they move.
  virtual void 行动_移动(float dt);
  // Biting, one frame, while the head is on: continuous damage to the target.
  virtual void 行动_攻击(Data_单位主属性& 目标, float dt);

  // ---- target test ----------------------------------------------------------------------
  // Collision classes it goes for. Default: 地面, 低矮, 低空.
  virtual bool 判断_碰撞类型可及(单位_碰撞类型 类型) const;
  // How far behind the zombie a candidate still counts as ahead. Default: its 判断_厚度.
  virtual float 判断_前方余量(const Data_单位主属性& 单位) const;
  // Factor on 攻击_范围 × 属性修正_尺寸 for the reach test. Default: 1.
  virtual float 判断_射程系数() const;
  // Whether a candidate replaces the different target held. Default: strictly nearer.
  virtual bool 判断_优先于(const Data_单位主属性& 单位, const Data_单位主属性& 当前);
  // Gate of the row scan. Default: a row.
  virtual bool 判断_可扫描() const;
  // Whether a candidate hidden from units stays visible to this zombie. Default: never.
  virtual bool 判断_隐身可见(const Data_单位主属性& 单位) const { (void)单位; return false; }
  // Camp whose row entries the scan passes over without a target test. Default: its own, which
  // the target test never takes; a variant whose test takes its own camp returns
  // Mannger_游戏管理器::不略过阵营.
  virtual int 判断_扫描略过阵营() const;

  // ---- animation ------------------------------------------------------------------------
  // Sign of the body's x scale. Default: the facing.
  virtual float 动画_身体朝向() const;
  // Runs on a state change before its animation starts, and may rewrite the state (and so the
  // clip played, state + "0"). Default: nothing.
  virtual void 动画_改写状态(hr::Name& 状态) { (void)状态; }
  // Runs right after a new animation has been faded in. Default: nothing.
  virtual void 动画_开始(std::string_view 状态) { (void)状态; }
  // Time scale of the armature for a state, before game speed and the random factor; a negative
  // value leaves the time scale as it is.
  virtual float 动画_时间缩放(std::string_view 状态) const;
  // The factor the time scale is jittered by each frame. Default: random in [0.8, 1.2].
  virtual float 动画_随机系数(std::string_view 状态);

  // ---- frame events ---------------------------------------------------------------------
  // "ATTACK": with a target and 判断_可啃咬, the bite clip (obstacle or ordinary) and the hit
  // flash "受伤" for 0.1 s; the damage comes from the bite.
  virtual void 事件_攻击();

  // ---- shared helpers -------------------------------------------------------------------
  // The unit record; every hook asks for it, so it is resolved once while Data_主属性 stays
  // the same and then costs a generation test, and inside the per-frame step not even that.
  Data_单位主属性* 数据() const {
    if (m_数据 == Data_主属性) [[likely]]
      return m_步内.get() ? m_步内.get() : m_数据.get();
    return 数据_重新解析();
  }
  hr::Armature* 骨架() const { return 单位_骨架(数据()); }
  bool 有目标() const { return 单位_有目标(数据()); }
  // Applies a list of slot settings to the armature (none: nothing).
  void 槽位_设置(std::span<const 槽位设置> 槽位) const;
  // Candidate tests the target test is made of, for variants that combine them differently.
  bool 判断_敌方可见(const Data_单位主属性& 单位) const;  // other camp, not hidden from units
  bool 判断_在前方(const Data_单位主属性& 单位, float 余量) const;
  bool 判断_在射程内(const Data_单位主属性& 单位, float 系数) const;  // after thickness
  bool 判断_同行(const Data_单位主属性& 单位) const;
  // Instantiates a debris template at the zombie, with its picture at height factor h and, for a
  // piece carried ahead of the body, a horizontal offset not scaled by the size.
  void 掉落物_掉落(hr::ObjectHandle 模板, float 高度系数, float 水平偏移 = 0);
  // A piece thrown loose (a wreck's parts, a can's fragments): 掉落物_掉落 with a random spread
  // in [-1.5, 1.5] and a random height factor in [1, 2], drawn in this order.
  void 掉落物_散落(hr::ObjectHandle 模板);
  // Moves along x at the unit's speed with no stride factor (digging, driving), one frame of dt.
  void 行动_匀速移动(float dt);
  // Plays one clip of the list at random through the capped sound output; an empty list is silent.
  static void 随机音效(const std::vector<std::string>& 列表) { 输出::输出_随机音效(列表); }
  // The game speed, 1 outside a battle scene.
  static float 游戏速度() { return Mannger_游戏管理器::当前游戏速度(); }
  // Distance in x and y minus the unit's thickness: how near a candidate is.
  float 距离(const Data_单位主属性& 单位) const;

  // ---- shared steps of the kinds that use them -----------------------------------------
  // Cool-down refill: 攻击_间隔 grows by the frame's game time at the unit's speeds, unclamped.
  void 行动_冷却(float dt);
  // Looks by hit-point band: the slot shows display 0 above 66 % of the way from the critical
  // value to the maximum, 1 down to 33 %, 2 down to the critical value, following the hit points
  // both ways; at or below the critical value the look stays. The stage is 生命值_临界状态.
  void 行动_外观分段(std::string_view 槽位);
  // A copy of row 行's unit list (empty for a row without one): the effects dealt while walking
  // it may change the row. Entries may be destroyed units.
  static Mannger_游戏管理器::单位集 单位集_副本(int 行);

  肢体参数 肢体;

 private:
  // The candidate tests on the unit record and the positions already read.
  static float 距离(hr::Vec2 a, hr::Vec2 b, const Data_单位主属性& 单位);
  static bool 在前方(const Data_单位主属性& d, float x, float ux, float 余量);
  static bool 在射程内(const Data_单位主属性& d, float 距离值, float 系数);
  // The same from the two positions: most candidates of a row scan fail it on x alone.
  static bool 在射程内(const Data_单位主属性& d, hr::Vec2 a, hr::Vec2 b, const Data_单位主属性& 单位, float 系数);
  bool 敌方可见(const Data_单位主属性& d, const Data_单位主属性& 单位) const;
  // The state as the state step read it, kept apart because the hooks change the state.
  hr::Name m_入口状态, m_分支状态;
  mutable 单位集条目 m_数据;  // Data_主属性 as last resolved
  mutable 步内主属性 m_步内;  // the record of the step under way (update, the row scan)
  // Out of line, so that the test above is inlined into every hook.
  [[gnu::noinline]] Data_单位主属性* 数据_重新解析() const;
};
