// The magic rose big shot: a plain magic hit with its own look.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_魔法玫瑰大子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_魔法玫瑰大子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_魔法玫瑰大子弹ai>& b);

  BAI_魔法玫瑰大子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::魔法;
    动画_飞行 = "dzd_stand";
    动画_结束 = "dzd_death";
    结束_时间缩放 = 1;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }
};
