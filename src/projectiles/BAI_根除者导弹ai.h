// The eradicator's missile: fired from high above, it flies straight at its aim point on the
// ground plane while its height falls at a constant rate, hits a unit whose body spans its height
// (+ 3), and bursts where it comes down, shaking the camera.
#pragma once

#include "platform/math.h"
#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_根除者导弹ai : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_根除者导弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_根除者导弹ai>& b);

  BAI_根除者导弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    动画_飞行 = "dd_stand";
    动画_结束 = "dd_death";
    结束_时间缩放 = 1;
    检测_火焰附着 = false;
  }

  // Alive, enemy, detectable, any class but 地底 and 无, and the shell's height within the unit's
  // body + 判断_身高余量.
  bool 判断_目标判断(const Data_单位主属性& 单位) const override;

  // For launchers: aims a shell already given its speed and height from 起点 at 目标点, where it
  // must come down to 目标高度. The direction is the unit vector towards the point and the height
  // falls so it arrives there; a shell launched onto its own point (no distance to cover) falls
  // straight down at its speed instead of dividing by zero. The visual is turned along the flight.
  static void 瞄准(Data_子弹主属性& 数据块, hr::Vec2 起点, hr::Vec2 目标点, float 目标高度);

 protected:
  // The move, then the height by its rate (no gravity); at height 0 it is spent.
  void 行动_飞行(float 步长) override;
  // Spends a hit per unit it meets; no clip at the hit.
  void 行动_命中音效(Data_单位主属性& 单位) override { (void)单位; }
  bool 判断_可命中类型(单位_碰撞类型 类型) const override;
  // The burst: a clip, the camera shaken by 0.05, the end animation turned at random.
  void 行动_飞行结束() override;

  float 判断_身高余量 = 3;
  float 结束_震动 = 0.05f;  // 0: none
};
