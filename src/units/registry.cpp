// Unit behaviour components of every family folder, one sorted line per class, and the actions
// kinds take when a card is stacked on them.
#include "core/cells/Data_地图格子.h"
#include "platform/component.h"
#include "units/plants/close/AI_蛇草ai.h"
#include "units/plants/ranged/AI_侍卫菇ai.h"
#include "units/plants/ranged/AI_冰花ai.h"
#include "units/plants/ranged/AI_嘈杂石榴ai.h"
#include "units/plants/ranged/AI_复仇菇ai.h"
#include "units/plants/ranged/AI_复制松果ai.h"
#include "units/plants/ranged/AI_大喷菇ai.h"
#include "units/plants/ranged/AI_宇宙榛子炮ai.h"
#include "units/plants/ranged/AI_宇宙苹果ai.h"
#include "units/plants/ranged/AI_宇宙西瓜ai.h"
#include "units/plants/ranged/AI_小喷菇ai.h"
#include "units/plants/ranged/AI_小蛙ai.h"
#include "units/plants/ranged/AI_山竹花ai.h"
#include "units/plants/ranged/AI_机枪豌豆ai.h"
#include "units/plants/ranged/AI_榴莲投手ai.h"
#include "units/plants/ranged/AI_毒蝎草ai.h"
#include "units/plants/ranged/AI_火龙果炮ai.h"
#include "units/plants/ranged/AI_燃爆机关豌豆ai.h"
#include "units/plants/ranged/AI_燃爆豌豆ai.h"
#include "units/plants/ranged/AI_狙击豌豆ai.h"
#include "units/plants/ranged/AI_竹笋炮ai.h"
#include "units/plants/ranged/AI_胆小菇ai.h"
#include "units/plants/ranged/AI_荆棘刺王蓟ai.h"
#include "units/plants/ranged/AI_荆棘剑龙ai.h"
#include "units/plants/ranged/AI_荆棘射手ai.h"
#include "units/plants/ranged/AI_裂荚豌豆ai.h"
#include "units/plants/ranged/AI_西瓜投手ai.h"
#include "units/plants/ranged/AI_西瓜迫击炮ai.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/AI_豌豆教父ai.h"
#include "units/plants/ranged/AI_雷蘑菇ai.h"
#include "units/plants/ranged/AI_魔法柠檬ai.h"
#include "units/plants/ranged/AI_魔法玫瑰ai.h"
#include "units/plants/ranged/AI_魔法莲蓬ai.h"
#include "units/plants/ranged/AI_魔法闪耀根ai.h"
#include "units/plants/ranged/AI_黏液菇ai.h"
#include "units/plants/support/AI_向日葵ai.h"
#include "units/plants/support/AI_宅宅萝卜ai.h"
#include "units/plants/support/AI_燃爆向日葵ai.h"
#include "units/plants/support/AI_燃爆椰子树ai.h"
#include "units/plants/support/AI_阳光菇ai.h"
#include "units/zombies/special/AI_Z科技旗帜ai.h"
#include "units/zombies/walking/AI_Z射线僵尸ai.h"
#include "units/zombies/walking/AI_乌龟骑手僵尸ai.h"
#include "units/zombies/walking/AI_军图僵尸ai.h"
#include "units/zombies/walking/AI_史莱姆僵尸ai.h"
#include "units/zombies/walking/AI_周刊僵尸ai.h"
#include "units/zombies/walking/AI_垃圾桶僵尸ai.h"
#include "units/zombies/walking/AI_大篷车僵尸ai.h"
#include "units/zombies/walking/AI_忍者僵尸ai.h"
#include "units/zombies/walking/AI_搏击手僵尸ai.h"
#include "units/zombies/walking/AI_撑杆僵尸ai.h"
#include "units/zombies/walking/AI_普通僵尸ai.h"
#include "units/zombies/walking/AI_橄榄球僵尸ai.h"
#include "units/zombies/walking/AI_法老王僵尸ai.h"
#include "units/zombies/walking/AI_玻璃门僵尸ai.h"
#include "units/zombies/walking/AI_矿工僵尸ai.h"
#include "units/zombies/walking/AI_胖墩僵尸ai.h"
#include "units/zombies/walking/AI_舞者僵尸ai.h"
#include "units/zombies/walking/AI_读报僵尸ai.h"
#include "units/zombies/walking/AI_超新星僵尸ai.h"
#include "units/zombies/walking/AI_路障僵尸ai.h"
#include "units/zombies/walking/AI_迪斯科僵尸ai.h"
#include "units/zombies/walking/AI_铁栅门僵尸ai.h"
#include "units/zombies/walking/AI_铁桶僵尸ai.h"
#include "units/zombies/walking/AI_闹鬼僵尸ai.h"
#include "units/zombies/walking/AI_闹鬼幽灵ai.h"
#include "units/zombies/walking/AI_魔术师僵尸ai.h"
#include "units/zombies/walking/AI_黑暗骑士僵尸ai.h"

namespace hr {

// Hands the component registry each behaviour class it should know, then ties three unit kinds to
// static handlers. The two halves are independent: the class list goes into the registry passed
// in, while the handlers go through static functions of Data_地图格子 and do not touch it. A class
// needs its header above, because the template call uses the class itself. A kind that reacts to a
// card planted on it needs both its class line and its handler line.
void register_unit_components(ComponentRegistry& r) {
  // The order is that of the characters' Unicode code points, which puts the two names starting
  // with a Latin Z first and mixes plants with zombies. Keep to it when adding a line, since a
  // duplicate is then easy to spot.
  r.add<AI_Z射线僵尸ai>();
  r.add<AI_Z科技旗帜ai>();
  // The direct base of this class, AI_防具僵尸ai, has no line in the list.
  r.add<AI_乌龟骑手僵尸ai>();
  r.add<AI_侍卫菇ai>();
  r.add<AI_军图僵尸ai>();
  r.add<AI_冰花ai>();
  // No include carries this class's name; its declaration comes in through one of the headers
  // above, so removing a header that looks unrelated can break this line.
  r.add<AI_双子向日葵ai>();
  r.add<AI_史莱姆僵尸ai>();
  r.add<AI_向日葵ai>();
  r.add<AI_周刊僵尸ai>();
  r.add<AI_嘈杂石榴ai>();
  r.add<AI_垃圾桶僵尸ai>();
  r.add<AI_复仇菇ai>();
  r.add<AI_复制松果ai>();
  r.add<AI_大喷菇ai>();
  r.add<AI_大篷车僵尸ai>();
  r.add<AI_宅宅萝卜ai>();
  r.add<AI_宇宙榛子炮ai>();
  r.add<AI_宇宙苹果ai>();
  r.add<AI_宇宙西瓜ai>();
  r.add<AI_小喷菇ai>();
  r.add<AI_小蛙ai>();
  r.add<AI_山竹花ai>();
  r.add<AI_忍者僵尸ai>();
  r.add<AI_搏击手僵尸ai>();
  r.add<AI_撑杆僵尸ai>();
  r.add<AI_普通僵尸ai>();
  r.add<AI_机枪豌豆ai>();
  r.add<AI_榴莲投手ai>();
  r.add<AI_橄榄球僵尸ai>();
  r.add<AI_毒蝎草ai>();
  r.add<AI_法老王僵尸ai>();
  r.add<AI_火龙果炮ai>();
  r.add<AI_燃爆向日葵ai>();
  r.add<AI_燃爆机关豌豆ai>();
  r.add<AI_燃爆椰子树ai>();
  r.add<AI_燃爆豌豆ai>();
  r.add<AI_狙击豌豆ai>();
  r.add<AI_玻璃门僵尸ai>();
  r.add<AI_矿工僵尸ai>();
  r.add<AI_竹笋炮ai>();
  r.add<AI_胆小菇ai>();
  r.add<AI_胖墩僵尸ai>();
  r.add<AI_舞者僵尸ai>();
  r.add<AI_荆棘刺王蓟ai>();
  r.add<AI_荆棘剑龙ai>();
  r.add<AI_荆棘射手ai>();
  r.add<AI_蛇草ai>();
  r.add<AI_裂荚豌豆ai>();
  r.add<AI_西瓜投手ai>();
  r.add<AI_西瓜迫击炮ai>();
  r.add<AI_读报僵尸ai>();
  // Sorting by name takes no account of inheritance: this class is the base of AI_宅宅萝卜ai and
  // AI_燃爆椰子树ai, yet both are added before it.
  r.add<AI_豌豆射手ai>();
  r.add<AI_豌豆教父ai>();
  r.add<AI_超新星僵尸ai>();
  r.add<AI_路障僵尸ai>();
  r.add<AI_迪斯科僵尸ai>();
  r.add<AI_铁栅门僵尸ai>();
  r.add<AI_铁桶僵尸ai>();
  r.add<AI_闹鬼僵尸ai>();
  r.add<AI_闹鬼幽灵ai>();
  // Only the finished class is listed; its base, the template instance 蘑菇成长<AI_向日葵ai>, is not.
  r.add<AI_阳光菇ai>();
  r.add<AI_雷蘑菇ai>();
  r.add<AI_魔术师僵尸ai>();
  r.add<AI_魔法柠檬ai>();
  r.add<AI_魔法玫瑰ai>();
  r.add<AI_魔法莲蓬ai>();
  r.add<AI_魔法闪耀根ai>();
  r.add<AI_黏液菇ai>();
  r.add<AI_黑暗骑士僵尸ai>();

  // The kind is given as a plain string with no tie to the class name, so the compiler cannot
  // notice a misspelling or a rename on one side only. The handler is a static function and
  // carries no instance: it looks up the tree's component on the object it receives and does
  // nothing if there is none.
  Data_地图格子::注册叠加动作("燃爆椰子树", &AI_燃爆椰子树ai::种植叠加);
  Data_地图格子::注册叠加动作("蛇草", &AI_蛇草ai::种植叠加);
  // This handler goes in through 注册接管动作, a separate entry point from the 注册叠加动作 used for the two
  // kinds above.
  Data_地图格子::注册接管动作("西瓜迫击炮", &AI_西瓜迫击炮ai::接管弹药);
}

}  // namespace hr
