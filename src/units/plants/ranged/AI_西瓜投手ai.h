// The watermelon pitcher, and the base of every lobbing plant: it takes the nearest enemy ahead
// in its row (ordinary enemies before obstacles, flying ones too) and lobs a shell on a high arc
// that comes down where the target stood when the shell left.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_西瓜投手ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_西瓜投手ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_西瓜投手ai>& b);

  // Ordinary enemies: alive, other camp, visible, not an obstacle, a reachable class, ahead, in
  // reach, a row 判断_行可及 takes, and nearer than the held target (an obstacle target gives way
  // to any ordinary enemy).
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // The same for obstacles (判断_障碍物 set).
  virtual bool 判断_目标判断_障碍物(const Data_单位主属性& 单位);
  // The whole row walked: each unit that passes the ordinary test becomes the target; then, while
  // there is no target or only an obstacle one, each obstacle that passes its test does.
  void 行动_目标集判断() override;

 protected:
  // The rows walked by the scan. Default: the plant's own.
  virtual void 扫描_候选(hr::FunctionRef<void(Data_单位主属性&)> 每个);
  // The row test of both target tests. Default: the plant's own row.
  virtual bool 判断_行可及(const Data_单位主属性& 单位) const;
  // 地面, 低矮, 低空 and 飞行: a shell comes down on flyers too.
  bool 判断_碰撞类型可及(单位_碰撞类型 类型) const override;
  // A held target is dropped only when it fails both tests.
  bool 判断_目标保留(const Data_单位主属性& 目标) override;

  // From the plant's own position, damage × 属性修正_伤害值, cool-down restarted in [-0.2, 0.2].
  射击参数 射击_参数() const override;
  // The pea's values, then the facing, the target (when there is one), the row and the arc.
  void 射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) override;
  // The arc: a speed factor in [0.8, 1.2], the release height 属性修正_尺寸 × 投掷_高度系数, the
  // rise rate 30 − height, and the ground speed that brings the shell to 0.95 of the way to 瞄准x
  // in its flight of 1 / factor seconds.
  void 射击_抛物线(hr::GameObject& 子弹, Data_子弹主属性& 数据块, float 瞄准x) const;

  float 投掷_高度系数 = 2.2f;  // release height per unit of size

 private:
  bool 判断_候选(const Data_单位主属性& 单位, bool 障碍物) const;
};
