// The noisy pomegranate's caption pop-up: a short text that hops like debris, without spin or
// sinking.
#pragma once

#include "core/debris/掉落物运动.h"

// The object carries a world-space canvas; 图像 carries the text the pomegranate fills in.
class Data_嘈杂石榴字幕主属性 : public 掉落物运动 {
  HR_COMPONENT(Data_嘈杂石榴字幕主属性, 掉落物运动)
 public:
  Data_嘈杂石榴字幕主属性() { 生命周期 = 1.5f; }

  // Random throw: up 4..6, sideways -4..4, no spin.
  void on_create() override;

 protected:
  void 设置层(int 层) override;
  // Only the alpha fades: the text keeps its own red, green and blue.
  void 设置透明度(float 透明度) override;
};
