// The burst sunflower: seven big suns, then a blast that feeds its own camp's burst plants.
#pragma once

#include <string>
#include <vector>

#include "core/输出.h"
#include "platform/value.h"
#include "units/plants/support/AI_向日葵ai.h"

class AI_燃爆向日葵ai final : public AI_向日葵ai {
  HR_COMPONENT(AI_燃爆向日葵ai, AI_向日葵ai)
 public:
  static void reflect(hr::TypeBuilder<AI_燃爆向日葵ai>& b);

  std::vector<std::string> 音效_死亡;
  int 次数 = 7;  // suns still to make

  // Any fire hit kills it at once.
  void 事件响应_伤害(const hr::Value& 消息);
  // Own camp, living, detectable, not underground, within reach along x (no facing test).
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // Shakes the camera and blasts its own camp in its row and the two beside it.
  void 死亡爆炸();

 protected:
  void 行动_生命值检测() override;  // "death" at 0 hit points; "DEATH" destroys
  bool 判断_可发起攻击(std::string_view 状态) const override;  // "stand" and "stand_bz"
  int 判断_扫描略过阵营() const override;  // none: its targets are its own camp
  void 行动_冷却回复() override;   // three quarters of the rate by night
  void 行动_状态分支() override;   // "stand" <-> "stand_bz" by 次数
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 响应_事件响应(std::string_view 事件) override;  // "DEATH_ATTACK"
  void 事件_攻击结束() override;   // bursts once 次数 is spent
  void 生产_阳光() override;       // one sun of 50, then 次数 − 1

 private:
  范围伤害 爆炸() const;
};
