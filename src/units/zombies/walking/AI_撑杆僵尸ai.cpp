// The pole vaulter's run and vault.
#include "units/zombies/walking/AI_撑杆僵尸ai.h"

#include "core/Mannger_游戏管理器.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k撑杆[] = {{"撑杆", -1, "null"}, {"撑杆1", -1, "null"}};

// The plain state a state after the vault stands for ("walk_ty" -> "walk"); the vault itself
// plays in time with the run.
std::string_view 原状态(std::string_view 状态) {
  if (状态 == "ty") return "walk";
  return 状态.ends_with("_ty") ? 状态.substr(0, 状态.size() - 3) : 状态;
}

}  // namespace

void AI_撑杆僵尸ai::reflect(hr::TypeBuilder<AI_撑杆僵尸ai>& b) {
  HR_FIELD(b, 音效_撑杆跳);
  HR_FIELD(b, 撑杆模式);
}

AI_撑杆僵尸ai::AI_撑杆僵尸ai() {
  肢体.胳膊高度 = 1.05f;
  肢体.头部高度 = 2.8f;
  肢体.断臂音效_无尽 = true;
}

void AI_撑杆僵尸ai::撑杆_折断() { 槽位_设置(k撑杆); }

void AI_撑杆僵尸ai::行动_死亡检测() {
  if (数据()->生命值_当前值 <= 0) 撑杆_折断();
  AI_普通僵尸ai::行动_死亡检测();
}

bool AI_撑杆僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return 状态 == "stand" || 状态 == "stand_ty" || 状态 == "walk" || 状态 == "walk_ty";
}

bool AI_撑杆僵尸ai::判断_可发起移动(std::string_view 状态) const { return 状态 == "stand" || 状态 == "stand_ty"; }

void AI_撑杆僵尸ai::行动_步幅复位(std::string_view 状态) {
  if (状态 != "walk" && 状态 != "walk_ty" && 状态 != "ty") 移动速率 = 0;
}

std::string_view AI_撑杆僵尸ai::状态_站立(std::string_view 状态) const {
  return 状态.ends_with("_ty") ? "stand_ty" : "stand";
}

void AI_撑杆僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标()) return;
  if (撑杆模式) {
    d.状态机_状态 = "ty";
    d.判断_碰撞类型 = 单位_碰撞类型::飞行;
  } else {
    d.状态机_状态 = "attack_ty";
  }
}

void AI_撑杆僵尸ai::状态改变_移动() {
  if (!有目标()) 数据()->状态机_状态 = 撑杆模式 ? "walk" : "walk_ty";
}

void AI_撑杆僵尸ai::行动_额外状态(std::string_view 状态, float dt) {
  if (状态 == "walk") 行动_撑杆跑(dt);
  else if (状态 == "ty") 行动_撑杆跳(dt);
}

void AI_撑杆僵尸ai::行动_撑杆跑(float dt) {
  Data_单位主属性& d = *数据();
  const float x = game_object().position().x;
  if (const auto* m = Mannger_游戏管理器::GetMannger) {
    const bool 越线 = d.判断_前进方向 >= 0 ? x > m->地图右底线 : x < m->地图左底线;
    if (越线) {
      // Past the far line the run is over; the pole stays in hand, unused.
      d.状态机_状态 = "stand";
      撑杆模式 = false;
      return;
    }
  }
  if (!d.特征_无法移动) 行动_移动(dt * 3);
  else if (撑杆模式) d.状态机_状态 = "stand";
}

void AI_撑杆僵尸ai::行动_撑杆跳(float dt) {
  Data_单位主属性& d = *数据();
  // In the air: a hold on the feet does not stop the vault.
  行动_移动(dt * 10);
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || !t->特性_跨越阻挡) return;
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  const float tx = t->game_object().position().x, 厚 = t->判断_厚度;
  bool 挡住 = false;
  if (d.判断_当前方向 > 0 && p.x > tx - 厚) {
    p.x = tx - (厚 + 0.5f);
    挡住 = true;
  } else if (d.判断_当前方向 < 0 && p.x < tx + 厚) {
    p.x = tx + (厚 + 0.5f);
    挡住 = true;
  }
  if (!挡住) return;
  o.set_position(p);
  撑杆_折断();
  撑杆模式 = false;
  d.状态机_状态 = "stand";
  d.判断_碰撞类型 = 单位_碰撞类型::地面;
}

bool AI_撑杆僵尸ai::判断_目标判断_撑杆模式(const Data_单位主属性& 单位) {
  if (!(单位.生命值_当前值 > 0) || !判断_敌方可见(单位)) return false;
  if (单位.判断_碰撞类型 != 单位_碰撞类型::地面 && 单位.判断_碰撞类型 != 单位_碰撞类型::低矮) return false;
  return 判断_在前方(单位, 0) && 判断_在射程内(单位, 1.5f) && 判断_同行(单位);
}

void AI_撑杆僵尸ai::行动_目标集判断() {
  if (!撑杆模式) return AI_普通僵尸ai::行动_目标集判断();
  Data_单位主属性* d = 数据();
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!d || !m || !判断_可扫描()) return;
  m->单位集_扫描(d->判断_行, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
    if (!判断_目标判断_撑杆模式(u)) return false;
    d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    return true;
  });
}

float AI_撑杆僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_普通僵尸ai::动画_时间缩放(原状态(状态));
}

void AI_撑杆僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "TY") {
    // Only a vault lands: one that was stopped, or a vaulter that died in the air, stays as it is.
    if (d->状态机_状态 != "ty") return;
    撑杆模式 = false;
    d->判断_当前目标 = {};
    d->状态机_状态 = "stand_ty";
    d->判断_碰撞类型 = 单位_碰撞类型::地面;
  } else if (事件 == "TY_SOUND") {
    随机音效(音效_撑杆跳);
  } else if (事件 == "WALK0") {
    移动速率 = 0;
  } else {
    AI_普通僵尸ai::响应_事件响应(事件);
  }
}
