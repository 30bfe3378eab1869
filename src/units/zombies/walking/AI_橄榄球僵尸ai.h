// The rugby zombie: the armoured zombie in a helmet, with a longer arm that comes off in three parts.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_橄榄球僵尸ai final : public AI_防具僵尸ai {
  HR_COMPONENT(AI_橄榄球僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_橄榄球僵尸ai>& b);

  AI_橄榄球僵尸ai();

  hr::ObjectHandle 掉落物_头盔;            // the armour debris
  std::vector<std::string> 音效_头盔;      // the armour's hit clips

 protected:
  hr::ObjectHandle 防具_掉落物() const override { return 掉落物_头盔; }
  const std::vector<std::string>& 防具_音效() const override { return 音效_头盔; }
};
