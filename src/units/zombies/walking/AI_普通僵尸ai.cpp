// The zombie behaviour template.
#include "units/zombies/walking/AI_普通僵尸ai.h"

#include <algorithm>
#include <cmath>

#include "core/Mannger_游戏管理器.h"
#include "core/debris/Data_掉落物主属性.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/render_components.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {{"右手", 1, "death0"}};
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}};

// std::hypot for floats, bit for bit (the C library widens to double for finite sides), without
// the call: the row scans measure every candidate.
float 平面距离(float dx, float dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return std::hypot(dx, dy);
  return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

}  // namespace

void AI_普通僵尸ai::reflect(hr::TypeBuilder<AI_普通僵尸ai>& b) {
  HR_FIELD(b, Data_主属性);
  HR_FIELD(b, 掉落物_胳膊);
  HR_FIELD(b, 掉落物_头部);
  HR_FIELD(b, 音效_攻击);
  HR_FIELD(b, 音效_攻击障碍);
  HR_FIELD(b, 音效_吞噬);
  HR_FIELD(b, 音效_断肢);
  HR_FIELD(b, 音效_倒地);
  HR_FIELD(b, 移动速率);
  HR_METHOD(b, 行动_目标集判断);
}

AI_普通僵尸ai::AI_普通僵尸ai() {
  肢体.胳膊 = k胳膊;
  肢体.头部 = k头部;
}

// ---- helpers ------------------------------------------------------------------------------

Data_单位主属性* AI_普通僵尸ai::数据_重新解析() const {
  m_数据 = 单位集条目(Data_主属性);
  m_步内.清除();
  return m_数据.get();
}

void AI_普通僵尸ai::槽位_设置(std::span<const 槽位设置> 槽位) const {
  hr::Armature* arm = 骨架();
  if (!arm) return;
  for (const 槽位设置& s : 槽位) {
    arm->set_display_index(s.槽位, s.显示);
    if (s.控制器) arm->set_display_controller(s.槽位, *s.控制器);
  }
}

// The zombie at a, the candidate at b, both on the lawn plane: depth never brings a plant nearer
// or takes it out of reach.
float AI_普通僵尸ai::距离(hr::Vec2 a, hr::Vec2 b, const Data_单位主属性& 单位) {
  return 平面距离(a.x - b.x, a.y - b.y) - 单位.判断_厚度;
}

bool AI_普通僵尸ai::在前方(const Data_单位主属性& d, float x, float ux, float 余量) {
  return d.判断_当前方向 > 0 ? ux >= x - 余量 : ux <= x + 余量;
}

bool AI_普通僵尸ai::在射程内(const Data_单位主属性& d, float 距离值, float 系数) {
  return 距离值 <= d.攻击_范围 * 系数 * d.属性修正_尺寸;
}

bool AI_普通僵尸ai::在射程内(const Data_单位主属性& d, hr::Vec2 a, hr::Vec2 b, const Data_单位主属性& 单位, float 系数) {
  const float 射程 = d.攻击_范围 * 系数 * d.属性修正_尺寸;
  // The lawn distance, rounded, is never below |dx|, and taking the thickness off keeps that
  // order: a candidate already out of reach along x alone needs no root (a NaN goes the long way).
  if (std::abs(a.x - b.x) - 单位.判断_厚度 > 射程) return false;
  return 距离(a, b, 单位) <= 射程;
}

bool AI_普通僵尸ai::敌方可见(const Data_单位主属性& d, const Data_单位主属性& 单位) const {
  return 单位.判断_阵营 != d.判断_阵营 && (!单位.特性_无法被单位检测 || 判断_隐身可见(单位));
}

float AI_普通僵尸ai::距离(const Data_单位主属性& 单位) const {
  return 距离(game_object().position().xy(), 单位.game_object().position().xy(), 单位);
}

bool AI_普通僵尸ai::判断_敌方可见(const Data_单位主属性& 单位) const { return 敌方可见(*数据(), 单位); }

bool AI_普通僵尸ai::判断_在前方(const Data_单位主属性& 单位, float 余量) const {
  return 在前方(*数据(), game_object().position().x, 单位.game_object().position().x, 余量);
}

bool AI_普通僵尸ai::判断_在射程内(const Data_单位主属性& 单位, float 系数) const {
  return 在射程内(*数据(), 距离(单位), 系数);
}

bool AI_普通僵尸ai::判断_同行(const Data_单位主属性& 单位) const { return 单位.判断_行 == 数据()->判断_行; }

// ---- creation and the per-frame step ------------------------------------------------------

void AI_普通僵尸ai::on_create() {
  Data_单位主属性* d = 绑定_主属性(Data_主属性, *this);
  创建_启动扫描();
  if (!d) return;
  d->状态机_状态 = 创建_初始状态();
  创建_初始化();
  if (hr::Armature* arm = 骨架()) {
    // The armature may outlive this component (it can sit on another object): hold a weak ref.
    const hr::Ref<AI_普通僵尸ai> self(this);
    arm->add_event_listener([self](std::string_view e) {
      if (AI_普通僵尸ai* z = self.get()) z->响应_事件响应(e);
    });
  }
  update();
}

void AI_普通僵尸ai::创建_启动扫描() {
  if (auto* m = Mannger_游戏管理器::GetMannger) m->检测_启动(*this);
}

std::string_view AI_普通僵尸ai::创建_初始状态() const { return "stand"; }

void AI_普通僵尸ai::update() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  const 步内主属性::范围 本步(m_步内, d);
  行动_生命值检测();
  行动_状态机();
  行动_动画更新();
  行动_层更新();
}

// ---- HP step ------------------------------------------------------------------------------

void AI_普通僵尸ai::行动_生命值检测() {
  行动_防具阶段();
  行动_肢体阶段();
}

void AI_普通僵尸ai::行动_肢体阶段() {
  Data_单位主属性& d = *数据();
  if (判断_断臂()) 行动_断臂();
  if (判断_断头()) 行动_断头();
  if (d.生命值_临界状态 == 2) d.生命值_当前值 -= 肢体.流血速率 * hr::engine().delta_time() * 游戏速度();
  行动_死亡检测();
}

bool AI_普通僵尸ai::判断_断臂() const {
  const Data_单位主属性& d = *数据();
  return d.生命值_临界状态 == 0 &&
         d.生命值_当前值 <= d.生命值_临界值 + (d.生命值_上限值 - d.生命值_临界值) * 0.5f;
}

void AI_普通僵尸ai::行动_断臂() {
  Data_单位主属性& d = *数据();
  槽位_设置(肢体.胳膊);
  d.生命值_临界状态 = 1;
  if (!d.无尽创建 || 肢体.断臂音效_无尽) 随机音效(音效_断肢);
  if (!d.无尽创建 || 肢体.断臂掉落_无尽) 掉落_胳膊();
}

bool AI_普通僵尸ai::判断_断头() const {
  const Data_单位主属性& d = *数据();
  return d.生命值_临界状态 == 1 && d.生命值_当前值 <= d.生命值_临界值;
}

void AI_普通僵尸ai::行动_断头() {
  Data_单位主属性& d = *数据();
  槽位_设置(肢体.头部);
  d.生命值_临界状态 = 2;
  随机音效(音效_断肢);
  事件_断头();
  if (!d.无尽创建) 掉落_头部();
}

void AI_普通僵尸ai::掉落_胳膊() { 掉落物_掉落(掉落物_胳膊, 肢体.胳膊高度); }

void AI_普通僵尸ai::掉落_头部() { 掉落物_掉落(掉落物_头部, 肢体.头部高度); }

void AI_普通僵尸ai::行动_死亡检测() {
  Data_单位主属性& d = *数据();
  const bool 已死 = d.生命值_临界状态 >= 肢体.死亡阶段;
  // The floor keeps a living zombie standing; it never wakes a corpse whose death has begun.
  if (!已死 && d.生命值_当前值 <= 0 && d.状态_法老王BUFF > 0 && d.生命值_临界值 >= 1) d.生命值_当前值 = 1;
  if (d.生命值_当前值 <= 0 || 已死) {
    d.生命值_当前值 = std::min(d.生命值_当前值, 0.f);
    d.状态机_状态 = 状态_死亡();
    d.生命值_临界状态 = 肢体.死亡阶段;
  }
}

// ---- state step ---------------------------------------------------------------------------

void AI_普通僵尸ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  行动_目标维护();
  // Transitions look at the state as it was on entry: a zombie that starts walking moves from
  // the next frame on, one that finds a target bites at once.
  m_入口状态 = d.状态机_状态;  // kept apart: the hooks below change the state
  const hr::Name& s = m_入口状态;
  行动_入口(s);
  if (!d.特征_无法攻击 && 判断_可发起攻击(s)) 状态改变_攻击();
  if (!d.特征_无法移动 && 判断_可发起移动(s)) 状态改变_移动();
  行动_步幅复位(s);
  行动_状态分支(hr::engine().delta_time() * 游戏速度());
}

void AI_普通僵尸ai::行动_目标维护() {
  Data_单位主属性& d = *数据();
  // A destroyed target counts as none; the test below changes no target, so one look-up serves.
  if (Data_单位主属性* t = d.判断_当前目标.get(); !t || !判断_目标保留(*t)) d.判断_当前目标 = {};
}

bool AI_普通僵尸ai::判断_目标保留(const Data_单位主属性& 目标) { return 判断_目标判断(目标); }

bool AI_普通僵尸ai::判断_可发起攻击(std::string_view 状态) const { return 状态 == "stand" || 状态 == "walk"; }

bool AI_普通僵尸ai::判断_可发起移动(std::string_view 状态) const { return 状态 == "stand"; }

void AI_普通僵尸ai::行动_步幅复位(std::string_view 状态) {
  if (状态 != "walk") 移动速率 = 0;
}

void AI_普通僵尸ai::行动_状态分支(float dt) {
  m_分支状态 = 数据()->状态机_状态;  // kept apart: the branches may change the state
  const hr::Name& now = m_分支状态;
  if (判断_行走状态(now)) 行动_行走(dt);
  else if (判断_攻击状态(now)) 行动_啃咬(dt);
  else 行动_额外状态(now, dt);
}

bool AI_普通僵尸ai::判断_行走状态(std::string_view 状态) const { return 状态 == "walk"; }

bool AI_普通僵尸ai::判断_攻击状态(std::string_view 状态) const { return 状态 == "attack"; }

std::string_view AI_普通僵尸ai::状态_站立(std::string_view) const { return "stand"; }

void AI_普通僵尸ai::行动_行走(float dt) {
  Data_单位主属性& d = *数据();
  if (d.特征_无法移动 || (d.特征_无法攻击 && 有目标())) d.状态机_状态 = 状态_站立(d.状态机_状态);
  else 行动_移动(dt);
}

void AI_普通僵尸ai::行动_啃咬(float dt) {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (d.特征_无法攻击 || !t) d.状态机_状态 = 状态_站立(d.状态机_状态);
  else if (判断_可啃咬()) 行动_攻击(*t, dt);
}

void AI_普通僵尸ai::行动_额外状态(std::string_view, float) {}

bool AI_普通僵尸ai::判断_可啃咬() const { return 数据()->生命值_临界状态 <= 1; }

void AI_普通僵尸ai::行动_移动(float dt) {
  Data_单位主属性& d = *数据();
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  p.x += d.判断_当前方向 * d.移动_移动速度 * 移动速率 * d.属性修正_移动速度 * d.属性修正_全局速度 * dt;
  o.set_position(p);
}

void AI_普通僵尸ai::行动_攻击(Data_单位主属性& 目标, float dt) {
  Data_单位主属性& d = *数据();
  const float 伤害 = d.攻击_伤害值 * dt * d.属性修正_全局速度 * d.属性修正_攻击速度 * d.属性修正_伤害值;
  // The bite may end the target: it is looked up again by its slot, not searched for by type
  // on every bite (a unit never loses its record, so the slot stays its own).
  const hr::Ref<Data_单位主属性> target(&目标);
  输出::输出_伤害(&game_object(), &目标.game_object(), 伤害, 伤害_攻击类型::切割, 伤害_属性类型::物理,
               伤害_弹药类型::啃食近战, false);
  if (const Data_单位主属性* td = target.get(); td && td->生命值_当前值 <= 0) 随机音效(音效_吞噬);
}

// ---- target test and row scan -------------------------------------------------------------

bool AI_普通僵尸ai::判断_目标判断(const Data_单位主属性& 单位) {
  // The record and the two positions are read once: the row scans test every candidate.
  const Data_单位主属性& d = *数据();
  if (!(单位.生命值_当前值 > 0) || !敌方可见(d, 单位) || !判断_碰撞类型可及(单位.判断_碰撞类型)) return false;
  const hr::Vec2 self = game_object().position().xy(), other = 单位.game_object().position().xy();
  if (!在前方(d, self.x, other.x, 判断_前方余量(单位)) || !在射程内(d, self, other, 单位, 判断_射程系数()) ||
      单位.判断_行 != d.判断_行)
    return false;
  const Data_单位主属性* current = d.判断_当前目标.get();
  return !current || current == &单位 || 判断_优先于(单位, *current);
}

bool AI_普通僵尸ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::低空;
}

float AI_普通僵尸ai::判断_前方余量(const Data_单位主属性& 单位) const { return 单位.判断_厚度; }

float AI_普通僵尸ai::判断_射程系数() const { return 1; }

bool AI_普通僵尸ai::判断_优先于(const Data_单位主属性& 单位, const Data_单位主属性& 当前) {
  return 距离(单位) < 距离(当前);
}

bool AI_普通僵尸ai::判断_可扫描() const { return 数据()->判断_行 != 0; }

void AI_普通僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (有目标()) d.状态机_状态 = 单位状态::attack;
}

void AI_普通僵尸ai::状态改变_移动() {
  Data_单位主属性& d = *数据();
  if (!有目标()) d.状态机_状态 = 单位状态::walk;
}

void AI_普通僵尸ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  const 步内主属性::范围 本步(m_步内, d);  // the scan destroys nothing either
  if (!判断_可扫描()) return;
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  // No early exit: each passing unit replaces the last, so the walk ends on the nearest.
  m->单位集_扫描(d->判断_行, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
    if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    return false;
  });
}

int AI_普通僵尸ai::判断_扫描略过阵营() const { return 数据()->判断_阵营; }

// ---- animation and sorting ----------------------------------------------------------------

float AI_普通僵尸ai::动画_身体朝向() const { return 数据()->判断_当前方向; }

float AI_普通僵尸ai::动画_时间缩放(std::string_view 状态) const {
  const Data_单位主属性& d = *数据();
  if (状态 == "stand") return d.属性修正_全局速度 * d.属性修正_移动速度;
  if (状态 == "walk") return d.属性修正_全局速度 * d.属性修正_移动速度 / d.属性修正_尺寸;
  if (状态 == "attack") return d.属性修正_全局速度 * d.属性修正_攻击速度;
  if (状态 == "death") return d.属性修正_全局速度;
  return -1;
}

float AI_普通僵尸ai::动画_随机系数(std::string_view) { return hr::engine().random().range_float(0.8f, 1.2f); }

void AI_普通僵尸ai::行动_动画更新() {
  Data_单位主属性& d = *数据();
  d.判断_当前方向 = d.判断_前进方向;
  hr::GameObject& self = game_object();
  const float 尺寸 = d.属性修正_尺寸;
  self.set_local_scale({尺寸 * 动画_身体朝向(), 尺寸});
  hr::Armature* arm = 骨架();
  if (!arm) return;
  // An armature on the unit's own object must not lift (or move) the unit.
  if (&arm->game_object() != &self) arm->game_object().set_local_position({0, d.判断_高度, 0});
  if (d.状态机_状态 != 状态机_当前动画) {
    动画_改写状态(d.状态机_状态);
    状态机_当前动画 = d.状态机_状态;
    arm->fade_in(单位状态::动画名(d.状态机_状态));
    动画_开始(d.状态机_状态);
  }
  const float scale = 动画_时间缩放(d.状态机_状态);
  if (scale >= 0) arm->set_time_scale(scale * 游戏速度() * 动画_随机系数(d.状态机_状态));
}

void AI_普通僵尸ai::行动_层更新() {
  if (hr::Armature* arm = 骨架()) arm->set_sorting_order(static_cast<int>(-100 * game_object().position().y));
}

// ---- frame events -------------------------------------------------------------------------

void AI_普通僵尸ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "ATTACK") 事件_攻击();
  else if (事件 == "DEATH_SOUND") 随机音效(音效_倒地);
  else if (事件 == "DEATH") hr::engine().destroy(&game_object());
  else if (事件 == "WALK1") 移动速率 = 1;
  else if (事件 == "WALK2") 移动速率 = 0.2f;
}

void AI_普通僵尸ai::事件_攻击() {
  Data_单位主属性* t = 数据()->判断_当前目标.get();
  if (!t || !判断_可啃咬()) return;
  随机音效(t->判断_障碍物 ? 音效_攻击障碍 : 音效_攻击);
  输出::输出_状态(&t->game_object(), "受伤", 0.1f);
}

// ---- debris -------------------------------------------------------------------------------

void AI_普通僵尸ai::掉落物_掉落(hr::ObjectHandle 模板, float 高度系数, float 水平偏移) {
  if (!模板) return;
  const Data_单位主属性& d = *数据();
  hr::GameObject* piece = hr::engine().instantiate(模板);
  if (!piece) return;
  piece->set_position(game_object().position());
  piece->set_local_rotation(0);
  auto* data = piece->get_component<Data_掉落物主属性>();
  if (!data) return;
  const float 尺寸 = d.属性修正_尺寸;
  if (hr::GameObject* 图 = data->图像.get()) {
    图->set_local_scale({尺寸 * d.判断_当前方向, 尺寸});
    图->set_local_position({水平偏移, d.判断_高度 + 尺寸 * 高度系数, 0});
  }
  data->Y落点 = game_object().position().y;
  data->尺寸 = 尺寸;
}

void AI_普通僵尸ai::掉落物_散落(hr::ObjectHandle 模板) {
  if (!模板) return;
  auto& rng = hr::engine().random();
  const float 偏移 = rng.range_float(-1.5f, 1.5f);
  const float 高度 = rng.range_float(1, 2);
  掉落物_掉落(模板, 高度, 偏移);
}

void AI_普通僵尸ai::行动_匀速移动(float dt) {
  const Data_单位主属性& d = *数据();
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  p.x += d.判断_当前方向 * d.移动_移动速度 * d.属性修正_移动速度 * d.属性修正_全局速度 * dt;
  o.set_position(p);
}

// ---- shared steps of the kinds that use them ------------------------------------------------

void AI_普通僵尸ai::行动_冷却(float dt) {
  Data_单位主属性& d = *数据();
  d.攻击_间隔 += dt * d.属性修正_全局速度 * d.属性修正_攻击速度;
}

void AI_普通僵尸ai::行动_外观分段(std::string_view 槽位) {
  Data_单位主属性& d = *数据();
  const auto thr = [&](float f) { return d.生命值_临界值 + (d.生命值_上限值 - d.生命值_临界值) * f; };
  const float hp = d.生命值_当前值;
  hr::Armature* arm = 骨架();
  const auto 显示 = [&](int i) {
    if (arm) arm->set_display_index(槽位, i);  // the controller stays as it is
    d.生命值_临界状态 = i;
  };
  int n = d.生命值_临界状态;
  if ((n == 1 || n == 2) && hp > thr(0.66f)) {
    显示(0);
    n = 0;
  }
  if ((n == 0 || n == 2) && hp > thr(0.33f) && hp <= thr(0.66f)) {
    显示(1);
    n = 1;
  }
  if (n != 2 && hp > d.生命值_临界值 && hp <= thr(0.33f)) 显示(2);
}

Mannger_游戏管理器::单位集 AI_普通僵尸ai::单位集_副本(int 行) {
  if (auto* m = Mannger_游戏管理器::GetMannger)
    if (auto* row = m->单位集_获取(行)) return *row;
  return {};
}
