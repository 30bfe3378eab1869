// Status markers: each follows its unit while its status lasts and goes with the unit, the
// status or its animation's end; the one-shot effect goes at its animation's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/markers/TX_状态标记.h"
#include "core/输出.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "support/game_fixture.h"

namespace {

using U = Data_单位主属性;

struct MarkerField : ::testing::Test {
  hr::test::GameFixture f;
  void SetUp() override { f.load("场景_测试_草坪"); }

  U* unit(hr::Vec3 at, float 判断_高度 = 0) {
    hr::GameObject* o = f.engine.instantiate("Obj_测试单位");
    o->set_position(at);
    U* u = o->get_component<U>();
    u->判断_高度 = 判断_高度;
    return u;
  }
  TX_状态标记* marker(const std::string& 模板, U* u, float 高度) {
    hr::GameObject* o = f.engine.instantiate(模板);
    auto* m = o->get_component<TX_状态标记>();
    m->Data_主属性 = u;
    m->高度 = 高度;
    return m;
  }
};

struct Kind {
  const char* 模板;
  float U::*状态;
  bool 计时;  // a timer the unit counts down; otherwise its owner clears it
  int 层偏移;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> t = {
      {"Tx_特效_Z护盾Buff", &U::状态_Z护盾, true, 1000},
      {"Tx_特效_伤残Buff", &U::状态_伤残, true, 1000},
      {"Tx_特效_公主向日葵Buff", &U::状态_公主向日葵状态时间, true, 1000},
      {"Tx_特效_冻结Buff", &U::状态_冻结, true, 10},
      {"Tx_特效_国王菇Buff", &U::状态_国王菇BUFF, true, 1000},
      {"Tx_特效_天使棉Buff", &U::状态_天使棉BUFF, true, 1000},
      {"Tx_特效_小弟芽Buff", &U::状态_小弟芽BUFF, true, 1000},
      {"Tx_特效_幽灵辣椒攻击Buff", &U::状态_幽灵辣椒攻击, true, 1000},
      {"Tx_特效_恶魔坚果墙诅咒Buff", &U::状态_恶魔坚果墙诅咒, true, 1000},
      {"Tx_特效_毒樟木Buff", &U::状态_毒樟木毒素, true, 1000},
      {"Tx_特效_毒爆菇Buff", &U::状态_毒爆菇BUFF, true, 1000},
      {"Tx_特效_毒蝎草Buff", &U::状态_毒蝎草毒素, true, 1000},
      {"Tx_特效_油糊地衣油糊Buff", &U::状态_油糊地衣油糊, true, 1000},
      {"Tx_特效_法老王Buff", &U::状态_法老王BUFF, true, 1000},
      {"Tx_特效_狙击豌豆瞄准标志", &U::状态_狙击豌豆瞄准标志, true, 1000},
      {"Tx_特效_美人樱Buff", &U::状态_美人樱BUFF, true, 1000},
      {"Tx_特效_美须藤Buff", &U::状态_美须藤守护, false, 1000},
      {"Tx_特效_荆棘剑龙Buff", &U::状态_荆棘剑龙BUFF, true, 1000},
      {"Tx_特效_蝴蝶兰Buff", &U::状态_蝴蝶兰加速, true, 1000},
      {"Tx_特效_钢地刺Buff", &U::状态_钢地刺BUFF, true, 1000},
      {"Tx_特效_魔法柠檬Buff", &U::状态_魔法柠檬BUFF, true, 1000},
      {"Tx_特效_黑暗骑士守护Buff", &U::状态_黑暗骑士守护, true, 1000},
  };
  return t;
}

// Every kind rides at the unit's position + 判断_高度 + 高度, keeps its draw band, and goes
// once its own status has run out (or been cleared by its owner).
TEST_F(MarkerField, EachKindFollowsItsUnitAndEndsWithItsStatus) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.模板);
    U* u = unit({1, -1, 0}, 0.3f);
    u->*k.状态 = 0.5f;
    TX_状态标记* m = marker(k.模板, u, 1.1f);
    const hr::ObjectHandle h = m->game_object().handle();

    f.frames(1);
    ASSERT_TRUE(h.get());
    EXPECT_FLOAT_EQ(h->position().x, 1);
    EXPECT_FLOAT_EQ(h->position().y, -1 + 0.3f + 1.1f);

    u->game_object().set_position({-2, 1.5f, 0});
    f.frames(1);
    ASSERT_TRUE(h.get());
    EXPECT_FLOAT_EQ(h->position().x, -2);
    EXPECT_FLOAT_EQ(h->position().y, 1.5f + 0.3f + 1.1f);
    f.frames(1);  // the draw order is taken from where the marker stood at the frame's start
    EXPECT_EQ(h->get_component<hr::Armature>()->get_sorting_order(),
              static_cast<int>(-100.f * (1.5f + 0.3f + 1.1f)) + k.层偏移);

    if (!k.计时) {
      f.seconds(1);
      ASSERT_TRUE(h.get()) << "a status its owner sets lasts until the owner clears it";
      u->*k.状态 = 0;
    } else {
      f.seconds(0.3f);
      ASSERT_TRUE(h.get());
      f.seconds(0.3f);
    }
    f.frames(2);
    EXPECT_FALSE(h.get());
    EXPECT_TRUE(u->game_object().handle().get()) << "the unit itself stays";
    f.engine.destroy(&u->game_object());
    f.frames(1);
  }
}

TEST_F(MarkerField, GoesTheFrameAfterItsUnitIsDestroyed) {
  U* u = unit({0, 0, 0});
  u->状态_伤残 = 10;
  const hr::ObjectHandle h = marker("Tx_特效_伤残Buff", u, 1)->game_object().handle();
  f.frames(2);
  f.engine.destroy(&u->game_object());
  f.frames(1);  // the unit goes at the end of this frame
  ASSERT_TRUE(h.get());
  f.frames(1);
  EXPECT_FALSE(h.get());
}

// Already over, or nobody to follow: the marker removes itself in its creation step and is
// never seen on the field.
TEST_F(MarkerField, WithoutAStatusOrAUnitGoesInItsCreationStep) {
  U* u = unit({0, 0, 0});
  u->状态_公主向日葵状态 = 3;  // a stack without its timer: the marker watches the timer
  std::vector<hr::ObjectHandle> made = {
      marker("Tx_特效_公主向日葵Buff", u, 1)->game_object().handle(),
      marker("Tx_特效_国王菇Buff", u, 1)->game_object().handle(),
      marker("Tx_特效_国王菇Buff", nullptr, 1)->game_object().handle(),
  };
  f.frames(1);
  for (const hr::ObjectHandle& h : made) EXPECT_FALSE(h.get());
}

// The chill has no marker of its own: the ice block goes with the freeze while the chill goes on.
TEST_F(MarkerField, FrostBlockGoesWithTheFreezeWhileTheChillLasts) {
  U* u = unit({0, 0, 0});
  const hr::ObjectHandle h = marker("Tx_特效_冻结Buff", u, 0)->game_object().handle();
  输出::输出_状态(&u->game_object(), "冰冻", 8);
  输出::输出_状态(&u->game_object(), "冻结", 1);
  f.seconds(0.9f);
  ASSERT_TRUE(h.get());
  f.seconds(0.2f);
  EXPECT_FALSE(h.get());
  EXPECT_GT(u->状态_冰冻, 0);
}

// A renewed status keeps the same marker; the creators' helper refuses a second one while the
// status runs and makes a fresh one once it has ended.
TEST_F(MarkerField, OneMarkerPerStatus) {
  U* u = unit({0, 0, 0});
  const hr::ObjectHandle 模板 = f.engine.assets().prototype("Tx_特效_毒蝎草Buff");
  TX_状态标记* first = TX_状态标记::添加标记(模板, u, 1.1f);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->高度, 1.1f);
  const hr::ObjectHandle h = first->game_object().handle();
  输出::输出_状态(&u->game_object(), "毒蝎草毒素", 0.5f);
  f.frames(1);

  EXPECT_EQ(TX_状态标记::添加标记(模板, u, 1.1f), nullptr);
  f.seconds(0.3f);
  输出::输出_状态(&u->game_object(), "毒蝎草毒素", 0.5f);
  f.seconds(0.4f);
  EXPECT_TRUE(h.get()) << "renewing the status keeps its marker";
  f.seconds(0.2f);
  EXPECT_FALSE(h.get());

  EXPECT_TRUE(TX_状态标记::添加标记(模板, u, 1.1f));
  EXPECT_EQ(TX_状态标记::添加标记(f.engine.assets().prototype("TX_特效_水花"), u), nullptr)
      << "a template without a marker makes none";
  EXPECT_EQ(TX_状态标记::添加标记(模板, nullptr), nullptr);
}

TEST_F(MarkerField, AnimationDeathEndsAMarker) {
  U* u = unit({0, 0, 0});
  u->状态_国王菇BUFF = 10;
  const hr::ObjectHandle h = marker("Tx_特效_国王菇Buff", u, 1)->game_object().handle();
  f.frames(1);
  f.engine.send_message(*h.get(), "响应_事件响应", hr::Value("ATTACK"));
  f.frames(1);
  ASSERT_TRUE(h.get()) << "other events do nothing";
  f.engine.send_message(*h.get(), "响应_事件响应", hr::Value("DEATH"));
  f.frames(1);
  EXPECT_FALSE(h.get());
}

// The one-shot effects stay where they were put and remove themselves at their animation's end.
TEST_F(MarkerField, OneShotEffectsEndWithTheirAnimation) {
  for (const char* name : {"TX_特效_水花", "TX_特效_毒蝎草毒素爆炸", "Tx_特效_根除者召唤"}) {
    SCOPED_TRACE(name);
    hr::GameObject* o = f.engine.instantiate(name);
    o->set_position({2, -1.5f, 0});
    const hr::ObjectHandle h = o->handle();
    f.frames(2);
    ASSERT_TRUE(h.get());
    EXPECT_FLOAT_EQ(h->position().x, 2);
    EXPECT_EQ(h->get_component<hr::Armature>()->get_sorting_order(), 150 + 1000);
    f.seconds(1);
    EXPECT_FALSE(h.get());
  }
}

}  // namespace
