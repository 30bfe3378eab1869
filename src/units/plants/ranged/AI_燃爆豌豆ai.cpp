// The burst pea.
#include "units/plants/ranged/AI_燃爆豌豆ai.h"

#include "core/Mannger_镜头管理器.h"

void AI_燃爆豌豆ai::reflect(hr::TypeBuilder<AI_燃爆豌豆ai>& b) {
  HR_FIELD(b, 音效_死亡);
  b.method("事件响应_伤害", &AI_燃爆豌豆ai::事件响应_伤害);
  HR_METHOD(b, 死亡爆炸);
}

void AI_燃爆豌豆ai::行动_生命值检测() {
  // While "death" holds no attack starts (attacks start from "stand"); the cool-down still fills.
  if (数据()->生命值_当前值 <= 0) 数据()->状态机_状态 = "death";
}

bool AI_燃爆豌豆ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 != "death") return AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
  时间缩放 = 数据()->属性修正_全局速度 * 游戏速度() * 随机系数();
  return true;
}

void AI_燃爆豌豆ai::事件响应_伤害(const hr::Value& 消息) {
  Data_单位主属性* d = 数据();
  if (d && 伤害消息(消息).属性类型() == 伤害_属性类型::火焰) d->生命值_当前值 = 0;
}

void AI_燃爆豌豆ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "DEATH_ATTACK") 死亡爆炸();
  else AI_豌豆射手ai::响应_事件响应(事件);
}

AI_豌豆射手ai::射击参数 AI_燃爆豌豆ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  return p;
}

// Its own camp, as the kind is meant: the blast feeds and hurts the plants beside it, never the
// zombies. 1000 by the damage modifier; the plant's own attack damage plays no part.
范围伤害 AI_燃爆豌豆ai::爆炸() const {
  const Data_单位主属性& d = *数据();
  范围伤害 b;
  b.范围 = {.行 = d.判断_行, .行距 = 1, .中心 = game_object().position(), .距离 = 4};
  b.阵营 = d.判断_阵营;
  b.目标 = 范围_目标::己方;
  b.伤害值 = d.属性修正_伤害值 * 1000;
  return b;
}

bool AI_燃爆豌豆ai::判断_目标判断_范围(const Data_单位主属性& 单位) const { return 数据() && 爆炸().判断_目标(单位); }

void AI_燃爆豌豆ai::死亡爆炸() {
  if (!数据()) return;
  if (auto* cam = Mannger_镜头管理器::GetMannger) cam->震动(0.2f);
  随机音效(音效_死亡);
  输出::输出_范围伤害(&game_object(), 爆炸());
}
