// The battle's level state and controls: level preparation, modes, currencies, selected
// cards, pause and speed, the start buttons, defeat and the panels, and the two-player results.
#pragma once

#include <string>
#include <vector>

#include "core/关卡状态.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/ui.h"

class Data_刷怪器;

class Mannger_UI管理器 : public 关卡状态 {
  HR_COMPONENT(Mannger_UI管理器, 关卡状态)
 public:
  static void reflect(hr::TypeBuilder<Mannger_UI管理器>& b) {
    HR_FIELD(b, 无尽模式);
    HR_FIELD(b, 模式_随机关卡);
    HR_FIELD(b, 开始战斗);
    HR_FIELD(b, 卡牌框数);
    HR_FIELD(b, 状态判断间隔);
    HR_FIELD(b, 已准备);
    HR_FIELD(b, 阵营1已准备);
    HR_FIELD(b, 阵营2已准备);
    HR_FIELD(b, UI_PVP卡槽选择框1);
    HR_FIELD(b, UI_PVP卡槽选择框2);
    HR_FIELD(b, 按钮_隐藏阵营1);
    HR_FIELD(b, 按钮_隐藏阵营2);
    HR_FIELD(b, 分数框);
    HR_FIELD(b, 阵营2分数框);
    HR_FIELD(b, 分数1);
    HR_FIELD(b, 分数2);
    HR_FIELD(b, 分数3);
    HR_FIELD(b, 失去分数1);
    HR_FIELD(b, 失去分数2);
    HR_FIELD(b, 失去分数3);
    HR_FIELD(b, 阵营2分数1);
    HR_FIELD(b, 阵营2分数2);
    HR_FIELD(b, 阵营2分数3);
    HR_FIELD(b, 阵营2失去分数1);
    HR_FIELD(b, 阵营2失去分数2);
    HR_FIELD(b, 阵营2失去分数3);
    HR_FIELD(b, 分数);
    HR_FIELD(b, 阵营2分数);
    HR_FIELD(b, PVP植物收入_上限);
    HR_FIELD(b, PVP僵尸收入_上限);
    HR_FIELD(b, PVP植物收入);
    HR_FIELD(b, PVP僵尸收入);
    HR_FIELD(b, 物体_卡牌框);
    HR_FIELD(b, 物体_字幕);
    HR_FIELD(b, 物体_阳光);
    HR_FIELD(b, 阳光降落_冷却);
    HR_FIELD(b, 阳光降落_冷却上限);
    HR_FIELD(b, 卡槽图像_绿卡);
    HR_FIELD(b, 卡槽图像_紫卡);
    HR_FIELD(b, UI_总选卡框);
    HR_FIELD(b, UI_总选卡框2);
    HR_FIELD(b, UI_选择卡牌框);
    HR_FIELD(b, UI_选卡信息图像);
    HR_FIELD(b, UI_选卡信息文字);
    HR_FIELD(b, UI_选卡信息图像2);
    HR_FIELD(b, UI_选卡信息文字2);
    HR_FIELD(b, UI_刷怪器);
    HR_FIELD(b, UI_僵尸预览);
    HR_FIELD(b, UI_关卡名称);
    HR_FIELD(b, UI_无尽波数);
    HR_FIELD(b, UI_游戏失败);
    HR_FIELD(b, UI_游戏失败_无尽);
    HR_FIELD(b, UI_游戏失败文字_无尽);
    HR_FIELD(b, UI_游戏胜利_无尽);
    HR_FIELD(b, UI_阵营1胜利);
    HR_FIELD(b, UI_阵营2胜利);
    HR_FIELD(b, UI_暂停菜单);
    HR_FIELD(b, UI_加速按钮图像);
    HR_FIELD(b, 开始战斗按钮);
    HR_FIELD(b, 开始战斗按钮2);
    HR_FIELD(b, 无尽_查看按钮);
    HR_FIELD(b, 无尽_UI_继续游戏);
    HR_FIELD(b, 无尽_UI_新游戏);
    HR_FIELD(b, 暂停菜单_音效);
    HR_FIELD(b, UI_阳光框);
    HR_FIELD(b, UI_阳光框2);
    HR_FIELD(b, 音效_错误);
    HR_FIELD(b, 音效_选取卡槽);
    HR_FIELD(b, 音效_游戏胜利);
    HR_FIELD(b, 音效_游戏失败);
    HR_FIELD(b, 沙盒数据栏_阵营);
    HR_FIELD(b, 沙盒数据栏_方向);
    HR_FIELD(b, 沙盒数据栏_无法移动);
    HR_FIELD(b, 沙盒数据栏_无法攻击);
    HR_FIELD(b, 沙盒数据栏_植物叠加);
    HR_FIELD(b, 沙盒数据栏_无敌);
    HR_FIELD(b, 沙盒数据栏_白天);
    HR_FIELD(b, 沙盒数据栏_暂停);
    HR_METHOD(b, 游戏失败);
    HR_METHOD(b, 打开暂停菜单);
    HR_METHOD(b, 游戏加速);
    HR_METHOD(b, 无尽查看);
    HR_METHOD(b, 无尽保存数据);
    HR_METHOD(b, 无尽新游戏);
    HR_METHOD(b, 无尽继续游戏);
    HR_METHOD(b, 无尽下一波);
    HR_METHOD(b, AddSun);
    HR_METHOD(b, PVP僵尸胜利);
    HR_METHOD(b, PVP植物胜利);
    HR_METHOD(b, PVP准备);
    HR_METHOD(b, 阵营1开始准备);
    HR_METHOD(b, 阵营2开始准备);
    HR_METHOD(b, 隐藏阵营1);
    HR_METHOD(b, 隐藏阵营2);
    HR_METHOD(b, PVP开始);
    HR_METHOD(b, 沙盒按钮_暂停);
    HR_METHOD(b, 沙盒按钮_初始化);
  }

  Mannger_UI管理器() = default;
  Mannger_UI管理器(const Mannger_UI管理器&) = default;
  ~Mannger_UI管理器() override;

  // The scene's UI manager, set by its load step; cleared when it is destroyed, so scenes
  // without one (and unit tests) read nullptr instead of a manager of a scene that is gone.
  inline static Mannger_UI管理器* GetMannger = nullptr;

  // ---- modes and battle state (the modes, currencies and cards the battle core reads are in
  // 关卡状态) ----
  bool 无尽模式 = false;
  bool 模式_随机关卡 = false;  // card frames are made even without a card bar
  bool 开始战斗 = false;
  int 卡牌框数 = 6;      // card frames made per camp
  float 状态判断间隔 = 0;  // engine time of the next "冰花" scan

  // ---- two-player state read by the cards ----
  bool 已准备 = false;
  bool 阵营1已准备 = false, 阵营2已准备 = false;  // the camp's cards ignore taps
  hr::ObjectHandle UI_PVP卡槽选择框1;  // the card cursors
  hr::ObjectHandle UI_PVP卡槽选择框2;

  // ---- two-player battle: hide buttons, flag icons, scores and income ----
  hr::ObjectHandle 按钮_隐藏阵营1, 按钮_隐藏阵营2;  // removed at the start
  hr::ObjectHandle 分数框, 阵营2分数框;            // score displays, shown at the start
  hr::ObjectHandle 分数1, 分数2, 分数3, 失去分数1, 失去分数2, 失去分数3;  // camp 1's flags, standing / lost
  hr::ObjectHandle 阵营2分数1, 阵营2分数2, 阵营2分数3, 阵营2失去分数1, 阵营2失去分数2, 阵营2失去分数3;
  int 分数 = 0;       // camp 1's flags lost
  int 阵营2分数 = 0;  // camp 2's flags lost
  float PVP植物收入_上限 = 0, PVP僵尸收入_上限 = 0;  // income intervals, game seconds
  float PVP植物收入 = 0, PVP僵尸收入 = 0;            // income timers

  // ---- templates and card pictures ----
  hr::ObjectHandle 物体_卡牌框;  // a card frame (Data_卡槽)
  hr::ObjectHandle 物体_字幕;    // the subtitle banner
  hr::ObjectHandle 物体_阳光;    // the sky sun; none: no sky sun in this scene
  float 阳光降落_冷却 = 0;        // sky-sun timer, game seconds
  float 阳光降落_冷却上限 = 15;   // sky-sun interval, game seconds
  std::string 卡槽图像_绿卡;      // art of a green / purple card frame
  std::string 卡槽图像_紫卡;

  // ---- scene objects and widgets (each optional: an unset one is skipped) ----
  hr::ObjectHandle UI_总选卡框, UI_总选卡框2;  // card-selection panels
  hr::ObjectHandle UI_选择卡牌框;              // parent of camp 1's pool cards
  hr::Ref<hr::Image> UI_选卡信息图像, UI_选卡信息图像2;
  hr::Ref<hr::Text> UI_选卡信息文字, UI_选卡信息文字2;
  hr::ObjectHandle UI_刷怪器;  // the object carrying the scene's wave spawner (Data_刷怪器)
  hr::ObjectHandle UI_僵尸预览;  // parent of the zombie preview
  hr::Ref<hr::Text> UI_关卡名称;
  hr::Ref<hr::Text> UI_无尽波数;
  hr::ObjectHandle UI_游戏失败;
  hr::ObjectHandle UI_游戏失败_无尽;
  hr::Ref<hr::Text> UI_游戏失败文字_无尽;
  hr::ObjectHandle UI_游戏胜利_无尽;  // handed to the spawner as its endless victory panel
  hr::ObjectHandle UI_阵营1胜利;
  hr::ObjectHandle UI_阵营2胜利;
  hr::ObjectHandle UI_暂停菜单;
  hr::Ref<hr::Image> UI_加速按钮图像;
  hr::Ref<hr::Button> 开始战斗按钮, 开始战斗按钮2;
  hr::Ref<hr::Button> 无尽_查看按钮;
  hr::Ref<hr::Button> 无尽_UI_继续游戏, 无尽_UI_新游戏;
  hr::Ref<hr::Slider> 暂停菜单_音效;  // sound volume, kept under "音效量"
  hr::Ref<hr::Text> UI_阳光框, UI_阳光框2;  // currency counters

  // ---- sandbox panel (its number fields are in 关卡状态, which the cells read) ----
  hr::Ref<hr::Dropdown> 沙盒数据栏_阵营, 沙盒数据栏_方向;  // option 0: camp 1 / facing +1
  hr::Ref<hr::Toggle> 沙盒数据栏_无法移动, 沙盒数据栏_无法攻击, 沙盒数据栏_植物叠加, 沙盒数据栏_无敌, 沙盒数据栏_白天;
  hr::Ref<hr::Image> 沙盒数据栏_暂停;  // greyed while the game stands

  // ---- sounds: clip lists, one random clip played ----
  std::vector<std::string> 音效_错误;
  std::vector<std::string> 音效_选取卡槽;
  std::vector<std::string> 音效_游戏胜利;
  std::vector<std::string> 音效_游戏失败;

  // Defeat: stops the game (only while it runs), shows the defeat panel, plays the defeat clip.
  void 游戏失败();
  // Opens or closes the pause menu (pause button, Escape, Space outside two-player).
  void 打开暂停菜单();
  // The speed button: 1 <-> 2, only while the game runs.
  void 游戏加速();
  // Endless view button: shows or hides the selection panel.
  void 无尽查看();
  // The sun counter's button: a rewarded video that adds 350 to both currencies.
  void AddSun();
  // Endless save at a stage's victory (sent by the spawner): the battlefield, the sun and the
  // stage counters, in one transaction.
  void 无尽保存数据();
  // Endless restore of the saved battlefield, run by the preparation when a save exists.
  void 无尽读取数据();
  // The endless panels' buttons: a new chain, the saved stage, the stage of the stored wave.
  void 无尽新游戏();
  void 无尽继续游戏();
  void 无尽下一波();
  // Scales the route-1 counts of the spawner's table by S, fractions dropped (endless stages).
  void 无尽关卡数量(float S, Data_刷怪器& D);
  // Sandbox: reads the panel into the values of the next unit (every frame, in the sandbox);
  // the pause button (any speed above 0 pauses, 0 resumes at 1); the reset reloads the scene.
  void 沙盒面板();
  void 沙盒按钮_暂停();
  void 沙盒按钮_初始化();
  // Two-player results: the zombie side (camp 2) or the plant side (camp 1) wins.
  void PVP僵尸胜利();
  void PVP植物胜利();
  // Two-player choosing: a ready button calls its camp's 开始准备 and then PVP准备 with its label
  // object; ready needs a full loadout. The hide buttons fold a camp's bar and pool away.
  void PVP准备(hr::ObjectHandle 标签);
  void 阵营1开始准备(hr::ObjectHandle 标签);
  void 阵营2开始准备(hr::ObjectHandle 标签);
  void 隐藏阵营1();
  void 隐藏阵营2();
  // Both camps ready: the battle starts, perks are read off the bars.
  void PVP开始();

  void on_load() override;
  // Level preparation.
  void on_create() override;
  void update() override;
  void on_destroy() override;

 private:
  void 准备_卡牌框(hr::ObjectHandle bar, std::vector<hr::ObjectHandle>& frames);
  void 准备_关卡();
  void 准备_刷怪器(const std::string& 关卡);
  void 准备_无尽卡组();
  void PVP分数();
  void PVP收入();
  bool m_准备被拒 = false;  // the last 开始准备 found the loadout short: PVP准备 leaves the label
};
