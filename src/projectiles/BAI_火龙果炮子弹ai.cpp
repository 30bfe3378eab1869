// The dragon-fruit cannon's shell.
#include "projectiles/BAI_火龙果炮子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Strikes the touched unit with a blast, then burns the row around the shell at undiminished
// damage. Both stages give front-only armour its own hit through 前端防具, whose result tells the body
// hit whether to pierce. The touched unit is not left out of the second stage, so it is damaged
// again if it still passes the range test.
void BAI_火龙果炮子弹ai::reflect(hr::TypeBuilder<BAI_火龙果炮子弹ai>&) {}

bool BAI_火龙果炮子弹ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  // Thickness extends the reach: a unit 0.5 thick counts up to 3 away.
  return d && 判断_目标判断(单位) && 单位.判断_行 == d->判断_行 &&
         std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 2.5f;
}

namespace {
// Front-only armour takes its own hit first; the body hit then pierces it.
bool 前端防具(hr::GameObject& 弹, Data_单位主属性& u, float 伤害, 伤害_攻击类型 攻击, 伤害_弹药类型 弹药) {
  if (!u.防具_特性_仅前端保护) return false;
  输出::输出_防具伤害(&弹, &u.game_object(), 伤害, 攻击, 伤害_属性类型::火焰, 弹药);
  return true;
}
}  // namespace

void BAI_火龙果炮子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  hr::GameObject& self = game_object();
  const float 伤害 = d->攻击_伤害值;
  d->生命值_当前值 -= 1;
  const bool 穿透 = 前端防具(self, 单位, 伤害, 伤害_攻击类型::爆炸, 伤害_弹药类型::范围伤害);
  输出::输出_伤害(&self, &单位.game_object(), 伤害, 伤害_攻击类型::爆炸, 伤害_属性类型::火焰, 伤害_弹药类型::直线弹药, 穿透);
  输出::输出_状态(&单位.game_object(), "受伤", 0.1f);
  播放音效(音效_攻击);
  if (单位.状态_冰冻 > 0) 单位.状态_冰冻 = 0;

  auto* m = Mannger_游戏管理器::GetMannger;
  Mannger_游戏管理器::单位集* row = m ? m->单位集_获取(d->判断_行) : nullptr;
  if (!row) return;
  // Copied because the hits below may change the row during the walk.
  const Mannger_游戏管理器::单位集 units = *row;
  for (const 单位集条目& e : units) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_范围(*u)) continue;
    const bool p = 前端防具(self, *u, 伤害, 伤害_攻击类型::元素, 伤害_弹药类型::范围伤害);
    输出::输出_伤害(&self, &u->game_object(), 伤害, 伤害_攻击类型::元素, 伤害_属性类型::火焰, 伤害_弹药类型::范围伤害, p);
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
    if (u->状态_冰冻 > 0) u->状态_冰冻 = 0;
  }
}
