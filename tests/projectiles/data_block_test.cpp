// The projectile data block's lifetime and the clip-event relay.
#include <gtest/gtest.h>

#include "projectile_world.h"
#include "projectiles/Data_子弹动画结束.h"

namespace hr::test {
namespace {

TEST(ProjectileBlock, LifetimeRunsInGameTimeAndOnlySpendsTheShot) {
  struct Case {
    const char* name;
    float lifetime;
    float game_speed;
    float seconds;
    bool spent;
  };
  const Case cases[] = {
      {"no lifetime (-1)", -1, 1, 3, false},   {"a lifetime of 0 means none", 0, 1, 3, false},
      {"0.75 s, just before", 0.75f, 1, 0.7f, false}, {"0.75 s, just after", 0.75f, 1, 0.8f, true},
      {"0.75 s at speed 2, before 0.375 s", 0.75f, 2, 0.34f, false},
      {"0.75 s at speed 2, after 0.375 s", 0.75f, 2, 0.42f, true},
      {"never while paused", 0.75f, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    w.gm->游戏属性_游戏速度 = c.game_speed;
    // A piercing shot with hits to spare, held still so that nothing else spends it.
    Data_子弹主属性* p = w.fire({0, w.row_y(3), 0}, {.hits = 5, .speed = 0, .lifetime = c.lifetime});
    w.f.seconds(c.seconds);
    EXPECT_EQ(p->生命值_当前值 <= 0, c.spent);
  }
}

TEST(ProjectileBlock, AnExpiredShotEndsThroughItsBehaviour) {
  ProjectileWorld w;
  Data_子弹主属性* p = w.fire({0, w.row_y(3), 0}, {.hits = 3, .lifetime = 0.2f});
  ObjectHandle h = p->game_object().handle();
  w.f.seconds(0.26f);  // spent in the frame step, ended in the next physics step
  ASSERT_TRUE(h);
  EXPECT_EQ(w.arm(p)->current_animation(), "zd_death");
  w.f.seconds(0.5f);
  EXPECT_FALSE(h);
}

TEST(ProjectileBlock, ARowLeftAtTheTemplateValueIsNone) {
  ProjectileWorld w;
  // A launcher that copies the camp alone.
  GameObject* o = w.f.engine.instantiate("BT_子弹_豌豆射手");
  auto* d = o->get_component<Data_子弹主属性>();
  d->判断_阵营 = 1;
  EXPECT_EQ(d->判断_行, 0);
  EXPECT_EQ(w.gm->单位集_获取(d->判断_行), nullptr);
}

// Answers the end of a clip only, as the shovel effect does.
class 结束接收 : public Component {
  HR_COMPONENT(结束接收, Component)
 public:
  static void reflect(TypeBuilder<结束接收>& b) { HR_METHOD(b, 动画结束); }
  int 次数 = 0;
  void 动画结束() { ++次数; }
};

TEST(ProjectileRelay, PassesClipEventsToTheParentOnly) {
  GameFixture f;
  f.load("场景_测试_草坪");
  GameObject* parent = f.engine.create_object("父");
  auto* up = parent->add_component<结束接收>();
  GameObject* child = f.engine.create_object("子");
  child->set_parent(parent);
  auto* relay = child->add_component<Data_子弹动画结束>();
  auto* own = child->add_component<结束接收>();
  f.frames(1);

  relay->动画开始();  // nobody answers it
  EXPECT_EQ(up->次数, 0);
  // The clip calls the relay by name; the relay tells the parent, not its own object again.
  EXPECT_EQ(f.engine.send_message(*child, "动画结束"), 2);
  EXPECT_EQ(up->次数, 1);
  EXPECT_EQ(own->次数, 1);

  // A relay without a parent has nobody to tell.
  GameObject* lone = f.engine.create_object("孤");
  lone->add_component<Data_子弹动画结束>()->动画结束();
  EXPECT_EQ(up->次数, 1);
}

}  // namespace
}  // namespace hr::test
