// The lose line: only a healthy zombie of a running game ends it.
#include <gtest/gtest.h>

#include "field_world.h"

namespace hr::test {
namespace {

struct Panels {
  GameObject* defeat;
  GameObject* zombies_win;
  GameObject* plants_win;
};

Panels panels(FieldWorld& w) {
  Panels p{w.f.engine.create_object("失败"), w.f.engine.create_object("阵营2胜利"), w.f.engine.create_object("阵营1胜利")};
  for (GameObject* o : {p.defeat, p.zombies_win, p.plants_win}) o->set_active(false);
  w.ui->UI_游戏失败 = p.defeat->handle();
  w.ui->UI_阵营2胜利 = p.zombies_win->handle();
  w.ui->UI_阵营1胜利 = p.plants_win->handle();
  return p;
}

size_t sounds(FieldWorld& w) {
  std::vector<GameObject*> out;
  w.f.engine.find_with_tag("音效", out);
  return out.size();
}

// Standing on the line from the start: the first physics step reports the entry.
Data_单位主属性* cross(FieldWorld& w, int camp, float hp) {
  return w.unit({-7.8f, w.row_y(3), 0}, camp, [hp](Data_单位主属性& u) { u.生命值_当前值 = hp; });
}

TEST(FieldLoseLine, WhoEndsTheGame) {
  struct Case {
    const char* name;
    int camp;
    float hp;  // the threshold of the test unit is 50
    float speed;
    bool defeat;
  };
  const Case cases[] = {
      {"healthy zombie", 2, 200, 1, true},
      {"sped-up game", 2, 51, 2, true},
      {"headless zombie at its threshold", 2, 50, 1, false},
      {"plant", 1, 200, 1, false},
      {"paused game", 2, 200, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldWorld w;
    Panels p = panels(w);
    w.gm->游戏属性_游戏速度 = c.speed;
    const size_t before = sounds(w);
    cross(w, c.camp, c.hp);
    w.f.frames(1);
    EXPECT_EQ(w.ui->游戏结束, c.defeat);
    EXPECT_EQ(p.defeat->active_self(), c.defeat);
    EXPECT_EQ(sounds(w) - before, c.defeat ? 1u : 0u);  // the defeat clip
    EXPECT_EQ(w.gm->游戏属性_游戏速度, c.defeat ? 0 : c.speed);
    EXPECT_FALSE(p.zombies_win->active_self());
  }
}

TEST(FieldLoseLine, TwoPlayerModeMakesTheZombieSideWin) {
  FieldWorld w;
  Panels p = panels(w);
  w.ui->模式_PVP = true;
  cross(w, 2, 200);
  w.f.frames(1);
  EXPECT_TRUE(w.ui->游戏结束);
  EXPECT_EQ(w.gm->游戏属性_游戏速度, 0);
  EXPECT_TRUE(p.zombies_win->active_self());
  EXPECT_FALSE(p.plants_win->active_self());
  EXPECT_FALSE(p.defeat->active_self());
}

TEST(FieldLoseLine, OnlyTheFirstCrossingCounts) {
  FieldWorld w;
  panels(w);
  cross(w, 2, 200);
  w.f.frames(1);
  const size_t after_first = sounds(w);
  w.ui->游戏失败();  // the game is over: a second defeat shows and plays nothing
  cross(w, 2, 200);
  w.f.frames(1);
  EXPECT_EQ(sounds(w), after_first);
}

}  // namespace
}  // namespace hr::test
