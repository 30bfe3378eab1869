// The deep-sea giant's wave: it runs along the water, hits every enemy it crosses once without
// being spent, and breaks up off the water, at a unit that cannot be jumped over, or at the end
// of its lifetime.
#pragma once

#include <vector>

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_深海巨尸子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_深海巨尸子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_深海巨尸子弹ai>& b);

  BAI_深海巨尸子弹ai() {
    结束_时间缩放 = 1;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }

 protected:
  // Off the water (no "水路" collider at its position) it is spent; then it moves.
  void 行动_飞行(float 步长) override;
  // 地面, 低矮 and 伏地.
  bool 判断_可命中类型(单位_碰撞类型 类型) const override;
  // An armour hit first on front-only or partial armour, the body hit, the flash; no clip, no hit
  // spent, but a unit that cannot be jumped over breaks the wave.
  void 行动_命中(Data_单位主属性& 单位) override;

 private:
  std::vector<hr::BoxCollider*> m_查询;
};
