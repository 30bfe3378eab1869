// Snapshot lists for the walks over the rows, reused by nesting depth.
#include "core/单位集_快照.h"

#include <memory>
#include <vector>

namespace {

struct 快照池 {
  size_t 深度 = 0;
  std::vector<std::unique_ptr<Mannger_游戏管理器::单位集>> 缓冲;  // stable addresses while it grows
};

快照池& 池() {
  static 快照池 p;
  return p;
}

Mannger_游戏管理器::单位集& 取() {
  快照池& p = 池();
  if (p.深度 == p.缓冲.size()) p.缓冲.push_back(std::make_unique<Mannger_游戏管理器::单位集>());
  return *p.缓冲[p.深度++];
}

}  // namespace

单位集_快照::单位集_快照() : 集(取()) {}

单位集_快照::~单位集_快照() {
  集.clear();  // keeps the capacity, holds no handle past the walk
  --池().深度;
}
