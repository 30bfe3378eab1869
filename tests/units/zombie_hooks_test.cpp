// The zombie template's hooks and data as a variant sees them: its own limb slots, debris
// heights, bleeding and armour step, and its own clip names and time scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/debris/Data_掉落物主属性.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/sound_object.h"
#include "support/lawn.h"
#include "units/zombies/walking/AI_普通僵尸ai.h"

namespace {

// A variant the way a kind would write one: data in the constructor, a few overrides.
class 测试变体僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(测试变体僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<测试变体僵尸ai>&) {}

  测试变体僵尸ai() {
    static constexpr 槽位设置 胳膊[] = {{"右手", -1, std::nullopt}};
    static constexpr 槽位设置 头部[] = {{"头部", -1, "null"}};  // the jaw stays
    肢体.胳膊 = 胳膊;
    肢体.头部 = 头部;
    肢体.胳膊高度 = 0.9f;
    肢体.头部高度 = 2.4f;
    肢体.流血速率 = 60;
    肢体.断臂音效_无尽 = true;
  }

  std::vector<std::string> 记录;  // the HP step and the animation hooks, in order
  bool 改写站立 = false;          // shows "stand" with the walk clip
  Data_单位主属性* 换用 = nullptr;  // named as the record by the armour step, once

 protected:
  void 行动_防具阶段() override {
    记录.push_back("armour@" + std::to_string(数据()->生命值_临界状态));
    if (换用) Data_主属性 = std::exchange(换用, nullptr);
  }
  void 事件_断头() override {
    数据()->防具_当前值 = 0;
    记录.push_back("head");
  }
  void 动画_改写状态(hr::Name& 状态) override {
    if (改写站立 && 状态 == "stand") 状态 = "walk";
  }
  void 动画_开始(std::string_view 状态) override { 记录.push_back("clip:" + std::string(状态)); }
  float 动画_随机系数(std::string_view) override { return 1; }
};

struct Lawn : hr::test::TestLawn {
  Lawn() {
    static const bool once = [] {
      hr::ComponentRegistry::instance().add<测试变体僵尸ai>();
      return true;
    }();
    (void)once;
  }

  // The plain zombie's template with the variant as its behaviour.
  测试变体僵尸ai* variant(float x) {
    static hr::ObjectHandle proto;
    if (!proto) {
      nlohmann::json def = engine.assets().load_json("templates/zombies/Obj_普通僵尸.json");
      for (auto& c : def["components"])
        if (c["type"] == "AI_普通僵尸ai") c["type"] = "测试变体僵尸ai";
      proto = engine.assets().build_prototype(def, "test variant", "Obj_测试变体僵尸");
    }
    hr::GameObject* o = engine.instantiate(proto);
    o->set_position({x, row_y(3), 0});
    o->get_component<Data_单位主属性>()->判断_前进方向 = -1;
    return o->get_component<测试变体僵尸ai>();
  }
  std::vector<float> debris_heights() {
    std::vector<float> out;
    for (hr::ObjectHandle h : engine.scene_objects())
      if (hr::GameObject* o = h.get())
        if (auto* d = o->get_component<Data_掉落物主属性>(); d && d->图像.get())
          out.push_back(d->图像.get()->local_position().y);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST(ZombieHooks, AVariantsLimbDataArmourStepAndHeadSideEffect) {
  struct Case {
    const char* what;
    bool restored;
    std::vector<float> debris;  // picture heights: 判断_高度 0, size 1
    int limb_clips;
  };
  const Case cases[] = {
      {"fresh: both pieces at the variant's heights", false, {0.9f, 2.4f}, 2},
      {"restored: no pieces, but both clips", true, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    测试变体僵尸ai* z = f.variant(5);
    Data_单位主属性* d = z->Data_主属性.get();
    ASSERT_NE(d, nullptr);  // bound to the unit on its own object
    d->防具_当前值 = 50;
    // A restore is read in the unit's first frame only; a fresh zombie is hit a little later,
    // so that the pieces are measured before their own first step moves them.
    d->无尽创建 = c.restored;
    if (!c.restored) f.frames(2);
    z->记录.clear();
    d->生命值_当前值 = 80;  // below the critical value: arm and head in one frame
    f.frames(1);

    // The armour step ran before the limb stages changed anything; the side effect followed.
    ASSERT_GE(z->记录.size(), 2u);
    EXPECT_EQ(z->记录[0], "armour@0");
    EXPECT_EQ(z->记录[1], "head");
    EXPECT_FLOAT_EQ(d->防具_当前值, 0);
    EXPECT_EQ(d->生命值_临界状态, 2);

    hr::Armature* arm = d->Data_Arm.get();
    EXPECT_EQ(arm->display_index("右手"), -1);
    EXPECT_EQ(arm->display_index("头部"), -1);
    EXPECT_EQ(arm->display_index("嘴"), 0);  // not on the variant's list
    const std::vector<float> heights = f.debris_heights();
    ASSERT_EQ(heights.size(), c.debris.size());
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.debris[i], 1e-4f);
    EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), c.limb_clips);

    const float before = d->生命值_当前值;
    f.seconds(0.5f);
    EXPECT_NEAR(before - d->生命值_当前值, 30, 0.7f);  // 60 a second
  }
}

TEST(ZombieHooks, RewrittenStateChoosesTheClipAndTheTimeScaleWithoutJitter) {
  Lawn f;
  测试变体僵尸ai* z = f.variant(5);
  z->改写站立 = true;
  Data_单位主属性* d = z->Data_主属性.get();
  d->特征_无法移动 = true;  // stays where the rewrite leaves it
  d->属性修正_尺寸 = 2;
  f.frames(1);
  std::vector<std::string> clips;
  for (const std::string& e : z->记录)
    if (e.starts_with("clip:")) clips.push_back(e);
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(clips.back(), "clip:walk");
  EXPECT_EQ(d->状态机_状态, "walk");
  hr::Armature* arm = d->Data_Arm.get();
  EXPECT_EQ(arm->current_animation(), "walk0");
  // "walk": G × M ÷ size × game speed, and the variant's factor 1 in place of the jitter.
  for (int i = 0; i < 3; ++i) {
    f.frames(1);
    EXPECT_FLOAT_EQ(arm->get_time_scale(), 0.5f);
  }
}

}  // namespace

TEST(ZombieHooks, ARecordNamedMidStepIsTheOneTheRestOfTheStepWorksOn) {
  Lawn f;
  测试变体僵尸ai* z = f.variant(5);
  Data_单位主属性* own = z->Data_主属性.get();
  Data_单位主属性* other = f.spawn("Obj_测试单位", 2, 1, 1, 1);
  f.frames(2);
  other->判断_前进方向 = 7;
  other->判断_当前方向 = 0;
  own->判断_前进方向 = 3;
  z->换用 = other;
  f.frames(1);
  EXPECT_EQ(z->Data_主属性.get(), other);
  // The animation step, after the armour step, faced the record it was given, not the first.
  EXPECT_FLOAT_EQ(other->判断_当前方向, 7);
  EXPECT_FLOAT_EQ(own->判断_当前方向, -1);
}
