// The menu components: scene switching and level buttons, the level-selection initialiser, the
// random-mode toggle and the splash kept across scene loads.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui.h"

// Used in the menu scenes and on the panels of the battle scenes.
class Data_主界面UI : public hr::Component {
  HR_COMPONENT(Data_主界面UI, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_主界面UI>& b) {
    HR_FIELD(b, 无尽最高波数);
    HR_FIELD(b, 无尽_UI_继续游戏);
    HR_FIELD(b, 无尽_UI_新游戏);
    HR_METHOD(b, 切换场景);
    HR_METHOD(b, 切换关卡_前院白天路线1);
    HR_METHOD(b, 切换关卡_前院白天路线2);
    HR_METHOD(b, 切换关卡_前院白天);
    HR_METHOD(b, 切换关卡_前院黑夜);
    HR_METHOD(b, 切换关卡_后院白天);
    HR_METHOD(b, 切换关卡_郊外白天);
    HR_METHOD(b, 切换关卡_郊外黑夜);
    HR_METHOD(b, 切换关卡_最终之战);
    HR_METHOD(b, 切换关卡_郊外黑夜本末倒置);
    HR_METHOD(b, 切换关卡_挑战_黄金时间);
    HR_METHOD(b, 切换关卡_挑战_病毒性扩散);
    HR_METHOD(b, 切换关卡_挑战_蘑菇派对);
    HR_METHOD(b, 退出游戏);
    HR_METHOD(b, 开始游戏);
    HR_METHOD(b, 无尽新游戏);
    HR_METHOD(b, 无尽继续游戏);
    HR_METHOD(b, 无尽下一波);
    HR_METHOD(b, 前进波数);
  }

  hr::Ref<hr::Text> 无尽最高波数;  // shows the best endless wave
  hr::Ref<hr::Button> 无尽_UI_继续游戏, 无尽_UI_新游戏;

  // Loads scene S (a scene that does not exist is refused with a log line, the menu stays).
  void 切换场景(std::string S);
  // Level buttons: store the level name under "关卡" and load the area's scene (its random
  // variant when "随机" is "1").
  void 切换关卡_前院白天路线1(std::string 关卡);
  void 切换关卡_前院白天路线2(std::string 关卡);
  void 切换关卡_前院白天(std::string 关卡);
  void 切换关卡_前院黑夜(std::string 关卡);
  void 切换关卡_后院白天(std::string 关卡);
  void 切换关卡_郊外白天(std::string 关卡);
  void 切换关卡_郊外黑夜(std::string 关卡);
  void 切换关卡_最终之战(std::string 关卡);
  void 切换关卡_郊外黑夜本末倒置(std::string 关卡);
  void 切换关卡_挑战_黄金时间(std::string 关卡);
  void 切换关卡_挑战_病毒性扩散(std::string 关卡);
  void 切换关卡_挑战_蘑菇派对(std::string 关卡);
  void 退出游戏();
  // The main menu's start button: tells the advertising bridge the game starts.
  void 开始游戏();
  // The endless buttons of the main menu (its stage table differs from the battle scene's).
  void 无尽新游戏();
  void 无尽继续游戏();
  void 无尽下一波();
  void 前进波数(int 波);

  // Whether a scene of that name exists (the level selection shows the others as not available).
  static bool 场景存在(const std::string& scene);

  void update() override;

 private:
  void 切换关卡(const std::string& 关卡, const std::string& scene, const std::string& random_scene);
};

// The level-selection screen starts without a chosen level.
class Data_关卡界面初始化 : public hr::Component {
  HR_COMPONENT(Data_关卡界面初始化, hr::Component)
 public:
  void on_create() override;
  // The settings key that records a won level.
  static std::string 已通关键(const std::string& 关卡);
};

// The random-mode toggle: "1" switches the area buttons to the random variants.
class RandomSpr : public hr::Component {
  HR_COMPONENT(RandomSpr, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<RandomSpr>& b) { HR_METHOD(b, SetMod); }
  void SetMod(std::string i);
};

// The splash: survives the scene loads of its first two seconds, then hides for good.
class JianKang : public hr::Component {
  HR_COMPONENT(JianKang, hr::Component)
 public:
  void on_load() override;
  void on_create() override;
};
