// The copy pinecone: a shooter that, as it enters the field, turns every stationary plant of its
// camp close to it (its row and the two beside it) into a copy pinecone; each copy does the same.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_复制松果ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_复制松果ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_复制松果ai>& b);

  // A plant to convert: alive, its camp, in a cell's normal slot, not moving, not a copy pinecone,
  // detectable, within 4 × its size.
  bool 判断_目标判断_变形(const Data_单位主属性& 单位) const;
  // "REDY" converts, "REDY_END" stands it up.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // "redy" as it enters; "stand" when the endless mode restores it (it converts nothing then).
  std::string_view 创建_初始状态() const override;
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  射击参数 射击_参数() const override;

 private:
  void 变形();
};
