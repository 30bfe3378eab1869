// The big spray mushroom: a sleeper that sprays its whole row at "ATTACK" without a projectile;
// every enemy the target test accepts at that moment takes the hit. "YW" shows the spray.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/蘑菇睡眠.h"

class AI_大喷菇ai : public 蘑菇睡眠<AI_豌豆射手ai> {
  HR_COMPONENT(AI_大喷菇ai, 蘑菇睡眠<AI_豌豆射手ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_大喷菇ai>& b);

  std::vector<std::string> 音效_发射;  // one plays as the spray leaves

  void 响应_事件响应(std::string_view 事件) override;  // "YW": the spray's picture

 protected:
  void 事件_攻击() override;  // the row strike
  // What one unit hit gets beyond the strike. Default: nothing.
  virtual void 打击_附加(Data_单位主属性& 单位);
};
