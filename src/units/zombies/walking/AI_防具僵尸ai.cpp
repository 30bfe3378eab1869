// The armoured zombie's armour stages and clank.
#include "units/zombies/walking/AI_防具僵尸ai.h"

#include "platform/render_components.h"

void AI_防具僵尸ai::reflect(hr::TypeBuilder<AI_防具僵尸ai>& b) {
  b.method("事件响应_伤害", &AI_防具僵尸ai::事件响应_伤害);
}

AI_防具僵尸ai::AI_防具僵尸ai() {
  // The arm clip plays on a unit restored by the endless load as well; only its debris waits.
  肢体.断臂音效_无尽 = true;
}

const std::vector<std::string>& AI_防具僵尸ai::防具_音效() const {
  static const std::vector<std::string> 无;
  return 无;
}

void AI_防具僵尸ai::行动_防具阶段() {
  Data_单位主属性& d = *数据();
  hr::Armature* arm = 骨架();
  const auto 显示 = [&](int i) {
    if (arm) arm->set_display_index(防具.槽位, i);  // the controller stays as it is
  };
  // 0.66 and 0.33 exactly, not thirds: the looks change at these points.
  if (d.防具_临界状态 == 0) {
    if (!(d.防具_当前值 <= d.防具_上限值 * 0.66f)) return;
    显示(1);
    d.防具_临界状态 = 1;
  }
  if (d.防具_临界状态 == 1) {
    if (!(d.防具_当前值 <= d.防具_上限值 * 0.33f)) return;
    显示(2);
    d.防具_临界状态 = 2;
  }
  if (d.防具_临界状态 == 2 && d.防具_当前值 <= 0) {
    显示(-1);
    d.防具_临界状态 = 3;
    行动_防具脱落();
  }
}

void AI_防具僵尸ai::事件_断头() { 数据()->防具_当前值 = 0; }

void AI_防具僵尸ai::行动_防具脱落() {
  随机音效(音效_断肢);
  if (!数据()->无尽创建) 掉落物_掉落(防具_掉落物(), 防具.掉落高度);
}

void AI_防具僵尸ai::事件响应_伤害(const hr::Value& 消息) {
  if (!数据()) return;
  事件_受击(伤害消息(消息));
}

void AI_防具僵尸ai::事件_受击(const 伤害消息& 消息) {
  if (判断_防具受击(消息)) 随机音效(防具_音效());
}

bool AI_防具僵尸ai::判断_防具受击(const 伤害消息& 消息) const {
  const 伤害_弹药类型 M = 消息.弹药类型();
  const bool 可响 = M == 伤害_弹药类型::常规近战 || M == 伤害_弹药类型::直线弹药 || M == 伤害_弹药类型::投掷弹药;
  return 可响 && 数据()->防具_当前值 > 0;
}
