// Every asset the game ships loads, and every template instantiates, without a fault.
#include <gtest/gtest.h>

#include <filesystem>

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
