// The pea godfather.
#include "units/plants/ranged/AI_豌豆教父ai.h"

#include "platform/engine.h"

// Turns a planting message into a stat boost for the planted unit. The first overload resolves the
// message's object to its data component and drops messages that have none. The second raises the
// stats and restarts this plant in "spell", which "SPELL_END" brings back to "stand".
void AI_豌豆教父ai::reflect(hr::TypeBuilder<AI_豌豆教父ai>& b) {
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 音效_BUFF);
  b.method("Buff", &AI_豌豆教父ai::接收_Buff);
}

void AI_豌豆教父ai::Buff(const hr::Value& 单位) {
  hr::GameObject* o = 单位.as_object().get();
  if (auto* d = o ? o->get_component<Data_单位主属性>() : nullptr) Buff(*d);
}

void AI_豌豆教父ai::Buff(Data_单位主属性& data) {
  // The effect sits over the head, measured at the size before the blessing.
  const hr::Vec3 p = data.game_object().position();
  if (物体_BUFF) {
    if (hr::GameObject* fx = hr::engine().instantiate(物体_BUFF))
      fx->set_position({p.x, p.y + data.判断_高度 + data.判断_身高 * data.属性修正_尺寸 * 1.25f, 0});
  }
  data.攻击_伤害值 += 20;
  data.生命值_上限值 += 300;
  // Rises by the same 300 as the cap: 100 of 300 becomes 400 of 600.
  data.生命值_当前值 += 300;
  // Multiplies, so two blessings give 1.15 × 1.15 = 1.3225 times the size.
  data.属性修正_尺寸 *= 1.15f;
  输出::输出_状态(&data.game_object(), "豌豆教父BUFF", 1);
  随机音效(音效_BUFF);
  if (数据()) 状态_重新开始("spell");
}

void AI_豌豆教父ai::响应_事件响应(std::string_view 事件) {
  if (事件 == "SPELL_END" && 数据()) {
    数据()->状态机_状态 = "stand";
    return;
  }
  AI_豌豆射手ai::响应_事件响应(事件);
}

bool AI_豌豆教父ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 != "spell") return AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
  时间缩放 = 数据()->属性修正_全局速度 * 游戏速度() * 随机系数();
  return true;
}
