// Sun and brain pickups.
#include "level/economy/Data_阳光.h"

#include <algorithm>
#include <cmath>

#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/presentation.h"
#include "platform/ui.h"

// Runs a pickup through two phases split by 拾取状态: it moves, ages and fades until 拾取阳光 credits the
// camp, then glides to that camp's counter and is destroyed. The currency is added at collection,
// so the flight is only visual. on_create reads 从天而降 once to choose the starting speed, so the
// flag has to be set before it runs.
void 货币拾取物::reflect(hr::TypeBuilder<货币拾取物>& b) {
  HR_FIELD(b, 拾取状态);
  HR_FIELD(b, 阳光值);
  HR_FIELD(b, 尺寸);
  HR_FIELD(b, X速度);
  HR_FIELD(b, Y速度);
  HR_FIELD(b, Y落点);
  HR_FIELD(b, 生命周期);
  HR_FIELD(b, 从天而降);
  HR_FIELD(b, 音效_拾取);
  HR_FIELD(b, 光芒);
  HR_FIELD(b, 阳光内核);
  HR_METHOD(b, 拾取阳光);
}

void Data_阳光::reflect(hr::TypeBuilder<Data_阳光>& b) { HR_FIELD(b, 阵营); }

void Data_脑子::reflect(hr::TypeBuilder<Data_脑子>&) {}

namespace {

float 游戏速度() {
  const auto* m = Mannger_游戏管理器::GetMannger;
  return m ? m->游戏属性_游戏速度 : 1.f;
}

// The world point under a counter widget, or nothing when the counter is missing.
bool 计数框位置(const hr::Ref<hr::Text>& 计数框, hr::Vec2& 世界) {
  const hr::Text* t = 计数框.get();
  if (!t) return false;
  auto& e = hr::engine();
  const hr::Camera cam = hr::main_camera(e);
  hr::Affine to_design;
  if (!hr::widget_to_design(t->game_object(), cam, to_design)) return false;
  世界 = hr::screen_to_world(e, to_design.apply({0, 0}));
  return true;
}

void 销毁(hr::GameObject& o) {
  if (!o.is_destroy_pending()) hr::engine().destroy(&o);
}

}  // namespace

void 货币拾取物::on_create() {
  if (从天而降) {
    Y速度 = -1;
  } else {
    X速度 = static_cast<float>(hr::engine().random().range_int(-3, 3));
    Y速度 = 8;
  }
}

void 货币拾取物::update() {
  auto& e = hr::engine();
  const float dt = e.delta_time();
  const float gs = 游戏速度();
  hr::GameObject& self = game_object();

  if (hr::SpriteRenderer* glow = 光芒.get()) {
    hr::GameObject& g = glow->game_object();
    g.set_local_rotation(g.local_rotation() - 50 * dt * gs);
  }

  if (拾取状态) {
    Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
    if (!ui) return;  // nowhere to fly to
    hr::Vec2 target;
    if (!计数框位置(归阵营1() ? ui->UI_阳光框 : ui->UI_阳光框2, target)) {
      // Already counted; a scene without this camp's counter has nothing to fly to.
      销毁(self);
      return;
    }
    // Eased on frame time alone, so the flight goes on while the game is paused.
    const hr::Vec3 p = self.position();
    // Share of the remaining distance covered this frame, 0.06 at a dt of 0.02. The clamp keeps a
    // frame longer than a third of a second from overshooting the counter.
    const float k = std::clamp(dt * 3, 0.f, 1.f);
    const hr::Vec3 to{target.x, target.y, 0};
    const hr::Vec3 np{p.x + (to.x - p.x) * k, p.y + (to.y - p.y) * k, p.z + (to.z - p.z) * k};
    self.set_position(np);
    const float dx = to.x - np.x, dy = to.y - np.y, dz = to.z - np.z;
    // Easing only approaches the target, so arrival means coming within one unit of it.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1) 销毁(self);
    return;
  }

  hr::Vec3 p = self.position();
  p.x += X速度 * 尺寸 * dt * gs;
  p.y += Y速度 * 尺寸 * dt * gs;
  bool landed = false;
  if (p.y < Y落点) {
    p.y = Y落点;
    p.z = 0;
    landed = true;
  }
  self.set_position(p);
  // A popped pickup collects itself on landing, and its flight starts with the next update.
  if (landed && !从天而降) 拾取阳光();

  if (!从天而降) {
    Y速度 -= 20 * dt * gs;
    X速度 -= X速度 * std::clamp(dt * 2, 0.f, 1.f);
  }

  生命周期 -= 0.3f * dt * gs;
  // From the default 4, fading starts after 10 game seconds and ends after about 13.3. Collection
  // stops the ageing, because the flight branch returns earlier.
  if (生命周期 <= 1) {
    const hr::Color c{1, 1, 1, std::max(生命周期, 0.f)};
    if (hr::SpriteRenderer* r = 阳光内核.get()) r->color = c;
    if (hr::SpriteRenderer* r = 光芒.get()) r->color = c;
  }
  if (生命周期 <= 0) 销毁(self);
}

void 货币拾取物::拾取阳光() {
  // The pointer calls this on every frame it rests on a pickup; without the guard each call would
  // credit the camp again.
  if (拾取状态) return;
  拾取状态 = true;
  if (Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger) {
    if (归阵营1()) ui->资源_阳光 += 阳光值;
    else ui->资源_阳光2 += 阳光值;
  }
  if (!音效_拾取.empty()) {
    // The upper bound has to be exclusive, since size() is one past the last clip.
    const int i = hr::engine().random().range_int(0, static_cast<int>(音效_拾取.size()));
    输出::输出_音效(音效_拾取[static_cast<size_t>(i)]);
  }
}
