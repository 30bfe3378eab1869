// The little frog shot.
#include "projectiles/BAI_小蛙子弹ai.h"

void BAI_小蛙子弹ai::reflect(hr::TypeBuilder<BAI_小蛙子弹ai>&) {}
