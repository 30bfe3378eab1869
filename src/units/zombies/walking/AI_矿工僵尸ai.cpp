// The miner's dig and surfacing.
#include "units/zombies/walking/AI_矿工僵尸ai.h"

#include "core/Mannger_游戏管理器.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"头盔", -1, "null"}};
constexpr AI_普通僵尸ai::槽位设置 k泥土[] = {
    {"土块", -1, "null"}, {"土块1", -1, "null"}, {"土块11", -1, "null"}, {"泥土", -1, "null"}};

}  // namespace

void AI_矿工僵尸ai::reflect(hr::TypeBuilder<AI_矿工僵尸ai>& b) {
  HR_FIELD(b, 音效_挖掘);
  HR_FIELD(b, 音效_冒出);
}

AI_矿工僵尸ai::AI_矿工僵尸ai() {
  肢体.头部 = k头部;
  肢体.断臂音效_无尽 = true;
}

void AI_矿工僵尸ai::创建_初始化() {
  Data_单位主属性& d = *数据();
  d.判断_碰撞类型 = 单位_碰撞类型::地底;
  d.判断_当前方向 = d.判断_前进方向;
}

void AI_矿工僵尸ai::冒出() { 数据()->判断_碰撞类型 = 单位_碰撞类型::地面; }

void AI_矿工僵尸ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  if (d.状态机_状态 != "wj") return AI_普通僵尸ai::行动_生命值检测();
  // Worn down underground it comes up on the spot, quietly, and loses its limbs on the next
  // frame. It leaves the underground class like any surfacing miner: kept there it could be
  // neither shot nor bitten while it bleeds out.
  if (d.生命值_当前值 <= d.生命值_临界值) {
    d.状态机_状态 = "ct";
    冒出();
  }
}

void AI_矿工僵尸ai::行动_死亡检测() {
  AI_普通僵尸ai::行动_死亡检测();
  if (数据()->生命值_当前值 <= 0) 槽位_设置(k泥土);
}

void AI_矿工僵尸ai::行动_额外状态(std::string_view 状态, float dt) {
  if (状态 == "wj") 行动_挖掘(dt);
}

void AI_矿工僵尸ai::行动_挖掘(float dt) {
  Data_单位主属性& d = *数据();
  if (d.特征_无法移动) {
    d.状态机_状态 = "ct";
    随机音效(音效_冒出);
    冒出();
    return;
  }
  行动_匀速移动(dt * 6);  // digging is even: no stride
  const auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  const bool 左 = d.判断_当前方向 < 0 && p.x <= m->地图左底线;
  const bool 右 = d.判断_当前方向 > 0 && p.x >= m->地图右底线;
  if (!左 && !右) return;
  p.x = 左 ? m->地图左底线 : m->地图右底线;
  o.set_position(p);
  随机音效(音效_冒出);
  d.状态机_状态 = "ct";
  冒出();
  d.判断_前进方向 = -d.判断_前进方向;  // the next animation step turns the body
}

float AI_矿工僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "ct") return AI_普通僵尸ai::动画_时间缩放("stand");
  if (状态 == "wj") return AI_普通僵尸ai::动画_时间缩放("walk");
  return AI_普通僵尸ai::动画_时间缩放(状态);
}

void AI_矿工僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "WJ") {
    随机音效(音效_挖掘);
  } else if (事件 == "CT_END") {
    if (d->状态机_状态 == "ct") d->状态机_状态 = "stand";
  } else {
    AI_普通僵尸ai::响应_事件响应(事件);
  }
}
