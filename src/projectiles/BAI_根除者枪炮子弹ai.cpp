// The eradicator's gun shell.
#include "projectiles/BAI_根除者枪炮子弹ai.h"

void BAI_根除者枪炮子弹ai::reflect(hr::TypeBuilder<BAI_根除者枪炮子弹ai>&) {}
