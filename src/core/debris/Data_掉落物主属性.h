// A debris piece (an arm, a head, armour, a shard): spins as it hops and sinks in water.
#pragma once

#include "core/debris/掉落物运动.h"

class Data_掉落物主属性 : public 掉落物运动 {
  HR_COMPONENT(Data_掉落物主属性, 掉落物运动)
 public:
  Data_掉落物主属性() { 生命周期 = 3; }

  // Random throw: up 3..5, sideways -4..4, a spin of 200..399 degrees a second either way.
  void on_create() override;

 protected:
  void 设置层(int 层) override;
  void 设置透明度(float 透明度) override;
  void 旋转(hr::GameObject& 图, float 角度) override;
  bool 沉入水中() override;
};
