// The copy pinecone shot: a plain energy hit.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_复制松果子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_复制松果子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_复制松果子弹ai>& b);

  BAI_复制松果子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::能量;
    结束_时间缩放 = 1;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }
};
