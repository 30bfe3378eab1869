// The ice flower's shot: a piercing hit that chills; it passes through units already chilled
// (chilling them again) and is spent by the first that was not. A chilled unit it beats down to
// its critical hit points shatters in a frost burst that freezes the units around it.
#pragma once

#include <string>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_冰花子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_冰花子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_冰花子弹ai>& b);

  BAI_冰花子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::刺穿;
    结束_时间缩放 = 0;  // the end plays at the flight's time scale
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }

  hr::ObjectHandle 物体_特效;              // the frost-burst effect
  hr::ObjectHandle 物体_BUFF;              // the freeze marker
  std::vector<std::string> 音效_冰冻;      // a unit newly chilled
  std::vector<std::string> 音效_冰霜爆破;  // the frost burst

  // The burst's area: alive, enemy, detectable, 地面, 低矮, 伏地 or 低空, within 2.5 across,
  // at most one row away.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;

 protected:
  void 行动_命中(Data_单位主属性& 单位) override;

 private:
  void 冰霜爆破(Data_单位主属性& 单位);
};
