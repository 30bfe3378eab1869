// The UI manager's share of the currencies: caps, sky sun, counters and pointer pick-up, the
// sun reward. Mannger_UI管理器's per-frame step calls these at its own points.
#pragma once

class Mannger_UI管理器;

namespace 阳光经济 {

// Both currencies are held at 9975 at most.
void 封顶(Mannger_UI管理器& m);
// Counts the sky-sun timer in game time and drops one sky sun each 阳光降落_冷却上限 seconds.
void 天降阳光(Mannger_UI管理器& m);
// Shows 资源_阳光 on UI_阳光框, collects every pickup under the pointer (only with a camp-1
// counter in the scene), then shows 资源_阳光2 on UI_阳光框2.
void 计数与拾取(Mannger_UI管理器& m);
// The sun counter's advert reward: 350 to both currencies per reported completion.
void 奖励阳光(Mannger_UI管理器& m);

}  // namespace 阳光经济
