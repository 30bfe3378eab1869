// The winter melon: the melon's arc and splash, chilling what it hits; it gives up a target that
// takes to the air and never splashes flyers.
#pragma once

#include <string>
#include <vector>

#include "projectiles/BAI_西瓜投手子弹ai.h"

class BAI_冰西瓜投手子弹ai final : public BAI_西瓜投手子弹ai {
  HR_COMPONENT(BAI_冰西瓜投手子弹ai, BAI_西瓜投手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_冰西瓜投手子弹ai>& b);

  std::vector<std::string> 音效_冰冻;  // played for a unit newly chilled

 protected:
  // 地面, 低矮, 伏地 and 低空 (contact itself still reaches flyers).
  bool 判断_追击类型(单位_碰撞类型 类型) const override;
  void 行动_直接命中后(Data_单位主属性& 目标, bool 穿透) override;
  void 行动_溅射单位后(Data_单位主属性& 单位, bool 穿透) override;

 private:
  // Chill for 5 s unless immune, or unless intact freeze-proof armour was not hit through.
  void 冰冻(Data_单位主属性& 单位, bool 穿透);
};
