// Every kind is reachable in play: each plant kind's card is in the pool of a level, the sandbox
// offers every plant and zombie card, and a purple upgrade goes over its base plant in a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "level/ui_world.h"
#include "platform/assets.h"

namespace {

using nlohmann::json;

// The kinds on the pool cards of a scene's selection panels ("卡槽_<kind>" templates).
std::set<std::string> pool_of(hr::test::UiWorld& w, const std::string& scene) {
  std::set<std::string> kinds;
  const std::function<void(const json&, bool)> walk = [&](const json& o, bool in_pool) {
    if (!o.is_object()) return;
    const std::string name = o.value("name", "");
    const std::string base = o.value("template", "");
    if (in_pool && base.rfind("卡槽_", 0) == 0) kinds.insert(base.substr(std::string("卡槽_").size()));
    if (auto it = o.find("children"); it != o.end())
      for (const json& c : *it) walk(c, in_pool || name == "选择卡牌框");
  };
  const json doc = w.engine.assets().load_json("scenes/" + scene + ".json");
  for (const json& o : doc["objects"]) walk(o, false);
  return kinds;
}

// The kinds with a card whose template lies in a folder of assets/templates.
std::vector<std::string> carded(hr::test::UiWorld& w, const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& t : w.engine.assets().template_names()) {
    const std::string file = w.engine.assets().template_file(t).generic_string();
    if (t.rfind("Obj_", 0) == 0 && file.find("/templates/" + folder + "/") != std::string::npos &&
        w.engine.assets().has_template("卡槽_" + t.substr(4)))
      out.push_back(t.substr(4));
  }
  return out;
}

TEST(Pools, EveryPlantKindIsOfferedByALevelAndTheSandboxOffersEveryKind) {
  hr::test::UiWorld w;
  std::set<std::string> in_levels;
  std::vector<std::set<std::string>> level_pools;
  for (const std::string& scene : w.engine.assets().scene_names()) {
    const bool level = scene.rfind("场景_关卡_", 0) == 0 || scene.rfind("场景_挑战_", 0) == 0 || scene.rfind("场景_无尽_", 0) == 0;
    if (!level) continue;
    level_pools.push_back(pool_of(w, scene));
    in_levels.insert(level_pools.back().begin(), level_pools.back().end());
  }
  const std::set<std::string> sandbox = pool_of(w, "场景_沙盒");
  const std::vector<std::string> plants = carded(w, "plants"), zombies = carded(w, "zombies");
  ASSERT_GT(plants.size(), 40u);
  ASSERT_GT(zombies.size(), 25u);
  // A guard mushroom is planted only beside a king mushroom: a level offers it with the king, and
  // none while the king has no card.
  const std::map<std::string, std::string> companion = {{"侍卫菇", "国王菇"}};
  const std::set<std::string> carded_plants(plants.begin(), plants.end());
  for (const std::string& k : plants) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(sandbox.count(k)) << "the sandbox does not offer it";
    const auto c = companion.find(k);
    if (c == companion.end()) {
      EXPECT_TRUE(in_levels.count(k)) << "no level offers this plant";
    } else if (carded_plants.count(c->second)) {
      const bool together = std::any_of(level_pools.begin(), level_pools.end(),
                                        [&](const auto& pool) { return pool.count(k) && pool.count(c->second); });
      EXPECT_TRUE(together) << "no level offers it with " << c->second;
    } else {
      EXPECT_FALSE(in_levels.count(k)) << "offered where every cell refuses it: " << c->second << " has no card";
    }
  }
  for (const std::string& k : zombies) EXPECT_TRUE(sandbox.count(k)) << k << ": the sandbox does not offer it";
}

// In a later front-yard level, through its own cards and cells: the winter and demon melon
// pitchers are purple, refused on an empty cell, and take the place of the melon pitcher they go on.
TEST(Pools, APurpleUpgradeGoesOverItsBasePlantInALevel) {
  for (const char* upgrade : {"冰西瓜投手", "恶魔西瓜投手"}) {
    SCOPED_TRACE(upgrade);
    hr::test::UiWorld w;
    w.open("1-3", "场景_关卡_前院白天");
    w.choose({"向日葵", "豌豆射手", "西瓜投手", "冰西瓜投手", "恶魔西瓜投手", "西瓜迫击炮"});
    w.spawner().开启刷怪器();
    w.seconds(2);
    auto bar_card = [&](const std::string& kind) -> Data_卡槽* {
      for (hr::ObjectHandle h : w.ui().UI_卡牌框集) {
        auto* card = h.get()->get_component<Data_卡槽>();
        if (const auto* u = card->单位数据(); u && u->标签 == kind) return card;
      }
      return nullptr;
    };
    auto units_on = [&](Data_地图格子* cell) {
      w.frames(1);
      std::vector<std::string> out;
      for (const Data_单位主属性* u : cell->格子单位()) out.push_back(u->标签);
      return out;
    };
    Data_卡槽* base = bar_card("西瓜投手");
    Data_卡槽* top = bar_card(upgrade);
    ASSERT_TRUE(base && top);
    EXPECT_TRUE(top->紫卡);
    EXPECT_FALSE(top->绿卡);
    w.ui().资源_阳光 = 1000;
    for (Data_卡槽* c : {base, top}) c->冷却_当前值 = c->冷却_上限值;
    Data_地图格子* cell = w.find("格子_3_4")->get_component<Data_地图格子>();

    top->点击();
    cell->点击();
    EXPECT_TRUE(units_on(cell).empty()) << "an upgrade needs its base plant";
    EXPECT_EQ(w.ui().资源_阳光, 1000);
    EXPECT_TRUE(top->选中);

    base->点击();
    cell->点击();
    EXPECT_EQ(units_on(cell), std::vector<std::string>{"西瓜投手"});
    top->点击();
    cell->点击();
    EXPECT_EQ(units_on(cell), std::vector<std::string>{upgrade});
    EXPECT_EQ(w.ui().资源_阳光, 1000 - base->资源_价格 - top->资源_价格);
  }
}

}  // namespace
