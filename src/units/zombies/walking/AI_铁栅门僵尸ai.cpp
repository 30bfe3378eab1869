// The door-shield zombie's door.
#include "units/zombies/walking/AI_铁栅门僵尸ai.h"

#include "platform/engine.h"

namespace {

constexpr std::string_view k门 = "_zl";

// The plain state a door-carrying twin stands for; a plain state answers itself.
std::string_view 原状态(std::string_view 状态) {
  return 状态.ends_with(k门) ? 状态.substr(0, 状态.size() - k门.size()) : 状态;
}

}  // namespace

void AI_铁栅门僵尸ai::reflect(hr::TypeBuilder<AI_铁栅门僵尸ai>& b) {
  HR_FIELD(b, 掉落物_铁门);
  HR_FIELD(b, 音效_铁门);
}

AI_铁栅门僵尸ai::AI_铁栅门僵尸ai() { 防具.槽位 = "铁栅门"; }

void AI_铁栅门僵尸ai::行动_防具脱落() {
  Data_单位主属性& d = *数据();
  随机音效(音效_断肢);
  if (d.无尽创建) return;
  // The door lies where it was carried, ahead of the body.
  掉落物_掉落(掉落物_铁门, 1.1f, d.判断_当前方向 * 0.9f);
  d.状态机_状态 = "stand";
}

bool AI_铁栅门僵尸ai::判断_防具受击(const 伤害消息& 消息) const {
  if (!AI_防具僵尸ai::判断_防具受击(消息)) return false;
  const hr::GameObject* X = hr::engine().resolve(消息.攻击者());
  if (!X) return false;  // no attacker, no side to judge: no clank
  const float 方向 = 数据()->判断_当前方向, x = game_object().position().x, ax = X->position().x;
  return 方向 > 0 ? ax > x : 方向 < 0 ? ax < x : true;
}

bool AI_铁栅门僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_可发起攻击(原状态(状态));
}

bool AI_铁栅门僵尸ai::判断_可发起移动(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_可发起移动(原状态(状态));
}

void AI_铁栅门僵尸ai::行动_步幅复位(std::string_view 状态) { AI_防具僵尸ai::行动_步幅复位(原状态(状态)); }

bool AI_铁栅门僵尸ai::判断_行走状态(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_行走状态(原状态(状态));
}

bool AI_铁栅门僵尸ai::判断_攻击状态(std::string_view 状态) const {
  return AI_防具僵尸ai::判断_攻击状态(原状态(状态));
}

void AI_铁栅门僵尸ai::动画_改写状态(hr::Name& 状态) {
  if (数据()->防具_当前值 > 0 && (状态 == 单位状态::stand || 状态 == 单位状态::walk || 状态 == 单位状态::attack))
    状态 = hr::Name(状态.str() + std::string(k门));
}

float AI_铁栅门僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_防具僵尸ai::动画_时间缩放(原状态(状态));
}
