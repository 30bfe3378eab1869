// The demon melon.
#include "projectiles/BAI_恶魔西瓜投手子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/markers/TX_状态标记.h"
#include "core/输出.h"

// Both hit hooks go through 诅咒. The marker is added only while no curse is running, so a repeated
// hit sends the state again without adding another marker.
void BAI_恶魔西瓜投手子弹ai::reflect(hr::TypeBuilder<BAI_恶魔西瓜投手子弹ai>& b) { HR_FIELD(b, 物体_BUFF); }

void BAI_恶魔西瓜投手子弹ai::诅咒(Data_单位主属性& 单位, float 秒) {
  if (单位.状态_恶魔坚果墙诅咒 <= 0 && !单位.特性_非实体单位 && !单位.特性_免疫负面效果)
    TX_状态标记::添加标记(物体_BUFF, &单位, 单位.判断_身高 * 单位.属性修正_尺寸);
  输出::输出_状态(&单位.game_object(), "恶魔坚果墙诅咒", 秒);
}

void BAI_恶魔西瓜投手子弹ai::行动_直接命中后(Data_单位主属性& 目标, bool 穿透) {
  (void)穿透;
  诅咒(目标, 5);
}

void BAI_恶魔西瓜投手子弹ai::行动_溅射单位后(Data_单位主属性& 单位, bool 穿透) {
  (void)穿透;
  诅咒(单位, 2);
}
