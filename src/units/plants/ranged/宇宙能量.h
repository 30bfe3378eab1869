// What the cosmic-energy shooters share: the energy lamps on their armature and the spending of
// one energy, which must never take the count below 0.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/Data_单位主属性.h"
#include "platform/armature.h"

namespace 宇宙能量 {

// Lamps that light one per energy: slot i shows display 1 from i + 1 energy on, else 0. A
// negative count leaves the lamps as they are.
inline void 显示_灯(hr::Armature* arm, int 能量, std::initializer_list<std::string_view> 槽) {
  if (!arm || 能量 < 0) return;
  int i = 0;
  for (std::string_view s : 槽) arm->set_display_index(s, 能量 > i++ ? 1 : 0);
}

// A gauge slot whose display index is the energy, up to 最大.
inline void 显示_槽(hr::Armature* arm, int 能量, std::string_view 槽, int 最大) {
  if (arm && 能量 >= 0) arm->set_display_index(槽, std::min(能量, 最大));
}

// Spends one energy if there is any; false when there was none.
inline bool 消耗(Data_单位主属性& d) {
  if (d.宇宙能量_当前值 <= 0) return false;
  --d.宇宙能量_当前值;
  return true;
}

}  // namespace 宇宙能量
