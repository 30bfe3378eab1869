// Unit behaviour components of every family folder, one sorted line per class.
#include "platform/component.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/zombies/walking/AI_普通僵尸ai.h"

namespace hr {

void register_unit_components(ComponentRegistry& r) {
  r.add<AI_普通僵尸ai>();
  r.add<AI_豌豆射手ai>();
}

}  // namespace hr
