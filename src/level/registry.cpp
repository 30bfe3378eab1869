// Level flow, economy and interface components, one sorted line per class.
#include "platform/component.h"

namespace hr {

void register_level_components(ComponentRegistry& r) {
  (void)r;
}

}  // namespace hr
