// The eradicator's gun shell: the missile's descending flight with a tighter height band (+ 1),
// an energy hit with its own clip, and a plain end.
#pragma once

#include "projectiles/BAI_根除者导弹ai.h"

class BAI_根除者枪炮子弹ai final : public BAI_根除者导弹ai {
  HR_COMPONENT(BAI_根除者枪炮子弹ai, BAI_根除者导弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_根除者枪炮子弹ai>& b);

  BAI_根除者枪炮子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::能量;
    动画_飞行 = "zd_stand";
    动画_结束 = "zd_death";
    判断_身高余量 = 1;
  }

 protected:
  void 行动_命中音效(Data_单位主属性& 单位) override { BAI_豌豆射手子弹ai::行动_命中音效(单位); }
  void 行动_飞行结束() override { BAI_豌豆射手子弹ai::行动_飞行结束(); }
};
