// The cosmic apple big shot: an energy hit that strikes front-only or partial armour twice.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_宇宙苹果大子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_宇宙苹果大子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_宇宙苹果大子弹ai>& b);

  BAI_宇宙苹果大子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::能量;
    动画_飞行 = "zd_spell_stand";
    动画_结束 = "zd_spell_death";
    结束_时间缩放 = 1;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }

 protected:
  // Front-only and partial armour take an armour hit first; the ordinary hit follows.
  void 行动_命中前(Data_单位主属性& 单位) override;
};
