// The producer cycle (sunflower) and the twin sunflower.
#include "units/plants/support/AI_向日葵ai.h"

#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "level/economy/Data_阳光.h"
#include "platform/engine.h"

void AI_向日葵ai::reflect(hr::TypeBuilder<AI_向日葵ai>&) {}
void AI_双子向日葵ai::reflect(hr::TypeBuilder<AI_双子向日葵ai>&) {}

Data_阳光* 放出阳光(const Data_单位主属性& 生产者, hr::ObjectHandle 模板, hr::Vec2 偏移, int 阳光值, float 缩放) {
  if (!模板) return nullptr;
  auto& e = hr::engine();
  hr::GameObject* o = e.instantiate(模板);
  if (!o) return nullptr;
  auto* sun = o->get_component<Data_阳光>();
  if (!sun) {
    e.destroy(o);
    return nullptr;
  }
  const hr::Vec3 p = 生产者.game_object().position();
  o->set_position({p.x + 偏移.x, p.y + 偏移.y, p.z});
  o->set_local_rotation(0);
  o->set_local_scale({缩放, 缩放});
  sun->阳光值 = 阳光值;
  sun->阵营 = 生产者.判断_阵营;
  sun->Y落点 = p.y;
  sun->尺寸 = 生产者.属性修正_尺寸;
  return sun;
}

// ---- the producer cycle -------------------------------------------------------------------

bool AI_向日葵ai::判断_可回复() const {
  const auto* gm = Mannger_游戏管理器::GetMannger;
  return !(gm && gm->游戏规则_植物不生产阳光);
}

void AI_向日葵ai::状态改变_攻击() {
  const auto* ui = Mannger_UI管理器::GetMannger;
  if (冷却已满() && !(ui && ui->沙盒模式)) 状态_重新开始("attack");
}

void AI_向日葵ai::事件_攻击() {
  // Exactly 0: the next sun is one full cooldown after this one.
  数据()->攻击_间隔 = 0;
  随机音效(音效_攻击);
  生产_阳光();
}

void AI_向日葵ai::生产_阳光() {
  const Data_单位主属性& d = *数据();
  放出阳光(d, 物体_子弹, {0, 1.2f}, 25, 1.2f * d.属性修正_尺寸);
}

// ---- the twin sunflower -------------------------------------------------------------------

void AI_双子向日葵ai::生产_阳光() {
  const Data_单位主属性& d = *数据();
  const float s = d.属性修正_尺寸, dir = d.判断_当前方向;
  放出阳光(d, 物体_子弹, {-0.5f * dir, 1.2f}, 25, 1.2f * s);
  随机音效(音效_攻击);  // one clip per sun; the first played with the event
  放出阳光(d, 物体_子弹, {0.5f * dir, 1.2f}, 25, 1.2f * s);

  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return;
  // Copied first: a status may change what the rows hold.
  static Mannger_游戏管理器::单位集 all;
  gm->单位集_收集全部(all);
  for (const auto& ref : all)
    if (Data_单位主属性* u = ref.get(); u && 判断_目标判断_范围(*u))
      输出::输出_状态(&u->game_object(), "双子向日葵BUFF", 12);
}

bool AI_双子向日葵ai::判断_目标判断_范围(const Data_单位主属性& u) const {
  const Data_单位主属性& d = *数据();
  return u.生命值_当前值 > 0 && &u != &d && u.判断_阵营 == d.判断_阵营 && u.种族_向日葵 && !u.特性_无法被单位检测;
}
