// The newspaper zombie's paper and rage.
#include "units/zombies/walking/AI_读报僵尸ai.h"

#include "platform/engine.h"

namespace {

constexpr std::string_view k怒 = "_fn";

// The calm state an enraged one stands for; the outburst "fn" stands for none.
std::string_view 原状态(std::string_view 状态) {
  return 状态.ends_with(k怒) ? 状态.substr(0, 状态.size() - k怒.size()) : 状态;
}

bool 狂暴中(std::string_view 状态) { return 状态.ends_with(k怒); }

// The slots the paper and the head take with them.
constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {{"右手", 1, std::nullopt}, {"报纸手1", -1, std::nullopt}};
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"眼镜", -1, "null"}};

}  // namespace

void AI_读报僵尸ai::reflect(hr::TypeBuilder<AI_读报僵尸ai>& b) {
  HR_FIELD(b, 掉落物_眼镜);
  HR_FIELD(b, 特效_报纸);
  HR_FIELD(b, 音效_愤怒);
  HR_FIELD(b, 音效_报纸);
}

AI_读报僵尸ai::AI_读报僵尸ai() {
  防具.槽位 = "报纸";
  肢体.胳膊 = k胳膊;
  肢体.头部 = k头部;
}

void AI_读报僵尸ai::行动_防具脱落() {
  Data_单位主属性& d = *数据();
  d.状态机_状态 = "fn";
  随机音效(音效_报纸);
  if (d.无尽创建 || !特效_报纸) return;
  if (hr::GameObject* fx = hr::engine().instantiate(特效_报纸)) {
    fx->set_position(game_object().position());
    fx->set_local_rotation(0);
  }
}

void AI_读报僵尸ai::事件_受击(const 伤害消息& 消息) {
  Data_单位主属性& d = *数据();
  if (消息.属性类型() == 伤害_属性类型::火焰 && d.防具_当前值 > 0) d.防具_当前值 = 0;
}

void AI_读报僵尸ai::掉落_头部() {
  AI_防具僵尸ai::掉落_头部();
  掉落物_掉落(掉落物_眼镜, 2.4f);
}

void AI_读报僵尸ai::状态改变_攻击() {
  if (有目标()) 数据()->状态机_状态 = 数据()->防具_当前值 > 0 ? "attack" : "attack_fn";
}

void AI_读报僵尸ai::状态改变_移动() {
  if (!有目标()) 数据()->状态机_状态 = 数据()->防具_当前值 > 0 ? "walk" : "walk_fn";
}

bool AI_读报僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_可发起攻击(原状态(状态));
}

bool AI_读报僵尸ai::判断_可发起移动(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_可发起移动(原状态(状态));
}

void AI_读报僵尸ai::行动_步幅复位(std::string_view 状态) {
  AI_防具僵尸ai::行动_步幅复位(原状态(状态));
}

bool AI_读报僵尸ai::判断_行走状态(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_行走状态(原状态(状态));
}

bool AI_读报僵尸ai::判断_攻击状态(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_攻击状态(原状态(状态));
}

std::string_view AI_读报僵尸ai::状态_站立(std::string_view 状态) const {
  return 狂暴中(状态) ? "stand_fn" : "stand";
}

void AI_读报僵尸ai::行动_移动(float dt) {
  AI_防具僵尸ai::行动_移动(狂暴中(数据()->状态机_状态) ? dt * 狂暴.行走 : dt);
}

void AI_读报僵尸ai::行动_攻击(Data_单位主属性& 目标, float dt) {
  AI_防具僵尸ai::行动_攻击(目标, 狂暴中(数据()->状态机_状态) ? dt * 狂暴.啃咬 : dt);
}

float AI_读报僵尸ai::动画_时间缩放(std::string_view 状态) const {
  // The outburst plays in time with the walk.
  return AI_防具僵尸ai::动画_时间缩放(状态 == "fn" ? "walk" : 原状态(状态));
}

void AI_读报僵尸ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "FN") 随机音效(音效_愤怒);
  // Only the outburst ends here: a zombie that died during it stays dead.
  else if (事件 == "FN_END") {
    if (数据()->状态机_状态 == "fn") 数据()->状态机_状态 = "stand_fn";
  }
  else AI_防具僵尸ai::响应_事件响应(事件);
}
