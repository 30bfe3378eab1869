// One card on screen: a pool card of the card selection, an empty frame of the bar being filled,
// a battle card with its price and cooldown, or an info card. Four mode flags choose the role.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/cells/种植卡牌.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui.h"

class Data_单位主属性;

class Data_卡槽 : public 种植卡牌 {
  HR_COMPONENT(Data_卡槽, 种植卡牌)
 public:
  static void reflect(hr::TypeBuilder<Data_卡槽>& b);

  // ---- role --------------------------------------------------------------------------------
  bool 模式_战斗框 = false;    // battle card: price, cooldown, planting
  bool 模式_选卡框 = false;    // card of the selection pool
  bool 模式_被选卡框 = false;  // bar frame filled during selection
  bool 模式_信息框 = false;    // info card: a tap toggles it
  bool 蓝卡 = false;           // frame colour (with 紫卡 and 绿卡)
  bool 固定 = false;           // pool card always in the loadout
  bool 点击立即触发 = false;   // instant card: acts on the tap, no cell
  bool 无法使用 = false;       // locked: taps are ignored
  hr::Ref<Data_卡槽> 选卡关联;  // pool card <-> the bar frame it fills

  // ---- widgets -----------------------------------------------------------------------------
  hr::Ref<hr::Text> UI_价格;
  hr::Ref<hr::Image> UI_图像, UI_图像框, UI_冷却遮罩, UI_选择显示;

  // ---- loadout -----------------------------------------------------------------------------
  int 资源_初始价格 = 0;       // base price; a locked 霸王蕉 card counts its bite kills here
  std::string 资源_图像, 资源_图像2;  // art names (assets/art/...); 2: an unlocked 霸王蕉
  std::string 资源_信息文字;
  float 冷却_默认上限值 = 0;   // regular cooldown, taken over at the first full charge

  std::vector<std::string> str = 默认隐藏名();  // object names NoShow hides
  int i = 0;                   // taps since the last tap request

  // ---- random and strong-plant cards ----------------------------------------------------
  std::vector<hr::ObjectHandle> 植物随机模式obj, 僵尸随机模式obj;
  bool 强力植物 = false;

  // The tap (the card's button, the two-player cursor, the endless restore, the reward).
  void 点击();
  // The strong-plant card's advert button: a rewarded video whose completion taps the card.
  void 强力植物Btn();
  // Hides the card when its object's name is one of str.
  void NoShow();
  // A unit of the other camp was eaten to its threshold: a locked 霸王蕉 card counts the kill,
  // and the twentieth unlocks it at price 300 with its second picture.
  void 霸王蕉_击杀计数();

  // Tests the cell and the other managers use.
  bool 判断_可支付() const;  // camp 1 or 2 and that camp's currency covers 资源_价格
  bool 判断_已冷却() const { return 冷却_当前值 >= 冷却_上限值; }

  void on_load() override;  // takes the kind's price and cooldowns from its template
  void on_create() override;
  void update() override;

  static std::vector<std::string> 默认隐藏名();

 private:
  void 读取卡牌属性();
  void 行动_价格();
  void 行动_冷却();
  void 行动_显示();
  void 填入(const Data_卡槽& 来源);  // copies the loadout data into this frame
  void 清空();                        // empties this frame
  void 战斗点击();

  std::string m_空框图像;  // the frame picture as authored: what an emptied bar frame shows again
};
