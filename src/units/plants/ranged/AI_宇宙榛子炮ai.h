// The cosmic hazelnut cannon: never aims by itself. A tap with energy puts it in "attack"; its
// "ATTACK" fires one shot multiplied by all the energy it holds, and empties it.
#pragma once

#include <string>
#include <vector>

#include "core/点击响应.h"
#include "units/plants/ranged/AI_宇宙射手ai.h"

class AI_宇宙榛子炮ai final : public AI_宇宙射手ai, public 点击响应 {
  HR_COMPONENT(AI_宇宙榛子炮ai, AI_宇宙射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_宇宙榛子炮ai>& b);

  hr::ObjectHandle 物体_子弹2;             // the large shot, from 4 energy on
  std::vector<std::string> 音效_攻击2;     // its clips

  void 状态改变_攻击() override {}      // only a tap starts an attack
  // A tap fires it when it holds energy and is not firing already.
  void 被点击(Data_单位主属性& 单位) override;
  void 行动_目标集判断() override {}    // no scan

 protected:
  void 创建_启动扫描() override {}      // no repeating scan, the scan timing untouched
  void 显示_能量(int 能量) override;    // "能量槽1" shows 0 to 5
  void 事件_攻击() override;
};
