// The miner: enters the field underground, digs along its row at six times its walking speed
// under the whole plant line, surfaces at the far base line, turns about and then walks and eats
// as the plain zombie, from behind the plants. Held in place, or worn down to its critical hit
// points, it surfaces early where it is.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_矿工僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_矿工僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_矿工僵尸ai>& b);

  AI_矿工僵尸ai();

  std::vector<std::string> 音效_挖掘;  // digging
  std::vector<std::string> 音效_冒出;  // breaking out of the ground

  // Underground only the surfacing at the critical value runs; out of the ground, the template's.
  void 行动_生命值检测() override;
  // "WJ" digs audibly, "CT_END" ends the surfacing; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  std::string_view 创建_初始状态() const override { return "wj"; }
  void 创建_初始化() override;
  void 行动_死亡检测() override;
  void 行动_额外状态(std::string_view 状态, float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 行动_挖掘(float dt);
  // Out of the ground: the ground class, so plants and shots reach it again.
  void 冒出();
};
