// The shared hop of debris and caption pop-ups.
#include "core/debris/掉落物运动.h"

#include <algorithm>

#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"
#include "platform/object.h"

void 掉落物运动::update() {
  auto& e = hr::engine();
  const float dt = e.delta_time();
  const float g = Mannger_游戏管理器::当前游戏速度();
  hr::GameObject& o = game_object();
  hr::GameObject* 图 = 图像.get();

  设置层(static_cast<int>(-100.f * o.position().y) + 100);

  const float 步 = dt * g;
  hr::Vec3 p = o.position();
  o.set_position({p.x + X速度 * 尺寸 * 步, p.y, p.z});
  if (图) {
    const hr::Vec3 lp = 图->local_position();
    图->set_local_position({lp.x, lp.y + Y速度 * 尺寸 * 步, lp.z});
    旋转(*图, R速度 * 步);
  }

  Y速度 -= 16.f * 步;
  // The drift and spin die down on real time, so they settle even while the game is paused.
  const float 衰减 = std::clamp(3.f * dt, 0.f, 1.f);
  X速度 -= X速度 * 衰减;
  R速度 -= R速度 * 衰减;

  生命周期 -= 1.5f * 步;
  if (生命周期 <= 1) 设置透明度(std::max(生命周期, 0.f));
  if (生命周期 <= 0) {
    e.destroy(&o);
    return;
  }

  if (!图) return;
  const float 落点 = Y落点 + Y厚度 * 尺寸;
  const hr::Vec3 wp = 图->position();
  if (wp.y >= 落点) return;
  图->set_position({wp.x, 落点, 0});
  if (沉入水中()) return;
  ++落地次数;
  if (落地次数 == 1) Y速度 = 3;
  else if (落地次数 == 2) Y速度 = 1.5f;
}
