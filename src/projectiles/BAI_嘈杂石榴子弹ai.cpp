// The noisy pomegranate seed.
#include "projectiles/BAI_嘈杂石榴子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

// After a hit, a unit that 判断_冰冻许可 accepts is sent the state "嘈杂石榴BUFF" with the value 5.
void BAI_嘈杂石榴子弹ai::reflect(hr::TypeBuilder<BAI_嘈杂石榴子弹ai>&) {}

void BAI_嘈杂石榴子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (判断_冰冻许可(单位)) 输出::输出_状态(&单位.game_object(), "嘈杂石榴BUFF", 5);
}
