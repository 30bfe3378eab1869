// Cost of the frame loop per object per frame: N objects, each with a per-frame step, a
// collider that moves, and a repeating scan every 0.1 s.
#include <benchmark/benchmark.h>

#include "app/registry.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"

namespace {

class Walker : public hr::Component {
  HR_COMPONENT(Walker, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Walker>& b) { HR_METHOD(b, scan); }
  float speed = 0.3f;
  int scans = 0;
  void on_create() override { invoke_repeating("scan", 0.01f * static_cast<float>(game_object().handle().index % 10), 0.1f); }
  void update() override {
    hr::GameObject& o = game_object();
    hr::Vec3 p = o.local_position();
    p.x -= speed * hr::engine().delta_time();
    if (p.x < -6) p.x = 6;
    o.set_local_position(p);
  }
  void scan() { ++scans; }
};

void BM_FrameLoop(benchmark::State& state) {
  hr::register_all_components();
  hr::Engine engine;
  const int n = static_cast<int>(state.range(0));
  // The battle scenes' matrices keep units registered in a lane (layer 12) from pairing with
  // each other, and so does this field; the second argument 1 lets every walker pair with every
  // other, the dense worst case.
  const bool dense = state.range(1) != 0;
  if (!dense) engine.physics().set_layers_collide(12, 12, false);
  for (int row = 0; row < 5; ++row) {
    hr::GameObject* trigger = engine.create_object("row");
    trigger->set_local_position({0, static_cast<float>(row), 0});
    auto c = std::make_unique<hr::BoxCollider>();
    c->size = {14, 0.2f};
    c->is_static = true;
    trigger->add_component(std::move(c));
  }
  for (int i = 0; i < n; ++i) {
    hr::GameObject* o = engine.create_object("walker");
    o->set_local_position({-6 + 12.f * static_cast<float>(i) / static_cast<float>(n), static_cast<float>(i % 5), 0});
    o->set_layer(12);
    o->add_component<Walker>();
    auto c = std::make_unique<hr::BoxCollider>();
    c->size = {0.5f, 1};
    o->add_component(std::move(c));
  }
  for (int i = 0; i < 50; ++i) engine.frame(0.02f);
  for (auto _ : state) engine.frame(0.02f);
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop)->ArgsProduct({{100, 400, 1600}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A chain of N objects, each the child of the one before, the deepest with a walker and a
// collider: the cost of a frame must not grow with the depth above a moving object.
void BM_DeepChain(benchmark::State& state) {
  hr::register_all_components();
  hr::Engine engine;
  const int depth = static_cast<int>(state.range(0));
  hr::GameObject* parent = engine.create_object("0");
  for (int i = 1; i < depth; ++i) {
    hr::GameObject* o = engine.create_object("link");
    o->set_parent(parent, false);
    o->set_local_position({0.001f, 0, 0});
    parent = o;
  }
  parent->add_component<Walker>();
  parent->add_component<hr::BoxCollider>();
  for (int i = 0; i < 50; ++i) engine.frame(0.02f);
  for (auto _ : state) engine.frame(0.02f);
}
BENCHMARK(BM_DeepChain)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
