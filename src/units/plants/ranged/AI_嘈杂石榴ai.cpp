// The noisy pomegranate.
#include "units/plants/ranged/AI_嘈杂石榴ai.h"

#include "core/debris/Data_嘈杂石榴字幕主属性.h"
#include "platform/engine.h"
#include "platform/ui.h"

// Fires the inherited shot first and then sets up a separate caption object; a missing template or
// component ends only the caption work.
void AI_嘈杂石榴ai::reflect(hr::TypeBuilder<AI_嘈杂石榴ai>& b) {
  HR_FIELD(b, 文字);
  HR_FIELD(b, 字幕);
}

AI_豌豆射手ai::射击参数 AI_嘈杂石榴ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.写入行 = false;
  p.速度 = 15;
  p.高度 = 1.4f;
  return p;
}

void AI_嘈杂石榴ai::事件_攻击() {
  AI_豌豆射手ai::事件_攻击();
  if (!字幕) return;
  auto& e = hr::engine();
  hr::GameObject* o = e.instantiate(字幕);
  if (!o) return;
  o->set_position(game_object().position());
  // The caption lives on its own and fades by itself; it does not follow the plant.
  auto* c = o->get_component<Data_嘈杂石榴字幕主属性>();
  if (!c) return;
  const Data_单位主属性& d = *数据();
  if (hr::GameObject* img = c->图像.get()) {
    // The emptiness test comes before the random pick, which needs at least one line to index.
    if (auto* t = img->get_component<hr::Text>(); t && !文字.empty())
      t->text = 文字[static_cast<size_t>(e.random().range_int(0, static_cast<int>(文字.size())))];
    const float s = d.属性修正_尺寸 * 0.025f;
    img->set_local_scale({s, s});
    // Relative to the caption's root, which stands at the plant's position: size 2 and height 0
    // put the picture 3.5 up, at scale 0.05.
    img->set_local_position({0, d.判断_高度 + d.属性修正_尺寸 * 1.75f, 0});
  }
  // The caption does not follow the plant, so it gets its own copy of the ground height.
  c->Y落点 = game_object().position().y;
  c->尺寸 = d.属性修正_尺寸;
}
