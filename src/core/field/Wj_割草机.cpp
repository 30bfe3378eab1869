// The lawn mower of a row.
#include "core/field/Wj_割草机.h"

#include <algorithm>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/physics.h"

hr::Armature* Wj_割草机::arm() {
  if (hr::Armature* a = Data_Arm.get()) return a;
  if (hr::Armature* a = game_object().get_component_in_children<hr::Armature>()) {
    Data_Arm = hr::Ref<hr::Armature>(a);
    return a;
  }
  return nullptr;
}

void Wj_割草机::on_create() {
  if (hr::Armature* a = arm()) a->play("stand0");
}

void Wj_割草机::update() {
  hr::GameObject& self = game_object();
  const hr::Vec3 p = self.position();
  if (hr::Armature* a = arm()) a->set_sorting_order(static_cast<int>(-100 * p.y) + 100);

  const float speed = Mannger_游戏管理器::当前游戏速度();
  auto& e = hr::engine();
  if (启动) {
    // Slowed to 1 by each kill, it eases back to full speed.
    速度 += (6 - 速度) * std::clamp(6 * e.delta_time() * speed, 0.0f, 1.0f);
    const float step = self.local_scale().x * 速度 * e.delta_time() * speed;
    hr::Vec3 lp = self.local_position();
    lp.x += step;
    self.set_local_position(lp);
  }

  // Water sinks it, also while it still waits. Water is a static field object that lies where the
  // scene put it, so a mower that has not moved since its last test is tested no more.
  const hr::Vec2 at = self.position().xy();
  if (m_tested && at.x == m_tested_at.x && at.y == m_tested_at.y) return;
  m_tested = true;
  m_tested_at = at;
  m_hits.clear();
  e.physics().query_point_static(at, m_hits);
  for (hr::BoxCollider* c : m_hits) {
    if (c->game_object().tag() != "水路") continue;
    if (auto* gm = Mannger_游戏管理器::GetMannger) gm->水花({at.x, at.y - 0.25f, 0}, 0.6f);
    e.destroy(&self);
    return;
  }
}

void Wj_割草机::on_trigger_enter(hr::BoxCollider& other) {
  Data_单位主属性* u = other.game_object().get_component<Data_单位主属性>();
  if (!u || u->判断_阵营 == 阵营 || u->生命值_当前值 <= u->生命值_临界值) return;
  if (!u->判断_移动型单位 || u->判断_Boss) return;
  u->生命值_当前值 = 0;  // its behaviour plays the death
  速度 = 1;
  if (启动) return;
  启动 = true;
  if (hr::Armature* a = arm()) a->play("walk0");
  输出::输出_随机音效(音效_攻击);
}
