// The slime mushroom.
#include "units/plants/ranged/AI_黏液菇ai.h"

// Puts "黏糊" on units hit, unless either immunity flag is set.
void AI_黏液菇ai::reflect(hr::TypeBuilder<AI_黏液菇ai>&) {}

void AI_黏液菇ai::打击_附加(Data_单位主属性& 单位) {
  if (!单位.特性_免疫黏糊 && !单位.特性_免疫负面效果) 输出::输出_状态(&单位.game_object(), "黏糊", 4);
}
