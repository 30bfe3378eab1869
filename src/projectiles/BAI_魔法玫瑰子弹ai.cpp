// The magic rose shot.
#include "projectiles/BAI_魔法玫瑰子弹ai.h"

void BAI_魔法玫瑰子弹ai::reflect(hr::TypeBuilder<BAI_魔法玫瑰子弹ai>&) {}
