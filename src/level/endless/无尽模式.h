// The endless mode: a chain of stages played in one scene. The stored wave count names the stage,
// and the battlefield is carried from one stage to the next through the settings store.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui.h"

namespace hr {
class SettingsStore;
}

namespace 无尽 {

inline constexpr const char* 场景 = "场景_无尽_前院白天";

// Two tables name a stage by its wave N: the one the battle scene's buttons use, and the one of the
// main menu's continue and jump buttons (they differ from wave 24 on).
enum class 关卡表 { 关卡内, 菜单 };
std::string 关卡名(int N, 关卡表 表);

// The endless buttons, shared by the main menu and the battle scene's UI manager.
void 新游戏();
void 继续游戏(关卡表 表);
void 下一波(关卡表 表);
void 前进波数(int 波);

// Writes the battlefield of the scene (every unit tagged "单位" the save may carry) and the sun,
// and moves the stage counters on, in one transaction.
void 保存战场(hr::SettingsStore& settings, int 阳光);
// Restores what 保存战场 wrote; returns the saved sun. An entry that cannot be restored (no such
// unit template, a malformed value, a unit that was dying) is skipped with a log line.
int 读取战场(hr::SettingsStore& settings);

}  // namespace 无尽

// On a main-menu jump button: it becomes usable once the best wave reaches its wave and the
// current wave lies between 2 and the one before it. Nothing makes it unusable again.
class Data_前进波数限制 : public hr::Component {
  HR_COMPONENT(Data_前进波数限制, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_前进波数限制>& b) {
    HR_FIELD(b, 波数);
    HR_FIELD(b, 按钮);
  }

  int 波数 = 0;
  hr::Ref<hr::Button> 按钮;

  void update() override;
};
