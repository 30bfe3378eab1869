// The revenge mushroom shot.
#include "projectiles/BAI_复仇菇子弹ai.h"

void BAI_复仇菇子弹ai::reflect(hr::TypeBuilder<BAI_复仇菇子弹ai>&) {}
