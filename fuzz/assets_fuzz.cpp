// The scene and template loader over a scratch asset folder: the input is both a scene and a
// template (so it can name itself), beside a template it can be based on.
#include <cstddef>
#include <cstdint>

#include "app/registry.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scratch.h"

namespace {

const std::filesystem::path& asset_root() {
  static const std::filesystem::path root = [] {
    const auto dir = hr::fuzz::scratch_dir() / "assets";
    const std::string base = R"({"name":"底","tag":"单位","children":[{"name":"头","components":[{"type":"BoxCollider","size":[1,1]}]}]})";
    hr::fuzz::write_file(dir / "templates" / "模糊_底.json", reinterpret_cast<const uint8_t*>(base.data()), base.size());
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hr::register_all_components();
  hr::log_set_min_level(hr::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = asset_root();
  hr::fuzz::write_file(root / "scenes" / "场景_模糊.json", data, size);
  hr::fuzz::write_file(root / "templates" / "模糊.json", data, size);
  hr::EngineDef def;
  def.asset_root = root.string();
  hr::Engine engine(def);
  try {
    engine.assets().scene("场景_模糊");
  } catch (const hr::AssetError&) {
  }
  try {
    engine.instantiate(engine.assets().prototype("模糊"));
  } catch (const hr::AssetError&) {
  }
  return 0;
}
