// The cosmic hazelnut cannon's shells.
#include "projectiles/BAI_宇宙榛子炮子弹ai.h"

#include <cmath>
#include <cstdlib>

#include "core/Data_单位主属性.h"
#include "core/单位集_快照.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// The unit touched only sets the shell off: one hit point is spent, then the units collected from
// the rows in reach take the damage if they pass the area test.
void BAI_宇宙榛子炮子弹ai::reflect(hr::TypeBuilder<BAI_宇宙榛子炮子弹ai>&) {}

bool BAI_宇宙榛子炮子弹ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  // Thickness comes off the distance: a unit 2.5 away and 0.5 thick is still within a 爆炸距离 of 2.
  return d && 判断_目标判断(单位) && std::abs(单位.判断_行 - d->判断_行) <= 爆炸行距 &&
         std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 爆炸距离;
}

void BAI_宇宙榛子炮子弹ai::行动_命中(Data_单位主属性& 单位) {
  (void)单位;  // hit only as part of the blast
  Data_子弹主属性* d = 数据();
  d->生命值_当前值 -= 1;
  播放音效(音效_攻击);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  单位集_范围 r;  // rows r, r + 1, r − 1 in that order
  r.行 = d->判断_行;
  r.行距 = 爆炸行距;
  单位集_快照 快照;
  m->单位集_收集(r, 快照.集);
  for (const 单位集条目& e : 快照.集) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_范围(*u)) continue;
    造成伤害(*u);
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
    // The chill is cleared after the damage call, which therefore still sees it.
    if (u->状态_冰冻 > 0) u->状态_冰冻 = 0;
  }
}
