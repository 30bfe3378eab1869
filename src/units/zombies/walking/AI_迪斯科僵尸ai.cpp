// The disco zombie's run, cast and formation.
#include "units/zombies/walking/AI_迪斯科僵尸ai.h"

#include <vector>

#include "core/cells/Data_地图格子.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "units/zombies/walking/AI_舞者僵尸ai.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {
    {"右胳膊", 1, std::nullopt}, {"右小胳膊", -1, "null"}, {"右手", -1, "null"}};
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {
    {"头部", -1, "null"}, {"嘴", -1, "null"}, {"眼镜", -1, "null"}, {"头发", -1, "null"}};

// The search box (2 x 1) is centred on the neighbouring row's cells, a row's pitch from the cell
// the zombie walks under. Our rows are 1.6 apart and a cell's centre sits 0.4 above its row line,
// so that is 1.2 below the zombie's feet and 2.0 above them; on a lawn of rows 2.5 apart whose
// units stand 0.5 below their cells' centres the same boxes sit 2 below and 3 above. A box of
// those larger offsets would reach two rows away on ours, or straddle two rows.
constexpr float k邻行距 = 1.6f, k格子高 = 0.4f;
constexpr hr::Vec2 k查找框{2, 1};
constexpr float k舞者间距 = 2.5f;
// A dancer walks, so it stands where the cells put a walking unit: 0.8 below the cell's centre.
constexpr float k站位 = 0.8f;

bool 已空(const hr::Ref<Data_单位主属性>& r) { return r.get() == nullptr; }

}  // namespace

void AI_迪斯科僵尸ai::reflect(hr::TypeBuilder<AI_迪斯科僵尸ai>& b) {
  HR_FIELD(b, 物体_舞者僵尸);
  HR_FIELD(b, 舞者僵尸1);
  HR_FIELD(b, 舞者僵尸2);
  HR_FIELD(b, 舞者僵尸3);
  HR_FIELD(b, 舞者僵尸4);
  HR_FIELD(b, 掉落物_头发);
  HR_FIELD(b, 掉落物_眼镜);
  HR_FIELD(b, 音效_召唤);
}

AI_迪斯科僵尸ai::AI_迪斯科僵尸ai() {
  肢体.胳膊 = k胳膊;
  肢体.头部 = k头部;
  肢体.胳膊高度 = 0.7f;
  肢体.头部高度 = 2.2f;
  肢体.流血速率 = 60;
  肢体.断臂音效_无尽 = true;
}

hr::Ref<Data_单位主属性>* AI_迪斯科僵尸ai::舞者槽(int 序号) {
  switch (序号) {
    case 1: return &舞者僵尸1;
    case 2: return &舞者僵尸2;
    case 3: return &舞者僵尸3;
    case 4: return &舞者僵尸4;
    default: return nullptr;
  }
}

// ---- creation -------------------------------------------------------------------------------

std::string_view AI_迪斯科僵尸ai::创建_初始状态() const { return 数据()->特征_无法移动 ? "stand" : "run"; }

void AI_迪斯科僵尸ai::创建_初始化() {
  Data_单位主属性& d = *数据();
  if (d.状态机_状态 == "run") d.判断_当前方向 = d.判断_前进方向;
}

void AI_迪斯科僵尸ai::掉落_头部() {
  AI_普通僵尸ai::掉落_头部();
  掉落物_掉落(掉落物_眼镜, 2.4f);
  掉落物_掉落(掉落物_头发, 2.5f);
}

// ---- state step -----------------------------------------------------------------------------

bool AI_迪斯科僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return 状态 == "run" || AI_普通僵尸ai::判断_可发起攻击(状态);
}

void AI_迪斯科僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  // Running into a plant starts a cast, whatever the cool-down.
  if (!有目标()) return;
  if (d.状态机_状态 == "run") 状态机_当前动画.clear();
  d.状态机_状态 = d.状态机_状态 == "run" ? "spell" : "attack";
}

void AI_迪斯科僵尸ai::行动_步幅复位(std::string_view 状态) {
  if (状态 != "walk" && 状态 != "run") 移动速率 = 0;
}

bool AI_迪斯科僵尸ai::判断_需要召唤() const {
  const Data_单位主属性& d = *数据();
  const auto* m = Mannger_游戏管理器::GetMannger;
  const int 最大行数 = m ? m->最大行数 : 0;
  return 已空(舞者僵尸1) || 已空(舞者僵尸2) || (d.判断_行 < 最大行数 && 已空(舞者僵尸3)) ||
         (d.判断_行 > 1 && 已空(舞者僵尸4));
}

void AI_迪斯科僵尸ai::行动_状态分支(float dt) {
  Data_单位主属性& d = *数据();
  if (d.攻击_间隔 < d.攻击_间隔上限) d.攻击_间隔 += dt * d.属性修正_全局速度 * d.属性修正_攻击速度;
  if (d.状态机_状态 != "spell" && d.生命值_当前值 > d.生命值_临界值 && d.攻击_间隔 >= d.攻击_间隔上限 &&
      d.判断_行 != 0 && 判断_需要召唤()) {
    状态机_当前动画.clear();  // a cast right after the last one plays its animation again
    d.状态机_状态 = "spell";
  }
  for (int i = 1; i <= 4; ++i) {
    hr::Ref<Data_单位主属性>& slot = *舞者槽(i);
    if (const Data_单位主属性* t = slot.get();
        t && (t->生命值_当前值 <= t->生命值_临界值 || t->判断_阵营 != d.判断_阵营))
      slot = {};
  }
  AI_普通僵尸ai::行动_状态分支(dt);
}

bool AI_迪斯科僵尸ai::判断_行走状态(std::string_view 状态) const { return 状态 == "walk" || 状态 == "run"; }

bool AI_迪斯科僵尸ai::判断_舞者都在走() const {
  for (const hr::Ref<Data_单位主属性>* r : {&舞者僵尸1, &舞者僵尸2, &舞者僵尸3, &舞者僵尸4})
    if (const Data_单位主属性* t = r->get(); t && t->状态机_状态 != "walk") return false;
  return true;
}

void AI_迪斯科僵尸ai::行动_移动(float dt) {
  if (数据()->状态机_状态 == "run") AI_普通僵尸ai::行动_移动(dt * 2.5f);
  else if (判断_舞者都在走()) AI_普通僵尸ai::行动_移动(dt);
}

// ---- the cast -------------------------------------------------------------------------------

void AI_迪斯科僵尸ai::事件_召唤() {
  Data_单位主属性& d = *数据();
  d.攻击_间隔 = 0;
  随机音效(音效_召唤);
  const hr::Vec3 p = game_object().position();
  if (已空(舞者僵尸1)) 召唤({p.x + d.判断_当前方向 * k舞者间距, p.y}, 1);
  if (已空(舞者僵尸2)) 召唤({p.x - d.判断_当前方向 * k舞者间距, p.y}, 2);
  const auto* m = Mannger_游戏管理器::GetMannger;
  const int 最大行数 = m ? m->最大行数 : 0;
  if (d.判断_行 < 最大行数 && 已空(舞者僵尸3)) 召唤_邻行(-k邻行距, 3);
  if (d.判断_行 > 1 && 已空(舞者僵尸4)) 召唤_邻行(k邻行距, 4);
}

void AI_迪斯科僵尸ai::召唤_邻行(float 偏移, int 序号) {
  const hr::Vec3 p = game_object().position();
  static thread_local std::vector<hr::BoxCollider*> hits;
  hits.clear();
  hr::engine().physics().query_box({p.x, p.y + 偏移 + k格子高}, k查找框, hits);
  for (hr::BoxCollider* c : hits) {
    hr::GameObject& o = c->game_object();
    if (o.tag() != "地图格子") continue;
    const auto* cell = o.get_component<Data_地图格子>();
    if (!cell || cell->格子类型_水中可放置) continue;
    召唤({p.x, o.position().y - k站位}, 序号);
    return;
  }
}

void AI_迪斯科僵尸ai::召唤(hr::Vec2 位置, int 序号) {
  Data_单位主属性& d = *数据();
  if (!物体_舞者僵尸) return;
  hr::GameObject* o = hr::engine().instantiate(物体_舞者僵尸);
  if (!o) return;
  o->set_position({位置.x, 位置.y, 0});
  o->set_local_rotation(0);
  const hr::Vec3 p = game_object().position();
  if (auto* ai = o->get_component<AI_舞者僵尸ai>()) {
    ai->主人 = hr::Ref<Data_单位主属性>(&d);
    ai->位置偏差 = {p.x - 位置.x, p.y - 位置.y};
  }
  auto* u = o->get_component<Data_单位主属性>();
  if (!u) return;
  u->判断_前进方向 = d.判断_前进方向;
  u->判断_阵营 = d.判断_阵营;
  if (hr::Ref<Data_单位主属性>* slot = 舞者槽(序号)) *slot = hr::Ref<Data_单位主属性>(u);
}

// ---- animation and frame events ---------------------------------------------------------------

float AI_迪斯科僵尸ai::动画_身体朝向() const {
  const Data_单位主属性& d = *数据();
  return d.状态机_状态 == "run" ? -d.判断_当前方向 : d.判断_当前方向;
}

float AI_迪斯科僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "run") return AI_普通僵尸ai::动画_时间缩放("walk");
  if (状态 == "spell") return AI_普通僵尸ai::动画_时间缩放("attack");
  return AI_普通僵尸ai::动画_时间缩放(状态);
}

float AI_迪斯科僵尸ai::动画_随机系数(std::string_view) { return 1; }  // it keeps the beat

void AI_迪斯科僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "SPELL") {
    事件_召唤();
  } else if (事件 == "SPELL_END") {
    if (d->状态机_状态 == "spell") d->状态机_状态 = "stand";
  } else {
    AI_普通僵尸ai::响应_事件响应(事件);
  }
}
