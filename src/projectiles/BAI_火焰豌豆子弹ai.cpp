// The fire pea.
#include "projectiles/BAI_火焰豌豆子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Hits one unit, then spreads fire along the row with shrinking damage. A unit that blocks
// piercing still takes the direct hit, but the shot ends there. Otherwise the row is copied and
// the units in range take 溅射伤害 in turn; the unit struck directly is not left out.
void BAI_火焰豌豆子弹ai::reflect(hr::TypeBuilder<BAI_火焰豌豆子弹ai>& b) { HR_FIELD(b, 溅射伤害); }

bool BAI_火焰豌豆子弹ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  return d && 判断_目标判断(单位) && 单位.判断_行 == d->判断_行 &&
         std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 溅射距离;
}

void BAI_火焰豌豆子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  d->生命值_当前值 -= 1;
  const bool 被挡 = 判断_穿透抵挡(单位);
  if (被挡) {
    d->生命值_当前值 = 0;
    // Set before the ending starts, so that 行动_结束检测 does not start it a second time.
    命中 = true;
    行动_飞行结束();
  }
  造成伤害(单位);
  输出::输出_状态(&单位.game_object(), "受伤", 0.1f);
  播放音效(音效_攻击);
  if (被挡) return;
  if (单位.状态_冰冻 > 0) 单位.状态_冰冻 = 0;

  auto* m = Mannger_游戏管理器::GetMannger;
  Mannger_游戏管理器::单位集* row = m ? m->单位集_获取(d->判断_行) : nullptr;
  if (!row) return;
  const Mannger_游戏管理器::单位集 units = *row;  // hits may change the row while it is walked
  for (const 单位集条目& e : units) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_范围(*u)) continue;
    if (判断_穿透抵挡(*u)) return;  // the splash stops before it
    输出::输出_伤害(&game_object(), &u->game_object(), 溅射伤害, 溅射_攻击类型, 伤害_属性类型::火焰,
                    伤害_弹药类型::范围伤害, false);
    // From 20, the units take 20, 15, then 11.25, in the order the row lists them.
    溅射伤害 *= 0.75f;
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
    if (u->状态_冰冻 > 0) u->状态_冰冻 = 0;
  }
}
