// The sun mushroom: asleep by day, small sun at first, growing twice to give more.
#pragma once

#include <string>
#include <vector>

#include "units/plants/support/AI_向日葵ai.h"

class AI_阳光菇ai final : public AI_向日葵ai {
  HR_COMPONENT(AI_阳光菇ai, AI_向日葵ai)
 public:
  static void reflect(hr::TypeBuilder<AI_阳光菇ai>& b);

  std::vector<std::string> 音效_长大;
  int 成长层数 = 0;       // growth stage 0, 1, 2
  float 成长时间 = 180;   // awake time left to the next growth
  float 成长体型 = 0;     // size the running growth ends at
  bool 开始成长 = false;  // the first growth has started

  void on_create() override;

 protected:
  std::string_view 创建_初始状态() const override;  // "sj" by day unless woken
  bool 判断_可回复() const override;                  // also not while asleep
  void 行动_冷却回复() override;                      // plus the growth clock
  void 行动_状态分支() override;                      // "stand" -> "cz"; growing in "cz"
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 响应_事件响应(std::string_view 事件) override;  // "CZ", "CZ_END", "XL_END"
  void 生产_阳光() override;                          // 15, 25, 50 by stage
};
