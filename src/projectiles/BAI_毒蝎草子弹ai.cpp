// The scorpion spike.
#include "projectiles/BAI_毒蝎草子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Runs after the base class has dealt its damage: a piercing-blocker ends the shot unpoisoned,
// other living, non-immune units get the marker and status.
void BAI_毒蝎草子弹ai::reflect(hr::TypeBuilder<BAI_毒蝎草子弹ai>& b) {
  HR_FIELD(b, 物体_BUFF);
}

void BAI_毒蝎草子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (判断_穿透抵挡(单位)) {
    数据()->生命值_当前值 = 0;  // it sticks in the shield
    return;
  }
  if (!单位.判断_生物 || 单位.特性_免疫负面效果) return;
  添加标记(物体_BUFF, 单位);
  输出::输出_状态(&单位.game_object(), "毒蝎草毒素", 5);
}
