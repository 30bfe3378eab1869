// The record every unit carries: hit points, armour, modifiers, traits and status timers.
// Behaviours, projectiles and managers read and write these fields directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/单位状态.h"
#include "core/枚举.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/value.h"

namespace hr {
class Armature;
}

class Data_单位主属性 : public hr::Component {
  HR_COMPONENT(Data_单位主属性, hr::Component)

 public:
  static void reflect(hr::TypeBuilder<Data_单位主属性>& b);

  // ---- identity and bookkeeping ----------------------------------------------------------
  hr::Ref<hr::Armature> Data_Arm;
  std::string 标签;
  hr::Name 状态机_状态;  // interned: per-frame compares are one integer
  std::vector<hr::Ref<Data_单位主属性>> 承载单位;
  hr::Ref<Data_单位主属性> 替受伤害;
  hr::Ref<Data_单位主属性> 替受伤害_判定点;
  bool 无尽创建 = false;
  bool 铲除 = false;
  hr::Vec2 初始位置;
  bool 绿卡 = true;

  // ---- races -----------------------------------------------------------------------------
  bool 种族_火属性 = false;
  bool 种族_豌豆 = false;
  bool 种族_向日葵 = false;
  bool 种族_蘑菇 = false;
  bool 种族_迅猛萝 = false;
  bool 种族_种子 = false;
  bool 种族_骑士 = false;
  bool 种族_花朵 = false;
  bool 种族_动物 = false;
  bool 种族_魔法 = false;
  bool 种族_燃爆 = false;

  // ---- hit points and cosmic energy ------------------------------------------------------
  float 生命值_上限值 = 0;
  float 生命值_当前值 = 0;
  float 生命值_临界值 = 0;
  int 生命值_临界状态 = 0;
  int 宇宙能量_上限值 = 0;
  int 宇宙能量_当前值 = 0;

  // ---- armour ----------------------------------------------------------------------------
  std::string 防具_名称;
  float 防具_上限值 = 0;
  float 防具_当前值 = 0;
  int 防具_临界状态 = 0;
  float 防具_修正_穿刺抗性 = 1;
  float 防具_修正_钝击抗性 = 1;
  float 防具_修正_爆炸抗性 = 1;
  float 防具_修正_切割抗性 = 1;
  float 防具_修正_物理抗性 = 1;
  float 防具_修正_元素抗性 = 1;
  float 防具_修正_火焰抗性 = 1;
  bool 防具_特性_穿透抵挡 = false;
  bool 防具_特性_免疫冰冻 = false;
  bool 防具_特性_仅局部保护 = false;
  bool 防具_特性_仅前端保护 = false;
  bool 防具_特性_金属 = false;
  bool 防具_特性_吸收多余伤害 = false;

  // ---- movement, knock-back, attack ------------------------------------------------------
  float 移动_移动速度 = 0;
  float 击退_击退方向 = 0;
  float 击退_击退距离 = 0;
  float 攻击_范围 = 0;
  float 攻击_伤害值 = 0;
  float 攻击_初始伤害值 = 0;
  float 攻击_间隔 = 0;
  float 攻击_间隔上限 = 0;

  // ---- judgement -------------------------------------------------------------------------
  hr::Ref<Data_单位主属性> 判断_当前目标;
  float 判断_前进方向 = 0;
  float 判断_当前方向 = 0;
  int 判断_阵营 = 0;
  int 判断_行 = 0;
  int 判断_体型 = 1;
  bool 判断_已死亡 = false;
  float 判断_高度 = 0;
  float 判断_身高 = 0;
  float 判断_厚度 = 0;
  bool 判断_障碍物 = false;
  bool 判断_占据格子 = false;
  bool 判断_移动型单位 = false;
  bool 判断_在水中 = false;
  bool 判断_轮胎 = false;
  bool 判断_履带 = false;
  bool 判断_Boss = false;
  bool 判断_雄性 = true;
  bool 判断_雌性 = false;
  bool 判断_生物 = true;
  bool 判断_机械 = false;
  bool 判断_近战 = false;
  单位_碰撞类型 判断_碰撞类型 = 单位_碰撞类型::地面;

  // ---- platform and planting slots -------------------------------------------------------
  bool 底座_水承载 = false;
  bool 种植判断_普通 = false;
  bool 种植判断_外壳 = false;
  bool 种植判断_底座 = false;
  bool 种植判断_咖啡豆 = false;
  bool 种植判断_宇宙豆 = false;
  bool 种植判断_不能种植在水承载 = false;

  // ---- modifiers (the speed and damage factors are rebuilt every frame) -------------------
  float 属性修正_移动速度 = 1;
  float 属性修正_攻击速度 = 1;
  float 属性修正_全局速度 = 1;
  float 属性修正_伤害值 = 1;
  float 属性修正_尺寸 = 1;
  float 属性修正_Y碰撞体 = 1;
  float 属性修正_受到伤害 = 1;
  float 属性修正_穿刺抗性 = 1;
  float 属性修正_钝击抗性 = 1;
  float 属性修正_爆炸抗性 = 1;
  float 属性修正_切割抗性 = 1;
  float 属性修正_物理抗性 = 1;
  float 属性修正_近战抗性 = 1;
  float 属性修正_毒液抗性 = 1;
  float 属性修正_火焰抗性 = 1;
  float 属性修正_元素抗性 = 1;
  float 属性修正_正面物理抗性 = 1;

  // ---- per-frame flags -------------------------------------------------------------------
  bool 特征_无法移动 = false;
  bool 特征_无法攻击 = false;
  bool 特征_无敌 = false;

  // ---- traits ----------------------------------------------------------------------------
  bool 特性_天生可下水 = false;
  bool 特性_可下水 = false;
  bool 特性_非实体单位 = false;
  bool 特性_可被大蒜换行 = false;
  bool 特性_使用咖啡豆 = false;
  bool 特性_穿透抵挡 = false;
  bool 特性_跨越阻挡 = false;
  bool 特性_无法被单位检测 = false;
  bool 特性_无法被子弹检测 = false;
  bool 特性_免疫冰冻 = false;
  bool 特性_免疫黏糊 = false;
  bool 特性_免疫食物中毒 = false;
  bool 特性_免疫碾压秒杀 = false;
  bool 特性_免疫负面效果 = false;
  bool 特性_投掷阻挡 = false;
  bool 特性_扎破轮胎 = false;
  bool 特性_金属 = false;
  bool 特性_金属绑定物 = false;
  bool 特性_点燃豌豆 = false;
  bool 特性_不能被铲掉 = false;
  bool 特性_不受友方伤害 = false;

  // ---- colour ----------------------------------------------------------------------------
  float 颜色_透明度 = 1;
  hr::Color 颜色_当前颜色{1, 1, 1, 1};
  hr::Color 颜色_显示颜色{1, 1, 1, 1};

  // ---- status resistances and base flags -------------------------------------------------
  float 状态_伤害抗性 = 1;
  float 状态_爆炸抗性 = 1;
  float 状态_火焰抗性 = 1;
  float 状态_物理抗性 = 1;
  float 状态_魔法抗性 = 1;
  float 状态_穿刺抗性 = 1;
  float 状态_切割抗性 = 1;
  float 状态_钝击抗性 = 1;
  float 状态_毒液抗性 = 1;
  float 状态_防具物理抗性 = 1;
  float 状态_移动动画 = 1;
  float 状态_攻击动画 = 1;
  bool 状态_免疫伤害 = false;
  bool 状态_无法移动 = false;
  bool 状态_无法攻击 = false;
  int 状态_蛇草头 = 1;
  bool 状态_免疫碾压秒杀 = false;
  float 状态_透明度 = 1;
  float 状态_大蒜 = 0;
  bool 状态_中毒 = false;
  float 状态_被吞噬 = 0;

  // ---- status timers and counters (active while > 0) --------------------------------------
  float 状态_受伤 = 0;
  float 状态_冰冻 = 0;
  float 状态_冻结 = 0;
  float 状态_史莱姆点燃 = 0;
  float 状态_小弟芽BUFF = 0;
  float 状态_忍者隐身 = 0;
  float 状态_蝴蝶兰加速 = 0;
  float 状态_Z科技兴奋剂 = 0;
  float 状态_恶魔坚果墙诅咒 = 0;
  float 状态_狙击豌豆瞄准标志 = 0;
  float 状态_黑暗骑士守护 = 0;
  float 状态_Z射线 = 0;
  float 状态_闹鬼幽灵 = 0;
  float 状态_全息花圈 = 0;
  float 状态_鲜血花圈 = 0;
  float 状态_魅惑 = 0;
  float 状态_幽灵辣椒攻击 = 0;
  float 状态_毒蝎草毒素 = 0;
  float 状态_榴莲毒素 = 0;
  float 状态_毒樟木毒素 = 0;
  float 状态_电磁 = 0;
  float 状态_伤残 = 0;
  float 状态_Z护盾 = 0;
  float 状态_美人樱BUFF = 0;
  float 状态_豌豆教父BUFF = 0;
  float 状态_天使棉BUFF = 0;
  float 状态_豌豆田BUFF = 0;
  float 状态_荆棘魔地刺休眠 = 0;
  float 状态_骑士向日葵BUFF = 0;
  float 状态_迅猛萝幼苗BUFF = 0;
  float 状态_迅猛萝猎手BUFF = 0;
  float 状态_荆棘剑龙BUFF = 0;
  float 状态_贪食茄贡品 = 0;
  float 状态_超新星晕眩 = 0;
  float 状态_周刊僵尸狂暴 = 0;
  float 状态_橄榄球巨尸狂暴 = 0;
  float 状态_大蒜晕眩 = 0;
  float 状态_油糊地衣油糊 = 0;
  float 状态_黏糊 = 0;
  float 状态_潜行 = 0;
  float 状态_美须藤守护 = 0;
  float 状态_法老王BUFF = 0;
  float 状态_宇宙坚果BUFF = 0;
  float 状态_国王菇BUFF = 0;
  float 状态_毒爆菇BUFF = 0;
  float 状态_魔法柠檬BUFF = 0;
  float 状态_胡萝卜角龙BUFF = 0;
  float 状态_胡萝卜角龙防御 = 0;
  float 状态_双子向日葵BUFF = 0;
  float 状态_嘈杂石榴BUFF = 0;
  float 状态_野虎草BUFF = 0;
  float 状态_钢地刺BUFF = 0;
  float 状态_吃了宅宅萝卜 = 0;
  float 状态_沉默苹果沉默 = 0;
  float 状态_蒲公英花粉 = 0;
  float 状态_眩晕 = 0;
  float 状态_沙子 = 0;
  float 状态_公主向日葵状态 = 0;
  float 状态_公主向日葵状态时间 = 0;
  float 状态_魔法书叶状态 = 0;
  float 状态_魔法书叶状态时间 = 0;
  float 状态_骑士狂暴 = 0;

  // ---- engine steps ----------------------------------------------------------------------
  void on_create() override;
  void update() override;
  void late_update() override;
  void on_destroy() override;

  // ---- messages --------------------------------------------------------------------------
  // {damage, attack type, attribute, ammo type, pierce-armour flag, attacker object}
  void 事件响应_伤害(const hr::Value& v);
  // {damage, attack type, attribute, ammo type, attacker object, nothing}
  void 事件响应_防具伤害(const hr::Value& v);
  // {status name, seconds}
  void 事件响应_状态(const hr::Value& v);

  // ---- per-frame steps (also run once by the creation step) -------------------------------
  void 定义_状态定义();
  void 定义_颜色定义();

  // Can the scorpion-toxin burst of this unit reach the given unit?
  bool 判断_目标判断_毒蝎草毒素爆炸(const Data_单位主属性* 单位) const;

  // The timer a status message of this name sets, or nullptr for a name no status has.
  // The names are interned once; the lookup is one hash probe.
  using 状态字段 = float Data_单位主属性::*;
  static 状态字段 状态字段_查找(std::string_view 名称);

  void on_load() override;

  // The armature of Data_Arm. Several steps of every unit ask for it each frame: it is resolved
  // once while Data_Arm stays the same, and then costs a generation test.
  hr::Armature* 骨架_解析() const {
    if (m_骨架引用 == Data_Arm) [[likely]]
      return m_骨架引用.object().get() ? m_骨架 : nullptr;
    return 骨架_重新解析();
  }

  // Leaves the field for a unit that takes its place (a copy pinecone's conversion): no hit points
  // and destroyed at once, and nothing that makes something of a fall (the party swap) follows.
  void 单位_被替换();

 private:
  // This component has already destroyed its unit (party swap, toxin burst, drowning): the
  // creation step's extra frame must not repeat the effect.
  bool m_已离场 = false;
  // The camp the unit lists carry for this unit; a change is passed on at the next step.
  int m_列表阵营 = 0;
  // The object's collider once found: components stay on their object as long as it lives.
  hr::BoxCollider* m_碰撞体 = nullptr;
  // Data_Arm as last resolved to an armature (components never leave a living object, so the
  // pointer holds while its object lives); empty while it resolves to none.
  mutable hr::Ref<hr::Armature> m_骨架引用;
  mutable hr::Armature* m_骨架 = nullptr;
  [[gnu::noinline]] hr::Armature* 骨架_重新解析() const;
  void 离场();
  void 毒素爆发();
};

// The armature and the held target of a unit record that may be absent, as every behaviour reads them.
inline hr::Armature* 单位_骨架(const Data_单位主属性* 单位) { return 单位 ? 单位->骨架_解析() : nullptr; }
inline bool 单位_有目标(const Data_单位主属性* 单位) { return 单位 && 单位->判断_当前目标.get(); }

// The unit record a behaviour resolved at the start of one of its steps (the per-frame step, a
// row scan), served to every hook of that step without a generation test: a destroy takes
// effect at the end of the frame, so the record's object lives at least that long. A copy (a
// behaviour instantiated mid-step) starts without one.
class 步内主属性 {
 public:
  步内主属性() = default;
  步内主属性(const 步内主属性&) {}
  步内主属性& operator=(const 步内主属性&) { return *this; }

  Data_单位主属性* get() const { return m_单位; }
  // A record named mid-step is resolved the long way from then on.
  void 清除() { m_单位 = nullptr; }

  // Holds the record for one step; a nested step gives back the outer one's when it ends,
  // unless the record was cleared meanwhile.
  class 范围 {
   public:
    范围(步内主属性& 记录, Data_单位主属性* 单位) : m_记录(记录), m_先前(记录.m_单位), m_本(单位) { 记录.m_单位 = 单位; }
    ~范围() {
      if (m_记录.m_单位 == m_本) m_记录.m_单位 = m_先前;
    }
    范围(const 范围&) = delete;
    范围& operator=(const 范围&) = delete;

   private:
    步内主属性& m_记录;
    Data_单位主属性* m_先前;
    Data_单位主属性* m_本;
  };

 private:
  Data_单位主属性* m_单位 = nullptr;
};

// A behaviour's `Data_主属性`: the unit record its template names, or else the one on the
// behaviour's own object. Every unit family binds it through here at its creation step.
inline Data_单位主属性* 绑定_主属性(hr::Ref<Data_单位主属性>& 主属性, const hr::Component& 行为) {
  if (!主属性) 主属性 = hr::Ref<Data_单位主属性>(行为.get_component<Data_单位主属性>());
  return 主属性.get();
}
