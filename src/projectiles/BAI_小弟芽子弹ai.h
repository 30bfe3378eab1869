// The little-brother sprout's seed: lobbed at an ally on half the melon's gravity, a picture
// rather than an armature; when it comes down on that ally it gives it "小弟芽BUFF" for 5 s, and
// wherever it ends it bursts and is gone at once.
#pragma once

#include "platform/render_components.h"
#include "projectiles/BAI_西瓜投手子弹ai.h"

class BAI_小弟芽子弹ai final : public BAI_西瓜投手子弹ai {
  HR_COMPONENT(BAI_小弟芽子弹ai, BAI_西瓜投手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_小弟芽子弹ai>& b);

  BAI_小弟芽子弹ai() { 重力 = 30; }

  hr::ObjectHandle 物体_特效;            // the burst shown where the seed ends
  hr::ObjectHandle 物体_BUFF;            // the buff marker
  hr::Ref<hr::SpriteRenderer> 图像;      // the seed's picture

  // Contact with an ALLY: alive, same camp, the seed's height within its body + 1, detectable,
  // |dx| − thickness ≤ 1.5; no collision class is tested.
  bool 判断_目标判断_碰撞(const Data_单位主属性& 单位) const override;

 protected:
  // The picture at the seed's height, drawn at (int)(−100 y) + 100.
  void 行动_层更新() override;
  // Height under half gravity, the ally reached or the ground; the spin; the move. The target is
  // never dropped.
  void 行动_飞行(float 步长) override;
  // Only its own target ends it: it has no trigger entry of its own.
  void 响应_接触(Data_单位主属性& 单位) override { (void)单位; }
  // The buff on an ally still in contact, the burst, and the seed destroyed at once.
  void 行动_撞击() override;
};
