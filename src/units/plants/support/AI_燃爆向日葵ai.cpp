// The burst sunflower.
#include "units/plants/support/AI_燃爆向日葵ai.h"

#include "core/Mannger_游戏管理器.h"
#include "core/Mannger_镜头管理器.h"
#include "core/枚举.h"
#include "core/输出.h"
#include "platform/engine.h"

// The plant has a fixed number of suns to give, and they are also its fuse. 生产_阳光 lowers 次数 by one
// per sun, and once it reaches 0 the end of that attack empties the hit points. The hit-point
// check then turns the state to "death", whose animation events set off the blast. A fire hit
// joins the same path by emptying the hit points early.
void AI_燃爆向日葵ai::reflect(hr::TypeBuilder<AI_燃爆向日葵ai>& b) {
  HR_FIELD(b, 音效_死亡);
  HR_FIELD(b, 次数);
  b.method("事件响应_伤害", &AI_燃爆向日葵ai::事件响应_伤害);
  HR_METHOD(b, 死亡爆炸);
}

void AI_燃爆向日葵ai::行动_生命值检测() {
  // The "death" animation carries the blast; only its "DEATH" event removes the plant.
  if (数据()->生命值_当前值 <= 0) 数据()->状态机_状态 = "death";
}

bool AI_燃爆向日葵ai::判断_可发起攻击(std::string_view 状态) const {
  return 状态 == "stand" || 状态 == "stand_bz";
}

// The last step may pass the limit by up to one frame's gain, and the next call stops there.
// Without a game manager the day rate applies. With the other factors at 1, a 12 s cooldown takes
// 16 s by night.
void AI_燃爆向日葵ai::行动_冷却回复() {
  Data_单位主属性& d = *数据();
  if (d.攻击_间隔 >= d.攻击_间隔上限) return;
  const auto* gm = Mannger_游戏管理器::GetMannger;
  const float night = gm && !gm->游戏属性_白天 ? 0.75f : 1.f;
  d.攻击_间隔 += hr::engine().delta_time() * d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度() * night;
}

// The two limits on 次数 never overlap, so the looks cannot flip back and forth: 3 or more gives
// "stand", 2 or fewer "stand_bz".
void AI_燃爆向日葵ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  const hr::Name& s = d.状态机_状态;
  if (s == "stand" && 次数 <= 2) d.状态机_状态 = "stand_bz";
  else if (s == "stand_bz" && 次数 >= 3) d.状态机_状态 = "stand";
  else if (s == "attack" && d.特征_无法攻击) 状态_返回站立();
}

bool AI_燃爆向日葵ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 == "stand_bz") return AI_向日葵ai::判断_动画速度("stand", 时间缩放);
  if (状态 == "death") {
    时间缩放 = 数据()->属性修正_全局速度 * 游戏速度() * 随机系数();
    return true;
  }
  return AI_向日葵ai::判断_动画速度(状态, 时间缩放);
}

void AI_燃爆向日葵ai::事件响应_伤害(const hr::Value& 消息) {
  Data_单位主属性* d = 数据();
  if (d && 伤害消息(消息).属性类型() == 伤害_属性类型::火焰) d->生命值_当前值 = 0;
}

void AI_燃爆向日葵ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "DEATH_ATTACK") 死亡爆炸();
  else AI_向日葵ai::响应_事件响应(事件);
}

void AI_燃爆向日葵ai::事件_攻击结束() {
  Data_单位主属性& d = *数据();
  // With 次数 spent, this "stand" lasts only until the next hit-point check replaces it with
  // "death".
  d.状态机_状态 = "stand";
  if (次数 <= 0) d.生命值_当前值 = 0;
}

void AI_燃爆向日葵ai::生产_阳光() {
  const Data_单位主属性& d = *数据();
  放出阳光(d, 物体_子弹, {0, 1.2f}, 50, 1.5f * d.属性修正_尺寸);
  --次数;
}

// The death blast: its own camp, within reach along x, over its row and the two beside it.
范围伤害 AI_燃爆向日葵ai::爆炸() const {
  const Data_单位主属性& d = *数据();
  范围伤害 b;
  b.范围 = {.行 = d.判断_行, .行距 = 1, .中心 = game_object().position(), .距离 = d.攻击_范围 * d.属性修正_尺寸};
  b.阵营 = d.判断_阵营;
  b.目标 = 范围_目标::己方;
  b.伤害值 = d.攻击_伤害值 * d.属性修正_伤害值;
  return b;
}

// Tests against the same area the blast is built from, so reach and rows cannot drift apart.
bool AI_燃爆向日葵ai::判断_目标判断(const Data_单位主属性& u) { return 数据() && 爆炸().判断_目标(u); }

int AI_燃爆向日葵ai::判断_扫描略过阵营() const { return Mannger_游戏管理器::不略过阵营; }

void AI_燃爆向日葵ai::死亡爆炸() {
  if (!数据()) return;
  if (auto* cam = Mannger_镜头管理器::GetMannger) cam->震动(0.2f);
  随机音效(音效_死亡);
  输出::输出_范围伤害(&game_object(), 爆炸());
}
