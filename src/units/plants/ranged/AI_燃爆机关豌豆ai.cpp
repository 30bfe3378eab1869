// The burst machine pea.
#include "units/plants/ranged/AI_燃爆机关豌豆ai.h"

#include "platform/engine.h"

// Puts a possible jam in front of the burst pea's attack: 事件_攻击 either fires through the base or
// enters "attack_cw", and "ATTACK_CW_END" brings the plant back to "stand".
void AI_燃爆机关豌豆ai::reflect(hr::TypeBuilder<AI_燃爆机关豌豆ai>&) {}

bool AI_燃爆机关豌豆ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  return AI_燃爆豌豆ai::判断_动画速度(状态 == "attack_cw" ? "attack" : 状态, 时间缩放);
}

void AI_燃爆机关豌豆ai::响应_事件响应(std::string_view 事件) {
  // Without data the event goes to the base too, which returns at its own null test.
  if (事件 != "ATTACK_CW_END" || !数据()) {
    AI_燃爆豌豆ai::响应_事件响应(事件);
    return;
  }
  // The jam is cleared by reloading from empty.
  数据()->状态机_状态 = "stand";
  数据()->攻击_间隔 = 0;
}

void AI_燃爆机关豌豆ai::事件_攻击() {
  // A draw of 0 jams; any other fires.
  if (hr::engine().random().range_int(0, 20) != 0) {
    AI_燃爆豌豆ai::事件_攻击();
    return;
  }
  数据()->状态机_状态 = "attack_cw";
  随机音效(音效_死亡);
}

AI_豌豆射手ai::射击参数 AI_燃爆机关豌豆ai::射击_参数() const {
  射击参数 p = AI_燃爆豌豆ai::射击_参数();
  p.高度 = 1.45f;
  return p;
}
