// The shining root shot.
#include "projectiles/BAI_魔法闪耀根子弹ai.h"

#include "core/Data_单位主属性.h"
#include "projectiles/Data_子弹主属性.h"

// Spends the shot after the damage, and only on a survivor; health exactly at the critical value
// counts as beaten.
void BAI_魔法闪耀根子弹ai::reflect(hr::TypeBuilder<BAI_魔法闪耀根子弹ai>&) {}

void BAI_魔法闪耀根子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (单位.生命值_当前值 > 单位.生命值_临界值) 数据()->生命值_当前值 -= 1;
}
