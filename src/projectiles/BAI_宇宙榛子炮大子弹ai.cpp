// The cosmic hazelnut cannon's big shell.
#include "projectiles/BAI_宇宙榛子炮大子弹ai.h"

void BAI_宇宙榛子炮大子弹ai::reflect(hr::TypeBuilder<BAI_宇宙榛子炮大子弹ai>&) {}
