// The puff shot.
#include "projectiles/BAI_小喷菇子弹ai.h"

// 低矮 is added to the classes the base shot can hit.
void BAI_小喷菇子弹ai::reflect(hr::TypeBuilder<BAI_小喷菇子弹ai>&) {}

bool BAI_小喷菇子弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::低矮 || BAI_豌豆射手子弹ai::判断_可命中类型(类型);
}
