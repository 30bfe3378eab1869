// The cannons, the little frog and the noisy pomegranate on the test lawn: their shot values,
// the spread of their reloads, the frog's five hits and the pomegranate's caption.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/debris/Data_嘈杂石榴字幕主属性.h"
#include "platform/ui.h"
#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

// What one "ATTACK" writes, at a damage modifier of 2 (the frog ignores it).
TEST(Cannons, ShotValues) {
  struct Case {
    const char* kind;
    float damage_factor, hits, speed, height;
    bool row;
  };
  for (const Case& c : {Case{"Obj_竹笋炮", 2, 1, 15, 0.9f, false}, Case{"Obj_火龙果炮", 2, 1, 20, 0.8f, true},
                        Case{"Obj_小蛙", 1, 5, 18, 1.3f, true},
                        Case{"Obj_嘈杂石榴", 2, 1, 15, 1.4f, false}}) {
    SCOPED_TRACE(c.kind);
    ShooterLawn w;
    Data_单位主属性* p = w.spawn(c.kind, -5, kRow, 1, 1);
    w.frames(3);
    p->属性修正_伤害值 = 2;  // rebuilt every frame: the event comes before the next one
    ShooterLawn::event(p, "ATTACK");
    ASSERT_EQ(w.shots().size(), 1u);
    Data_子弹主属性* s = w.shots()[0];
    EXPECT_FLOAT_EQ(s->攻击_伤害值, p->攻击_伤害值 * c.damage_factor);
    EXPECT_FLOAT_EQ(s->生命值_上限值, c.hits);
    EXPECT_FLOAT_EQ(s->生命值_当前值, c.hits);
    EXPECT_FLOAT_EQ(s->移动_移动速度, c.speed);
    EXPECT_FLOAT_EQ(s->判断_高度, c.height);
    EXPECT_EQ(s->判断_行, c.row ? kRow : 0);
    EXPECT_FLOAT_EQ(s->game_object().position().x, -4) << "one unit ahead";
  }
}

// A cannon charges through its whole interval and then fires its shell; its reloads spread
// by ±0.25 s, the frog's by ±0.1 s.
TEST(Cannons, CannonChargesAndFiresWithAWideSpread) {
  struct Case {
    const char* kind;
    float spread;
  };
  for (const Case& c : {Case{"Obj_竹笋炮", 0.25f}, Case{"Obj_火龙果炮", 0.25f}, Case{"Obj_小蛙", 0.1f}}) {
    SCOPED_TRACE(c.kind);
    ShooterLawn w;
    Data_单位主属性* p = w.spawn(c.kind, -5, kRow, 1, 1);
    Data_单位主属性* z = w.dummy(3, kRow);
    float lo = 1e9f, hi = -1e9f;
    for (int shot = 0; shot < 12; ++shot) {
      ASSERT_TRUE(w.run_until([&] { return p->状态机_状态 == "attack"; }, 6));
      ASSERT_TRUE(w.run_until([&] { return p->攻击_间隔 < 0.5f; }, 2)) << "the shot restarts the reload";
      lo = std::min(lo, p->攻击_间隔);
      hi = std::max(hi, p->攻击_间隔);
      ASSERT_TRUE(w.run_until([&] { return p->状态机_状态 != "attack"; }, 2));
    }
    EXPECT_GE(lo, -c.spread - 0.021f);
    EXPECT_LE(hi, c.spread + 0.021f);
    EXPECT_GT(hi - lo, c.spread * 0.5f) << "the reload really spreads";
    EXPECT_LT(z->生命值_当前值, z->生命值_上限值) << "its shells land";
  }
}

// Five zombies in a line: the frog's shot strikes all five and is spent at the fifth, so a
// sixth behind them is untouched.
TEST(Cannons, FrogShotPassesThroughFiveEnemies) {
  ShooterLawn w;
  Data_单位主属性* frog = w.spawn("Obj_小蛙", -6, kRow, 1, 1);
  Data_单位主属性* z[6];
  for (int i = 0; i < 6; ++i) z[i] = w.dummy(-2.0f + 1.2f * static_cast<float>(i), kRow);
  w.frames(3);
  ShooterLawn::event(frog, "ATTACK");
  w.seconds(1);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(z[i]->生命值_上限值 - z[i]->生命值_当前值, i < 5 ? frog->攻击_伤害值 : 0);
  }
}

// Every shot makes exactly one caption with one of its lines, above the plant at 1.75 sizes
// plus its height; the caption fades by itself, also after the plant is gone.
TEST(Cannons, PomegranateFightsAndShouts) {
  ShooterLawn w;
  Data_单位主属性* p = w.spawn("Obj_嘈杂石榴", -5, kRow, 1, 1);
  Data_单位主属性* z = w.zombie(4, kRow);
  p->攻击_间隔 = p->攻击_间隔上限;
  const auto captions = [&] {
    std::vector<Data_嘈杂石榴字幕主属性*> out;
    for (ObjectHandle h : w.engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* c = o->get_component<Data_嘈杂石榴字幕主属性>()) out.push_back(c);
    return out;
  };
  ASSERT_TRUE(w.run_until([&] { return !w.shots().empty(); }, 3));
  ASSERT_EQ(captions().size(), 1u);
  Data_嘈杂石榴字幕主属性* c = captions()[0];
  GameObject* img = c->图像.get();
  ASSERT_NE(img, nullptr);
  EXPECT_FALSE(img->get_component<Text>()->text.empty());
  EXPECT_NEAR(img->local_position().y, p->判断_高度 + 1.75f * p->属性修正_尺寸, 1e-4f);
  EXPECT_FLOAT_EQ(c->Y落点, row_y(kRow));
  EXPECT_TRUE(w.run_until([&] { return z->生命值_当前值 < z->生命值_上限值; }, 2)) << "it fights";
  w.engine.destroy(&p->game_object());
  EXPECT_TRUE(w.run_until([&] { return captions().empty(); }, 3)) << "no caption is left behind";
}

}  // namespace
}  // namespace hr::test
