// The copy pinecone shot.
#include "projectiles/BAI_复制松果子弹ai.h"

void BAI_复制松果子弹ai::reflect(hr::TypeBuilder<BAI_复制松果子弹ai>&) {}
