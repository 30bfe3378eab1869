// Rasterises the game's art once, when the game is built, into the folder a run reads its pictures
// from when it keeps none of its own (ArtCache::set_shipped_rasters), and remembers the font found.
//
//   hedgerow_bake ASSET_ROOT OUT_DIR
//
// Each scene is played headless for a few seconds and drawn now and then, so the pictures are made
// at the sizes play draws them at; a size it did not see is rasterised at run time, as before. The
// folder is emptied first, so it holds the rasters of the art as it is now and no stale ones.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/asset_error.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"
#include "platform/settings_store.h"

namespace {

namespace fs = std::filesystem;

constexpr float kDt = 0.02f;
constexpr int kFrames = 300;     // six seconds: past the openings of menus and levels
constexpr int kDrawEvery = 10;   // a frame drawn every 0.2 s
// Level scenes show the level named in the settings; any one gives their pictures.
constexpr const char* kLevel = "1-1";

void bake_scene(const fs::path& assets, const fs::path& out, const std::string& scene) {
  hr::EngineDef def;
  def.asset_root = assets.string();
  hr::Engine engine(def);
  if (scene.starts_with("场景_关卡_")) engine.settings().set_string("关卡", kLevel);
  hr::RenderDef render;
  render.font_record = out / "font";
  hr::Presentation view(hr::create_headless_backend(1280, 720, render), assets);
  view.art().set_disk_cache(out);
  engine.load_scene_now(scene);
  for (int f = 0; f <= kFrames; ++f) {
    if (f % kDrawEvery == 0) view.render(engine);
    engine.frame(kDt);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hedgerow_bake ASSET_ROOT OUT_DIR\n";
    return 2;
  }
  const fs::path assets = argv[1], out = argv[2];
  std::error_code ec;
  if (!fs::is_directory(assets / "scenes", ec)) {
    std::cerr << "hedgerow_bake: " << assets << " has no scenes folder\n";
    return 2;
  }
  fs::remove_all(out, ec);
  fs::create_directories(out, ec);
  if (ec) {
    std::cerr << "hedgerow_bake: cannot make " << out << ": " << ec.message() << '\n';
    return 2;
  }
  hr::log_set_min_level(hr::LogLevel::Error);
  hr::register_all_components();
  std::vector<std::string> scenes;
  for (const auto& f : fs::directory_iterator(assets / "scenes"))
    if (f.path().extension() == ".json") scenes.push_back(f.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& scene : scenes) {
    try {
      bake_scene(assets, out, scene);
    } catch (const std::exception& e) {
      // The rasters only save time: a scene that does not load is left to be rasterised at run time.
      std::cerr << "hedgerow_bake: " << scene << ": " << e.what() << "; its pictures are rasterised at run time\n";
    }
  }
  std::ofstream(out / "baked") << scenes.size() << " scenes\n";
  return 0;
}
