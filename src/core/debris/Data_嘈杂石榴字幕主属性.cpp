// Caption pop-ups.
#include "core/debris/Data_嘈杂石榴字幕主属性.h"

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

void Data_嘈杂石榴字幕主属性::on_create() {
  auto& r = hr::engine().random();
  Y速度 = r.range_float(4, 6);
  X速度 = r.range_float(-4, 4);
}

void Data_嘈杂石榴字幕主属性::设置层(int 层) {
  if (hr::Canvas* c = get_component<hr::Canvas>()) c->sort_order = 层;
}

// The shared step calls this once 生命周期 is 1 or less: from 1.5, losing 1.5 a second at game speed
// 1, after a third of a second.
void Data_嘈杂石榴字幕主属性::设置透明度(float 透明度) {
  hr::GameObject* 图 = 图像.get();
  if (hr::Text* t = 图 ? 图->get_component<hr::Text>() : nullptr) t->color.a = 透明度;
}
