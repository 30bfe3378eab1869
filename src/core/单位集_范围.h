// Which units a row gather takes (Mannger_游戏管理器::单位集_收集 and the area blasts).
#pragma once

#include <limits>

#include "platform/math.h"

class Data_单位主属性;

// The part of the field a row gather takes: rows 行, 行+1 … 行+行距, then 行−1 … 行−行距 (the
// order the blasts walk them), and of their units those whose distance from 中心, less their own
// 判断_厚度, is within 距离: across x alone, or in the plane (x and y) when 圆形 is set.
struct 单位集_范围 {
  int 行 = 0;  // a unit's 判断_行; row 0 (not registered yet) still reaches rows 1 … 行距
  int 行距 = 1;
  hr::Vec3 中心{};
  float 距离 = std::numeric_limits<float>::infinity();  // infinite: the whole rows
  bool 圆形 = false;

  bool 包含(const Data_单位主属性& 单位) const;
};
