// Level flow, economy and interface components, one sorted line per class.
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/cards/Data_卡牌属性.h"
#include "level/economy/Data_阳光.h"
#include "level/endless/无尽模式.h"
#include "level/menus/Data_主界面UI.h"
#include "level/menus/Mannger_图鉴管理器.h"
#include "level/menus/场景小组件.h"
#include "level/pvp/Data_PVP卡槽选择框.h"
#include "level/pvp/Data_PVP选择地块.h"
#include "level/spawner/Data_刷怪器.h"
#include "platform/component.h"

namespace hr {

// Each class is added by its type, so a new component needs its header included above as well as a
// line here. The lines are sorted by code point, which puts Latin letters before Chinese ones:
// Data_PVP卡槽选择框 stands before Data_下一关, and both before JianKang.
void register_level_components(ComponentRegistry& r) {
  r.add<BAI_铲子ai>();
  r.add<Data_PVP卡槽选择框>();
  r.add<Data_PVP选择地块>();
  r.add<Data_UI提示框>();
  r.add<Data_下一关>();
  r.add<Data_主界面UI>();
  r.add<Data_僵尸预览>();
  r.add<Data_关卡界面初始化>();
  r.add<Data_刷怪器>();
  r.add<Data_前进波数限制>();
  r.add<Data_卡槽>();
  r.add<Data_卡牌属性>();
  r.add<Data_图鉴主属性>();
  r.add<Data_字幕>();
  r.add<Data_脑子>();
  r.add<Data_阳光>();
  r.add<JianKang>();
  r.add<Mannger_UI管理器>();
  r.add<Mannger_图鉴管理器>();
  r.add<RandomSpr>();
  (void)r;
}

}  // namespace hr
