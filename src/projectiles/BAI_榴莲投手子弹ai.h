// The durian: the melon's arc and direct hit, then poison instead of splash damage over three
// rows; the target is poisoned a second time by the splash.
#pragma once

#include "projectiles/BAI_西瓜投手子弹ai.h"

class BAI_榴莲投手子弹ai final : public BAI_西瓜投手子弹ai {
  HR_COMPONENT(BAI_榴莲投手子弹ai, BAI_西瓜投手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_榴莲投手子弹ai>& b);

  // The splash test without sparing the target.
  bool 判断_目标判断(const Data_单位主属性& 单位) const override;

 protected:
  void 行动_直接命中后(Data_单位主属性& 目标, bool 穿透) override;
  // Living units without negative-effect immunity are poisoned, no damage; a throw blocker among
  // them ends the walk (a non-living one does not).
  void 行动_溅射单位(Data_单位主属性& 单位) override;
  bool 判断_溅射终止(const Data_单位主属性& 单位) const override;

 private:
  static bool 可中毒(const Data_单位主属性& 单位);  // living, without negative-effect immunity
};
