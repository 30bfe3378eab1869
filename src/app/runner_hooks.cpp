// The game's runner hooks: rows in the trace header, game state and units in each moment.

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "app/runner.h"
#include "app/runner_hooks.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/cells/Data_地图格子.h"
#include "core/field/Data_行单位集主属性.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {

double r3(double v) {
  const double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0.0 : r;  // no "-0" in traces
}

// The row trigger under the point where a cell plants its units (half a unit below its centre).
int row_at(hr::Engine& e, hr::Vec2 p) {
  static std::vector<hr::BoxCollider*> hits;
  hits.clear();
  e.physics().query_point(p, hits);
  for (hr::BoxCollider* c : hits)
    if (auto* t = c->game_object().get_component<Data_行单位集主属性>()) return t->序号;
  return 0;
}

// Every cell with its row (0: over no row trigger), its column counted from the left within the
// row (1 first), its position, its camp and the flags it is set with.
nlohmann::json describe_cells(hr::Engine& e) {
  struct Cell {
    int row;
    float x, y;
    const Data_地图格子* c;
  };
  std::vector<Cell> cells;
  for (hr::ObjectHandle h : e.scene_objects()) {
    hr::GameObject* o = h.get();
    if (!o) continue;
    if (auto* c = o->get_component<Data_地图格子>()) {
      const hr::Vec3 p = o->position();
      cells.push_back({row_at(e, {p.x, p.y - 0.5f}), p.x, p.y, c});
    }
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.x < b.x; });
  nlohmann::json out = nlohmann::json::array();
  int column = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& k = cells[i];
    column = i > 0 && cells[i - 1].row == k.row ? column + 1 : 1;
    nlohmann::json flags = nlohmann::json::array();
    if (k.c->格子类型_地面可放置) flags.push_back("地面");
    if (k.c->格子类型_水中可放置) flags.push_back("水中");
    if (k.c->格子类型_空中可放置) flags.push_back("空中");
    if (k.c->底线格子) flags.push_back("底线");
    out.push_back({{"row", k.row}, {"column", column}, {"x", r3(k.x)}, {"y", r3(k.y)}, {"camp", k.c->阵营},
                   {"flags", std::move(flags)}});
  }
  return out;
}

void describe_scene(hr::Engine& e, nlohmann::json& header) {
  std::vector<std::pair<int, double>> rows;
  for (hr::ObjectHandle h : e.scene_objects()) {
    hr::GameObject* o = h.get();
    if (!o) continue;
    if (auto* t = o->get_component<Data_行单位集主属性>()) rows.emplace_back(t->序号, r3(o->position().y));
  }
  std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
  nlohmann::json out = nlohmann::json::array();
  for (auto& [row, y] : rows) out.push_back({{"row", row}, {"y", y}});
  header["rows"] = std::move(out);
  header["cells"] = describe_cells(e);
}

void describe_moment(hr::Engine& e, nlohmann::json& m) {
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
                     {"状态机_状态", u->状态机_状态.str()}});
  }
  m["units"] = std::move(units);
}

void prepare_spawn(hr::GameObject& spawned, std::optional<int> camp, std::optional<int> facing) {
  auto* u = spawned.get_component<Data_单位主属性>();
  if (!u) u = spawned.get_component_in_children<Data_单位主属性>();
  if (!u) return;
  if (camp) u->判断_阵营 = *camp;
  if (facing) u->判断_前进方向 = static_cast<float>(*facing);
}

}  // namespace

void install_game_runner_hooks() {
  auto& hooks = hr::runner_hooks();
  hooks.describe_scene = describe_scene;
  hooks.describe_moment = describe_moment;
  hooks.prepare_spawn = prepare_spawn;
}
