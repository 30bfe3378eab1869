// The magic lemon shot.
#include "projectiles/BAI_魔法柠檬子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

void BAI_魔法柠檬子弹ai::reflect(hr::TypeBuilder<BAI_魔法柠檬子弹ai>& b) {
  HR_FIELD(b, 物体_BUFF);
}

void BAI_魔法柠檬子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (单位.特性_免疫负面效果) return;  // machines are marked too: only immunity stops it
  添加标记(物体_BUFF, 单位);
  输出::输出_状态(&单位.game_object(), "魔法柠檬BUFF", 5);
}
