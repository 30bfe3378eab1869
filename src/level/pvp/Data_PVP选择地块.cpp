/*
 * Moves a cell cursor by keys and turns one planting key into a click on a card followed by a
 * click on a cell. Each frame the cursor first snaps to its cell, then, unless the game is
 * stopped, handles one step and the planting key. A step probes a point beside the cursor and
 * takes the camp's active cell there. Planting reads the card from the camp's card cursor and
 * leaves the camp's selection empty.
 */
#include "level/pvp/Data_PVP选择地块.h"

#include <cmath>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "core/cells/Data_地图格子.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/pvp/Data_PVP卡槽选择框.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace {

// Whether the world point lies on the cell's picture (a world-space canvas image).
bool 覆盖(const hr::GameObject& cell, hr::Vec2 p) {
  const auto* img = cell.get_component<hr::Image>();
  const auto* canvas = cell.get_component<hr::Canvas>();
  if (!img) return false;
  // Converts picture pixels to world units, 100 to one when the canvas gives no scale. A picture
  // 160 pixels wide then reaches 0.8 to each side, edges included.
  const float ppu = canvas && canvas->pixels_per_unit > 0 ? canvas->pixels_per_unit : 100;
  const hr::Vec3 c = cell.position();
  return std::abs(p.x - c.x) <= img->size.x / ppu / 2 && std::abs(p.y - c.y) <= img->size.y / ppu / 2;
}

}  // namespace

void Data_PVP选择地块::update() {
  if (const hr::GameObject* cell = 地块.get()) game_object().set_position(cell->position());
  const auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm || gm->游戏属性_游戏速度 <= 0) return;

  const hr::Input& in = hr::engine().input();
  const bool one = 阵营 == 1;
  const bool up = in.key_released(one ? hr::Key::W : hr::Key::Up);
  const bool down = in.key_released(one ? hr::Key::S : hr::Key::Down);
  const bool left = in.key_released(one ? hr::Key::A : hr::Key::Left);
  const bool right = in.key_released(one ? hr::Key::D : hr::Key::Right);
  // One step per frame: with several keys released together, left wins over right, then down, then
  // up.
  if (left) 移动(-探测距离, 0);
  else if (right) 移动(探测距离, 0);
  else if (down) 移动(0, -探测距离);
  else if (up) 移动(0, 探测距离);

  // Comes after the step, so a move and a planting in the same frame use the new cell.
  if (in.key_pressed(one ? hr::Key::Space : hr::Key::Return)) 种植();
}

void Data_PVP选择地块::移动(float dx, float dy) {
  const hr::Vec3 p = game_object().position();
  const hr::Vec2 probe{p.x + dx, p.y + dy};
  std::vector<hr::GameObject*> cells;
  hr::engine().find_with_tag("地图格子", cells);
  for (hr::GameObject* o : cells) {
    const auto* cell = o->get_component<Data_地图格子>();
    // The first matching cell wins; if none matches, as at the lawn's edge, cursor and cell stay.
    if (!cell || cell->阵营 != 阵营 || !o->active_in_hierarchy() || !覆盖(*o, probe)) continue;
    地块 = o->handle();
    game_object().set_position(o->position());
    return;
  }
}

void Data_PVP选择地块::种植() {
  Mannger_UI管理器* m = Mannger_UI管理器::GetMannger;
  if (!m) return;
  const bool one = 阵营 == 1;
  hr::GameObject* cursor_obj = (one ? m->UI_PVP卡槽选择框1 : m->UI_PVP卡槽选择框2).get();
  const auto* cursor = cursor_obj ? cursor_obj->get_component<Data_PVP卡槽选择框>() : nullptr;
  hr::GameObject* card_obj = cursor ? cursor->当前卡牌() : nullptr;
  // A reference, so the reset below clears the manager's own field.
  hr::ObjectHandle& selected = one ? m->全局_当前选择卡槽 : m->全局_当前选择卡槽2;
  if (auto* card = card_obj ? card_obj->get_component<Data_卡槽>() : nullptr) {
    // A card already chosen by touch stays chosen: a second tap would put it down again.
    if (!(card->选中 && selected.get() == card_obj)) card->点击();
  }
  if (hr::GameObject* cell = 地块.get())
    if (auto* c = cell->get_component<Data_地图格子>()) c->点击();
  // Runs whether or not the cell accepted the card, so the next press starts from no selection.
  selected = {};
  if (const hr::GameObject* bar = (one ? m->UI_卡牌框 : m->UI_卡牌框2).get())
    for (const hr::ObjectHandle& h : bar->children())
      if (const hr::GameObject* o = h.get())
        if (auto* c = o->get_component<Data_卡槽>()) c->选中 = false;
}
