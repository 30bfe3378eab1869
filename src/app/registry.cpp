// The one list of component registrations: the engine's own, then each game folder's.
#include "app/registry.h"

#include "platform/physics.h"
#include "platform/reflect.h"

namespace hr {

void register_platform_components(ComponentRegistry& r) {
  r.add<BoxCollider>();
}

void register_all_components() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = ComponentRegistry::instance();
  register_platform_components(r);
}

}  // namespace hr
