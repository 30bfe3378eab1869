// The pea, and the base of every straight projectile: flies on the physics step, sweeps its
// collider back over the distance just flown, hits enemies on contact, ignites at fire allies.
//
// Every physics step runs, in this order: 行动_层更新, 行动_飞行 (only while hits are left),
// the collider sweep, 行动_结束检测. A trigger entry with a unit goes to 响应_接触. A variant
// overrides the hooks where it differs and keeps the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/枚举.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/shared_list.h"

namespace hr {
class Armature;
class BoxCollider;
}  // namespace hr
class Data_单位主属性;
class Data_子弹主属性;

class BAI_豌豆射手子弹ai : public hr::Component {
  HR_COMPONENT(BAI_豌豆射手子弹ai, hr::Component)

 public:
  static void reflect(hr::TypeBuilder<BAI_豌豆射手子弹ai>& b);

  hr::Ref<Data_子弹主属性> Data_主属性;  // the block on this object (template link)
  hr::ObjectHandle 物体_火焰子弹;          // fire form made at an igniting ally
  hr::SharedList<std::string> 音效_攻击;  // hit clips, one at random; shared with the template
  bool 命中 = false;                       // the end of flight has begun

  // Plays the flight animation, takes one step at once on this frame's time (so a new shot is
  // placed and drawn before its first frame), then listens to the armature's frame events.
  void on_create() override;
  void fixed_update() override;
  // A projectile cannot fly without its data block and box: its template is refused without them.
  std::string template_fault() const override;
  // Ignores everything once spent, and colliders without unit data; the rest goes to 响应_接触.
  void on_trigger_enter(hr::BoxCollider& other) override;

  // Frame events of the armature. Default: "DEATH" destroys the projectile.
  virtual void 响应_事件响应(std::string_view 事件);
  // Whether a unit is an enemy this projectile hits: alive, of the other camp, detectable by
  // projectiles and of a class 判断_可命中类型 accepts. No row or distance test: the overlap decides.
  virtual bool 判断_目标判断(const Data_单位主属性& 单位) const;
  // Whether a unit is an ally that ignites the pea: alive, same camp, detectable, 地面 or 低空,
  // with 特性_点燃豌豆.
  virtual bool 判断_目标判断_火焰附着(const Data_单位主属性& 单位) const;

 protected:
  // One physics step of time 步长 (the fixed order above). Not virtual: variants change its parts.
  void 行动_物理步(float 步长);

  // Hooks, each with the pea's behaviour as default.
  // First in every step: the visual at 判断_高度 above the object, drawn at (int)(-100 y) + 100.
  virtual void 行动_层更新();
  // Only while hits are left: moves along 移动_方向 at 移动_移动速度, in game time.
  virtual void 行动_飞行(float 步长);
  // Last in every step. Default: the first step that finds the shot spent sets 命中 and runs
  // 行动_飞行结束.
  virtual void 行动_结束检测(float 步长);
  // Once, when the flight ends. Default: 动画_结束 at 结束_时间缩放, turned when 结束_随机旋转.
  virtual void 行动_飞行结束();
  // A unit's collider started to overlap while hits are left. Default: an enemy that passes
  // 判断_目标判断 takes 行动_命中; then, with hits still left, an ally that passes
  // 判断_目标判断_火焰附着 gets 行动_点燃 (only for kinds with 检测_火焰附着).
  virtual void 响应_接触(Data_单位主属性& 单位);
  // Default: 行动_命中前, 行动_消耗命中, the damage, the "受伤" flash for 0.1 s, 行动_命中音效,
  // then 行动_命中后.
  virtual void 行动_命中(Data_单位主属性& 单位);
  // Spends the hit, before the damage. Default: one hit left fewer.
  virtual void 行动_消耗命中(Data_单位主属性& 单位);
  // The hit clip. Default: one of 音效_攻击 at random.
  virtual void 行动_命中音效(Data_单位主属性& 单位);
  // Before the hit is spent (thawing, an armour hit first). Default: nothing.
  virtual void 行动_命中前(Data_单位主属性& 单位) { (void)单位; }
  // After the hit clip (statuses, marks). Default: nothing.
  virtual void 行动_命中后(Data_单位主属性& 单位) { (void)单位; }
  // Collision classes the shot hits. Default: 地面 and 低空; it flies over the others.
  virtual bool 判断_可命中类型(单位_碰撞类型 类型) const;
  // Replaces the pea by its fire form, which carries on with the same numbers. Default: as the
  // pea; a shot whose template has no fire form flies on unchanged.
  virtual void 行动_点燃(Data_单位主属性& 友军);

  // Shared pieces for variants.
  void 造成伤害(Data_单位主属性& 单位);        // 输出_伤害 with the kinds below and 攻击_伤害值
  void 播放音效(const std::vector<std::string>& 音效);  // one clip at random; none if empty
  void 播放结束动画(std::string_view 动画, float 时间缩放, bool 随机旋转);  // 时间缩放 <= 0 keeps it
  hr::Armature* 动画();                         // the block's armature, if any
  Data_子弹主属性* 数据();                      // the block, if linked
  void 立即销毁();                              // gone at the end of the frame, no animation
  // Puts the status marker 模板 on the unit at its head (判断_身高 × 尺寸 + 0.5), unless the
  // marker's status already runs there; call it before sending the status.
  static void 添加标记(hr::ObjectHandle 模板, Data_单位主属性& 单位);

  // Tests on the hit unit that several kinds share.
  // Intact named armour: points left and a name.
  static bool 判断_有防具(const Data_单位主属性& 单位);
  // The unit blocks piercing: by itself, or by intact named armour that does.
  static bool 判断_穿透抵挡(const Data_单位主属性& 单位);
  // Front-only armour and the shot coming from the unit's back (a facing of 0 has no back).
  bool 判断_背后命中(const Data_单位主属性& 单位) const;
  // Chill may land: not immune, and no intact freeze-proof armour in the way.
  bool 判断_冰冻许可(const Data_单位主属性& 单位) const;

  // The kinds of the direct hit; a variant sets its own in its constructor.
  伤害_攻击类型 命中_攻击类型 = 伤害_攻击类型::钝伤;
  伤害_属性类型 命中_属性类型 = 伤害_属性类型::物理;
  伤害_弹药类型 命中_弹药类型 = 伤害_弹药类型::直线弹药;
  bool 命中_穿透防具 = false;
  std::string 动画_飞行 = "zd_stand";  // played at creation
  std::string 动画_结束 = "zd_death";  // played when the flight ends
  float 结束_时间缩放 = 1.5f;          // 0 or less keeps the armature's own
  bool 结束_随机旋转 = true;
  bool 检测_火焰附着 = true;           // false: igniting allies are flown through unchanged
};
