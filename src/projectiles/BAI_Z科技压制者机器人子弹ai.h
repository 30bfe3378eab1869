// The suppressor robot bolt: a piercing hit that bounces off units that block piercing.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_Z科技压制者机器人子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_Z科技压制者机器人子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_Z科技压制者机器人子弹ai>& b);

  BAI_Z科技压制者机器人子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::刺穿;
    结束_时间缩放 = 1.25f;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }
  bool 弹开 = false;  // bounced off a unit that blocks piercing

 protected:
  // A shield stops the bolt silently; anything else plays the hit clip.
  void 行动_命中音效(Data_单位主属性& 单位) override;
  // "zd_tk" after a bounce, else "zd_death".
  void 行动_飞行结束() override;
};
