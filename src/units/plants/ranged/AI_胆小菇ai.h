// The timid mushroom: a long-range sleeper that ducks (class 低矮, under straight shots) while an
// enemy walks within 4 units ahead of it in its row or the rows beside it, and rises when none is.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/蘑菇睡眠.h"

class AI_胆小菇ai final : public 蘑菇睡眠<AI_豌豆射手ai> {
  HR_COMPONENT(AI_胆小菇ai, 蘑菇睡眠<AI_豌豆射手ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_胆小菇ai>& b);

  // Scans only while standing up or ducked: the targeting as the template, then the hide test.
  void 行动_目标集判断() override;
  // An enemy close enough to hide from: alive, detectable, not planted, ahead, within 4 across
  // less its thickness, at most one row away.
  bool 判断_目标判断_敌人(const Data_单位主属性& 单位) const;
  // "ST"/"QL" switch the class, "ST_END"/"QL_END" settle the stance.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  // The second skeleton keeps its last animation while the mushroom wakes.
  void 动画_开始(std::string_view 状态) override;
  射击参数 射击_参数() const override;
};
