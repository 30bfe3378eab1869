// Projectile components, one sorted line per class.
#include "platform/component.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"
#include "projectiles/Data_子弹主属性.h"
#include "projectiles/Data_子弹动画结束.h"

namespace hr {

void register_projectile_components(ComponentRegistry& r) {
  r.add<BAI_豌豆射手子弹ai>();
  r.add<Data_子弹主属性>();
  r.add<Data_子弹动画结束>();
}

}  // namespace hr
