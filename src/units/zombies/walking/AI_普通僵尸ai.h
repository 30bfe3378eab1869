// The zombie behaviour template: walk the row, bite the nearest plant in reach, lose the arm and
// the head as hit points fall, bleed out and die. The plain zombie is this class as it stands;
// every other zombie derives from it and overrides the hooks it changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/component.h"

class AI_普通僵尸ai : public hr::Component {
  HR_COMPONENT(AI_普通僵尸ai, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<AI_普通僵尸ai>& b);

  hr::Ref<Data_单位主属性> Data_主属性;  // the unit record on the same object
  hr::ObjectHandle 掉落物_胳膊;           // debris templates
  hr::ObjectHandle 掉落物_头部;
  std::vector<std::string> 音效_攻击;     // bite, ordinary target
  std::vector<std::string> 音效_攻击障碍; // bite, obstacle
  std::vector<std::string> 音效_吞噬;     // the bitten plant is gone
  std::vector<std::string> 音效_断肢;     // arm or head lost
  std::vector<std::string> 音效_倒地;     // body falls
  std::string 状态机_当前动画;             // state whose animation was last started
  float 移动速率 = 0;                       // stride factor from the walk animation's events

  // Creation step: staggered repeating scan, first state, frame events, one per-frame step.
  void on_create() override;
  // Per-frame step: the four steps below, in this order.
  void update() override;

  // HP step: arm at half the hit points above the critical value, head at the critical value,
  // bleeding while headless, death at 0. Several stages may pass in one frame.
  virtual void 行动_生命值检测();
  // State step: transitions, then walking or biting by the state.
  virtual void 行动_状态机();
  // Animation step: facing, scale, the state's animation and its time scale.
  virtual void 行动_动画更新();
  // Sorting step: draw order from the height on screen.
  virtual void 行动_层更新();
  // Target test; with a different target held, a candidate must be strictly nearer.
  virtual bool 判断_目标判断(const Data_单位主属性& 单位);
  // Enter "attack" when a target is held.
  virtual void 状态改变_攻击();
  // Enter "walk" when no target is held.
  virtual void 状态改变_移动();
  // Row scan (repeating call): ends on the nearest valid unit of the row.
  virtual void 行动_目标集判断();
  // Frame events of the armature, by name.
  virtual void 响应_事件响应(std::string_view 事件);

 protected:
  // Walking, one frame: moves along x by the gait. Variants change how they move.
  virtual void 行动_移动(float dt);
  // Biting, one frame, while the head is on: continuous damage to the target.
  virtual void 行动_攻击(Data_单位主属性& 目标, float dt);
  // Time scale of the armature for a state, before game speed and the random factor; a negative
  // value leaves the time scale as it is.
  virtual float 动画_时间缩放(const std::string& 状态) const;

  // Instantiates a debris template at the zombie, with its picture at height factor h.
  void 掉落物_掉落(hr::ObjectHandle 模板, float 高度系数);
  // Plays one clip of the list at random through the capped sound output; an empty list is silent.
  static void 随机音效(const std::vector<std::string>& 列表) { 输出::输出_随机音效(列表); }
  // The game speed, 1 outside a battle scene.
  static float 游戏速度() { return Mannger_游戏管理器::当前游戏速度(); }
  // Distance minus the unit's thickness: how near a candidate is.
  float 距离(const Data_单位主属性& 单位) const;

  Data_单位主属性* 数据() const { return Data_主属性.get(); }
};
