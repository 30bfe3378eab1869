// One planting square of the battlefield: the tap that uses its camp's selected card (shovel,
// purple upgrade, placement check with the stacking actions, unit creation, price and cooldown).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/object.h"

class 种植卡牌;
class Data_单位主属性;

class Data_地图格子 : public hr::Component {
  HR_COMPONENT(Data_地图格子, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_地图格子>& b) {
    HR_FIELD(b, 格子类型_地面可放置);
    HR_FIELD(b, 格子类型_水中可放置);
    HR_FIELD(b, 格子类型_空中可放置);
    HR_FIELD(b, 底线格子);
    HR_FIELD(b, 方向);
    HR_FIELD(b, 阵营);
    HR_FIELD(b, 标签);
    HR_FIELD(b, 攻击力);
    HR_FIELD(b, 种植类型);
    HR_FIELD(b, 不种植实体);
    HR_FIELD(b, Buff_贪食茄贡品);
    HR_METHOD(b, 点击);
  }

  // ---- the cell's kind (scene data) ----
  bool 格子类型_地面可放置 = false;
  bool 格子类型_水中可放置 = false;
  bool 格子类型_空中可放置 = false;
  bool 底线格子 = false;  // a tombstone needs none here; the "准备充分" armour bonus applies
  int 方向 = 1;           // march direction of the units placed here
  int 阵营 = 1;           // whose selected card and currency this cell uses

  // ---- melon-mortar hand-over, kept between clicks ----
  std::string 标签;  // kind of the lobber the mortar consumed here
  float 攻击力 = 0;  // that lobber's damage

  // ---- per placement (reset by every click) ----
  std::string 种植类型;       // "地面" or "水中": which planting sound plays
  bool 不种植实体 = false;    // a stacking action did the work: paid, but no new unit
  bool Buff_贪食茄贡品 = false;  // a tribute was eaten: the new unit gets the tribute bonus

  // The tap on this cell (its button) and the two-player cell cursor's choice.
  void 点击();
  // The placement check for `卡`; runs the stacking actions as side effects.
  bool 条件判断(种植卡牌& 卡);

  // The units standing on this cell: every "单位" collider at (x, y - 0.5) with a unit record,
  // in query order. Reuses one scratch list; the result is valid until the next call.
  const std::vector<Data_单位主属性*>& 格子单位();

  // The kind's own side of a stacking action: the snake grass showing its new head, the blast
  // coconut tree firing and storing a coconut. The cell keeps the table of which card stacks on
  // which kind; each kind registers what it does, by its 标签, when the units are registered.
  using 叠加动作 = void (*)(hr::GameObject& 单位);
  static void 注册叠加动作(std::string_view 标签, 叠加动作 动作);

  // A kind that takes over what its purple card consumed (the mortar and the lobber's shells):
  // called with the new unit, the consumed kind (the cell's 标签) and its damage (攻击力) right
  // after the unit is made, before its creation step. It answers whether the unit is one that
  // takes kinds over (a unit of that 标签 without the behaviour is not); the cell then forgets the
  // kind, also when the kind named has nothing to hand over (no shell template, say).
  using 接管动作 = bool (*)(hr::GameObject& 单位, std::string_view 消耗标签, float 攻击力);
  static void 注册接管动作(std::string_view 标签, 接管动作 动作);
  // Runs the take-over of the unit's kind, if its kind has one (the endless restore gives a mortar
  // back its ammunition this way); false when the unit takes no kind over.
  static bool 接管(hr::GameObject& 单位, std::string_view 消耗标签, float 攻击力);

  // Load step: the picture turns fully transparent (still tappable) and the button calls 点击.
  void on_load() override;

 private:
  std::vector<Data_单位主属性*> m_units;
  bool m_保留咖啡豆 = false;  // the consumed plant's coffee flag, for the new unit
  bool m_有保留咖啡豆 = false;

  bool 铲子(种植卡牌& 卡);
  bool 紫卡消耗(种植卡牌& 卡, bool 检查通过);
  void 种植(种植卡牌& 卡);
};
