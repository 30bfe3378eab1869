// The lobbing plant template.
#include "units/plants/ranged/AI_西瓜投手ai.h"

#include <cmath>

#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"

void AI_西瓜投手ai::reflect(hr::TypeBuilder<AI_西瓜投手ai>&) {}

bool AI_西瓜投手ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::低空 ||
         类型 == 单位_碰撞类型::飞行;
}

bool AI_西瓜投手ai::判断_行可及(const Data_单位主属性& 单位) const { return 判断_同行(单位); }

bool AI_西瓜投手ai::判断_候选(const Data_单位主属性& 单位, bool 障碍物) const {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 单位.判断_障碍物 == 障碍物 &&
         判断_碰撞类型可及(单位.判断_碰撞类型) && 判断_在前方(单位) && 判断_在射程内(单位) && 判断_行可及(单位);
}

bool AI_西瓜投手ai::判断_目标判断(const Data_单位主属性& 单位) {
  if (!判断_候选(单位, false)) return false;
  const Data_单位主属性* t = 数据()->判断_当前目标.get();
  if (t && t->判断_障碍物) return true;  // any ordinary enemy takes over from an obstacle
  return 判断_更近(单位);
}

bool AI_西瓜投手ai::判断_目标判断_障碍物(const Data_单位主属性& 单位) {
  return 判断_候选(单位, true) && 判断_更近(单位);
}

bool AI_西瓜投手ai::判断_目标保留(const Data_单位主属性& 目标) {
  return 判断_目标判断(目标) || 判断_目标判断_障碍物(目标);
}

void AI_西瓜投手ai::扫描_候选(hr::FunctionRef<void(Data_单位主属性&)> 每个) { 扫描_全行(数据()->判断_行, 每个); }

void AI_西瓜投手ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || !判断_可扫描()) return;
  扫描_候选([&](Data_单位主属性& u) {
    if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    const Data_单位主属性* t = d->判断_当前目标.get();
    if ((!t || t->判断_障碍物) && 判断_目标判断_障碍物(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
  });
}

AI_豌豆射手ai::射击参数 AI_西瓜投手ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  const Data_单位主属性& d = *数据();
  p.冷却幅度 = 0.2f;
  p.出生偏移 = 0;
  p.伤害 = d.攻击_伤害值 * d.属性修正_伤害值;  // unlike the pea, the damage modifier counts
  return p;
}

void AI_西瓜投手ai::射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) {
  AI_豌豆射手ai::射击_填写(子弹, 数据块, 参数);
  const Data_单位主属性& d = *数据();
  数据块.判断_当前方向 = d.判断_当前方向;
  // A target lost in the wind-up does not cancel the shot: it goes 10 units ahead, unaimed.
  float 瞄准x = game_object().position().x + d.判断_当前方向 * 10;
  if (Data_单位主属性* t = d.判断_当前目标.get()) {
    数据块.判断_当前目标 = hr::Ref<Data_单位主属性>(t);
    瞄准x = t->game_object().position().x;
  }
  射击_抛物线(子弹, 数据块, 瞄准x);
}

void AI_西瓜投手ai::射击_抛物线(hr::GameObject& 子弹, Data_子弹主属性& 数据块, float 瞄准x) const {
  const Data_单位主属性& d = *数据();
  const float f = hr::engine().random().range_float(0.8f, 1.2f);
  数据块.判断_速度倍率 = f;
  数据块.判断_高度 = d.属性修正_尺寸 * 投掷_高度系数;
  // 30 − height brings every shell down after 1 / f seconds whatever the plant's size.
  数据块.移动_高度速度 = 30 - 数据块.判断_高度;
  数据块.移动_移动速度 = f * std::fabs(子弹.position().x - 瞄准x) * 0.95f;
  数据块.碰撞_碰撞箱上位置 = 子弹.position().x;
}
