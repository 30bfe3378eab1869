// Test component registration.
#include "support/test_components.h"

#include "app/registry.h"

namespace hr::test {

// Sets up engine tests: one journal shared by every recorder, and Recorder registered once beside
// the game's components before an engine over the fixture assets is built.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

void register_test_components() {
  static bool done = false;
  if (done) return;
  done = true;
  register_all_components();
  ComponentRegistry::instance().add<Recorder>();
}

static EngineDef fixture_def() {
  register_test_components();
  EngineDef def;
  def.asset_root = HEDGEROW_TEST_FIXTURES "/assets";
  return def;
}

// The journal is cleared after the engine is built, so each fixture starts with it empty.
EngineFixture::EngineFixture() : engine(fixture_def()) { journal().clear(); }

}  // namespace hr::test
