// A behaviour that answers the player's tap on its unit: the tap lands on the unit's "点击碰撞"
// child, and the interface finds this on the parent. Each kind that answers taps says what a tap
// does to it (switch a stance, fire); kinds without it ignore taps.
#pragma once

class Data_单位主属性;

class 点击响应 {
 public:
  virtual void 被点击(Data_单位主属性& 单位) = 0;

 protected:
  ~点击响应() = default;
};
