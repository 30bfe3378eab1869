// The split-pod pea: targets both ways along its row; "ATTACK" fires ahead, "ATTACK_H" behind.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_裂荚豌豆ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_裂荚豌豆ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_裂荚豌豆ai>& b);

  // The pea shooter's test without "ahead": an enemy on either side in reach and row.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // "ATTACK_H" fires backward; the rest as the pea shooter.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // The pea's shot with the damage modifier applied.
  射击参数 射击_参数() const override;
};
