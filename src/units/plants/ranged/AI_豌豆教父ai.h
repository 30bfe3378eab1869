// The pea godfather: shoots like the pea shooter and blesses each pea plant planted near it
// (+20 damage, +300 hit points, a size up), casting "spell" while it does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_豌豆教父ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_豌豆教父ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_豌豆教父ai>& b);

  hr::ObjectHandle 物体_BUFF;          // effect played over the blessed plant
  std::vector<std::string> 音效_BUFF;  // one plays at random per blessing

  // The planting step's message: the value is the new unit's object. It runs before that unit's
  // creation step, so the raised damage becomes its base damage. Interrupts any attack.
  void Buff(const hr::Value& 单位);
  void Buff(Data_单位主属性& data);
  // "SPELL_END" returns to "stand"; the rest as the pea shooter.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // "spell" runs at the global speed alone.
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;

 private:
  void 接收_Buff(const hr::Value& 单位) { Buff(单位); }
};
