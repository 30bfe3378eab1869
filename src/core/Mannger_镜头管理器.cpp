// The camera manager: jolts the main camera and eases it back on engine time.
#include "core/Mannger_镜头管理器.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

Mannger_镜头管理器::~Mannger_镜头管理器() {
  // Another manager's load step may already have replaced the pointer, so only the current holder
  // clears it.
  if (GetMannger == this) GetMannger = nullptr;
}

void Mannger_镜头管理器::on_load() { GetMannger = this; }

void Mannger_镜头管理器::on_destroy() {
  if (GetMannger == this) GetMannger = nullptr;
}

hr::GameObject* Mannger_镜头管理器::镜头() const {
  // The name lookup runs again only when the cached handle no longer resolves.
  if (hr::GameObject* cam = m_camera.get()) return cam;
  hr::GameObject* cam = hr::engine().find("Main Camera");
  if (!cam) cam = owner();
  const_cast<Mannger_镜头管理器*>(this)->m_camera = cam ? cam->handle() : hr::ObjectHandle{};
  return cam;
}

void Mannger_镜头管理器::on_create() {
  if (hr::GameObject* cam = 镜头()) 位置 = cam->position();
}

void Mannger_镜头管理器::update() {
  hr::GameObject* cam = 镜头();
  if (!cam) return;
  const hr::Vec3 p = cam->position();
  const float dx = 位置.x - p.x, dy = 位置.y - p.y, dz = 位置.z - p.z;
  // The distance is squared, so easing stops within 1e-5 units of rest.
  if (dx * dx + dy * dy + dz * dz <= 1e-10f) return;
  // Unscaled frame time: the camera settles even while the game is paused.
  const float t = std::clamp(5 * hr::engine().delta_time(), 0.0f, 1.0f);
  // A 0.02 s frame gives t = 0.1, closing a tenth of the remaining gap; the clamp to 1 prevents
  // overshoot after a long frame.
  cam->set_position({p.x + dx * t, p.y + dy * t, p.z + dz * t});
}

void Mannger_镜头管理器::震动(float 幅度) {
  hr::GameObject* cam = 镜头();
  if (!cam) return;
  const float r = hr::engine().random().range_float(-1, 1);
  const float s = std::fabs(r) <= 1e-5f ? 0.0f : (r > 0 ? 1.0f : -1.0f);
  // Offsetting from 位置 rather than the current position keeps repeated jolts from adding up.
  cam->set_position({位置.x, 位置.y + s * 幅度, 位置.z});
}
