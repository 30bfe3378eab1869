// The glass-door zombie: the door-shield zombie with a glass door; only its template and art differ.
#pragma once

#include "units/zombies/walking/AI_铁栅门僵尸ai.h"

class AI_玻璃门僵尸ai final : public AI_铁栅门僵尸ai {
  HR_COMPONENT(AI_玻璃门僵尸ai, AI_铁栅门僵尸ai)
};
