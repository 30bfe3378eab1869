// The noisy pomegranate: a camp-only shot, and at every shot a caption with a random line of
// 文字 that bounces up from it and fades.
#pragma once

#include <string>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_嘈杂石榴ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_嘈杂石榴ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_嘈杂石榴ai>& b);

  std::vector<std::string> 文字;  // caption lines; empty: the caption shows no text
  hr::ObjectHandle 字幕;         // caption pop-up template (a Data_嘈杂石榴字幕主属性)

 protected:
  射击参数 射击_参数() const override;  // damage by the modifier, camp only, speed 15, height 1.4
  void 事件_攻击() override;           // the shot, then one caption
};
