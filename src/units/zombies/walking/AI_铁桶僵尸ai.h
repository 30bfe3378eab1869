// The bucket zombie: the armoured zombie under an iron bucket.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_铁桶僵尸ai final : public AI_防具僵尸ai {
  HR_COMPONENT(AI_铁桶僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_铁桶僵尸ai>& b);

  AI_铁桶僵尸ai();

  hr::ObjectHandle 掉落物_铁桶;            // the armour debris
  std::vector<std::string> 音效_铁桶;      // the armour's hit clips

 protected:
  hr::ObjectHandle 防具_掉落物() const override { return 掉落物_铁桶; }
  const std::vector<std::string>& 防具_音效() const override { return 音效_铁桶; }
};
