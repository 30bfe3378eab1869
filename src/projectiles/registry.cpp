// Projectile components, one sorted line per class.
#include "platform/component.h"

namespace hr {

void register_projectile_components(ComponentRegistry& r) {
  (void)r;
}

}  // namespace hr
