// The cosmic hazelnut cannon's shell: no direct hit; touching an enemy it blasts its row within 2
// with energy. The big shell (BAI_宇宙榛子炮大子弹ai) blasts three rows within 4.5.
#pragma once

#include "core/Mannger_游戏管理器.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_宇宙榛子炮子弹ai : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_宇宙榛子炮子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_宇宙榛子炮子弹ai>& b);

  BAI_宇宙榛子炮子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    命中_属性类型 = 伤害_属性类型::能量;
    命中_弹药类型 = 伤害_弹药类型::范围伤害;
    结束_时间缩放 = 1;
    检测_火焰附着 = false;
  }

  // The area: alive, enemy, detectable, 地面 or 低空, within 爆炸距离 across, rows less than
  // 行距 + 1 apart.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;

 protected:
  void 行动_命中(Data_单位主属性& 单位) override;

  float 爆炸距离 = 2;
  int 爆炸行距 = 0;  // rows beside its own that the blast reaches
};
