// Unit behaviour components of every family folder, one sorted line per class.
#include "platform/component.h"

namespace hr {

void register_unit_components(ComponentRegistry& r) {
  (void)r;
}

}  // namespace hr
