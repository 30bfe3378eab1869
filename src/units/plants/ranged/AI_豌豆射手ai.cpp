// The plant behaviour template.
#include "units/plants/ranged/AI_豌豆射手ai.h"

#include <cmath>

#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"

// Drives a plant from finding a target to firing at it. A repeating scan stores a target in the
// unit record; the per-frame step drops it once it stops qualifying, enters the attack state when
// the cool-down is full and starts the matching animation. That animation's frame events fire the
// projectile, which normally restarts the cool-down, and bring the plant back to standing.
// on_create has to come first, since it binds the record, starts the scan and subscribes to the
// events. Most hooks use the record without a null test and rely on their entry points having made
// it.
void AI_豌豆射手ai::reflect(hr::TypeBuilder<AI_豌豆射手ai>& b) {
  HR_FIELD(b, Data_主属性);
  HR_FIELD(b, 物体_子弹);
  HR_FIELD(b, 音效_攻击);
  HR_FIELD(b, 状态机_当前动画);
  HR_FIELD(b, animator);
  HR_FIELD(b, SpriteRenderer);
  HR_FIELD(b, MySkeleton);
  HR_FIELD(b, skeletonGraphic);
  HR_METHOD(b, 行动_目标集判断);
}

// ---- helpers ------------------------------------------------------------------------------

Data_单位主属性* AI_豌豆射手ai::数据_重新解析() const {
  m_数据 = 单位集条目(Data_主属性);
  // 数据() prefers the step's record to the cached one, so without this clearing a changed Data_主属性
  // could go on yielding the old unit.
  m_步内.清除();
  return m_数据.get();
}

float AI_豌豆射手ai::随机系数() { return hr::engine().random().range_float(0.8f, 1.2f); }

bool AI_豌豆射手ai::冷却已满() const {
  const Data_单位主属性& d = *数据();
  return d.攻击_间隔 >= d.攻击_间隔上限;
}

void AI_豌豆射手ai::状态_返回站立() { 状态_重新开始(单位状态::stand); }

void AI_豌豆射手ai::状态_重新开始(hr::Name 状态) {
  // 行动_动画更新 starts an animation only when the state differs from this name, so emptying it forces
  // a start even if the state stays the same.
  状态机_当前动画.clear();
  数据()->状态机_状态 = 状态;
}

bool AI_豌豆射手ai::判断_敌方可见(const Data_单位主属性& 单位) const {
  return 单位.判断_阵营 != 数据()->判断_阵营 && !单位.特性_无法被单位检测;
}

bool AI_豌豆射手ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::低空;
}

bool AI_豌豆射手ai::判断_在前方(const Data_单位主属性& 单位) const {
  const float x = game_object().position().x;
  const float ux = 单位.game_object().position().x;
  return 数据()->判断_当前方向 > 0 ? ux >= x : ux <= x;
}

bool AI_豌豆射手ai::判断_在射程内(const Data_单位主属性& 单位) const {
  const hr::Vec2 a = game_object().position().xy();
  const hr::Vec2 b = 单位.game_object().position().xy();
  const float dx = a.x - b.x, dy = a.y - b.y;
  const Data_单位主属性& d = *数据();
  // With a range of 6 and a size of 1.5 the reach is 9. It is measured to the unit's centre, and
  // thickness does not extend it as it does in 判断_距离.
  return std::sqrt(dx * dx + dy * dy) <= d.攻击_范围 * d.属性修正_尺寸;
}

bool AI_豌豆射手ai::判断_同行(const Data_单位主属性& 单位) const { return 单位.判断_行 == 数据()->判断_行; }

// ---- nearest-target scans ---------------------------------------------------------------

float AI_豌豆射手ai::判断_距离(const Data_单位主属性& 单位) const {
  const hr::Vec2 a = game_object().position().xy();
  const hr::Vec2 b = 单位.game_object().position().xy();
  const float dx = a.x - b.x, dy = a.y - b.y;
  // The result can be negative: a centre distance of 1 and a thickness of 1.5 give -0.5, which
  // still ranks correctly as nearer in comparisons.
  return std::sqrt(dx * dx + dy * dy) - 单位.判断_厚度;
}

bool AI_豌豆射手ai::判断_更近(const Data_单位主属性& 单位) const {
  const Data_单位主属性* t = 数据()->判断_当前目标.get();
  // The held target must pass against itself, because derived classes reuse this rule when
  // deciding whether to keep it, and nothing is strictly nearer than itself.
  if (!t || t == &单位) return true;
  return 判断_距离(单位) < 判断_距离(*t);  // strictly: on a tie the held target stays
}

void AI_豌豆射手ai::扫描_全行(int 行, hr::FunctionRef<void(Data_单位主属性&)> 每个) {
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  m->单位集_扫描(行, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
    每个(u);
    // False keeps the walk going, so a later and nearer unit can still replace an earlier pick.
    return false;
  });
}

void AI_豌豆射手ai::打击_命中(Data_单位主属性& 单位, float 伤害, 伤害_攻击类型 攻击类型, 伤害_属性类型 属性类型,
                            伤害_弹药类型 弹药类型, const std::vector<std::string>& 音效) {
  hr::GameObject* self = &game_object();
  hr::GameObject* target = &单位.game_object();
  const bool 穿透 = 单位.防具_特性_仅前端保护 || 单位.防具_特性_仅局部保护;
  if (穿透) 输出::输出_防具伤害(self, target, 伤害, 攻击类型, 属性类型, 弹药类型);
  输出::输出_伤害(self, target, 伤害, 攻击类型, 属性类型, 弹药类型, 穿透);
  随机音效(音效);
  输出::输出_状态(target, "受伤", 0.1f);
}

// ---- creation and the per-frame step ------------------------------------------------------

void AI_豌豆射手ai::on_create() {
  Data_单位主属性* d = 绑定_主属性(Data_主属性, *this);
  // Runs before the record is checked, so a plant without one is still registered; the scan makes
  // its own null test and then does nothing.
  创建_启动扫描();
  if (!d) return;
  d->状态机_状态 = 创建_初始状态();
  if (hr::Armature* arm = 骨架()) {
    // The armature may outlive this component (it can sit on another object): hold a weak ref.
    const hr::Ref<AI_豌豆射手ai> self(this);
    arm->add_event_listener([self](std::string_view e) {
      if (AI_豌豆射手ai* p = self.get()) p->响应_事件响应(e);
    });
  }
  // The first state has to be set by now, since this call starts its animation.
  update();
}

void AI_豌豆射手ai::创建_启动扫描() {
  if (auto* m = Mannger_游戏管理器::GetMannger) m->检测_启动(*this);
}

std::string_view AI_豌豆射手ai::创建_初始状态() const { return "stand"; }

void AI_豌豆射手ai::创建_推进扫描时间() {
  if (auto* m = Mannger_游戏管理器::GetMannger) m->检测_推进();
}

void AI_豌豆射手ai::update() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  // Within this scope 数据() returns d without testing it again. This relies on a destroy request
  // being only pending during the step, so that the record outlasts all four calls.
  const 步内主属性::范围 本步(m_步内, d);
  行动_生命值检测();
  行动_状态机();
  行动_动画更新();
  行动_层更新();
}

void AI_豌豆射手ai::行动_生命值检测() {
  // The pending test avoids a second request when a "DEATH" event has already asked for the
  // destruction.
  if (数据()->生命值_当前值 <= 0 && !game_object().is_destroy_pending()) hr::engine().destroy(&game_object());
}

// ---- state step ---------------------------------------------------------------------------

void AI_豌豆射手ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  // Upkeep goes first so that no attack starts on a target that has just failed its test. It also
  // means that the target is judged by the facing left from the previous frame.
  行动_目标维护();
  行动_朝向();
  // Before the refill: a cool-down that fills this frame attacks at the earliest next frame.
  if (!d.特征_无法攻击 && 判断_可发起攻击(d.状态机_状态)) 状态改变_攻击();
  if (判断_可回复()) 行动_冷却回复();
  行动_状态分支();
}

void AI_豌豆射手ai::行动_目标维护() {
  Data_单位主属性& d = *数据();
  if (Data_单位主属性* t = d.判断_当前目标.get(); t && !判断_目标保留(*t)) d.判断_当前目标 = {};
}

bool AI_豌豆射手ai::判断_目标保留(const Data_单位主属性& 目标) { return 判断_目标判断(目标); }

void AI_豌豆射手ai::行动_朝向() {
  Data_单位主属性& d = *数据();
  d.判断_当前方向 = d.判断_前进方向;
}

bool AI_豌豆射手ai::判断_可发起攻击(std::string_view 状态) const { return 状态 == "stand"; }

bool AI_豌豆射手ai::判断_可回复() const { return true; }

void AI_豌豆射手ai::行动_冷却回复() {
  Data_单位主属性& d = *数据();
  // The last step may overshoot: with all factors at 1 and a limit of 1.5, a value of 1.49 plus a
  // 0.02 s frame gives 1.51 and then stays there. Readers therefore have to compare with >=, as
  // 冷却已满 does.
  if (d.攻击_间隔 < d.攻击_间隔上限)
    d.攻击_间隔 += hr::engine().delta_time() * d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度();
}

void AI_豌豆射手ai::行动_状态分支() {
  const Data_单位主属性& d = *数据();
  // An attack cut before its "ATTACK" event has not restarted the cool-down, so it can begin again
  // as soon as the flag clears and a target is held.
  if (判断_攻击状态(d.状态机_状态) && d.特征_无法攻击) 状态_返回站立();
}

bool AI_豌豆射手ai::判断_攻击状态(std::string_view 状态) const { return 状态 == "attack"; }

void AI_豌豆射手ai::状态改变_攻击() {
  const Data_单位主属性& d = *数据();
  // Clearing the animation restarts the attack even when "attack" was never left on screen
  // (an "ATTACK_END" and a new attack in one frame).
  if (有目标() && 冷却已满() && d.状态机_状态 != 单位状态::attack) 状态_重新开始(单位状态::attack);
}

// ---- target test and row scan -------------------------------------------------------------

bool AI_豌豆射手ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位) && 判断_在射程内(单位) && 判断_同行(单位);
}

// No new target is sought during the reload, so one lost in that time is replaced only after the
// cool-down has filled.
bool AI_豌豆射手ai::判断_可扫描() const { return 冷却已满() && 数据()->判断_行 != 0; }

void AI_豌豆射手ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  const 步内主属性::范围 本步(m_步内, d);  // the scan destroys nothing either
  if (!判断_可扫描()) return;
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  // First in joining order, not the nearest; a unit that fails leaves the held target alone.
  m->单位集_扫描(d->判断_行, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
    if (!判断_目标判断(u)) return false;
    d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    return true;
  });
}

int AI_豌豆射手ai::判断_扫描略过阵营() const { return 数据()->判断_阵营; }

// ---- animation and sorting ----------------------------------------------------------------

void AI_豌豆射手ai::行动_动画更新() {
  Data_单位主属性& d = *数据();
  hr::GameObject& self = game_object();
  // The facing mirrors the body through the sign of x: size 1.2 facing left gives a scale of
  // (-1.2, 1.2).
  self.set_local_scale({d.属性修正_尺寸 * d.判断_当前方向, d.属性修正_尺寸});
  hr::Armature* arm = 骨架();
  // An armature on the unit's own object must not lift the unit.
  if (arm && &arm->game_object() != &self) arm->game_object().set_local_position({0, d.判断_高度, 0});

  if (d.状态机_状态 != 状态机_当前动画) {
    状态机_当前动画 = d.状态机_状态;
    动画_开始(d.状态机_状态);
  }

  float scale = 0;
  if (!判断_动画速度(d.状态机_状态, scale)) return;
  if (arm) arm->set_time_scale(scale);
  if (hr::Skeleton* sk = MySkeleton.get())
    sk->set_time_scale(d.属性修正_全局速度 * d.属性修正_移动速度 * 游戏速度() * 随机系数());
}

void AI_豌豆射手ai::动画_开始(std::string_view 状态) {
  const hr::Name name(状态);
  if (hr::Armature* arm = 骨架()) arm->fade_in(单位状态::动画名(name));
  if (hr::Skeleton* sk = MySkeleton.get()) sk->set_animation(0, name, true);
}

bool AI_豌豆射手ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  const Data_单位主属性& d = *数据();
  if (状态 == "stand") {
    // The random factor is drawn anew on each call, so a product of 2 from the other factors
    // yields a scale between 1.6 and 2.4.
    时间缩放 = d.属性修正_全局速度 * d.属性修正_移动速度 * 游戏速度() * 随机系数();
    return true;
  }
  if (状态 == "attack") {
    时间缩放 = d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度() * 随机系数();
    return true;
  }
  return false;
}

void AI_豌豆射手ai::行动_层更新() {
  // A lower y gives a higher order: y 1.5 becomes -150 and y -2 becomes 200. The cast truncates
  // toward zero, so units less than 0.01 apart may share an order.
  const int order = static_cast<int>(-100 * game_object().position().y);
  if (hr::Armature* arm = 骨架()) arm->set_sorting_order(order);
  if (hr::Skeleton* sk = MySkeleton.get()) sk->set_draw_order(order);
  if (hr::SpriteRenderer* sr = SpriteRenderer.get()) sr->sorting_order = order;
}

// ---- frame events -------------------------------------------------------------------------

void AI_豌豆射手ai::响应_事件响应(std::string_view 事件) {
  // Events arrive through the armature's listener, outside update, so the record is tested here on
  // behalf of the handlers below, which use it unchecked.
  if (!数据()) return;
  if (事件 == "ATTACK") 事件_攻击();
  else if (事件 == "ATTACK_END") 事件_攻击结束();
  else if (事件 == "DEATH") 事件_死亡();
}

void AI_豌豆射手ai::事件_攻击() { 射击_开火(射击_参数()); }

void AI_豌豆射手ai::事件_攻击结束() { 数据()->状态机_状态 = 单位状态::stand; }

void AI_豌豆射手ai::事件_死亡() {
  if (!game_object().is_destroy_pending()) hr::engine().destroy(&game_object());
}

// ---- the shot -----------------------------------------------------------------------------

AI_豌豆射手ai::射击参数 AI_豌豆射手ai::射击_参数() const {
  const Data_单位主属性& d = *数据();
  射击参数 p;
  p.模板 = 物体_子弹;
  // This only borrows the plant's own list, so the shot values must not outlive the component.
  p.音效 = &音效_攻击;
  p.伤害 = d.攻击_伤害值;  // raw: the pea shooter ignores 属性修正_伤害值
  p.方向 = {d.判断_当前方向, 0};
  p.缩放方向 = d.判断_当前方向;
  return p;
}

// An attack with several projectiles calls this once and 射击_发射 for the others, so that the
// cool-down and the clip are not repeated. With a limit of 1.5 and a spread of 0.1, the next
// reload takes 1.4 to 1.6 s at normal speed.
void AI_豌豆射手ai::射击_开火(const 射击参数& 参数) {
  Data_单位主属性& d = *数据();
  // The reload restarts from about zero, so consecutive shots are 攻击_间隔上限 ± 幅度 apart.
  if (参数.写入冷却) d.攻击_间隔 = hr::engine().random().range_float(-参数.冷却幅度, 参数.冷却幅度);
  if (参数.音效) 随机音效(*参数.音效);
  // The shot does not look at the target: a target lost during the wind-up is still fired at.
  射击_发射(参数);
}

hr::GameObject* AI_豌豆射手ai::射击_发射(const 射击参数& 参数) {
  const Data_单位主属性& d = *数据();
  hr::Vec3 at = game_object().position();
  // From x 4 facing left, an offset of 1 spawns the shot at 3 and an offset of -1 spawns it at 5.
  at.x += d.判断_当前方向 * 参数.出生偏移;
  // The projectile must be in place before it is filled, because 射击_填写 reads its position.
  hr::GameObject* shot = 射击_生成子弹(参数.模板, at);
  if (!shot) return nullptr;
  // A projectile without a data block is still spawned and returned, with nothing but its position
  // set.
  if (auto* data = shot->get_component<Data_子弹主属性>()) 射击_填写(*shot, *data, 参数);
  return shot;
}

hr::GameObject* AI_豌豆射手ai::射击_生成子弹(hr::ObjectHandle 模板, hr::Vec3 位置) {
  if (!模板) return nullptr;
  hr::GameObject* shot = hr::engine().instantiate(模板);
  if (shot) shot->set_position(位置);
  return shot;
}

void AI_豌豆射手ai::射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) {
  const Data_单位主属性& d = *数据();
  数据块.攻击_伤害值 = 参数.伤害;
  数据块.生命值_上限值 = 数据块.生命值_当前值 = 参数.命中数;
  数据块.判断_阵营 = d.判断_阵营;
  if (参数.写入行) 数据块.判断_行 = d.判断_行;
  数据块.移动_方向 = 参数.方向;
  数据块.移动_移动速度 = 参数.速度;
  数据块.判断_高度 = 参数.高度;
  if (参数.生命周期) 数据块.生命周期 = *参数.生命周期;
  const float s = d.属性修正_尺寸;
  // The sign comes from the shot values and not from the plant's facing, so a shot fired backward
  // can be mirrored to match its flight.
  子弹.set_local_scale({s * 参数.缩放方向, s});
  // Taken from the projectile and not the plant, so it includes the spawn offset.
  数据块.碰撞_碰撞箱上位置 = 子弹.position().x;
}
