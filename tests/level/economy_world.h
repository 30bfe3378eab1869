// The test lawn with a sun counter on a screen canvas, for the currency and card tests.
#pragma once

#include <string>
#include <vector>

#include "level/Mannger_UI管理器.h"
#include "level/economy/Data_阳光.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/game_fixture.h"

namespace hr::test {

struct EconomyLawn {
  GameFixture f;
  Mannger_UI管理器* ui = nullptr;

  EconomyLawn() {
    f.load("场景_测试_草坪");
    ui = Mannger_UI管理器::GetMannger;
  }

  Engine& e() { return f.engine; }

  // The camp's counter on a screen canvas (the scenes' "阳光框"); top left of the screen.
  Text* add_counter(int camp) {
    GameObject* canvas = e().create_object(camp == 1 ? "界面1" : "界面2");
    canvas->add_component<Canvas>();
    GameObject* box = e().instantiate("阳光框", canvas);
    box->set_local_position({camp == 1 ? -560.f : 560.f, 320, 0});
    auto* text = box->find_child("文字")->get_component<Text>();
    (camp == 1 ? ui->UI_阳光框 : ui->UI_阳光框2) = Ref<Text>(text);
    return text;
  }

  template <class T = Data_阳光>
  T* pickup(const char* tpl, Vec3 at, int value, float land) {
    GameObject* o = e().instantiate(tpl);
    o->set_position(at);
    auto* p = o->get_component<T>();
    p->阳光值 = value;
    p->Y落点 = land;
    p->尺寸 = 1;
    return p;
  }

  int sounds() const {
    std::vector<GameObject*> out;
    f.engine.find_with_tag("音效", out);
    return static_cast<int>(out.size());
  }

  int requests(std::string_view kind) {
    auto* bridge = dynamic_cast<LocalAdBridge*>(&e().ads());
    if (!bridge) return -1;
    int n = 0;
    for (const std::string& r : bridge->requests())
      if (r.rfind(kind, 0) == 0) ++n;
    return n;
  }
};

}  // namespace hr::test
