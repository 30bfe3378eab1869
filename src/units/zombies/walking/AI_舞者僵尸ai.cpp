// The dancer's rise and place in the formation.
#include "units/zombies/walking/AI_舞者僵尸ai.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {
    {"右胳膊", 1, std::nullopt}, {"右小胳膊", -1, "null"}, {"右手", -1, "null"}};
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"胡子", -1, "null"}};

}  // namespace

void AI_舞者僵尸ai::reflect(hr::TypeBuilder<AI_舞者僵尸ai>& b) {
  HR_FIELD(b, 主人);
  HR_FIELD(b, 位置偏差);
}

AI_舞者僵尸ai::AI_舞者僵尸ai() {
  肢体.胳膊 = k胳膊;
  肢体.头部 = k头部;
  肢体.胳膊高度 = 0.7f;
  肢体.头部高度 = 2.2f;
  肢体.断臂音效_无尽 = true;
}

std::string_view AI_舞者僵尸ai::创建_初始状态() const { return "redy"; }

void AI_舞者僵尸ai::创建_初始化() { 数据()->判断_当前方向 = 数据()->判断_前进方向; }

void AI_舞者僵尸ai::行动_移动(float dt) {
  AI_普通僵尸ai::行动_移动(dt);
  行动_队形();
}

void AI_舞者僵尸ai::行动_队形() {
  const Data_单位主属性* m = 主人.get();
  if (!m) return;
  const Data_单位主属性& d = *数据();
  if (m->生命值_当前值 <= m->生命值_临界值 || m->判断_阵营 != d.判断_阵营) {
    主人 = {};
    return;
  }
  // Its own place beside the master: it may fall behind it, never get ahead of it.
  const float 位 = m->game_object().position().x - 位置偏差.x;
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  if (d.判断_当前方向 > 0 ? p.x > 位 : p.x < 位) {
    p.x = 位;
    o.set_position(p);
  }
}

float AI_舞者僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_普通僵尸ai::动画_时间缩放(状态 == "redy" ? "stand" : 状态);
}

float AI_舞者僵尸ai::动画_随机系数(std::string_view) { return 1; }  // dancers keep the beat

void AI_舞者僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "REDY") {
    if (d->状态机_状态 == "redy") d->状态机_状态 = "stand";
  } else {
    AI_普通僵尸ai::响应_事件响应(事件);
  }
}
