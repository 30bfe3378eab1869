// The ice flower's shot.
#include "projectiles/BAI_冰花子弹ai.h"

#include <cmath>
#include <cstdlib>

#include "core/Data_单位主属性.h"
#include "core/markers/TX_状态标记.h"
#include "core/单位集_快照.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"

void BAI_冰花子弹ai::reflect(hr::TypeBuilder<BAI_冰花子弹ai>& b) {
  HR_FIELD(b, 物体_特效);
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 音效_冰冻);
  HR_FIELD(b, 音效_冰霜爆破);
}

bool BAI_冰花子弹ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || 单位.生命值_当前值 <= 0 || 单位.判断_阵营 == d->判断_阵营 || 单位.特性_无法被子弹检测) return false;
  const 单位_碰撞类型 c = 单位.判断_碰撞类型;
  if (c != 单位_碰撞类型::地面 && c != 单位_碰撞类型::低矮 && c != 单位_碰撞类型::伏地 && c != 单位_碰撞类型::低空)
    return false;
  return std::abs(单位.判断_行 - d->判断_行) < 2 &&
         std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 2.5f;
}

void BAI_冰花子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  // A unit already chilled does not spend the shot.
  if (单位.状态_冰冻 <= 0) d->生命值_当前值 -= 1;
  造成伤害(单位);
  输出::输出_状态(&单位.game_object(), "受伤", 0.1f);
  播放音效(音效_攻击);
  if (判断_冰冻许可(单位)) {
    if (单位.状态_冰冻 <= 0) 播放音效(音效_冰冻);
    输出::输出_状态(&单位.game_object(), "冰冻", 5);
  }
  if (单位.生命值_当前值 <= 单位.生命值_临界值 && 单位.状态_冰冻 > 0) 冰霜爆破(单位);
}

void BAI_冰花子弹ai::冰霜爆破(Data_单位主属性& 单位) {
  hr::Vec3 at = 单位.game_object().position();
  at.y += 单位.判断_身高;
  if (物体_特效) {
    if (hr::GameObject* fx = hr::engine().instantiate(物体_特效)) {
      fx->set_position(at);
      fx->set_local_rotation(0);
    }
  }
  播放音效(音效_冰霜爆破);

  if (auto* m = Mannger_游戏管理器::GetMannger) {
    单位集_范围 r;  // rows r, r + 1, r − 1
    r.行 = 数据()->判断_行;
    r.行距 = 1;
    单位集_快照 快照;
    m->单位集_收集(r, 快照.集);
    for (const 单位集条目& e : 快照.集) {
      Data_单位主属性* u = e.get();
      if (!u || !判断_目标判断_范围(*u) || u->特性_免疫冰冻 || u->特性_免疫负面效果) continue;
      if (u->状态_冰冻 <= 0) 播放音效(音效_冰冻);
      TX_状态标记::添加标记(物体_BUFF, u);
      hr::GameObject* o = &u->game_object();
      输出::输出_状态(o, "冰冻", 8);
      输出::输出_状态(o, "冻结", 4);
      输出::输出_状态(o, "受伤", 0.1f);
    }
  }

  // The shattered unit dies through its own damage handling and death rather than vanishing, so a
  // boss, a guarded or a reviving unit still gets its say.
  if (单位.生命值_当前值 > 0)
    输出::输出_伤害(&game_object(), &单位.game_object(), 单位.生命值_当前值, 伤害_攻击类型::刺穿, 伤害_属性类型::物理,
                    伤害_弹药类型::特殊弹药, true);
}
