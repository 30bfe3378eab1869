// The weekly-magazine zombie.
#include "units/zombies/walking/AI_周刊僵尸ai.h"

// Sets its own rage values, and adds a timed status once the armour is lost.
AI_周刊僵尸ai::AI_周刊僵尸ai() { 狂暴 = {4, 20}; }

void AI_周刊僵尸ai::行动_防具脱落() {
  AI_读报僵尸ai::行动_防具脱落();
  if (!数据()->无尽创建) 数据()->状态_周刊僵尸狂暴 = 5;
}
