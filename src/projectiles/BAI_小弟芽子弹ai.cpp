// The little-brother sprout's seed.
#include "projectiles/BAI_小弟芽子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/markers/TX_状态标记.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"

// The seed flies at one ally and is spent on contact or at height 0. 行动_撞击 tests the contact
// again, so a seed that lands away from its ally bursts without giving the buff. Only the picture
// is raised and spun; the object itself keeps the ground position.
void BAI_小弟芽子弹ai::reflect(hr::TypeBuilder<BAI_小弟芽子弹ai>& b) {
  HR_FIELD(b, 物体_特效);
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 图像);
}

bool BAI_小弟芽子弹ai::判断_目标判断_碰撞(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || 单位.生命值_当前值 <= 0 || 单位.判断_阵营 != d->判断_阵营 || 单位.特性_无法被子弹检测) return false;
  const float 底 = 单位.判断_高度;
  // A unit at height 0 with 判断_身高 2 and size 1.5 is reached from 0 up to 4.
  if (d->判断_高度 < 底 || d->判断_高度 > 底 + 单位.判断_身高 * 单位.属性修正_尺寸 + 1) return false;
  return std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 1.5f;
}

void BAI_小弟芽子弹ai::行动_层更新() {
  Data_子弹主属性* d = 数据();
  hr::SpriteRenderer* sr = 图像.get();
  if (!d || !sr) return;
  hr::GameObject& vis = sr->game_object();
  // A picture on the seed's own object is left alone, as a local position set here would overwrite
  // the flight's.
  if (&vis != &game_object()) vis.set_local_position({0, d->判断_高度, 0});
  // At y = 1.5 the order is -150 + 100 = -50; a smaller y gives a higher order.
  sr->sorting_order = static_cast<int>(-100 * game_object().position().y) + 100;
}

void BAI_小弟芽子弹ai::行动_飞行(float 步长) {
  Data_子弹主属性* d = 数据();
  hr::GameObject& self = game_object();
  const float g = Mannger_游戏管理器::当前游戏速度();
  const float f = d->判断_速度倍率;
  d->判断_高度 += d->移动_高度速度 * 步长 * g * f;
  d->移动_高度速度 -= 重力 * 步长 * g * f;
  // Contact is tested with the new height but the old ground position, since the move comes last.
  if (Data_单位主属性* t = 当前目标(); t && 判断_目标判断_碰撞(*t)) d->生命值_当前值 = 0;
  if (d->判断_高度 <= 0) {
    d->判断_高度 = 0;
    d->生命值_当前值 = 0;
  }
  if (hr::SpriteRenderer* sr = 图像.get(); sr && &sr->game_object() != &self) {
    hr::GameObject& vis = sr->game_object();
    vis.set_local_rotation(vis.local_rotation() - d->判断_当前方向 * 旋转速度 * 步长 * g);
  }
  const float k = d->移动_移动速度 * 步长 * g;
  hr::Vec3 p = self.position();
  p.x += d->移动_方向.x * k;
  p.y += d->移动_方向.y * k;
  self.set_position(p);
}

void BAI_小弟芽子弹ai::行动_撞击() {
  播放音效(音效_攻击);
  if (Data_单位主属性* t = 当前目标(); t && 判断_目标判断_碰撞(*t)) {
    TX_状态标记::添加标记(物体_BUFF, t, t->判断_身高 * t->属性修正_尺寸);
    输出::输出_状态(&t->game_object(), "小弟芽BUFF", 5);
  }
  if (物体_特效) {
    if (hr::GameObject* fx = hr::engine().instantiate(物体_特效)) {
      fx->set_position(game_object().position());
      fx->set_local_rotation(0);
    }
  }
  // This comes last because the burst above still reads the seed's position.
  立即销毁();
}
