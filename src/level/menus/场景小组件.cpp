// The zombie preview, the tip box and the shovel effect.
#include "level/menus/场景小组件.h"

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render_components.h"

void Data_僵尸预览::on_create() {
  for (hr::ObjectHandle h : game_object().children()) {
    hr::GameObject* c = h.get();
    hr::Armature* a = c ? c->get_component<hr::Armature>() : nullptr;
    if (!a) continue;
    // The gate zombie holds its gate up while it waits.
    a->play(a->armature_name() == "铁栅门僵尸" ? "stand_zl0" : "stand0");
  }
}

void Data_UI提示框::销毁() { hr::engine().destroy(&game_object()); }

void BAI_铲子ai::动画结束() { hr::engine().destroy(&game_object()); }
