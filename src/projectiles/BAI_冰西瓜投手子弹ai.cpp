// The winter melon.
#include "projectiles/BAI_冰西瓜投手子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

void BAI_冰西瓜投手子弹ai::reflect(hr::TypeBuilder<BAI_冰西瓜投手子弹ai>& b) { HR_FIELD(b, 音效_冰冻); }

bool BAI_冰西瓜投手子弹ai::判断_追击类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::伏地 ||
         类型 == 单位_碰撞类型::低空;
}

void BAI_冰西瓜投手子弹ai::冰冻(Data_单位主属性& 单位, bool 穿透) {
  if (单位.特性_免疫冰冻) return;
  // Negative-effect immunity and the armour's name are not looked at here.
  if (!穿透 && 单位.防具_特性_免疫冰冻 && 单位.防具_当前值 > 0) return;
  if (单位.状态_冰冻 <= 0) 播放音效(音效_冰冻);
  输出::输出_状态(&单位.game_object(), "冰冻", 5);
}

void BAI_冰西瓜投手子弹ai::行动_直接命中后(Data_单位主属性& 目标, bool 穿透) { 冰冻(目标, 穿透); }

void BAI_冰西瓜投手子弹ai::行动_溅射单位后(Data_单位主属性& 单位, bool 穿透) { 冰冻(单位, 穿透); }
