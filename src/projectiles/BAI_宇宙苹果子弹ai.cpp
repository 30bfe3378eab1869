// The cosmic apple shot.
#include "projectiles/BAI_宇宙苹果子弹ai.h"

void BAI_宇宙苹果子弹ai::reflect(hr::TypeBuilder<BAI_宇宙苹果子弹ai>&) {}
