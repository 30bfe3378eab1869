// Debris pieces.
#include "core/debris/Data_掉落物主属性.h"

#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render_components.h"

namespace {
hr::SpriteRenderer* 精灵(const hr::ObjectHandle& 图像) {
  hr::GameObject* 图 = 图像.get();
  return 图 ? 图->get_component<hr::SpriteRenderer>() : nullptr;
}
}  // namespace

void Data_掉落物主属性::on_create() {
  auto& r = hr::engine().random();
  Y速度 = r.range_float(3, 5);
  X速度 = r.range_float(-4, 4);
  const float 方向 = r.range_float(-1, 1);
  const float 转速 = static_cast<float>(r.range_int(200, 400));
  // Only the sign of 方向 matters; exactly 0 spins the negative way.
  R速度 = 方向 > 0 ? 转速 : -转速;
}

void Data_掉落物主属性::设置层(int 层) {
  if (hr::SpriteRenderer* s = 精灵(图像)) s->sorting_order = 层;
}

void Data_掉落物主属性::设置透明度(float 透明度) {
  // Red, green and blue are forced to 1, so a tinted sprite loses its tint at the first fade step.
  if (hr::SpriteRenderer* s = 精灵(图像)) s->color = {1, 1, 1, 透明度};
}

void Data_掉落物主属性::旋转(hr::GameObject& 图, float 角度) { 图.set_local_rotation(图.local_rotation() + 角度); }

// The shared step calls this after putting the picture at landing height, and tests the object's
// own position, not the picture's.
bool Data_掉落物主属性::沉入水中() {
  auto& e = hr::engine();
  hr::GameObject& o = game_object();
  const hr::Vec3 p = o.position();
  static std::vector<hr::BoxCollider*> 碰撞;  // landings are rare; the buffer is kept anyway
  碰撞.clear();
  e.physics().query_point_static({p.x, p.y}, 碰撞);  // water is a static field object
  bool 水 = false;
  for (hr::BoxCollider* c : 碰撞)
    if (c && c->game_object().tag() == "水路") 水 = true;
  if (!水) return false;
  // The splash scales with the piece: 尺寸 0.5 gives 0.3.
  if (Mannger_游戏管理器* m = Mannger_游戏管理器::GetMannger) m->水花({p.x, p.y - 0.25f, 0}, 0.6f * 尺寸);
  e.destroy(&o);
  // True makes the shared step return at once, so a sunk piece counts no landing and gets no
  // bounce.
  return true;
}
