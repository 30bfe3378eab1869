// The burst pea's fire form.
#include "projectiles/BAI_燃爆豌豆火焰子弹ai.h"

void BAI_燃爆豌豆火焰子弹ai::reflect(hr::TypeBuilder<BAI_燃爆豌豆火焰子弹ai>&) {}
