// Currency caps, sky sun, counters, pointer pick-up and the sun reward of the UI manager.
#include "level/economy/阳光经济.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "level/Mannger_UI管理器.h"
#include "level/economy/Data_阳光.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/presentation.h"

namespace 阳光经济 {

namespace {
constexpr int 上限 = 9975;

float 游戏速度() {
  const auto* m = Mannger_游戏管理器::GetMannger;
  return m ? m->游戏属性_游戏速度 : 1.f;
}
}  // namespace

void 封顶(Mannger_UI管理器& m) {
  m.资源_阳光 = std::min(m.资源_阳光, 上限);
  m.资源_阳光2 = std::min(m.资源_阳光2, 上限);
}

void 天降阳光(Mannger_UI管理器& m) {
  auto& e = hr::engine();
  if (m.阳光降落_冷却 < m.阳光降落_冷却上限) {
    m.阳光降落_冷却 += e.delta_time() * 游戏速度();
    return;
  }
  m.阳光降落_冷却 = 0;
  if (!m.物体_阳光) return;
  hr::GameObject* o = e.instantiate(m.物体_阳光);
  if (!o) return;
  // Over the lawn only: wider, a piece would land off screen, on the house or on the fence.
  const float x = e.random().range_float(-6.3f, 8);
  o->set_position({x, 14, 0});
  o->set_local_scale({1.2f, 1.2f});
  if (auto* s = o->get_component<Data_阳光>()) {
    s->Y落点 = e.random().range_float(-4.4f, 2.8f);
    s->从天而降 = true;
    s->阳光值 = 25;
    s->尺寸 = 1;
    s->阵营 = 1;
  }
}

void 计数与拾取(Mannger_UI管理器& m) {
  if (hr::Text* t = m.UI_阳光框.get()) {
    t->text = std::to_string(m.资源_阳光);
    auto& e = hr::engine();
    // Passing over a pickup collects it; no press is needed.
    const hr::Vec2 at = hr::screen_to_world(e, e.input().pointer_screen());
    static thread_local std::vector<hr::BoxCollider*> hits;
    hits.clear();
    e.physics().query_point(at, hits);
    for (hr::BoxCollider* c : hits) {
      hr::GameObject& o = c->game_object();
      if (o.tag() != "阳光") continue;
      if (auto* s = o.get_component<Data_阳光>()) s->拾取阳光();
      if (auto* b = o.get_component<Data_脑子>()) b->拾取阳光();
    }
  }
  if (hr::Text* t = m.UI_阳光框2.get()) t->text = std::to_string(m.资源_阳光2);
}

void 奖励阳光(Mannger_UI管理器& m) {
  const hr::Ref<Mannger_UI管理器> self(&m);
  hr::engine().ads().request_rewarded("AddSun", [self] {
    if (Mannger_UI管理器* p = self.get()) {
      p->资源_阳光 += 350;
      p->资源_阳光2 += 350;
    }
  });
}

}  // namespace 阳光经济
