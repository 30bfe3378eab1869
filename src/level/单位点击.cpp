// Taps on units: the UI manager hands every frame's press to this.
#include "level/单位点击.h"

#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/点击响应.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/presentation.h"

namespace 单位点击 {

// A press does nothing while a card is selected, without a game manager, or at a game speed of
// zero or less. Otherwise each hit collider leads to its parent object, which must carry the unit
// attributes.
void 处理(Mannger_UI管理器& m) {
  auto& e = hr::engine();
  const auto* gm = Mannger_游戏管理器::GetMannger;
  if (!e.input().pointer_down() || m.全局_当前选择卡槽.get() || !gm || gm->游戏属性_游戏速度 <= 0) return;
  // Reusing the buffer saves an allocation per press; clearing it drops the last press's collider
  // pointers.
  static thread_local std::vector<hr::BoxCollider*> hits;
  hits.clear();
  e.physics().query_point(hr::screen_to_world(e, e.input().pointer_screen()), hits);
  for (hr::BoxCollider* c : hits) {
    hr::GameObject& o = c->game_object();
    if (o.tag() != "点击碰撞" || !o.parent()) continue;
    hr::GameObject& unit = *o.parent();
    auto* u = unit.get_component<Data_单位主属性>();
    if (!u) continue;
    if (u->标签 == "霸王蕉") {
      u->状态_无法移动 = !u->状态_无法移动;
      continue;
    }
    for (size_t i = 0; i < unit.component_count(); ++i)
      if (auto* answer = dynamic_cast<点击响应*>(unit.component_at(i))) {
        // The first answering component ends this unit's search; the other hits still get their
        // turn.
        answer->被点击(*u);
        break;
      }
  }
}

}  // namespace 单位点击
