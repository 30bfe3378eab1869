// Projectile components, one sorted line per class.
#include "platform/component.h"
#include "projectiles/BAI_Z科技压制者机器人子弹ai.h"
#include "projectiles/BAI_冰花子弹ai.h"
#include "projectiles/BAI_冰西瓜投手子弹ai.h"
#include "projectiles/BAI_嘈杂石榴子弹ai.h"
#include "projectiles/BAI_复仇菇子弹ai.h"
#include "projectiles/BAI_复制松果子弹ai.h"
#include "projectiles/BAI_宇宙榛子炮大子弹ai.h"
#include "projectiles/BAI_宇宙榛子炮子弹ai.h"
#include "projectiles/BAI_宇宙苹果大子弹ai.h"
#include "projectiles/BAI_宇宙苹果子弹ai.h"
#include "projectiles/BAI_宇宙西瓜子弹ai.h"
#include "projectiles/BAI_寒冰豌豆子弹ai.h"
#include "projectiles/BAI_小喷菇子弹ai.h"
#include "projectiles/BAI_小弟芽子弹ai.h"
#include "projectiles/BAI_小蛙子弹ai.h"
#include "projectiles/BAI_恶魔西瓜投手子弹ai.h"
#include "projectiles/BAI_根除者导弹ai.h"
#include "projectiles/BAI_根除者枪炮子弹ai.h"
#include "projectiles/BAI_榴莲投手子弹ai.h"
#include "projectiles/BAI_毒蝎草子弹ai.h"
#include "projectiles/BAI_深海巨尸子弹ai.h"
#include "projectiles/BAI_火焰豌豆子弹ai.h"
#include "projectiles/BAI_火龙果炮子弹ai.h"
#include "projectiles/BAI_焰皇花子弹ai.h"
#include "projectiles/BAI_燃爆豌豆子弹ai.h"
#include "projectiles/BAI_燃爆豌豆火焰子弹ai.h"
#include "projectiles/BAI_竹笋炮子弹ai.h"
#include "projectiles/BAI_荆棘剑龙子弹ai.h"
#include "projectiles/BAI_荆棘射手子弹ai.h"
#include "projectiles/BAI_西瓜投手子弹ai.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"
#include "projectiles/BAI_魔法柠檬子弹ai.h"
#include "projectiles/BAI_魔法玫瑰大子弹ai.h"
#include "projectiles/BAI_魔法玫瑰子弹ai.h"
#include "projectiles/BAI_魔法闪耀根子弹ai.h"
#include "projectiles/Data_子弹主属性.h"
#include "projectiles/Data_子弹动画结束.h"

namespace hr {

// Adds the projectile behaviours and their two helper components to the registry it is handed, one
// call per class. Each call takes its class as a template argument, so the class's header has to
// be included above. The calls share nothing but the registry and follow the order of the
// includes, not of inheritance: the pea stands below many of the others. A new projectile needs
// both its include and its line here.
void register_projectile_components(ComponentRegistry& r) {
  r.add<BAI_Z科技压制者机器人子弹ai>();
  r.add<BAI_冰花子弹ai>();
  r.add<BAI_冰西瓜投手子弹ai>();
  r.add<BAI_嘈杂石榴子弹ai>();
  r.add<BAI_复仇菇子弹ai>();
  r.add<BAI_复制松果子弹ai>();
  r.add<BAI_宇宙榛子炮大子弹ai>();
  r.add<BAI_宇宙榛子炮子弹ai>();
  r.add<BAI_宇宙苹果大子弹ai>();
  r.add<BAI_宇宙苹果子弹ai>();
  r.add<BAI_宇宙西瓜子弹ai>();
  r.add<BAI_寒冰豌豆子弹ai>();
  r.add<BAI_小喷菇子弹ai>();
  r.add<BAI_小弟芽子弹ai>();
  r.add<BAI_小蛙子弹ai>();
  r.add<BAI_恶魔西瓜投手子弹ai>();
  r.add<BAI_根除者导弹ai>();
  r.add<BAI_根除者枪炮子弹ai>();
  r.add<BAI_榴莲投手子弹ai>();
  r.add<BAI_毒蝎草子弹ai>();
  r.add<BAI_深海巨尸子弹ai>();
  r.add<BAI_火焰豌豆子弹ai>();
  r.add<BAI_火龙果炮子弹ai>();
  r.add<BAI_焰皇花子弹ai>();
  r.add<BAI_燃爆豌豆子弹ai>();
  r.add<BAI_燃爆豌豆火焰子弹ai>();
  r.add<BAI_竹笋炮子弹ai>();
  r.add<BAI_荆棘剑龙子弹ai>();
  r.add<BAI_荆棘射手子弹ai>();
  r.add<BAI_西瓜投手子弹ai>();
  // The base of the straight shots is also a projectile in its own right, so it has its own entry;
  // the entries of its variants do not replace it.
  r.add<BAI_豌豆射手子弹ai>();
  r.add<BAI_魔法柠檬子弹ai>();
  r.add<BAI_魔法玫瑰大子弹ai>();
  r.add<BAI_魔法玫瑰子弹ai>();
  r.add<BAI_魔法闪耀根子弹ai>();
  // The behaviours keep no flight numbers of their own: they reach this block through a template
  // link, and the launcher looks it up on the new object to fill it.
  r.add<Data_子弹主属性>();
  // Goes on effect children, not on the projectile itself; its two methods are reflected so that
  // clip events can reach them by name.
  r.add<Data_子弹动画结束>();
}

}  // namespace hr
