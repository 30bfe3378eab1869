// The durian.
#include "projectiles/BAI_榴莲投手子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

// 可中毒 gates the poison after the direct hit, the poison of a splashed unit and the end of the
// walk, so a throw blocker immune to negative effects does not stop the splash.
void BAI_榴莲投手子弹ai::reflect(hr::TypeBuilder<BAI_榴莲投手子弹ai>&) {}

bool BAI_榴莲投手子弹ai::可中毒(const Data_单位主属性& 单位) { return 单位.判断_生物 && !单位.特性_免疫负面效果; }

bool BAI_榴莲投手子弹ai::判断_目标判断(const Data_单位主属性& 单位) const { return 判断_溅射可及(单位); }

void BAI_榴莲投手子弹ai::行动_直接命中后(Data_单位主属性& 目标, bool 穿透) {
  (void)穿透;
  if (可中毒(目标)) 输出::输出_状态(&目标.game_object(), "榴莲毒素", 5);
}

void BAI_榴莲投手子弹ai::行动_溅射单位(Data_单位主属性& 单位) {
  if (可中毒(单位)) 输出::输出_状态(&单位.game_object(), "榴莲毒素", 5);
}

bool BAI_榴莲投手子弹ai::判断_溅射终止(const Data_单位主属性& 单位) const { return 可中毒(单位) && 单位.特性_投掷阻挡; }
