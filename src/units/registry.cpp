// Unit behaviour components of every family folder, one sorted line per class, and the actions
// kinds take when a card is stacked on them.
#include "core/cells/Data_地图格子.h"
#include "platform/component.h"
#include "units/plants/close/AI_蛇草ai.h"
#include "units/plants/ranged/AI_机枪豌豆ai.h"
#include "units/plants/ranged/AI_裂荚豌豆ai.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/AI_豌豆教父ai.h"
#include "units/plants/support/AI_向日葵ai.h"
#include "units/plants/support/AI_宅宅萝卜ai.h"
#include "units/plants/support/AI_燃爆向日葵ai.h"
#include "units/plants/support/AI_燃爆椰子树ai.h"
#include "units/plants/support/AI_阳光菇ai.h"
#include "units/zombies/special/AI_Z科技旗帜ai.h"
#include "units/zombies/walking/AI_军图僵尸ai.h"
#include "units/zombies/walking/AI_周刊僵尸ai.h"
#include "units/zombies/walking/AI_垃圾桶僵尸ai.h"
#include "units/zombies/walking/AI_大篷车僵尸ai.h"
#include "units/zombies/walking/AI_撑杆僵尸ai.h"
#include "units/zombies/walking/AI_普通僵尸ai.h"
#include "units/zombies/walking/AI_橄榄球僵尸ai.h"
#include "units/zombies/walking/AI_玻璃门僵尸ai.h"
#include "units/zombies/walking/AI_矿工僵尸ai.h"
#include "units/zombies/walking/AI_读报僵尸ai.h"
#include "units/zombies/walking/AI_路障僵尸ai.h"
#include "units/zombies/walking/AI_铁栅门僵尸ai.h"
#include "units/zombies/walking/AI_铁桶僵尸ai.h"

namespace hr {

void register_unit_components(ComponentRegistry& r) {
  r.add<AI_Z科技旗帜ai>();
  r.add<AI_军图僵尸ai>();
  r.add<AI_双子向日葵ai>();
  r.add<AI_向日葵ai>();
  r.add<AI_周刊僵尸ai>();
  r.add<AI_垃圾桶僵尸ai>();
  r.add<AI_大篷车僵尸ai>();
  r.add<AI_宅宅萝卜ai>();
  r.add<AI_撑杆僵尸ai>();
  r.add<AI_普通僵尸ai>();
  r.add<AI_机枪豌豆ai>();
  r.add<AI_橄榄球僵尸ai>();
  r.add<AI_燃爆向日葵ai>();
  r.add<AI_燃爆椰子树ai>();
  r.add<AI_玻璃门僵尸ai>();
  r.add<AI_矿工僵尸ai>();
  r.add<AI_蛇草ai>();
  r.add<AI_裂荚豌豆ai>();
  r.add<AI_读报僵尸ai>();
  r.add<AI_豌豆射手ai>();
  r.add<AI_豌豆教父ai>();
  r.add<AI_路障僵尸ai>();
  r.add<AI_铁栅门僵尸ai>();
  r.add<AI_铁桶僵尸ai>();
  r.add<AI_阳光菇ai>();

  Data_地图格子::注册叠加动作("燃爆椰子树", &AI_燃爆椰子树ai::种植叠加);
  Data_地图格子::注册叠加动作("蛇草", &AI_蛇草ai::种植叠加);
}

}  // namespace hr
