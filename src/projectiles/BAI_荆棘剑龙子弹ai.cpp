// The thorn stegosaurus spike.
#include "projectiles/BAI_荆棘剑龙子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

// Leaves a mark and a status on living, non-immune units after the base hit; piercing-blockers
// take only the damage.
void BAI_荆棘剑龙子弹ai::reflect(hr::TypeBuilder<BAI_荆棘剑龙子弹ai>& b) {
  HR_FIELD(b, 物体_BUFF);
}

void BAI_荆棘剑龙子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (判断_穿透抵挡(单位) || !单位.判断_生物 || 单位.特性_免疫负面效果) return;
  添加标记(物体_BUFF, 单位);
  输出::输出_状态(&单位.game_object(), "荆棘剑龙BUFF", 5);
}
