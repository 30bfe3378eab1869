// Sun and brain pickups: they pop out of a producer (or drift down from the sky), lie a while
// and fly to their camp's counter once collected.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render_components.h"

// What a sun and a brain share: the motion, the ageing and the flight to the counter.
// Not a scene class of its own; Data_阳光 and Data_脑子 are.
class 货币拾取物 : public hr::Component {
  HR_COMPONENT(货币拾取物, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<货币拾取物>& b);

  bool 拾取状态 = false;     // collected: flying to the counter
  int 阳光值 = 0;            // added to the camp's currency on collection
  float 尺寸 = 0;            // motion scale: the producer's size (1 for sky sun)
  float X速度 = 0, Y速度 = 0;  // world units per game second, times 尺寸
  float Y落点 = 0;           // height at which it comes to rest
  float 生命周期 = 4;        // ages by 0.3 per game second while lying; fades below 1
  bool 从天而降 = false;     // sky sun: drifts down and is not collected on landing
  std::vector<std::string> 音效_拾取;
  hr::Ref<hr::SpriteRenderer> 光芒;      // the turning glow
  hr::Ref<hr::SpriteRenderer> 阳光内核;  // the core

  // Collects it once: credits the camp, plays a pick-up clip and starts the flight.
  void 拾取阳光();

  // Whether collection feeds 资源_阳光 (camp 1) rather than 资源_阳光2.
  virtual bool 归阵营1() const { return false; }

  void on_create() override;
  void update() override;
};

class Data_阳光 : public 货币拾取物 {
  HR_COMPONENT(Data_阳光, 货币拾取物)
 public:
  static void reflect(hr::TypeBuilder<Data_阳光>& b);

  int 阵营 = 0;  // 1 feeds 资源_阳光, anything else 资源_阳光2

  bool 归阵营1() const override { return 阵营 == 1; }
};

// The zombie side's currency: always 资源_阳光2.
class Data_脑子 : public 货币拾取物 {
  HR_COMPONENT(Data_脑子, 货币拾取物)
 public:
  static void reflect(hr::TypeBuilder<Data_脑子>& b);
};
