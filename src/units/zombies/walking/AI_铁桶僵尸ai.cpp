// The bucket zombie.
#include "units/zombies/walking/AI_铁桶僵尸ai.h"

// Registers the bucket's debris and clips and sets its armature slot.
void AI_铁桶僵尸ai::reflect(hr::TypeBuilder<AI_铁桶僵尸ai>& b) {
  HR_FIELD(b, 掉落物_铁桶);
  HR_FIELD(b, 音效_铁桶);
}

AI_铁桶僵尸ai::AI_铁桶僵尸ai() { 防具.槽位 = "铁桶"; }
