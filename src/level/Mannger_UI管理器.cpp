// The UI manager's share of the battle: game over, defeat, the two-player results, the ice-flower scan.
#include "level/Mannger_UI管理器.h"

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/settings_store.h"

Mannger_UI管理器::~Mannger_UI管理器() {
  if (GetMannger == this) GetMannger = nullptr;
}

void Mannger_UI管理器::on_load() { GetMannger = this; }

void Mannger_UI管理器::on_destroy() {
  if (GetMannger == this) GetMannger = nullptr;
}

namespace {

void show(hr::ObjectHandle h) {
  if (hr::GameObject* o = h.get()) o->set_active(true);
}

void play_random(const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  const int i = hr::engine().random().range_int(0, static_cast<int>(clips.size()));
  输出::输出_音效(clips[static_cast<size_t>(i)]);
}

float game_speed() {
  auto* gm = Mannger_游戏管理器::GetMannger;
  return gm ? gm->游戏属性_游戏速度 : 0.0f;
}

void stop_game() {
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->游戏属性_游戏速度 = 0;
}

}  // namespace

void Mannger_UI管理器::update() {
  // The ice flower's presence changes how chill works; a scan every two seconds is enough.
  auto& e = hr::engine();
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
}

void Mannger_UI管理器::游戏失败() {
  hr::engine().ads().request(hr::AdKind::Native, "游戏失败");
  if (game_speed() <= 0) return;
  stop_game();
  游戏结束 = true;
  if (无尽模式) {
    show(UI_游戏失败_无尽);
    auto& settings = hr::engine().settings();
    // TODO(ui): show "你坚持了 " + (stored 无尽_当前波数 - 1) + " 波" on UI_游戏失败文字_无尽
    // once text widgets exist.
    settings.set_int("无尽存档", 0);  // an endless defeat gives the save up
  } else {
    show(UI_游戏失败);
  }
  play_random(音效_游戏失败);
}

void Mannger_UI管理器::PVP僵尸胜利() {
  hr::engine().ads().request(hr::AdKind::Native, "PVP僵尸胜利");
  stop_game();
  show(UI_阵营2胜利);
  游戏结束 = true;
}

void Mannger_UI管理器::PVP植物胜利() {
  hr::engine().ads().request(hr::AdKind::Native, "PVP植物胜利");
  stop_game();
  show(UI_阵营1胜利);
  游戏结束 = true;
}
