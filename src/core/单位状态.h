// The states every unit family uses, interned once, and the clip a state plays.
#pragma once

#include "platform/names.h"

// Per-frame code assigns and compares these, so that nothing is hashed or copied as text; the
// names stay the ones templates, saves and traces use.
namespace 单位状态 {
inline const hr::Name stand{"stand"};
inline const hr::Name walk{"walk"};
inline const hr::Name attack{"attack"};
inline const hr::Name death{"death"};
inline const hr::Name run{"run"};

// The animation of a state: its name and "0" ("walk" -> "walk0"), built once per state.
hr::Name 动画名(hr::Name 状态);
}  // namespace 单位状态
