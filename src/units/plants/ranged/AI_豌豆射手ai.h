// The plant behaviour template: scan the row, wait for the cool-down, play the attack and fire on
// its "ATTACK" event. The pea shooter is this class as it stands; every other plant derives from it
// and overrides the hooks it changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/component.h"
#include "platform/function_ref.h"
#include "platform/math.h"
#include "platform/render_components.h"

class Data_子弹主属性;

class AI_豌豆射手ai : public hr::Component {
  HR_COMPONENT(AI_豌豆射手ai, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<AI_豌豆射手ai>& b);

  hr::Ref<Data_单位主属性> Data_主属性;      // the unit record; unset: the one on this object
  hr::ObjectHandle 物体_子弹;               // projectile template fired at each shot
  std::vector<std::string> 音效_攻击;       // one plays at random per shot
  hr::Name 状态机_当前动画;                  // state whose animation was last started; "" restarts it
  hr::Ref<hr::ClipAnimator> animator;       // kept for templates; nothing reads it
  hr::Ref<hr::SpriteRenderer> SpriteRenderer;  // optional: its draw order follows the unit
  hr::Ref<hr::Skeleton> MySkeleton;         // optional: plays the bare state names on track 0
  hr::Ref<hr::Skeleton> skeletonGraphic;    // kept for templates; nothing reads it

  // What one shot writes into a new projectile. 射击_参数() gives the pea's; a variant changes the
  // items it differs in and hands the result to 射击_开火 or 射击_发射 (once per projectile).
  struct 射击参数 {
    hr::ObjectHandle 模板;                  // projectile template
    const std::vector<std::string>* 音效 = nullptr;  // clip list of 射击_开火; null: silent
    bool 写入冷却 = true;                   // 射击_开火 restarts the cool-down...
    float 冷却幅度 = 0.1f;                  // ...at a random value in [-幅度, 幅度]
    float 出生偏移 = 1;                     // spawn x offset in facings (negative: behind)
    float 伤害 = 0;
    float 命中数 = 1;                       // hits granted and hits left
    bool 写入行 = true;                     // false: camp only, the row stays the template's
    hr::Vec2 方向{1, 0};
    float 速度 = 12;
    float 高度 = 1.2f;
    std::optional<float> 生命周期;          // empty: the template's value stays
    float 缩放方向 = 1;                      // sign of the x scale (the facing, or against it)
  };

  // Creation step: starts the staggered repeating scan, sets the first state, subscribes to the
  // armature's frame events and runs the per-frame step once, so a new plant is drawn right.
  void on_create() override;
  // Per-frame step: HP, state, animation, sorting, in this order. Fixed for the whole family.
  void update() final;

  // HP step. Default: destroys the unit at 0 hit points (the rest of the frame still runs).
  virtual void 行动_生命值检测();
  // State step. Default: target upkeep, facing copy, attack start, cool-down refill (while
  // 判断_可回复), then the per-state work of 行动_状态分支.
  virtual void 行动_状态机();
  // Animation step. Default: body scale and facing, armature height, the state's animation on a
  // state change, time scales from 判断_动画速度.
  virtual void 行动_动画更新();
  // Sorting step. Default: (int)(-100 × y) on the armature, the second skeleton and the sprite.
  virtual void 行动_层更新();
  // Target test. Default: alive, an enemy, detectable, a reachable class, ahead, in reach, same row.
  virtual bool 判断_目标判断(const Data_单位主属性& 单位);
  // Attack entry, called by the state step while attacks may start. Default: with a living
  // target and a full cool-down, and not attacking already, restarts the "attack" animation.
  virtual void 状态改变_攻击();
  // Row scan, on the repeating call. Default: while 判断_可扫描, the first unit of the row list
  // (in the order units joined it) that passes the target test becomes the target.
  virtual void 行动_目标集判断();
  // Frame events of the armature, by name. Default: "ATTACK" fires (事件_攻击), "ATTACK_END"
  // returns to "stand", "DEATH" destroys the unit; a variant handles its own names and passes
  // the rest on to this one.
  virtual void 响应_事件响应(std::string_view 事件);

 protected:
  // ---- creation -------------------------------------------------------------------------
  // Starts the repeating scan. Default: the game manager's staggered scan timing.
  virtual void 创建_启动扫描();
  // The first state. Default: "stand".
  virtual std::string_view 创建_初始状态() const;
  // For a kind without a scan: advances the shared first-scan offset as a scan start would.
  void 创建_推进扫描时间();

  // ---- state step -----------------------------------------------------------------------
  // Step 1: drops the target when it no longer passes 判断_目标保留.
  virtual void 行动_目标维护();
  // Whether a held target stays. Default: the target test.
  virtual bool 判断_目标保留(const Data_单位主属性& 目标);
  // Step 2, the facing. Default: 判断_前进方向 into 判断_当前方向.
  virtual void 行动_朝向();
  // States from which an attack may start. Default: "stand".
  virtual bool 判断_可发起攻击(std::string_view 状态) const;
  // Whether step 4 refills the cool-down this frame. Default: always.
  virtual bool 判断_可回复() const;
  // Step 4: refills the cool-down by game time and the attack-speed factors (no clamp).
  virtual void 行动_冷却回复();
  // Step 5, the work of the current state. Default: an attack state (判断_攻击状态) with
  // 特征_无法攻击 set is cut back to "stand".
  virtual void 行动_状态分支();
  // States that count as attacking for the cut. Default: "attack".
  virtual bool 判断_攻击状态(std::string_view 状态) const;
  // Gate of the row scan. Default: a full cool-down and a row.
  virtual bool 判断_可扫描() const;
  // Camp whose row entries the scan passes over without a target test. Default: its own, which
  // the target test never takes; a variant whose test takes its own camp returns
  // Mannger_游戏管理器::不略过阵营.
  virtual int 判断_扫描略过阵营() const;

  // ---- animation ------------------------------------------------------------------------
  // Time scale of the armature in a state (game speed and random factor included); false leaves
  // both time scales as they are. Default: "stand" by the move speed, "attack" by the attack
  // speed. The second skeleton always follows the move speed with a random factor of its own.
  virtual bool 判断_动画速度(std::string_view 状态, float& 时间缩放);
  // A new state's animations start. Default: the armature fades in state + "0" and the second
  // skeleton loops the bare state on track 0.
  virtual void 动画_开始(std::string_view 状态);

  // ---- frame events ---------------------------------------------------------------------
  // "ATTACK". Default: 射击_开火(射击_参数()).
  virtual void 事件_攻击();
  // "ATTACK_END". Default: "stand", leaving 状态机_当前动画 so the stand animation fades in.
  virtual void 事件_攻击结束();
  // "DEATH". Default: destroys the unit.
  virtual void 事件_死亡();

  // ---- the shot -------------------------------------------------------------------------
  // The pea's shot values: 物体_子弹, raw 攻击_伤害值, 1 hit, camp and row, forward at 12,
  // height 1.2, one unit ahead, cool-down restarted in [-0.1, 0.1], one clip of 音效_攻击.
  virtual 射击参数 射击_参数() const;
  // One shot: restarts the cool-down, plays a clip, then fires one projectile (射击_发射).
  void 射击_开火(const 射击参数& 参数);
  // Instantiates and fills one projectile; null when the template is missing.
  hr::GameObject* 射击_发射(const 射击参数& 参数);
  // Makes the projectile object at the spawn point. Default: instantiates the template there.
  virtual hr::GameObject* 射击_生成子弹(hr::ObjectHandle 模板, hr::Vec3 位置);
  // Writes the shot values into the new projectile's data block (a block-less projectile gets
  // none). A variant that needs more (a target, a lobbed arc) calls this and adds its own.
  virtual void 射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数);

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
  // Candidate tests the target test is made of, for variants that combine them differently.
  bool 判断_敌方可见(const Data_单位主属性& 单位) const;   // other camp, not hidden from units
  virtual bool 判断_碰撞类型可及(单位_碰撞类型 类型) const;  // default: 地面, 低矮, 低空
  bool 判断_在前方(const Data_单位主属性& 单位) const;     // by 判断_当前方向, equal x passes
  bool 判断_在射程内(const Data_单位主属性& 单位) const;   // centre distance ≤ 攻击_范围 × 尺寸
  bool 判断_同行(const Data_单位主属性& 单位) const;
  bool 冷却已满() const;
  // Leaves the attack at once: "stand", with the stand animation started afresh.
  void 状态_返回站立();
  // Sets a state whose animation must start from its beginning.
  void 状态_重新开始(hr::Name 状态);
  static void 随机音效(const std::vector<std::string>& 列表) { 输出::输出_随机音效(列表); }
  static float 游戏速度() { return Mannger_游戏管理器::当前游戏速度(); }     // 1 outside a battle scene
  static float 随机系数();     // [0.8, 1.2], the animation's per-frame jitter

  // ---- nearest-target scans (lobbers and the plants that pick the nearest enemy) ----------
  // Distance from the plant to the unit's centre (x and y), less the unit's 判断_厚度.
  float 判断_距离(const Data_单位主属性& 单位) const;
  // The nearness rule: passes with no target held or for the held target itself, and otherwise
  // only for a unit strictly nearer (by 判断_距离) than the held target.
  bool 判断_更近(const Data_单位主属性& 单位) const;
  // Hands every live entry of row 行 (but those of 判断_扫描略过阵营) to 每个, in list order,
  // with no early stop, so a test with the nearness rule ends on the nearest unit.
  void 扫描_全行(int 行, hr::FunctionRef<void(Data_单位主属性&)> 每个);

  // ---- direct strikes (the plants that hit without a projectile) ---------------------------
  // One hit of a strike: a unit whose armour guards only its front or a part takes the damage on
  // its armour and then the same through it; then a clip of 音效 and the hit flash.
  void 打击_命中(Data_单位主属性& 单位, float 伤害, 伤害_攻击类型 攻击类型, 伤害_属性类型 属性类型,
                伤害_弹药类型 弹药类型, const std::vector<std::string>& 音效);

 private:
  mutable 单位集条目 m_数据;  // Data_主属性 as last resolved
  mutable 步内主属性 m_步内;  // the record of the step under way (update, the row scan)
  // Out of line, so that the test above is inlined into every hook.
  [[gnu::noinline]] Data_单位主属性* 数据_重新解析() const;
};
