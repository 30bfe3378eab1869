// The small spray mushroom: a short-range sleeper whose puff dies after 0.75 s; it grows twice,
// doubling its base damage each time.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/蘑菇成长.h"

class AI_小喷菇ai final : public 蘑菇成长<AI_豌豆射手ai> {
  HR_COMPONENT(AI_小喷菇ai, 蘑菇成长<AI_豌豆射手ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_小喷菇ai>& b);

  // Reach by the plain distance less the target's thickness, without the size factor.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;

 protected:
  bool 判断_可扫描() const override { return !判断_睡着() && Super::判断_可扫描(); }
  void 成长_生效() override;  // the base damage doubles
  射击参数 射击_参数() const override;
};
