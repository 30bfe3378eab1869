// The eradicator's missile.
#include "projectiles/BAI_根除者导弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/Mannger_镜头管理器.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "projectiles/Data_子弹主属性.h"

// 瞄准 sets the direction and the fall rate once, and each flight step applies that rate until
// height 0 spends the missile. The target test adds a height band to the base one, so the missile
// passes over units while it is still high.
void BAI_根除者导弹ai::reflect(hr::TypeBuilder<BAI_根除者导弹ai>&) {}

void BAI_根除者导弹ai::瞄准(Data_子弹主属性& 数据块, hr::Vec2 起点, hr::Vec2 目标点, float 目标高度) {
  const float dx = 目标点.x - 起点.x, dy = 目标点.y - 起点.y;
  const float 距离 = std::sqrt(dx * dx + dy * dy);
  const float 速度 = 数据块.移动_移动速度;
  const float 落差 = 数据块.判断_高度 - 目标高度;
  if (距离 > 1e-4f && 速度 > 0) {
    数据块.移动_方向 = {dx / 距离, dy / 距离};
    // A distance of 10 at speed 5 takes 2 s, so a drop of 8 gives a rate of -4.
    数据块.移动_高度速度 = -落差 / (距离 / 速度);
  } else {
    数据块.移动_方向 = {0, 0};
    // Without a positive speed the rate is -1, so the height still comes down to 0.
    数据块.移动_高度速度 = -(速度 > 0 ? 速度 : 1);
  }
  if (hr::Armature* a = 数据块.Data_Arm.get()) {
    // Along the path seen on screen: across the ground and down the height together.
    const float deg = std::atan2(数据块.移动_方向.y * 速度 + 数据块.移动_高度速度, 数据块.移动_方向.x * 速度) * 57.29578f;
    // With no direction and a falling height the angle is -90 degrees.
    a->game_object().set_local_rotation(deg);
  }
}

bool BAI_根除者导弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::伏地 ||
         类型 == 单位_碰撞类型::低空 || 类型 == 单位_碰撞类型::飞行;
}

bool BAI_根除者导弹ai::判断_目标判断(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || !BAI_豌豆射手子弹ai::判断_目标判断(单位)) return false;
  const float 底 = 单位.判断_高度;
  // For a body 2 high at size 1 standing at height 0, a margin of 3 accepts heights from 0 to 5.
  return d->判断_高度 >= 底 && d->判断_高度 <= 底 + 单位.判断_身高 * 单位.属性修正_尺寸 + 判断_身高余量;
}

void BAI_根除者导弹ai::行动_飞行(float 步长) {
  BAI_豌豆射手子弹ai::行动_飞行(步长);
  Data_子弹主属性* d = 数据();
  d->判断_高度 += d->移动_高度速度 * 步长 * Mannger_游戏管理器::当前游戏速度();
  if (d->判断_高度 <= 0) {
    d->判断_高度 = 0;
    d->生命值_当前值 = 0;
  }
}

void BAI_根除者导弹ai::行动_飞行结束() {
  播放音效(音效_攻击);
  if (结束_震动 > 0)
    if (auto* cam = Mannger_镜头管理器::GetMannger) cam->震动(结束_震动);
  播放结束动画(动画_结束, 结束_时间缩放, 结束_随机旋转);
}
