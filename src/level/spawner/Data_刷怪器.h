// The level's wave spawner: the battle start, wave countdowns, spawn ticks on three routes, the
// huge-wave and final-wave subtitles, the boss, the progress bar and victory.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/render_components.h"
#include "platform/ui.h"

class Data_刷怪器 : public hr::Component {
  HR_COMPONENT(Data_刷怪器, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_刷怪器>& b);

  // Route 1 has 18 slots, routes 2 and 3 nine each.
  static constexpr int 一路槽数 = 18, 二路槽数 = 9, 三路槽数 = 9, 槽数 = 36;

  // ---- wave table (copied from "刷怪器_" + level name by the UI manager) ----
  hr::ObjectHandle 敌人1, 敌人2, 敌人3, 敌人4, 敌人5, 敌人6, 敌人7, 敌人8, 敌人9, 敌人10, 敌人11, 敌人12,
      敌人13, 敌人14, 敌人15, 敌人16, 敌人17, 敌人18;
  hr::ObjectHandle 二路敌人1, 二路敌人2, 二路敌人3, 二路敌人4, 二路敌人5, 二路敌人6, 二路敌人7, 二路敌人8,
      二路敌人9;
  hr::ObjectHandle 三路敌人1, 三路敌人2, 三路敌人3, 三路敌人4, 三路敌人5, 三路敌人6, 三路敌人7, 三路敌人8,
      三路敌人9;
  // Entry w - 1: units of the slot still to spawn in wave w; counted down while spawning.
  std::vector<int> 数量1, 数量2, 数量3, 数量4, 数量5, 数量6, 数量7, 数量8, 数量9, 数量10, 数量11, 数量12,
      数量13, 数量14, 数量15, 数量16, 数量17, 数量18;
  std::vector<int> 二路数量1, 二路数量2, 二路数量3, 二路数量4, 二路数量5, 二路数量6, 二路数量7, 二路数量8,
      二路数量9;
  std::vector<int> 三路数量1, 三路数量2, 三路数量3, 三路数量4, 三路数量5, 三路数量6, 三路数量7, 三路数量8,
      三路数量9;
  std::vector<float> 每波时间;   // entry w - 1: pause after wave w's spawning, game seconds
  std::vector<bool> 一大波攻势;  // entry w - 1: wave w is a huge wave
  std::vector<bool> 最后一波;    // entry w - 1: wave w is the final wave
  int 最大波数 = 0;
  float 初始出兵时间 = 0;

  // ---- routes: scene objects whose position is the point and whose x scale is the facing ----
  std::vector<hr::ObjectHandle> 出怪点配置, 二路出怪点配置, 三路出怪点配置;
  std::vector<hr::ObjectHandle> 出怪点, 二路出怪点, 三路出怪点;  // not used since the last refill

  // ---- progress and state ----
  int 波数 = 0;
  float 时间 = 40;
  float 出兵时间 = 0;
  bool 出兵状态 = false;
  bool 提示状态 = false;
  bool Boss关 = false;
  hr::ObjectHandle Boss;
  hr::ObjectHandle Boss位置;
  float Boss倒计时 = 60;
  bool Boss出现 = false;
  bool 模式_随机模式 = false;

  // ---- widgets, subtitle art and sounds of the scene ----
  hr::ObjectHandle 物体_旗帜;            // flag template laid on the progress bar per huge wave
  hr::Ref<hr::Image> 进度条_进度;        // the bar's fill
  hr::ObjectHandle 进度条_僵尸头部;      // the head moving along the bar
  hr::ObjectHandle UI_卡槽;              // battle card bar, shown at the battle's start
  hr::ObjectHandle UI_进度条;            // shown at the first wave
  hr::ObjectHandle UI_进度条框;          // parent of the flags
  hr::ObjectHandle UI_胜利面板;
  hr::ObjectHandle UI_胜利面板_无尽;
  std::string 图像_字幕_准备, 图像_字幕_安放, 图像_字幕_植物, 图像_字幕_一大波僵尸正在接近, 图像_字幕_最后一波;
  std::vector<std::string> 音效_开始进攻, 音效_一大波, 音效_准备放置植物;

  // ---- interfaces ----
  void 开启刷怪器();
  void 开始();
  void 出兵();
  bool 出兵状态判定() const;
  bool 敌人存活判定() const;
  bool 敌人存活判定_胜利() const;
  void 胜利();
  void 重置出怪点();
  void 卡槽存档(int index);
  void 字幕_准备();
  void 字幕_放置();
  void 字幕_植物();
  void 字幕_一大波僵尸();
  void 字幕_最后一波();

  // ---- table helpers (level preparation, endless stages, checks) ----
  // Copies `表`'s wave table in: the 36 templates, its counts appended to ours, 最大波数, the three
  // lists, 时间 and 初始出兵时间. The copy is checked first with our routes; a broken table is
  // refused (nothing changes), an error naming `关卡` and the fault is logged, and false returned.
  bool 复制波次表(const Data_刷怪器& 表, const std::string& 关卡 = "");
  // Empty when the table (with this spawner's routes) keeps every invariant, else the first fault.
  std::string 波次表问题() const;
  // Slot i (0..35) in visiting order: its template and its count list.
  hr::ObjectHandle& 槽模板(int i);
  const hr::ObjectHandle& 槽模板(int i) const;
  std::vector<int>& 槽数量(int i);
  const std::vector<int>& 槽数量(int i) const;
  // The 18 count lists of route 1 (endless stages scale them).
  std::vector<std::vector<int>*> 一路数量();
  // Route 1..3 of slot i.
  static int 槽路线(int i) { return i < 一路槽数 ? 1 : i < 一路槽数 + 二路槽数 ? 2 : 3; }
  // "敌人3", "二路数量4" ... for messages.
  static std::string 槽名(int i);

  void on_create() override;
  void update() override;

 private:
  void 字幕(const std::string& 图像, float 尺寸, float 生命周期, bool 警告音);
  void Boss登场();
  std::vector<hr::ObjectHandle>& 工作点(int 路线);
  const std::vector<hr::ObjectHandle>& 配置点(int 路线) const;
  static void 置于首位(hr::GameObject& child);
  bool 已检查 = false;  // the table in place has passed the checks
  bool 已开启 = false;  // the battle start ran
  bool 本帧生成 = false;  // units were made this frame and are not in the unit list yet
};

// The subtitle banner: pops in from a large scale, jitters at its resting size, then fades out.
// Runs on engine frame time, so it plays on while the game is paused.
class Data_字幕 : public hr::Component {
  HR_COMPONENT(Data_字幕, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_字幕>& b) {
    HR_FIELD(b, 图像);
    HR_FIELD(b, 字幕);
    HR_FIELD(b, 生命周期);
    HR_FIELD(b, 初始位置);
    HR_FIELD(b, 警告音);
    HR_FIELD(b, 音效_警告音);
    HR_FIELD(b, 加速度);
  }
  std::string 图像;                      // art shown, set by the spawner before the creation step
  hr::Ref<hr::SpriteRenderer> 字幕;      // the banner's renderer
  float 生命周期 = 2;
  hr::Vec3 初始位置;
  bool 警告音 = false;
  std::vector<std::string> 音效_警告音;
  float 加速度 = 0;

  void on_create() override;
  void update() override;
};
