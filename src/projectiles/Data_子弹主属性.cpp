// The projectile data block: measures its collider once and counts its lifetime down.
#include "projectiles/Data_子弹主属性.h"

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render_components.h"

void Data_子弹主属性::reflect(hr::TypeBuilder<Data_子弹主属性>& b) {
  HR_FIELD(b, Data_Arm);
  HR_FIELD(b, Data_Col);
  HR_FIELD(b, 图标);
  HR_FIELD(b, 碰撞_碰撞箱上位置);
  HR_FIELD(b, 碰撞_碰撞箱厚度);
  HR_FIELD(b, 生命周期);
  HR_FIELD(b, 生命值_上限值);
  HR_FIELD(b, 生命值_当前值);
  HR_FIELD(b, 移动_方向);
  HR_FIELD(b, 移动_移动速度);
  HR_FIELD(b, 移动_高度速度);
  HR_FIELD(b, 攻击_伤害值);
  HR_FIELD(b, 判断_当前目标);
  HR_FIELD(b, 判断_当前方向);
  HR_FIELD(b, 判断_高度);
  HR_FIELD(b, 判断_速度倍率);
  HR_FIELD(b, 判断_阵营);
  HR_FIELD(b, 判断_行);
  HR_FIELD(b, 特性_双倍抗性);
}

void Data_子弹主属性::on_create() {
  hr::BoxCollider* col = get_component<hr::BoxCollider>();
  Data_Col = hr::Ref<hr::BoxCollider>(col);
  if (!col) return;
  碰撞_碰撞箱厚度 = col->size.x;
  碰撞_碰撞箱上位置 = game_object().position().x;
}

void Data_子弹主属性::update() {
  if (生命周期 <= 0) return;
  auto* gm = Mannger_游戏管理器::GetMannger;
  生命周期 -= hr::engine().delta_time() * (gm ? gm->游戏属性_游戏速度 : 1.0f);
  // Expiry only spends the shot; its behaviour ends it in its own way on the next physics step.
  if (生命周期 <= 0) 生命值_当前值 = 0;
}
