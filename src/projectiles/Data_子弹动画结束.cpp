// The clip-event relay of effect children.
#include "projectiles/Data_子弹动画结束.h"

#include "platform/engine.h"
#include "platform/object.h"

namespace {
void 转发(hr::Component& self, std::string_view 消息) {
  // A relay left without a parent has nobody to tell.
  if (hr::GameObject* p = self.game_object().parent()) hr::engine().send_message(*p, 消息);
}
}  // namespace

void Data_子弹动画结束::动画结束() { 转发(*this, "动画结束"); }
void Data_子弹动画结束::动画开始() { 转发(*this, "动画开始"); }
