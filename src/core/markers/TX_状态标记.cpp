// Status markers and the one-shot animated effect.
#include "core/markers/TX_状态标记.h"

#include <string_view>

#include "platform/engine.h"
#include "platform/object.h"

namespace {

// Starts the effect's animation and hands its "DEATH" to the effect's handler while the effect
// lives; the other events mean nothing to an effect, so they are not passed on.
template <class T>
void 播放(hr::Armature* arm, const std::string& 动画, T* self) {
  if (!arm) return;
  if (!动画.empty()) arm->play(动画);
  const hr::Ref<T> ref(self);
  arm->add_event_listener([ref](std::string_view ev) {
    if (ev != "DEATH") return;
    if (T* s = ref.get()) s->响应_事件响应(std::string(ev));
  });
}

int 层(const hr::GameObject& o, int 偏移) { return static_cast<int>(-100.f * o.position().y) + 偏移; }

}  // namespace

void TX_状态标记::on_create() {
  播放(Data_Arm.get(), 动画, this);
  update();
}

void TX_状态标记::update() {
  hr::GameObject& o = game_object();
  if (hr::Armature* arm = Data_Arm.get()) arm->set_sorting_order(层(o, m_层偏移));

  const Data_单位主属性* 单位 = Data_主属性.get();
  if (!单位 || !m_状态 || 单位->*m_状态 <= 0) {
    hr::engine().destroy(&o);
    return;
  }
  const hr::Vec3 p = 单位->game_object().position();
  o.set_position({p.x, p.y + 单位->判断_高度 + 高度, p.z});
}

void TX_状态标记::响应_事件响应(const std::string& 事件) {
  if (事件 == "DEATH") hr::engine().destroy(&game_object());
}

TX_状态标记* TX_状态标记::添加标记(hr::ObjectHandle 模板, Data_单位主属性* 单位, float 高度) {
  const hr::GameObject* 原型 = 模板.get();
  const TX_状态标记* 样本 = 原型 ? 原型->get_component<TX_状态标记>() : nullptr;
  if (!样本 || !单位 || !样本->m_状态 || 单位->*(样本->m_状态) > 0) return nullptr;
  hr::GameObject* o = hr::engine().instantiate(模板);
  TX_状态标记* 标记 = o ? o->get_component<TX_状态标记>() : nullptr;
  if (!标记) return nullptr;
  标记->Data_主属性 = 单位;
  标记->高度 = 高度;
  return 标记;
}

void TX_动画特效::on_create() {
  播放(Data_Arm.get(), 动画, this);
  update();
}

void TX_动画特效::update() {
  if (hr::Armature* arm = Data_Arm.get()) arm->set_sorting_order(层(game_object(), 1000));
}

void TX_动画特效::响应_事件响应(const std::string& 事件) {
  if (事件 == "DEATH") hr::engine().destroy(&game_object());
}
