// The bamboo shell.
#include "projectiles/BAI_竹笋炮子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Clears any freeze and strikes the armour before the base class's full hit: with 40 damage, 20
// and then 40.
void BAI_竹笋炮子弹ai::reflect(hr::TypeBuilder<BAI_竹笋炮子弹ai>&) {}

void BAI_竹笋炮子弹ai::行动_命中前(Data_单位主属性& 单位) {
  if (单位.状态_冰冻 > 0) 单位.状态_冰冻 = 0;
  输出::输出_防具伤害(&game_object(), &单位.game_object(), 0.5f * 数据()->攻击_伤害值, 伤害_攻击类型::爆炸,
                      伤害_属性类型::物理, 伤害_弹药类型::直线弹药);
}
