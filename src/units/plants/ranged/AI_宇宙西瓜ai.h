// The cosmic melon: a lobbing plant that must spend one cosmic energy to reload after every
// shot ("stand_tz" waits for energy, "tz" reloads). Its first shot after planting is free.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_西瓜投手ai.h"

class AI_宇宙西瓜ai final : public AI_西瓜投手ai {
  HR_COMPONENT(AI_宇宙西瓜ai, AI_西瓜投手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_宇宙西瓜ai>& b);

  AI_宇宙西瓜ai() { 投掷_高度系数 = 2.5f; }

  // The lobber's test, but only above the candidate's death threshold (a headless zombie is
  // no target); obstacles keep the lobber's test.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  void 响应_事件响应(std::string_view 事件) override;  // "TZ_END"

 protected:
  void 行动_生命值检测() override;  // the lamps, then the template's test
  bool 判断_碰撞类型可及(单位_碰撞类型 类型) const override;  // 地面 and 低矮 only
  void 行动_状态分支() override;     // "stand_tz" spends one energy for "tz"
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 事件_攻击结束() override;     // "stand_tz"
  // The lobber's arc towards the target, but the shell is not told whom it aims at.
  void 射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) override;
};
