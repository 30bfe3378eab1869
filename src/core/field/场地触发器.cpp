// The fixed triggers of the field: row triggers, water lanes, the lose line and the boundary.
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/field/Data_失败底线.h"
#include "core/field/Data_水路判断.h"
#include "core/field/Data_行单位集主属性.h"
#include "core/field/Wj_边界.h"
#include "core/关卡状态.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {
Data_单位主属性* unit_of(hr::BoxCollider& c) { return c.game_object().get_component<Data_单位主属性>(); }
}  // namespace

void Data_行单位集主属性::on_trigger_enter(hr::BoxCollider& other) {
  Data_单位主属性* u = unit_of(other);
  if (!u) return;
  // Layer 12 never meets row triggers, but a collider that touched two of them in one physics
  // step has both entries buffered: once the first has registered it, the second is stale.
  if (u->game_object().layer() == 12) return;
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->单位集_添加(序号, u);
  else u->game_object().set_layer(12);
  u->判断_行 = 序号;
}

void Data_水路判断::on_trigger_enter(hr::BoxCollider& other) {
  if (Data_单位主属性* u = unit_of(other)) u->判断_在水中 = true;
}

void Data_水路判断::on_trigger_exit(hr::BoxCollider& other) {
  if (Data_单位主属性* u = unit_of(other)) u->判断_在水中 = false;
}

void Data_失败底线::on_trigger_enter(hr::BoxCollider& other) {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm || gm->游戏属性_游戏速度 <= 0) return;  // paused or already over
  const Data_单位主属性* u = unit_of(other);
  // A headless or dying zombie does not count.
  if (!u || u->判断_阵营 != 2 || u->生命值_当前值 <= u->生命值_临界值) return;
  auto* 关卡 = 关卡状态::当前;
  if (!关卡) return;
  关卡->游戏结束 = true;
  // The level manager answers with its defeat, or the zombie side's win in two-player.
  hr::engine().send_message(关卡->game_object(), 关卡->模式_PVP ? "PVP僵尸胜利" : "游戏失败");
}

void Wj_边界::on_trigger_enter(hr::BoxCollider& other) { hr::engine().destroy(&other.game_object()); }
