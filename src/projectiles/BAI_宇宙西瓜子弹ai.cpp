// The cosmic melon.
#include "projectiles/BAI_宇宙西瓜子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_镜头管理器.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"

// The melon flies an arc with no target and is spent on reaching height 0. The end of the flight
// only starts the animation; its "ATTACK" event runs the blast, and other events go to the base
// melon. The blast walks a copy of the shell's row and damages the units that pass 判断_目标判断.
void BAI_宇宙西瓜子弹ai::reflect(hr::TypeBuilder<BAI_宇宙西瓜子弹ai>&) {}

void BAI_宇宙西瓜子弹ai::行动_飞行(float 步长) {
  Data_子弹主属性* d = 数据();
  hr::GameObject& self = game_object();
  const float g = Mannger_游戏管理器::当前游戏速度();
  const float f = d->判断_速度倍率;
  d->判断_高度 += d->移动_高度速度 * 步长 * g * f;
  // The height has already moved by the speed the step began with. Both lines scale with 判断_速度倍率,
  // while the ground move below does not.
  d->移动_高度速度 -= 重力 * 步长 * g * f;
  if (d->判断_高度 <= 0) {
    d->判断_高度 = 0;
    d->生命值_当前值 = 0;
  }
  const float k = d->移动_移动速度 * 步长 * g;
  hr::Vec3 p = self.position();
  p.x += d->移动_方向.x * k;
  p.y += d->移动_方向.y * k;
  self.set_position(p);
}

void BAI_宇宙西瓜子弹ai::行动_撞击() { 播放结束动画(动画_结束, 结束_时间缩放, 结束_随机旋转); }

bool BAI_宇宙西瓜子弹ai::判断_目标判断(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || 单位.判断_阵营 == d->判断_阵营 || 单位.特性_无法被子弹检测) return false;
  const 单位_碰撞类型 c = 单位.判断_碰撞类型;
  if (c != 单位_碰撞类型::地面 && c != 单位_碰撞类型::低矮 && c != 单位_碰撞类型::伏地) return false;
  // A unit 2.6 away and 0.5 thick leaves 2.1, inside the 2.2 set by the constructor.
  if (std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 > 溅射距离) return false;
  return 单位.判断_行 == d->判断_行;
}

void BAI_宇宙西瓜子弹ai::响应_事件响应(std::string_view 事件) {
  if (事件 == "ATTACK") 行动_爆炸();
  else BAI_西瓜投手子弹ai::响应_事件响应(事件);
}

void BAI_宇宙西瓜子弹ai::行动_爆炸() {
  Data_子弹主属性* d = 数据();
  if (!d) return;
  播放音效(音效_攻击);
  if (auto* cam = Mannger_镜头管理器::GetMannger) cam->震动(0.15f);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  Mannger_游戏管理器::单位集* row = m->单位集_获取(d->判断_行);
  if (!row) return;
  // A copy: the hits may change the row while it is walked.
  const Mannger_游戏管理器::单位集 units = *row;
  for (const 单位集条目& e : units) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断(*u)) continue;
    // The front armour is dealt with first because the unit damage that follows needs the result
    // as its last argument.
    const bool 穿透 = 前端防具伤害(*u, d->攻击_伤害值, 命中_攻击类型, 命中_属性类型, 伤害_弹药类型::范围伤害);
    输出::输出_伤害(&game_object(), &u->game_object(), d->攻击_伤害值, 命中_攻击类型, 命中_属性类型,
                    伤害_弹药类型::范围伤害, 穿透);
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
    if (!u->判断_Boss && u->判断_生物) 输出::输出_状态(&u->game_object(), "眩晕", 2);
  }
}
