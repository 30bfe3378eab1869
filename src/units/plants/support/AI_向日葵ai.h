// Sun producers: each full cooldown plays "attack", whose "ATTACK" event drops sun. The sunflower
// is the producer cycle as it stands; the twin, the mushroom and the burst sunflower vary it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

class Data_阳光;

class AI_向日葵ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_向日葵ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_向日葵ai>& b);

 protected:
  // No row scan: producers look for nothing, and leave the shared scan timing alone.
  void 创建_启动扫描() override {}
  // "attack" as soon as the cooldown is full, outside the sandbox; no target needed.
  void 状态改变_攻击() override;
  // The refill is held while plants may not make sun (游戏规则_植物不生产阳光).
  bool 判断_可回复() const override;
  // "ATTACK": cooldown to exactly 0, one clip, then the sun (生产_阳光).
  void 事件_攻击() override;
  // The sun of one "ATTACK". Default: one sun of 25 at (0, 1.2), scale 1.2 × 尺寸.
  virtual void 生产_阳光();
};

// Drops one sun from a producer: the template at the producer's position plus the offset, filled
// with the value, the producer's camp, its own y as landing height, its size, and a uniform
// scale. Null (and nothing left behind) when the template is missing or carries no Data_阳光.
Data_阳光* 放出阳光(const Data_单位主属性& 生产者, hr::ObjectHandle 模板, hr::Vec2 偏移, int 阳光值, float 缩放);

// Two suns, one each side, then a speed buff for every other sunflower-race unit of the camp.
class AI_双子向日葵ai final : public AI_向日葵ai {
  HR_COMPONENT(AI_双子向日葵ai, AI_向日葵ai)
 public:
  static void reflect(hr::TypeBuilder<AI_双子向日葵ai>& b);

  // Living, not this unit, same camp, sunflower race, detectable; any row, any distance.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;

 protected:
  void 生产_阳光() override;
};
