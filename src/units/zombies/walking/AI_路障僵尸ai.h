// The roadblock zombie: the armoured zombie as it stands, a traffic cone on its head.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_路障僵尸ai : public AI_防具僵尸ai {
  HR_COMPONENT(AI_路障僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_路障僵尸ai>& b);

  AI_路障僵尸ai();

  hr::ObjectHandle 掉落物_路障;            // the armour debris
  std::vector<std::string> 音效_路障;      // the armour's hit clips

 protected:
  hr::ObjectHandle 防具_掉落物() const override { return 掉落物_路障; }
  const std::vector<std::string>& 防具_音效() const override { return 音效_路障; }
};
