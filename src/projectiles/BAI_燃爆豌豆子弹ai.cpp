// The burst pea.
#include "projectiles/BAI_燃爆豌豆子弹ai.h"

#include "core/Data_单位主属性.h"

// Clears a unit's freeze ahead of the base class's damage.
void BAI_燃爆豌豆子弹ai::reflect(hr::TypeBuilder<BAI_燃爆豌豆子弹ai>&) {}

void BAI_燃爆豌豆子弹ai::行动_命中前(Data_单位主属性& 单位) {
  if (单位.状态_冰冻 > 0) 单位.状态_冰冻 = 0;
}
