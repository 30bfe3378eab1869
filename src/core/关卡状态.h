// The level's shared state as the battle core sees it: modes, currencies, the selected cards and
// card bars, the two-player bonuses and the sandbox values of the next placement. The UI manager
// of the level layer derives from it and fills it; the core reads it through 当前 and never
// includes the level's headers.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui.h"

class 关卡状态 : public hr::Component {
  HR_COMPONENT(关卡状态, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<关卡状态>& b) {
    HR_FIELD(b, 模式_PVP);
    HR_FIELD(b, 沙盒模式);
    HR_FIELD(b, 挑战关卡标签);
    HR_FIELD(b, 游戏结束);
    HR_FIELD(b, 状态_冰花);
    HR_FIELD(b, 资源_阳光);
    HR_FIELD(b, 资源_阳光2);
    HR_FIELD(b, 全局_当前选择卡槽);
    HR_FIELD(b, 全局_当前选择卡槽2);
    HR_FIELD(b, UI_卡牌框集);
    HR_FIELD(b, UI_卡牌框集2);
    HR_FIELD(b, UI_卡牌框);
    HR_FIELD(b, UI_卡牌框2);
    HR_FIELD(b, 阵营1大锅);
    HR_FIELD(b, 阵营2大锅);
    HR_FIELD(b, 阵营1Z科技保险公司);
    HR_FIELD(b, 阵营2Z科技保险公司);
    HR_FIELD(b, 阵营1准备充分);
    HR_FIELD(b, 阵营2准备充分);
    HR_FIELD(b, 沙盒数据栏_生命值);
    HR_FIELD(b, 沙盒数据栏_临界值);
    HR_FIELD(b, 沙盒数据栏_防具值);
    HR_FIELD(b, 沙盒数据栏_攻击力);
    HR_FIELD(b, 沙盒数据栏_移动速度);
    HR_FIELD(b, 沙盒数据栏_攻击范围);
    HR_FIELD(b, 沙盒数据栏_尺寸);
    HR_FIELD(b, 沙盒数据栏_移动动画);
    HR_FIELD(b, 沙盒数据栏_攻击动画);
    HR_FIELD(b, 沙盒数据_阵营);
    HR_FIELD(b, 沙盒数据_方向);
    HR_FIELD(b, 沙盒数据_生命值);
    HR_FIELD(b, 沙盒数据_临界值);
    HR_FIELD(b, 沙盒数据_防具值);
    HR_FIELD(b, 沙盒数据_攻击力);
    HR_FIELD(b, 沙盒数据_移动速度);
    HR_FIELD(b, 沙盒数据_移动动画);
    HR_FIELD(b, 沙盒数据_攻击动画);
    HR_FIELD(b, 沙盒数据_攻击范围);
    HR_FIELD(b, 沙盒数据_尺寸);
    HR_FIELD(b, 沙盒数据_无法移动);
    HR_FIELD(b, 沙盒数据_无法攻击);
    HR_FIELD(b, 沙盒数据_植物叠加);
    HR_FIELD(b, 沙盒数据_无敌);
    HR_FIELD(b, 音效_种植植物);
    HR_FIELD(b, 音效_种植植物_水中);
    HR_FIELD(b, 音效_铲子);
  }

  关卡状态() = default;
  关卡状态(const 关卡状态&) = default;
  ~关卡状态() override;

  // The scene's level state (its UI manager), set by its load step and cleared when it goes, so
  // scenes without one and unit tests read nullptr rather than a manager of a scene that is gone.
  inline static 关卡状态* 当前 = nullptr;

  // ---- modes ----
  bool 模式_PVP = false;
  bool 沙盒模式 = false;
  std::string 挑战关卡标签;  // "黄金时间", "病毒性扩散", "蘑菇派对" or empty
  bool 游戏结束 = false;     // pause and speed-up do nothing once set
  bool 状态_冰花 = false;    // a "冰花" stands on the field (scanned every 2 s by the UI manager)

  // ---- currencies and cards of camps 1 and 2 ----
  int 资源_阳光 = 0;
  int 资源_阳光2 = 0;
  // Card objects (each carries a Data_卡槽); the frames of each bar in creation order.
  hr::ObjectHandle 全局_当前选择卡槽;
  hr::ObjectHandle 全局_当前选择卡槽2;
  std::vector<hr::ObjectHandle> UI_卡牌框集;
  std::vector<hr::ObjectHandle> UI_卡牌框集2;
  hr::ObjectHandle UI_卡牌框, UI_卡牌框2;  // card bars, parents of the frames

  // ---- two-player bonuses ----
  bool 阵营1准备充分 = false, 阵营2准备充分 = false;  // base-line cells give armour × 1.25
  bool 阵营1大锅 = false, 阵营2大锅 = false;          // a destroyed planted enemy pays 20
  bool 阵营1Z科技保险公司 = false, 阵营2Z科技保险公司 = false;  // a lost flag pays 300

  // Sandbox input fields a battle card fills with its unit's numbers when selected.
  hr::Ref<hr::InputField> 沙盒数据栏_生命值, 沙盒数据栏_临界值, 沙盒数据栏_防具值, 沙盒数据栏_攻击力,
      沙盒数据栏_移动速度, 沙盒数据栏_攻击范围, 沙盒数据栏_尺寸, 沙盒数据栏_移动动画, 沙盒数据栏_攻击动画;
  // The sandbox values of the next unit placed; a cell copies a number only while its box holds text.
  int 沙盒数据_阵营 = 1;
  float 沙盒数据_方向 = 1;
  float 沙盒数据_生命值 = 0, 沙盒数据_临界值 = 0, 沙盒数据_防具值 = 0, 沙盒数据_攻击力 = 0,
        沙盒数据_移动速度 = 0, 沙盒数据_移动动画 = 1, 沙盒数据_攻击动画 = 1, 沙盒数据_攻击范围 = 0,
        沙盒数据_尺寸 = 1;
  bool 沙盒数据_无法移动 = false, 沙盒数据_无法攻击 = false, 沙盒数据_植物叠加 = false, 沙盒数据_无敌 = false;

  // ---- the cell's sounds: clip lists, one random clip played ----
  std::vector<std::string> 音效_种植植物;
  std::vector<std::string> 音效_种植植物_水中;
  std::vector<std::string> 音效_铲子;

  // The camp's currency (camp 1: 资源_阳光, any other: 资源_阳光2).
  int& 资源(int 阵营) { return 阵营 == 1 ? 资源_阳光 : 资源_阳光2; }
  // Plays one random clip of the list (an empty list plays nothing).
  static void 播放音效(const std::vector<std::string>& clips);

  // Load step: becomes 当前. A derived manager that overrides it calls this first.
  void on_load() override;
  void on_destroy() override;
};
