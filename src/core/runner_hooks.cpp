// The battle core's runner hooks: rows in the trace header, game state and units in each moment.
#include "core/runner_hooks.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "app/runner.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/field/Data_行单位集主属性.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"

namespace {

// Turns the running battle into JSON for the runner and prepares the units it spawns. One hook
// writes the row positions into the header, another writes game state and living objects' unit
// data for a moment, and a third sets camp and direction on a new unit. Both writers round their
// fractional values through the same helper, so 1.23456 is written as 1.235.
double r3(double v) {
  const double r = std::round(v * 1000) / 1000;
  // For -0.0002 the rounding yields -0, which compares equal to 0 and is replaced by the positive
  // literal.
  return r == 0 ? 0.0 : r;  // no "-0" in traces
}

void describe_scene(hr::Engine& e, nlohmann::json& header) {
  std::vector<std::pair<int, double>> rows;
  for (hr::ObjectHandle h : e.scene_objects()) {
    hr::GameObject* o = h.get();
    if (!o) continue;
    if (auto* t = o->get_component<Data_行单位集主属性>()) rows.emplace_back(t->序号, r3(o->position().y));
  }
  // Rows that share a 序号 keep their scene order, because the sort is stable.
  std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
  nlohmann::json out = nlohmann::json::array();
  for (auto& [row, y] : rows) out.push_back({{"row", row}, {"y", y}});
  header["rows"] = std::move(out);
}

void describe_moment(hr::Engine& e, nlohmann::json& m) {
  // Without a manager its keys are left out rather than written as zero, while "units" is always
  // present, if only as an empty array.
  if (auto* gm = Mannger_游戏管理器::GetMannger) m["游戏属性_游戏速度"] = r3(gm->游戏属性_游戏速度);
  if (auto* ui = Mannger_UI管理器::GetMannger) {
    m["资源_阳光"] = ui->资源_阳光;
    m["资源_阳光2"] = ui->资源_阳光2;
    m["游戏结束"] = ui->游戏结束;
  }
  // Scene order is creation order, so the list is stable from moment to moment.
  nlohmann::json units = nlohmann::json::array();
  for (hr::ObjectHandle h : e.scene_objects()) {
    hr::GameObject* o = h.get();
    // An object already marked for destruction may still be listed by the scene, so it is skipped
    // here.
    if (!o || o->is_destroy_pending()) continue;
    const auto* u = o->get_component<Data_单位主属性>();
    if (!u) continue;
    const hr::Vec3 p = o->position();
    units.push_back({{"标签", u->标签},
                     {"判断_阵营", u->判断_阵营},
                     {"判断_行", u->判断_行},
                     {"x", r3(p.x)},
                     {"y", r3(p.y)},
                     {"生命值_当前值", r3(u->生命值_当前值)},
                     {"防具_当前值", r3(u->防具_当前值)},
                     {"状态机_状态", u->状态机_状态}});
  }
  m["units"] = std::move(units);
}

void prepare_spawn(hr::GameObject& spawned, int camp, int facing) {
  auto* u = spawned.get_component<Data_单位主属性>();
  // The unit component may sit on a child of the spawned root; if neither has one, the spawn is
  // left unchanged.
  if (!u) u = spawned.get_component_in_children<Data_单位主属性>();
  if (!u) return;
  u->判断_阵营 = camp;
  u->判断_前进方向 = static_cast<float>(facing);
}

}  // namespace

void install_core_runner_hooks() {
  auto& hooks = hr::runner_hooks();
  hooks.describe_scene = describe_scene;
  hooks.describe_moment = describe_moment;
  hooks.prepare_spawn = prepare_spawn;
}
