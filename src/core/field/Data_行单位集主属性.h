// Row trigger: a unit collider that enters it is registered in this row's list.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

class Data_行单位集主属性 : public hr::Component {
  HR_COMPONENT(Data_行单位集主属性, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_行单位集主属性>& b) { HR_FIELD(b, 序号); }
  int 序号 = 1;  // the row this trigger registers units in
  void on_trigger_enter(hr::BoxCollider& other) override;
};
