// The cosmic apple big shot.
#include "projectiles/BAI_宇宙苹果大子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Before the ordinary hit, front-only or partial armour is sent the shot's full 攻击_伤害值 as armour
// damage; other units get nothing extra.
void BAI_宇宙苹果大子弹ai::reflect(hr::TypeBuilder<BAI_宇宙苹果大子弹ai>&) {}

void BAI_宇宙苹果大子弹ai::行动_命中前(Data_单位主属性& 单位) {
  if (单位.防具_特性_仅前端保护 || 单位.防具_特性_仅局部保护)
    输出::输出_防具伤害(&game_object(), &单位.game_object(), 数据()->攻击_伤害值, 伤害_攻击类型::元素, 伤害_属性类型::能量,
                        伤害_弹药类型::直线弹药);
}
