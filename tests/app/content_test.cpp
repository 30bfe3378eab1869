// Every asset the game ships loads, and every template instantiates, without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/render_components.h"
#include "support/game_fixture.h"

namespace hr::test {
namespace {

TEST(Content, EveryTemplateInstantiates) {
  GameFixture f;
  for (const std::string& name : f.engine.assets().template_names()) {
    SCOPED_TRACE(name);
    try {
      EXPECT_TRUE(f.engine.instantiate(f.engine.assets().prototype(name)));
    } catch (const AssetError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  f.frames(2);
}

TEST(Content, EverySceneLoads) {
  GameFixture f;
  for (const std::string& name : f.engine.assets().scene_names()) {
    SCOPED_TRACE(name);
    try {
      f.engine.load_scene_now(name);
      f.frames(2);
    } catch (const AssetError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// An effect that plays once goes only at its clip's "DEATH": a clip without one would leave every
// such effect ever shown in the scene, invisible and never freed. (A looping one, the imitator's,
// is removed by whoever made it.)
TEST(Content, EveryOneShotEffectEndsOnDeath) {
  GameFixture f;
  int effects = 0;
  for (const std::string& name : f.engine.assets().template_names()) {
    const nlohmann::json def = f.engine.assets().load_json(f.engine.assets().template_file(name).lexically_relative(
        f.engine.assets().root()));
    std::string armature, clip;
    for (const nlohmann::json& c : def.value("components", nlohmann::json::array())) {
      if (c.value("type", "") == "Armature") armature = c.value("armature", "");
      if (c.value("type", "") == "TX_动画特效") clip = c.value("动画", "");
    }
    if (clip.empty()) continue;
    SCOPED_TRACE(name);
    ++effects;
    const nlohmann::json arm = f.engine.assets().load_json("armatures/" + armature + ".json");
    const nlohmann::json play = arm["animations"].value(clip, nlohmann::json::object());
    ASSERT_FALSE(play.empty()) << armature << " has no clip " << clip;
    if (play.value("play_times", 1) == 0) continue;
    const nlohmann::json events = play.value("events", nlohmann::json::array());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const nlohmann::json& e) { return e.value("name", "") == "DEATH"; }))
        << armature << " " << clip;
  }
  EXPECT_GT(effects, 10);
}

TEST(Content, EveryArmatureAndClipLoads) {
  GameFixture f;
  namespace fs = std::filesystem;
  for (const char* folder : {"armatures", "clips"}) {
    const fs::path dir = f.engine.assets().root() / folder;
    if (!fs::is_directory(dir)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      try {
        if (std::string(folder) == "armatures") ArmatureData::load(entry.path());
        else ClipData::load(entry.path());
      } catch (const AssetError& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace hr::test
