// The suppressor robot bolt.
#include "projectiles/BAI_Z科技压制者机器人子弹ai.h"

#include "core/Data_单位主属性.h"
#include "projectiles/Data_子弹主属性.h"

// A hit on a unit that blocks piercing sets 弹开 and spends the bolt without a clip; the flag then
// picks the bounce animation when the flight ends.
void BAI_Z科技压制者机器人子弹ai::reflect(hr::TypeBuilder<BAI_Z科技压制者机器人子弹ai>& b) {
  HR_FIELD(b, 弹开);
}

void BAI_Z科技压制者机器人子弹ai::行动_命中音效(Data_单位主属性& 单位) {
  if (!判断_穿透抵挡(单位)) {
    BAI_豌豆射手子弹ai::行动_命中音效(单位);
    return;
  }
  弹开 = true;
  数据()->生命值_当前值 = 0;
}

void BAI_Z科技压制者机器人子弹ai::行动_飞行结束() {
  if (弹开) 动画_结束 = "zd_tk";
  BAI_豌豆射手子弹ai::行动_飞行结束();
}
