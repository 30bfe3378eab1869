// The Z-ray zombie's beam.
#include "units/zombies/walking/AI_Z射线僵尸ai.h"

namespace {

// Turns each attack event into a single beam on the target held at that moment: statuses first,
// then the damage. The sound comes before the target check, so a beam without a target is still
// heard.
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"Z头盔", -1, "null"}};

}  // namespace

void AI_Z射线僵尸ai::reflect(hr::TypeBuilder<AI_Z射线僵尸ai>&) {}

AI_Z射线僵尸ai::AI_Z射线僵尸ai() {
  肢体.头部 = k头部;
  肢体.断臂音效_无尽 = true;
}

void AI_Z射线僵尸ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  随机音效(音效_攻击);
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t) return;
  hr::GameObject* o = &t->game_object();
  if (!t->判断_Boss) 输出::输出_状态(o, "Z射线", 2);
  输出::输出_状态(o, "受伤", 0.1f);
  // Per beam, not per frame.
  输出::输出_伤害(&game_object(), o, d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::元素, 伤害_属性类型::能量,
               伤害_弹药类型::特殊弹药, false);
}
