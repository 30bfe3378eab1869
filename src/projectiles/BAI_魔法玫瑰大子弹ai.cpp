// The magic rose big shot.
#include "projectiles/BAI_魔法玫瑰大子弹ai.h"

void BAI_魔法玫瑰大子弹ai::reflect(hr::TypeBuilder<BAI_魔法玫瑰大子弹ai>&) {}
