// Water lanes mark who stands in them; the boundary removes whatever leaves the field.
#include <gtest/gtest.h>

#include "field_world.h"
#include "platform/render_components.h"

namespace hr::test {
namespace {

// In the pool scene row 3 is water and row 2 is dry, so changing only y takes the unit out of its
// lane. Each placement is followed by a frame, because the expected mark is checked only after the
// engine has stepped.
TEST(FieldWater, EnteringAndLeavingALane) {
  FieldWorld w("场景_测试_泳池");
  Data_单位主属性* swimmer = w.unit({2, w.row_y(3), 0}, 2, [](Data_单位主属性& u) { u.特性_可下水 = true; });
  w.f.frames(1);
  EXPECT_TRUE(swimmer->判断_在水中);
  EXPECT_EQ(swimmer->判断_行, 3);
  swimmer->game_object().set_position({2, w.row_y(2), 0});
  w.f.frames(1);
  EXPECT_FALSE(swimmer->判断_在水中);
  EXPECT_TRUE(swimmer->特性_可下水);  // leaving changes nothing else
  EXPECT_TRUE(swimmer->game_object().handle().get());
}

TEST(FieldWater, AUnitThatCannotSwimDrownsInItsNextFrame) {
  FieldWorld w("场景_测试_泳池");
  Data_单位主属性* d = w.unit({2, w.row_y(4), 0}, 2);
  // Taken while the unit lives: d must not be dereferenced once the unit has drowned, whereas the
  // handle then resolves to null.
  const ObjectHandle h = d->game_object().handle();
  w.f.frames(2);
  EXPECT_FALSE(h.get());
}

TEST(FieldWater, DryLawnHasNoLanes) {
  FieldWorld w;
  Data_单位主属性* d = w.unit({2, w.row_y(3), 0}, 2);
  w.f.frames(2);
  EXPECT_FALSE(d->判断_在水中);
  EXPECT_TRUE(d->game_object().handle().get());
}

TEST(FieldBoundary, DestroysWhateverEntersIt) {
  FieldWorld w;
  auto plain = [&w](Vec3 at) {
    GameObject* o = w.f.engine.create_object("子弹");
    o->set_position(at);
    o->add_component<BoxCollider>()->size = {0.2f, 0.2f};
    // A handle rather than the pointer, so the object can still be asked for after its
    // destruction.
    return o->handle();
  };
  Data_单位主属性* zombie = w.unit({-9.2f, w.row_y(3), 0}, 2);
  const ObjectHandle unit = zombie->game_object().handle();
  const ObjectHandle shot = plain({14.2f, 0, 0});
  const ObjectHandle high = plain({0, 6.6f, 0});
  Wj_割草机* m = w.mower(1);
  m->game_object().set_position({13.8f, w.row_y(1), 0});
  const ObjectHandle mower = m->game_object().handle();
  const ObjectHandle safe = plain({0, 0, 0});
  w.f.frames(1);
  EXPECT_TRUE(unit.get());  // at x -9.2 the unit's edge is still short of the left side
  // Another 0.8 to the left brings the unit into the boundary. The others are checked only after
  // this second frame, and the object at the origin must outlast both.
  zombie->game_object().set_position({-10, w.row_y(3), 0});
  w.f.frames(1);
  EXPECT_FALSE(unit.get());
  EXPECT_FALSE(shot.get());
  EXPECT_FALSE(high.get());
  EXPECT_FALSE(mower.get());
  EXPECT_TRUE(safe.get());
}

}  // namespace
}  // namespace hr::test
