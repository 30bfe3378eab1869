// The card's unit record, looked up on its template.
#include "core/cells/种植卡牌.h"

#include "core/Data_单位主属性.h"
#include "platform/object.h"

Data_单位主属性* 种植卡牌::单位数据() const {
  const hr::GameObject* o = 资源_单位.get();
  return o ? o->get_component<Data_单位主属性>() : nullptr;
}
