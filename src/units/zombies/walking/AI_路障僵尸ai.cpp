// The roadblock zombie.
#include "units/zombies/walking/AI_路障僵尸ai.h"

// Registers the cone's debris and clips and sets its armature slot.
void AI_路障僵尸ai::reflect(hr::TypeBuilder<AI_路障僵尸ai>& b) {
  HR_FIELD(b, 掉落物_路障);
  HR_FIELD(b, 音效_路障);
}

AI_路障僵尸ai::AI_路障僵尸ai() { 防具.槽位 = "路障"; }
