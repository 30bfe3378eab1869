// The magician's hat, stun and summons.
#include "units/zombies/walking/AI_魔术师僵尸ai.h"

#include "platform/engine.h"
#include "platform/render_components.h"

namespace {

// The hat is lost in two steps. A damage message only sets 失去帽子; the next death check sees 帽子
// still true, hides the hat, drops the debris and then runs the base class's check. The head waits
// on the same flag, so it cannot go while the hat holds. "SPELL" goes to 施法, which stuns first and
// summons second.
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"胡子", -1, "null"}};

}  // namespace

void AI_魔术师僵尸ai::reflect(hr::TypeBuilder<AI_魔术师僵尸ai>& b) {
  HR_FIELD(b, 掉落物_帽子);
  HR_FIELD(b, 物体_召唤);
  HR_FIELD(b, 音效_爆炸);
  HR_FIELD(b, 帽子);
  HR_FIELD(b, 失去帽子);
  b.method("事件响应_伤害", &AI_魔术师僵尸ai::事件响应_伤害);
}

AI_魔术师僵尸ai::AI_魔术师僵尸ai() {
  肢体.头部 = k头部;
  肢体.流血速率 = 0;  // headless, it loses hit points only to damage
}

void AI_魔术师僵尸ai::事件响应_伤害(const hr::Value& 消息) {
  Data_单位主属性* d = 数据();
  // Hits are judged singly and never summed: with a full 500, one hit of 500 takes the hat, two of
  // 300 do not.
  if (!d || 失去帽子) return;
  const 伤害消息 m(消息);
  // The damage as sent, before any resistance.
  if (m.属性类型() == 伤害_属性类型::魔法 || m.伤害值() >= d->生命值_上限值) 失去帽子 = true;
}

bool AI_魔术师僵尸ai::判断_断头() const { return 失去帽子 && AI_普通僵尸ai::判断_断头(); }

void AI_魔术师僵尸ai::事件_断头() { 数据()->防具_当前值 = 0; }

void AI_魔术师僵尸ai::行动_死亡检测() {
  if (帽子 && 失去帽子) {
    // Cleared at once, so later checks skip the sound and the debris.
    帽子 = false;
    if (hr::Armature* arm = 骨架()) arm->set_display_index("帽子", -1);
    随机音效(音效_断肢);  // on a restored unit too
    if (!数据()->无尽创建) 掉落物_掉落(掉落物_帽子, 2.6f);
  }
  AI_普通僵尸ai::行动_死亡检测();
}

float AI_魔术师僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_普通僵尸ai::动画_时间缩放(状态 == "deathD" ? "death" : 状态);
}

bool AI_魔术师僵尸ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         距离(单位) <= 3 * 数据()->属性修正_尺寸 && 判断_同行(单位);
}

void AI_魔术师僵尸ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "SPELL") 施法();
  else AI_普通僵尸ai::响应_事件响应(事件);
}

void AI_魔术师僵尸ai::施法() {
  Data_单位主属性& d = *数据();
  随机音效(音效_爆炸);
  for (const 单位集条目& e : 单位集_副本(d.判断_行)) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_范围(*u) || u->判断_Boss || u->特性_免疫负面效果 || u->判断_机械) continue;
    输出::输出_状态(&u->game_object(), "眩晕", 2);
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
  }
  // With nothing to conjure the spell ends here, its stun already dealt.
  if (物体_召唤.empty()) return;
  const int i = hr::engine().random().range_int(0, static_cast<int>(物体_召唤.size()));
  hr::GameObject* o = hr::engine().instantiate(物体_召唤[static_cast<size_t>(i)]);
  if (!o) return;
  o->set_position(game_object().position());
  o->set_local_rotation(0);
  if (auto* n = o->get_component<Data_单位主属性>()) {
    // Side and facing come from the caster as it stands now, so a magician on camp 1 conjures for
    // camp 1.
    n->判断_阵营 = d.判断_阵营;
    n->判断_前进方向 = d.判断_前进方向;
    n->判断_当前方向 = d.判断_当前方向;
  }
}
