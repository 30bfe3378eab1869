// The hop that debris pieces and caption pop-ups share: the object drifts sideways while its
// picture flies up, falls back, bounces twice, fades and goes.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

// The thrower instantiates the piece, then sets the picture's scale and local height, Y落点 and
// 尺寸; Y厚度 comes with the template. Purely visual: it touches no unit.
class 掉落物运动 : public hr::Component {
  HR_COMPONENT(掉落物运动, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<掉落物运动>& b) {
    HR_FIELD(b, 图像);
    HR_FIELD(b, 尺寸);
    HR_FIELD(b, Y落点);
    HR_FIELD(b, Y速度);
    HR_FIELD(b, Y厚度);
    HR_FIELD(b, X速度);
    HR_FIELD(b, R速度);
    HR_FIELD(b, 生命周期);
    HR_FIELD(b, 落地次数);
  }

  hr::ObjectHandle 图像;  // the child that holds the picture; it rises, falls and spins
  float 尺寸 = 0;
  float Y落点 = 0;
  float Y速度 = 0;
  float Y厚度 = 0;
  float X速度 = 0;
  float R速度 = 0;
  float 生命周期 = 3;
  int 落地次数 = 0;

  void update() override;

 protected:
  // Hooks of the per-frame step; each default does nothing.
  virtual void 设置层(int 层) {}
  virtual void 设置透明度(float 透明度) {}
  virtual void 旋转(hr::GameObject& 图, float 角度) {}
  // At a landing: true when the piece sank (and is gone).
  virtual bool 沉入水中() { return false; }
};
