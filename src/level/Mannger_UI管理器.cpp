// The UI manager's battle control: pause, speed, start buttons, defeat, the two-player results and
// the per-frame order. Level preparation is in Mannger_UI管理器_准备.cpp.
#include "level/Mannger_UI管理器.h"

#include <algorithm>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/cards/Data_卡槽.h"
#include "level/economy/阳光经济.h"
#include "level/单位点击.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/settings_store.h"

Mannger_UI管理器::~Mannger_UI管理器() {
  if (GetMannger == this) GetMannger = nullptr;
}

void Mannger_UI管理器::on_load() {
  关卡状态::on_load();
  GetMannger = this;
}

void Mannger_UI管理器::on_destroy() {
  关卡状态::on_destroy();
  if (GetMannger == this) GetMannger = nullptr;
}

namespace {

void show(hr::ObjectHandle h, bool on = true) {
  if (hr::GameObject* o = h.get()) o->set_active(on);
}

float game_speed() {
  auto* gm = Mannger_游戏管理器::GetMannger;
  return gm ? gm->游戏属性_游戏速度 : 0.0f;
}

void set_game_speed(float v) {
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->游戏属性_游戏速度 = v;
}

// Every frame of the bar holds a unit template (an empty bar counts as full: nothing to choose).
bool frames_full(const std::vector<hr::ObjectHandle>& frames) {
  for (hr::ObjectHandle h : frames) {
    hr::GameObject* o = h.get();
    const Data_卡槽* card = o ? o->get_component<Data_卡槽>() : nullptr;
    if (!card || !card->资源_单位.get()) return false;
  }
  return true;
}

}  // namespace

void Mannger_UI管理器::update() {
  auto& e = hr::engine();
  auto& settings = e.settings();

  // The ice flower's presence changes how chill works; a scan every two seconds is enough.
  if (e.time() >= 状态判断间隔) {
    状态判断间隔 = static_cast<float>(e.time()) + 2;
    bool found = false;
    if (auto* gm = Mannger_游戏管理器::GetMannger) {
      for (int row = 1; row <= 6 && !found; ++row)
        for (const auto& ref : *gm->单位集_获取(row))
          if (const Data_单位主属性* u = ref.get(); u && u->标签 == "冰花") {
            found = true;
            break;
          }
    }
    状态_冰花 = found;
  }

  if (模式_PVP) PVP分数();

  阳光经济::封顶(*this);

  if (hr::Button* b = 无尽_UI_继续游戏.get(); b && settings.get_int("无尽存档", 0) == 0) b->interactable = false;

  // In two-player mode Space is camp 1's planting key, so only Escape pauses there.
  const hr::Input& in = e.input();
  if (in.key_pressed(hr::Key::Escape) || (!模式_PVP && in.key_pressed(hr::Key::Space))) 打开暂停菜单();

  if (hr::Image* img = UI_加速按钮图像.get()) {
    const bool fast = game_speed() >= 2;
    img->color = fast ? hr::Color{0.4f, 0.4f, 0.4f, 1} : hr::Color{1, 1, 1, 1};
    // The label says what a tap does next, so the two states read apart.
    if (hr::Text* label = img->game_object().get_component_in_children<hr::Text>())
      label->text = fast ? "恢复 ×1" : "加速 ×2";
  }

  // Written every frame; the store skips writes that change nothing.
  if (hr::Slider* s = 暂停菜单_音效.get()) settings.set_float("音效量", s->value);

  沙盒面板();

  阳光经济::天降阳光(*this);

  if (模式_PVP) PVP收入();

  if (hr::Button* b = 开始战斗按钮.get()) b->interactable = frames_full(UI_卡牌框集);
  if (hr::Button* b = 开始战斗按钮2.get()) b->interactable = frames_full(UI_卡牌框集2);

  阳光经济::计数与拾取(*this);

  单位点击::处理(*this);
}

void Mannger_UI管理器::游戏失败() {
  auto& e = hr::engine();
  e.ads().request(hr::AdKind::Native, "游戏失败");
  if (game_speed() <= 0) return;
  set_game_speed(0);
  游戏结束 = true;
  if (无尽模式) {
    show(UI_游戏失败_无尽);
    auto& settings = e.settings();
    if (hr::Text* t = UI_游戏失败文字_无尽.get())
      // A first stage lost (or a count never stored) lasted no wave, never minus one.
      t->text = "你坚持了 " + std::to_string(std::max(0, settings.get_int("无尽_当前波数", 0) - 1)) + " 波";
    settings.set_int("无尽存档", 0);  // an endless defeat gives the save up
  } else {
    show(UI_游戏失败);
  }
  播放音效(音效_游戏失败);
}

void Mannger_UI管理器::打开暂停菜单() {
  hr::GameObject* menu = UI_暂停菜单.get();
  if (游戏结束 || !menu) return;
  hr::engine().ads().request(hr::AdKind::Native, "暂停菜单");
  if (!menu->active_self()) {
    menu->set_active(true);
    set_game_speed(0);
  } else {
    menu->set_active(false);
    // Closing never brings back a speed of 2, and during card selection the speed stays at 0.
    if (开始战斗) set_game_speed(1);
  }
}

void Mannger_UI管理器::游戏加速() {
  if (游戏结束) return;
  const float gs = game_speed();
  if (gs > 0) set_game_speed(gs == 2 ? 1 : 2);
}

void Mannger_UI管理器::无尽查看() {
  if (hr::GameObject* o = UI_总选卡框.get()) o->set_active(!o->active_self());
}

void Mannger_UI管理器::AddSun() { 阳光经济::奖励阳光(*this); }

void Mannger_UI管理器::PVP僵尸胜利() {
  hr::engine().ads().request(hr::AdKind::Native, "PVP僵尸胜利");
  set_game_speed(0);
  show(UI_阵营2胜利);
  游戏结束 = true;
}

void Mannger_UI管理器::PVP植物胜利() {
  hr::engine().ads().request(hr::AdKind::Native, "PVP植物胜利");
  set_game_speed(0);
  show(UI_阵营1胜利);
  游戏结束 = true;
}
