// Battle core components, one sorted line per class; the asset loader finds classes only here.
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/Mannger_镜头管理器.h"
#include "core/cells/Data_地图格子.h"
#include "core/debris/Data_嘈杂石榴字幕主属性.h"
#include "core/debris/Data_掉落物主属性.h"
#include "core/field/Data_失败底线.h"
#include "core/field/Data_水路判断.h"
#include "core/field/Data_行单位集主属性.h"
#include "core/field/Wj_割草机.h"
#include "core/field/Wj_边界.h"
#include "core/markers/AI_空格ai.h"
#include "core/markers/ImitatorManager.h"
#include "core/markers/TX_状态标记.h"
#include "platform/component.h"

namespace hr {

// Tells the component registry which battle core classes exist, by adding each concrete type to
// the registry it is handed. A class declared in one of the included headers still has to be added
// here before the asset loader can find it, so a new status marker needs both its macro line and a
// line in this list.
void register_core_components(ComponentRegistry& r) {
  r.add<AI_空格ai>();
  r.add<Data_单位主属性>();
  r.add<Data_嘈杂石榴字幕主属性>();
  r.add<Data_地图格子>();
  r.add<Data_失败底线>();
  r.add<Data_掉落物主属性>();
  r.add<Data_水路判断>();
  r.add<Data_行单位集主属性>();
  r.add<ImitatorManager>();
  r.add<Mannger_游戏管理器>();
  r.add<Mannger_镜头管理器>();
  // Only the concrete marker kinds are added, not their base TX_状态标记: a plain base object has a
  // null status field, so its first update would destroy it.
  r.add<TX_Z护盾Buff>();
  r.add<TX_伤残Buff>();
  r.add<TX_公主向日葵Buff>();
  r.add<TX_冻结Buff>();
  r.add<TX_动画特效>();
  r.add<TX_国王菇Buff>();
  r.add<TX_天使棉Buff>();
  r.add<TX_小弟芽Buff>();
  r.add<TX_幽灵辣椒攻击Buff>();
  r.add<TX_恶魔坚果墙诅咒Buff>();
  r.add<TX_毒樟木Buff>();
  r.add<TX_毒爆菇Buff>();
  r.add<TX_毒蝎草Buff>();
  r.add<TX_油糊地衣油糊Buff>();
  r.add<TX_法老王Buff>();
  r.add<TX_狙击豌豆瞄准标志>();
  r.add<TX_美人樱Buff>();
  r.add<TX_美须藤Buff>();
  r.add<TX_荆棘剑龙Buff>();
  r.add<TX_蝴蝶兰Buff>();
  r.add<TX_钢地刺Buff>();
  r.add<TX_魔法柠檬Buff>();
  r.add<TX_黑暗骑士守护Buff>();
  r.add<Wj_割草机>();
  r.add<Wj_边界>();
  (void)r;
}

}  // namespace hr

