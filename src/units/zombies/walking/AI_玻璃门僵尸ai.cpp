// The glass-door zombie: all of its behaviour is the door-shield zombie's.
#include "units/zombies/walking/AI_玻璃门僵尸ai.h"
