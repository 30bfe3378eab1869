// The durian pitcher.
#include "units/plants/ranged/AI_榴莲投手ai.h"

void AI_榴莲投手ai::reflect(hr::TypeBuilder<AI_榴莲投手ai>&) {}
