// The battle's shared level state: modes, currencies, selected cards, game over and the results.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/object.h"

class Mannger_UI管理器 : public hr::Component {
  HR_COMPONENT(Mannger_UI管理器, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Mannger_UI管理器>& b) {
    HR_FIELD(b, 模式_PVP);
    HR_FIELD(b, 无尽模式);
    HR_FIELD(b, 沙盒模式);
    HR_FIELD(b, 模式_随机关卡);
    HR_FIELD(b, 挑战关卡标签);
    HR_FIELD(b, 开始战斗);
    HR_FIELD(b, 游戏结束);
    HR_FIELD(b, 卡牌框数);
    HR_FIELD(b, 状态判断间隔);
    HR_FIELD(b, 状态_冰花);
    HR_FIELD(b, 资源_阳光);
    HR_FIELD(b, 资源_阳光2);
    HR_FIELD(b, 全局_当前选择卡槽);
    HR_FIELD(b, 全局_当前选择卡槽2);
    HR_FIELD(b, UI_卡牌框集);
    HR_FIELD(b, UI_卡牌框集2);
    HR_FIELD(b, 阵营1大锅);
    HR_FIELD(b, 阵营2大锅);
    HR_FIELD(b, 阵营1Z科技保险公司);
    HR_FIELD(b, 阵营2Z科技保险公司);
    HR_FIELD(b, UI_游戏失败);
    HR_FIELD(b, UI_游戏失败_无尽);
    HR_FIELD(b, UI_游戏失败文字_无尽);
    HR_FIELD(b, UI_阵营1胜利);
    HR_FIELD(b, UI_阵营2胜利);
    HR_FIELD(b, 音效_游戏失败);
    HR_METHOD(b, 游戏失败);
    HR_METHOD(b, PVP僵尸胜利);
    HR_METHOD(b, PVP植物胜利);
  }

  Mannger_UI管理器() = default;
  Mannger_UI管理器(const Mannger_UI管理器&) = default;
  ~Mannger_UI管理器() override;

  // The scene's UI manager, set by its load step; cleared when it is destroyed, so scenes
  // without one (and unit tests) read nullptr.
  inline static Mannger_UI管理器* GetMannger = nullptr;

  // ---- modes and battle state ----
  bool 模式_PVP = false;
  bool 无尽模式 = false;
  bool 沙盒模式 = false;
  bool 模式_随机关卡 = false;
  std::string 挑战关卡标签;  // "黄金时间", "病毒性扩散", "蘑菇派对" or empty
  bool 开始战斗 = false;
  bool 游戏结束 = false;
  int 卡牌框数 = 6;
  float 状态判断间隔 = 0;  // engine time of the next "冰花" scan
  bool 状态_冰花 = false;

  // ---- currencies and cards of camps 1 and 2 ----
  int 资源_阳光 = 0;
  int 资源_阳光2 = 0;
  // Card objects (each carries a Data_卡槽); the frames of each bar in creation order.
  hr::ObjectHandle 全局_当前选择卡槽;
  hr::ObjectHandle 全局_当前选择卡槽2;
  std::vector<hr::ObjectHandle> UI_卡牌框集;
  std::vector<hr::ObjectHandle> UI_卡牌框集2;

  // ---- two-player perks ----
  bool 阵营1大锅 = false, 阵营2大锅 = false;
  bool 阵营1Z科技保险公司 = false, 阵营2Z科技保险公司 = false;

  // ---- panels and sounds ----
  hr::ObjectHandle UI_游戏失败;
  hr::ObjectHandle UI_游戏失败_无尽;
  hr::ObjectHandle UI_游戏失败文字_无尽;  // the object whose text shows the endless result
  hr::ObjectHandle UI_阵营1胜利;
  hr::ObjectHandle UI_阵营2胜利;
  std::vector<std::string> 音效_游戏失败;

  // Defeat: stops the game (only while it runs), shows the defeat panel, plays the defeat clip.
  void 游戏失败();
  // Two-player results: the zombie side (camp 2) or the plant side (camp 1) wins.
  void PVP僵尸胜利();
  void PVP植物胜利();

  // The camp's currency (camp 1: 资源_阳光, any other: 资源_阳光2).
  int& 资源(int 阵营) { return 阵营 == 1 ? 资源_阳光 : 资源_阳光2; }

  void on_load() override;
  void update() override;
  void on_destroy() override;
};
