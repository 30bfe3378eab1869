// The cosmic hazelnut cannon's big shell: the small shell's blast over three rows within 4.5.
#pragma once

#include "projectiles/BAI_宇宙榛子炮子弹ai.h"

class BAI_宇宙榛子炮大子弹ai final : public BAI_宇宙榛子炮子弹ai {
  HR_COMPONENT(BAI_宇宙榛子炮大子弹ai, BAI_宇宙榛子炮子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_宇宙榛子炮大子弹ai>& b);

  BAI_宇宙榛子炮大子弹ai() {
    动画_飞行 = "dzd_stand";
    动画_结束 = "dzd_death";
    爆炸距离 = 4.5f;
    爆炸行距 = 1;
  }
};
