// The small keepers: the random-mode imitator that lets its unit in when it goes, and the object
// that lives only as long as its owner.
#include <gtest/gtest.h>

#include "core/markers/AI_空格ai.h"
#include "core/markers/ImitatorManager.h"
#include "platform/engine.h"
#include "support/game_fixture.h"

namespace {

struct Keepers : ::testing::Test {
  hr::test::GameFixture f;
  void SetUp() override { f.load("场景_测试_草坪"); }

  // A fresh unit kept hidden under a new imitator, as a random-mode card places it.
  hr::GameObject* hidden_unit(hr::GameObject*& imitator) {
    hr::GameObject* u = f.engine.instantiate("Obj_测试单位");
    u->set_active(false);
    imitator = f.engine.instantiate("随机模仿者");
    imitator->get_component<ImitatorManager>()->TagerObj = u->handle();
    return u;
  }
};

TEST_F(Keepers, ImitatorBringsItsUnitInWhenRemoved) {
  hr::GameObject* imitator = nullptr;
  hr::GameObject* u = hidden_unit(imitator);
  f.engine.destroy(imitator, 0.95f);
  f.seconds(0.9f);
  EXPECT_FALSE(u->active_in_hierarchy());
  f.seconds(0.1f);
  EXPECT_TRUE(u->active_in_hierarchy());
}

TEST_F(Keepers, ImitatorOfAGoneUnitShowsNothing) {
  hr::GameObject* imitator = nullptr;
  hr::GameObject* u = hidden_unit(imitator);
  const hr::ObjectHandle ih = imitator->handle();
  f.engine.destroy(u);
  f.frames(1);
  f.engine.destroy(imitator);
  f.frames(1);
  EXPECT_FALSE(ih.get());

  // Both going in the same frame, the imitator first: the unit is not woken on its way out.
  u = hidden_unit(imitator);
  const hr::ObjectHandle uh = u->handle();
  f.engine.destroy(imitator);
  f.engine.destroy(u);
  f.frames(1);
  EXPECT_FALSE(uh.get());
}

TEST_F(Keepers, GetTagerChoosesTheKeptUnit) {
  hr::GameObject* a = f.engine.instantiate("Obj_测试单位");
  a->set_active(false);
  hr::GameObject* imitator = f.engine.instantiate("随机模仿者");
  f.engine.send_message(*imitator, "GetTager", hr::Value(a->handle()));
  f.engine.destroy(imitator);
  f.frames(1);
  EXPECT_TRUE(a->active_in_hierarchy());
}

TEST_F(Keepers, KeeperGoesWithItsOwner) {
  hr::GameObject* owner = f.engine.create_object("主人");
  hr::GameObject* keeper = f.engine.create_object("空格");
  keeper->add_component<AI_空格ai>()->主人 = owner->handle();
  const hr::ObjectHandle kh = keeper->handle();
  hr::GameObject* orphan = f.engine.create_object("无主");
  orphan->add_component<AI_空格ai>();
  const hr::ObjectHandle oh = orphan->handle();

  f.seconds(0.5f);
  EXPECT_TRUE(kh.get());
  EXPECT_FALSE(oh.get()) << "no owner at all: it goes at its first frame";
  f.engine.destroy(owner);
  f.frames(1);
  ASSERT_TRUE(kh.get());
  f.frames(1);
  EXPECT_FALSE(kh.get());
}

}  // namespace
