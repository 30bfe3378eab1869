// The guard mushroom.
#include "units/plants/ranged/AI_侍卫菇ai.h"

#include "platform/engine.h"

namespace {
// Picks one target from the row and lets the distance to it choose between a melee strike and the
// inherited shot. The scan stores its choice in 判断_当前目标; the attack choice, the facing and the
// strike all read it from there. This one distance both limits targets behind the plant and
// selects the melee state, so whatever it accepts behind itself is also close enough to strike.
constexpr float 近战距离 = 3.5f;
}

void AI_侍卫菇ai::reflect(hr::TypeBuilder<AI_侍卫菇ai>& b) {
  HR_FIELD(b, 音效_近战攻击);
  HR_METHOD(b, 行动_目标集判断);
}

bool AI_侍卫菇ai::判断_目标判断(const Data_单位主属性& 单位) {
  if (单位.生命值_当前值 <= 0 || !判断_敌方可见(单位) || !判断_碰撞类型可及(单位.判断_碰撞类型)) return false;
  const float 距离 = 判断_距离(单位);
  // With a range of 6, an enemy 3 behind passes this line and one 4 behind does not.
  if (!判断_在前方(单位) && 距离 > 近战距离) return false;
  return 距离 <= 数据()->攻击_范围 && 判断_同行(单位) && 判断_更近(单位);
}

void AI_侍卫菇ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || !判断_可扫描()) return;
  扫描_全行(d->判断_行, [&](Data_单位主属性& u) {
    if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
  });
}

void AI_侍卫菇ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  const Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || t->生命值_当前值 <= 0 || !冷却已满()) return;
  const char* 想要 = 判断_距离(*t) <= 近战距离 ? "attack_jz" : "attack";
  // An attack already running in the wanted state is left alone; restarting it on each call would
  // keep it from reaching its strike event.
  if (d.状态机_状态 != 想要) 状态_重新开始(想要);
}

void AI_侍卫菇ai::行动_动画更新() {
  Data_单位主属性& d = *数据();
  if (const Data_单位主属性* t = d.判断_当前目标.get()) {
    const float tx = t->game_object().position().x, x = game_object().position().x;
    if (tx > x) d.判断_当前方向 = 1;
    else if (tx < x) d.判断_当前方向 = -1;
  } else {
    d.判断_当前方向 = d.判断_前进方向;
  }
  AI_豌豆射手ai::行动_动画更新();
}

bool AI_侍卫菇ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  return AI_豌豆射手ai::判断_动画速度(状态 == "attack_jz" ? "attack" : 状态, 时间缩放);
}

void AI_侍卫菇ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 != "ATTACK_JZ") return AI_豌豆射手ai::响应_事件响应(事件);
  // A strike reloads from 0.2 to 0.25, so the next attack comes sooner than after a spore.
  d->攻击_间隔 = hr::engine().random().range_float(0.2f, 0.25f);
  Data_单位主属性* t = d->判断_当前目标.get();
  if (!t || t->game_object().is_destroy_pending()) return;
  随机音效(音效_近战攻击);
  // With damage 20, modifier 1.5 and 状态_蛇草头 at 2, the strike deals 20 × 2 × 1.5 × 2 = 120.
  const float 伤害 = d->攻击_伤害值 * 2 * d->属性修正_伤害值 * static_cast<float>(d->状态_蛇草头);
  输出::输出_伤害(&game_object(), &t->game_object(), 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理,
                 伤害_弹药类型::常规近战, false);
  输出::输出_状态(&t->game_object(), "受伤", 0.1f);
}

AI_豌豆射手ai::射击参数 AI_侍卫菇ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.出生偏移 = 0.25f;
  p.写入行 = false;
  p.高度 = 1.5f;
  // Counted in game seconds by the projectile's block, this limits the reach: at speed 10 the
  // spore covers about 8 units.
  p.生命周期 = 0.8f;
  return p;
}
