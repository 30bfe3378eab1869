// The war-map zombie's gun.
#include "units/zombies/walking/AI_军图僵尸ai.h"

#include "platform/render_components.h"

namespace {

// The paper's arm slots, then the gun and its muzzle flash.
constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {{"右手", 1, std::nullopt},
                                            {"报纸手1", -1, std::nullopt},
                                            {"枪", -1, "null"},
                                            {"火光1", -1, "null"}};

}  // namespace

void AI_军图僵尸ai::reflect(hr::TypeBuilder<AI_军图僵尸ai>& b) {
  HR_FIELD(b, 掉落物_枪);
  HR_FIELD(b, 音效_机枪);
}

AI_军图僵尸ai::AI_军图僵尸ai() {
  防具.槽位 = "报纸";
  肢体.胳膊 = k胳膊;
}

bool AI_军图僵尸ai::判断_目标判断_远程(const Data_单位主属性& 单位) {
  m_远程 = true;
  const bool ok = AI_读报僵尸ai::判断_目标判断(单位);
  m_远程 = false;
  return ok;
}

bool AI_军图僵尸ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 数据()->防具_当前值 > 0 ? AI_读报僵尸ai::判断_目标判断(单位) : 判断_目标判断_远程(单位);
}

bool AI_军图僵尸ai::判断_开火距离(const Data_单位主属性& 目标) const {
  // Two ranges as they stand: a bigger gunner looks further but stops at the same distance.
  return 距离(目标) <= 数据()->攻击_范围 * 2;
}

void AI_军图僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t) return;
  if (d.防具_当前值 > 0) d.状态机_状态 = "attack";
  else if (判断_开火距离(*t)) d.状态机_状态 = "attack_fn";
}

void AI_军图僵尸ai::状态改变_移动() {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || !判断_开火距离(*t)) d.状态机_状态 = d.防具_当前值 > 0 ? "walk" : "walk_fn";
}

void AI_军图僵尸ai::行动_断臂() {
  AI_读报僵尸ai::行动_断臂();
  if (!数据()->无尽创建) 掉落物_掉落(掉落物_枪, 0.7f);
}

void AI_军图僵尸ai::行动_啃咬(float dt) {
  Data_单位主属性& d = *数据();
  if (d.状态机_状态 != "attack_fn") return AI_读报僵尸ai::行动_啃咬(dt);
  if (d.特征_无法攻击) d.状态机_状态 = "stand_fn";
  else if (Data_单位主属性* t = d.判断_当前目标.get(); !t) d.状态机_状态 = "walk_fn";
  else if (!判断_目标判断_远程(*t)) d.判断_当前目标 = {};
}

void AI_军图僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "ATTACK_SOUND") {
    随机音效(音效_机枪);
  } else if (事件 == "ATTACK_Q") {
    // One shot per event; the animation's time scale carries the rate.
    Data_单位主属性* t = d->判断_当前目标.get();
    if (!t || d->生命值_临界状态 > 1) return;
    输出::输出_状态(&t->game_object(), "受伤", 0.1f);
    输出::输出_伤害(&game_object(), &t->game_object(), d->攻击_伤害值 * 5 * d->属性修正_伤害值, 伤害_攻击类型::刺穿,
                 伤害_属性类型::物理, 伤害_弹药类型::直线弹药, false);
  } else {
    AI_读报僵尸ai::响应_事件响应(事件);
  }
}
