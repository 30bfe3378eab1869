// Templates and scenes from JSON: copying, references, overrides and every kind of bad file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/physics.h"
#include "support/test_components.h"

namespace hr::test {
namespace {

namespace fs = std::filesystem;

TEST(Templates, InstantiateCopiesDeepAndRepointsInternalReferences) {
  EngineFixture f;
  const ObjectHandle proto = f.engine.assets().prototype("测试_单位");
  GameObject* p = proto.get();
  ASSERT_TRUE(p);
  // Components can be looked up on a template that was never instantiated.
  auto* pr = p->get_component<Recorder>();
  ASSERT_TRUE(pr);
  EXPECT_FLOAT_EQ(pr->number, 2.5f);
  EXPECT_EQ(pr->whole, 3);
  EXPECT_TRUE(pr->flag);
  EXPECT_EQ(p->layer(), 8);

  GameObject* copy = f.engine.instantiate(proto);
  auto* cr = copy->get_component<Recorder>();
  GameObject* head = copy->find_child("头");
  ASSERT_TRUE(head);
  EXPECT_EQ(cr->target, head->handle());
  EXPECT_EQ(cr->partner.get(), head->get_component<Recorder>());
  EXPECT_EQ(cr->targets[0], copy->handle());
  EXPECT_EQ(cr->targets[1], f.engine.assets().prototype("测试_子弹"));  // other assets stay shared
  EXPECT_EQ(cr->clips, std::vector<std::string>{"zombie/bite1.wav"});

  cr->number = 99;
  copy->set_local_position({5, 5, 0});
  EXPECT_FLOAT_EQ(pr->number, 2.5f);  // the template never changes
  EXPECT_EQ(p->local_position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(pr->target, p->find_child("头")->handle());
  EXPECT_TRUE(p->is_prototype());
  EXPECT_EQ(f.engine.find("测试_单位"), copy);  // the copy is in the scene, the template is not
}

TEST(Templates, PrototypesNeverRunSteps) {
  EngineFixture f;
  f.engine.assets().prototype("测试_单位");
  f.frames(3);
  EXPECT_TRUE(journal().empty());
}

TEST(Scenes, LoadBuildsEverythingThenCreatesInSceneOrder) {
  EngineFixture f;
  f.engine.load_scene_now("场景_测试_空");
  EXPECT_EQ(f.engine.scene_name(), "场景_测试_空");
  GameObject* unit = f.engine.find("单位甲");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->get_component<Recorder>()->label, "甲");  // the scene's value over the template's
  EXPECT_FLOAT_EQ(unit->get_component<Recorder>()->number, 2.5f);
  EXPECT_EQ(f.engine.find("管理器")->get_component<Recorder>()->target, f.engine.find("行1")->handle());
  EXPECT_FALSE(f.engine.physics().layers_collide(11, 12));
  EXPECT_TRUE(f.engine.physics().layers_collide(8, 12));
  // Every load step ran before the first creation step.
  const auto& j = journal();
  const auto first_create = std::find_if(j.begin(), j.end(), [](auto& l) { return l.ends_with(":create"); });
  const auto last_load = std::find_if(j.rbegin(), j.rend(), [](auto& l) { return l.ends_with(":load"); });
  EXPECT_LT(std::distance(j.begin(), last_load.base()), std::distance(j.begin(), first_create) + 1);
  EXPECT_EQ(*first_create, "manager:create");
}

TEST(Scenes, SwitchDestroysTheOldSceneButKeptObjects) {
  EngineFixture f;
  f.engine.load_scene_now("场景_测试_空");
  GameObject* keep = f.engine.create_object("闪屏");
  f.engine.keep_across_loads(keep);
  const ObjectHandle old_unit = f.engine.find("单位甲")->handle();
  f.engine.request_scene("场景_测试_空");
  f.frames(1);
  EXPECT_FALSE(old_unit);
  EXPECT_TRUE(f.engine.find("单位甲"));
  EXPECT_TRUE(keep->handle());
}

// A scratch asset folder with the given files.
using Files = std::vector<std::pair<std::string, std::string>>;

struct BadAssets {
  explicit BadAssets(const std::vector<std::pair<std::string, std::string>>& files) {
    root = fs::temp_directory_path() / ("hedgerow-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    for (auto& [path, text] : files) {
      fs::create_directories((root / path).parent_path());
      std::ofstream(root / path) << text;
    }
  }
  ~BadAssets() { fs::remove_all(root); }
  fs::path root;
  static inline int counter = 0;
};

struct BadCase {
  const char* what;
  const char* text;          // the scene file
  const char* extra;         // an extra template file named 测试_坏.json, or null
  const char* field;         // expected in the error's field
  const char* fault;         // expected in the error's fault
  const char* object = "甲";  // expected as the error's object
};

TEST(AssetErrors, EachFaultNamesFileObjectAndField) {
  const BadCase cases[] = {
      {"malformed json", "{\"objects\": [", nullptr, "", "malformed JSON", ""},
      {"unknown component", R"({"objects":[{"name":"甲","components":[{"type":"不存在"}]}]})", nullptr, "不存在",
       "unknown component type"},
      {"unknown field", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","不存在":1}]}]})", nullptr,
       "Recorder.不存在", "unknown field"},
      {"wrong type", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","number":"快"}]}]})", nullptr,
       "Recorder.number", "expected a number"},
      {"wrong list item", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","clips":["a",3]}]}]})",
       nullptr, "Recorder.clips", "item 1"},
      {"missing template ref", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","target":{"asset":"无"}}]}]})",
       nullptr, "Recorder.target", "no template named"},
      {"missing object ref", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","target":{"ref":"乙"}}]}]})",
       nullptr, "Recorder.target", "no object at"},
      {"missing base template", R"({"objects":[{"template":"无","name":"甲"}]})", nullptr, "template", "no template named"},
      {"bad layer", R"({"objects":[{"name":"甲","layer":40}]})", nullptr, "layer", "0 to 31"},
      {"bad template behind a ref",
       R"({"objects":[{"name":"甲","components":[{"type":"Recorder","target":{"asset":"测试_坏"}}]}]})",
       R"({"components":[{"type":"Recorder","whole":1.5}]})", "Recorder.target", "whole number"},
      // The pipeline's marker is taken on a file's top level only, as a string; no other key is.
      {"marker on an object", R"({"objects":[{"name":"甲","_generated":"x"}]})", nullptr, "_generated", "unknown key"},
      {"marker not a string", R"({"_generated":1,"objects":[]})", nullptr, "_generated", "expected a string", ""},
      {"another file key", R"({"_made":"x","objects":[]})", nullptr, "_made", "unknown key", ""},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::string, std::string>> files = {{"scenes/场景_坏.json", c.text},
                                                              {"scenes/场景_好.json", R"({"objects":[{"name":"好"}]})"}};
    if (c.extra) files.emplace_back("templates/测试_坏.json", c.extra);
    BadAssets dir(files);
    register_test_components();
    EngineDef def;
    def.asset_root = dir.root.string();
    Engine engine(def);
    engine.load_scene_now("场景_好");
    try {
      engine.load_scene_now("场景_坏");
      ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
      EXPECT_THAT(e.file, ::testing::HasSubstr("场景_坏.json"));
      EXPECT_THAT(e.field, ::testing::HasSubstr(c.field));
      EXPECT_THAT(e.fault, ::testing::HasSubstr(c.fault));
      EXPECT_EQ(e.object, c.object);
    }
    // No partial scene: the old one is still there, untouched.
    EXPECT_EQ(engine.scene_name(), "场景_好");
    EXPECT_TRUE(engine.find("好"));
    EXPECT_EQ(engine.find("甲"), nullptr);
  }
}

// Limits that keep a hostile file from overflowing the stack or handing the game a number it
// cannot hold; each names the file and what is wrong.
TEST(AssetErrors, NumbersAndNestingBeyondTheLimitsAreRefused) {
  // 测试_链0 based on 测试_链1 ... on 测试_链69; 测试_环甲 and 测试_环乙 based on each other.
  std::vector<std::pair<std::string, std::string>> chain_files = {
      {"templates/测试_环甲.json", R"({"template":"测试_环乙"})"}, {"templates/测试_环乙.json", R"({"template":"测试_环甲"})"}};
  for (int i = 0; i < 70; ++i)
    chain_files.emplace_back("templates/测试_链" + std::to_string(i) + ".json",
                             i + 1 < 70 ? "{\"template\":\"测试_链" + std::to_string(i + 1) + "\"}" : "{}");
  const struct {
    const char* what;
    std::string scene;
    const char* field;
    const char* fault;
  } cases[] = {
      {"nesting beyond the limit", "{\"objects\":[],\"settings\":{\"x\":" + std::string(300, '[') + std::string(300, ']') + "}}",
       "", "nested deeper than 256 levels"},
      {"number beyond a double", R"({"objects":[{"name":"甲","position":[1e400,0]}]})", "", "1e400"},
      {"number beyond a float", R"({"objects":[{"name":"甲","position":[1e39,0]}]})", "", "out of range"},
      {"whole number beyond an int", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","whole":3000000000}]}]})",
       "Recorder.whole", "whole number from"},
      {"whole float beyond an int", R"({"objects":[{"name":"甲","components":[{"type":"Recorder","whole":1e20}]}]})",
       "Recorder.whole", "whole number from"},
      {"templates based on templates", R"({"objects":[{"name":"甲","template":"测试_链0"}]})", "template",
       "templates based on templates more than 64 deep"},
      {"templates based on each other", R"({"objects":[{"name":"甲","template":"测试_环甲"}]})", "template",
       "template based on itself (测试_环甲 -> 测试_环乙 -> 测试_环甲)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto files = chain_files;
    files.emplace_back("scenes/场景_坏.json", c.scene);
    BadAssets dir(files);
    register_test_components();
    EngineDef def;
    def.asset_root = dir.root.string();
    Engine engine(def);
    try {
      engine.load_scene_now("场景_坏");
      ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
      EXPECT_THAT(e.file, ::testing::HasSubstr(".json"));
      EXPECT_THAT(e.field, ::testing::HasSubstr(c.field));
      EXPECT_THAT(e.fault, ::testing::HasSubstr(c.fault));
    }
  }
}

// Object trees built in code have no parse limit behind them, so the builder checks its own depth.
TEST(AssetErrors, BuildingAPrototypeStopsAtTheObjectLimit) {
  EngineFixture f;
  nlohmann::json def = {{"name", "leaf"}};
  for (int i = 0; i < 100; ++i) def = {{"name", "o"}, {"children", nlohmann::json::array({def})}};
  try {
    f.engine.assets().build_prototype(def, "code", "");
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file, "code");
    EXPECT_THAT(e.fault, ::testing::HasSubstr("nested deeper than 64"));
  }
}

// The content pipeline's marker names where to edit a file: a string on its top level, ignored by
// the scene and template readers; on a template's child object it is a fault as any unknown key.
TEST(Templates, TheGeneratedMarkerOnAFilesTopLevelIsIgnored) {
  register_test_components();
  {
    BadAssets dir(Files{{"scenes/场景_好.json",
                         R"({"_generated":"tools/content/x.py","objects":[{"template":"测试_乙","name":"乙"}]})"},
                        {"templates/测试_乙.json", R"({"_generated":"tools/content/x.py: row 乙","name":"测试_乙",
                                                       "components":[{"type":"Recorder","number":3}]})"}});
    EngineDef def;
    def.asset_root = dir.root.string();
    Engine engine(def);
    engine.load_scene_now("场景_好");
    ASSERT_TRUE(engine.find("乙"));
    EXPECT_EQ(engine.find("乙")->get_component<Recorder>()->number, 3);
  }
  BadAssets dir(Files{{"templates/测试_坏.json", R"({"_generated":"x","children":[{"name":"子","_generated":"x"}]})"}});
  EngineDef def;
  def.asset_root = dir.root.string();
  Engine engine(def);
  try {
    engine.assets().prototype("测试_坏");
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_THAT(e.file, ::testing::HasSubstr("测试_坏.json"));
    EXPECT_EQ(e.object, "子");
    EXPECT_EQ(e.field, "_generated");
  }
}

TEST(AssetErrors, MissingSceneOrTemplateIsNamed) {
  EngineFixture f;
  try {
    f.engine.load_scene_now("场景_不存在");
    ADD_FAILURE();
  } catch (const AssetError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("场景_不存在"));
  }
  EXPECT_EQ(f.engine.instantiate("Obj_不存在"), nullptr);  // logged, not thrown, at run time
}

}  // namespace
}  // namespace hr::test
