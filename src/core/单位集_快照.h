// A unit list lent for one walk over a snapshot of the rows. The lists are reused by nesting
// depth, so a walk allocates nothing once the battle has warmed up, and a hit that sets off
// another walk before this one ends gets a list of its own.
#pragma once

#include "core/Mannger_游戏管理器.h"

class 单位集_快照 {
 public:
  单位集_快照();
  ~单位集_快照();
  单位集_快照(const 单位集_快照&) = delete;
  单位集_快照& operator=(const 单位集_快照&) = delete;

  Mannger_游戏管理器::单位集& 集;
};
