// An engine over the game's real assets, with every component registered, for game tests.
#pragma once

#include <string>

#include "app/registry.h"
#include "platform/engine.h"

namespace hr::test {

struct GameFixture {
  GameFixture() : engine(def()) {}
  static EngineDef def() {
    register_all_components();
    return EngineDef{};
  }
  Engine engine;
  void load(const std::string& scene) { engine.load_scene_now(scene); }
  // n frames of dt (0.02 s unless told otherwise)
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  void seconds(float s, float dt = 0.02f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
};

}  // namespace hr::test
