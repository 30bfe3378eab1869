// Battle core components, one sorted line per class; the asset loader finds classes only here.
#include "platform/component.h"

namespace hr {

void register_core_components(ComponentRegistry& r) {
  (void)r;
}

}  // namespace hr
