// The clip names of unit states, one per state id.
#include "core/单位状态.h"

#include <string>
#include <vector>

namespace 单位状态 {

hr::Name 动画名(hr::Name 状态) {
  // Indexed by the state's id; 0 marks one not asked for yet (no clip name is empty).
  static std::vector<hr::NameId> 动画;
  if (状态.id() >= 动画.size()) 动画.resize(状态.id() + 1, 0);
  hr::NameId& id = 动画[状态.id()];
  if (id == 0) id = hr::intern(状态.str() + "0");
  return hr::Name::from_id(id);
}

}  // namespace 单位状态
