// Cost of the status and tint steps per unit per frame, over a battlefield of units with a
// realistic mix of active statuses (chills, hit flashes, poisons, buffs, stacks).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/registry.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render_components.h"

namespace {

using U = Data_单位主属性;

// Gives unit i a mix: most units carry one or two timed statuses, some a stack, a few none.
void give_statuses(U& u, int i) {
  constexpr float kLong = 1e9f;  // stays active for the whole run
  switch (i % 8) {
    case 0: u.状态_冰冻 = kLong; u.状态_受伤 = kLong; break;
    case 1: u.状态_榴莲毒素 = kLong; break;
    case 2: u.状态_毒樟木毒素 = kLong; u.状态_伤残 = kLong; break;
    case 3: u.状态_小弟芽BUFF = kLong; u.状态_骑士向日葵BUFF = 2; break;
    case 4: u.状态_魔法书叶状态时间 = kLong; u.状态_魔法书叶状态 = 3; break;
    case 5: u.状态_冻结 = kLong; u.状态_冰冻 = kLong; break;
    case 6: u.状态_美人樱BUFF = kLong; u.状态_黏糊 = kLong; u.状态_受伤 = kLong; break;
    default: break;  // untouched
  }
  u.生命值_上限值 = u.生命值_当前值 = 1e12f;  // poison ticks never finish anyone
}

struct Field {
  hr::Engine engine;
  std::vector<U*> units;
  explicit Field(int n) {
    engine.create_object("管理器")->add_component<Mannger_游戏管理器>();
    for (int i = 0; i < n; ++i) {
      hr::GameObject* o = engine.create_object("单位");
      o->set_tag("单位");
      o->set_position({static_cast<float>(i % 40) * 0.3f - 6, static_cast<float>(i % 5), 0});
      o->add_component<hr::BoxCollider>();
      o->add_component<hr::Armature>();
      auto* u = o->add_component<U>();
      u->Data_Arm = o->get_component<hr::Armature>();
      u->攻击_伤害值 = 20;
      give_statuses(*u, i);
      units.push_back(u);
    }
    engine.frame(0.02f);  // creation steps
  }
};

// The two steps alone, called as the per-frame step calls them.
void BM_StatusAndTintSteps(benchmark::State& state) {
  hr::register_all_components();
  Field field(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (U* u : field.units) {
      u->定义_状态定义();
      u->定义_颜色定义();
    }
    benchmark::ClobberMemory();
  }
  state.counters["per_unit"] = benchmark::Counter(static_cast<double>(field.units.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_StatusAndTintSteps)->Arg(100)->Arg(300)->Arg(600);

// The whole per-frame step of the unit record (poison flag, knock-back, clamps, burst and
// drowning tests, both steps), run by the engine's frame loop.
void BM_UnitFrame(benchmark::State& state) {
  hr::register_all_components();
  Field field(static_cast<int>(state.range(0)));
  for (auto _ : state) field.engine.frame(0.02f);
  state.counters["per_unit"] = benchmark::Counter(static_cast<double>(field.units.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnitFrame)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
