// Water lane: marks the units standing in it (the object is tagged "水路").
#pragma once

#include "platform/component.h"
#include "platform/object.h"

class Data_水路判断 : public hr::Component {
  HR_COMPONENT(Data_水路判断, hr::Component)
 public:
  void on_trigger_enter(hr::BoxCollider& other) override;
  void on_trigger_exit(hr::BoxCollider& other) override;
};
