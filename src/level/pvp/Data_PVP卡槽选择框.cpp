#include "level/pvp/Data_PVP卡槽选择框.h"

#include <algorithm>

#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"

hr::GameObject* Data_PVP卡槽选择框::当前卡牌() const {
  const hr::GameObject* bar = 卡槽框.get();
  if (!bar || 位置 < 0 || static_cast<size_t>(位置) >= bar->children().size()) return nullptr;
  return bar->children()[static_cast<size_t>(位置)].get();
}

void Data_PVP卡槽选择框::清除选择() {
  if (auto* m = Mannger_UI管理器::GetMannger) (阵营 == 1 ? m->全局_当前选择卡槽 : m->全局_当前选择卡槽2) = {};
  if (const hr::GameObject* bar = 卡槽框.get())
    for (const hr::ObjectHandle& h : bar->children())
      if (const hr::GameObject* o = h.get())
        if (auto* c = o->get_component<Data_卡槽>()) c->选中 = false;
}

void Data_PVP卡槽选择框::update() {
  const hr::Input& in = hr::engine().input();
  const auto* m = Mannger_UI管理器::GetMannger;
  const hr::GameObject* bar = 卡槽框.get();
  // The bar holds its own card and the frames after it; a short bar (frames not made yet, or
  // fewer than the manager counts) never lets the cursor past its last card.
  const int cards = bar ? static_cast<int>(bar->children().size()) : 0;
  const int last = std::min(m ? m->卡牌框数 : 0, cards - 1);
  const hr::Key left = 阵营 == 1 ? hr::Key::Q : hr::Key::LeftBracket;
  const hr::Key right = 阵营 == 1 ? hr::Key::E : hr::Key::RightBracket;
  if (in.key_released(left) && 位置 > 0) {
    --位置;
    清除选择();
  }
  if (in.key_released(right) && 位置 < last) {
    ++位置;
    清除选择();
  }
  位置 = std::clamp(位置, 0, std::max(0, last));
  if (const hr::GameObject* card = 当前卡牌()) game_object().set_position(card->position());
}
