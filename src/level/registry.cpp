// Level flow, economy and interface components, one sorted line per class.
#include "level/Mannger_UI管理器.h"
#include "platform/component.h"

namespace hr {

void register_level_components(ComponentRegistry& r) {
  r.add<Mannger_UI管理器>();
  (void)r;
}

}  // namespace hr
