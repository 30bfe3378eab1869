// The thorn spike.
#include "projectiles/BAI_荆棘射手子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "projectiles/Data_子弹主属性.h"

// Pierces unit after unit with falling damage until its hits run out or a piercing-blocker ends
// it. 弹开, set at the hit, tells the later 行动_飞行结束 to keep the object so that the bounce animation
// can play.
void BAI_荆棘射手子弹ai::reflect(hr::TypeBuilder<BAI_荆棘射手子弹ai>& b) {
  HR_FIELD(b, 弹开);
}

void BAI_荆棘射手子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性& d = *数据();
  hr::GameObject* 目标 = &单位.game_object();
  d.生命值_当前值 -= 1;
  if (判断_穿透抵挡(单位)) {
    弹开 = true;
    d.生命值_当前值 = 0;
    播放结束动画("zd_death", 0, false);
  } else {
    播放音效(音效_攻击);
  }
  bool 穿透 = false;
  if ((单位.防具_特性_仅前端保护 || 单位.防具_特性_仅局部保护) && !单位.防具_特性_穿透抵挡) {
    输出::输出_防具伤害(&game_object(), 目标, d.攻击_伤害值, 伤害_攻击类型::刺穿, 伤害_属性类型::物理,
                        伤害_弹药类型::直线弹药);
    穿透 = true;
  }
  输出::输出_状态(目标, "受伤", 0.1f);
  输出::输出_伤害(&game_object(), 目标, d.攻击_伤害值, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::直线弹药, 穿透);
  // From 100, successive units take 100, 75, then 56.25.
  d.攻击_伤害值 *= 0.75f;
}

void BAI_荆棘射手子弹ai::行动_飞行结束() {
  if (!弹开) 立即销毁();
}
