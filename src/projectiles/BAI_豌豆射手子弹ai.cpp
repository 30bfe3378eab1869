// The straight projectile template.
#include "projectiles/BAI_豌豆射手子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/markers/TX_状态标记.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"
#include "projectiles/Data_子弹主属性.h"

// Drives a straight shot through a fixed step order that derived shots change by overriding hooks.
// A physics step places the visual, moves the shot while it has hits left, stretches the collider
// back over the distance covered and checks for the end. Contacts arrive through on_trigger_enter
// and either hit an enemy or turn the shot into its fire form at an igniting ally. Both paths
// share the hits left in Data_子弹主属性: contacts lower them, and the step that finds them at 0 starts
// the ending once, guarded by 命中. The animation's "DEATH" event then destroys the object.
void BAI_豌豆射手子弹ai::reflect(hr::TypeBuilder<BAI_豌豆射手子弹ai>& b) {
  HR_FIELD(b, Data_主属性);
  HR_FIELD(b, 物体_火焰子弹);
  HR_FIELD(b, 音效_攻击);
  HR_FIELD(b, 命中);
}

// Returns the first missing piece as a message, or an empty string when the setup is complete.
std::string BAI_豌豆射手子弹ai::template_fault() const {
  if (!game_object().get_component<Data_子弹主属性>()) return "a projectile needs a Data_子弹主属性 on its object";
  if (!Data_主属性.get()) return "Data_主属性 must link the projectile's Data_子弹主属性";
  if (!game_object().get_component<hr::BoxCollider>()) return "a projectile needs a BoxCollider on its object";
  return {};
}

Data_子弹主属性* BAI_豌豆射手子弹ai::数据() { return Data_主属性.get(); }

hr::Armature* BAI_豌豆射手子弹ai::动画() {
  Data_子弹主属性* d = 数据();
  return d ? d->Data_Arm.get() : nullptr;
}

void BAI_豌豆射手子弹ai::on_create() {
  if (hr::Armature* a = 动画()) a->play(动画_飞行);
  // Takes one step at creation, so the visual's height and the collider are set before the first
  // fixed update.
  行动_物理步(hr::engine().delta_time());
  if (hr::Armature* a = 动画()) {
    // The listener holds a reference and checks it at each event, so an event that comes after the
    // component is gone does nothing.
    hr::Ref<BAI_豌豆射手子弹ai> self(this);
    a->add_event_listener([self](std::string_view e) {
      if (BAI_豌豆射手子弹ai* s = self.get()) s->响应_事件响应(e);
    });
  }
}

void BAI_豌豆射手子弹ai::fixed_update() { 行动_物理步(hr::engine().fixed_delta_time()); }

void BAI_豌豆射手子弹ai::行动_物理步(float 步长) {
  Data_子弹主属性* d = 数据();
  if (!d) return;
  行动_层更新();
  // A spent shot stops moving, but the sweep and the end check below still run.
  if (d->生命值_当前值 > 0) 行动_飞行(步长);

  // The box reaches back to where the shot was one step ago, so a fast shot still overlaps every
  // unit it passed. The distance is in world units and the box in the object's scaled local units:
  // converting keeps the reach right for shots from small or large launchers.
  if (hr::BoxCollider* col = d->Data_Col.get()) {
    hr::GameObject& self = game_object();
    const float x = self.position().x;
    const float sx = self.lossy_scale().x;
    if (std::fabs(sx) > 1e-6f) {
      // Moving from x 4 to 5 at scale 0.5 gives -2 local units: the box becomes 2 plus its
      // thickness wide and is shifted by -1, halfway back. A scale near 0 skips this, as it would
      // divide by zero.
      const float back = (d->碰撞_碰撞箱上位置 - x) / sx;  // local units, signed towards the old x
      col->size.x = std::fabs(back) + d->碰撞_碰撞箱厚度;
      col->offset.x = back / 2;
    }
    // Updated even when the resize was skipped, so the next sweep covers one step only.
    d->碰撞_碰撞箱上位置 = x;
  }

  行动_结束检测(步长);
}

void BAI_豌豆射手子弹ai::行动_层更新() {
  Data_子弹主属性* d = 数据();
  hr::Armature* a = 动画();
  if (!d || !a) return;
  hr::GameObject& vis = a->game_object();
  // The visual flies above the ground line; the object itself stays on it.
  if (&vis != &game_object()) vis.set_local_position({0, d->判断_高度, 0});
  // A lower y gives a higher order: y 2 gives -100 and y 1 gives 0.
  a->set_sorting_order(static_cast<int>(-100 * game_object().position().y) + 100);
}

void BAI_豌豆射手子弹ai::行动_飞行(float 步长) {
  Data_子弹主属性* d = 数据();
  hr::GameObject& self = game_object();
  const float k = d->移动_移动速度 * 步长 * Mannger_游戏管理器::当前游戏速度();
  hr::Vec3 p = self.position();
  p.x += d->移动_方向.x * k;
  p.y += d->移动_方向.y * k;
  self.set_position(p);
}

void BAI_豌豆射手子弹ai::行动_结束检测(float 步长) {
  (void)步长;
  Data_子弹主属性* d = 数据();
  // Spent hits stay at 0 while the end animation plays, so 命中 keeps it from restarting each step.
  if (d->生命值_当前值 > 0 || 命中) return;
  命中 = true;
  行动_飞行结束();
}

void BAI_豌豆射手子弹ai::行动_飞行结束() { 播放结束动画(动画_结束, 结束_时间缩放, 结束_随机旋转); }

void BAI_豌豆射手子弹ai::立即销毁() {
  if (!game_object().is_destroy_pending()) hr::engine().destroy(&game_object());
}

void BAI_豌豆射手子弹ai::添加标记(hr::ObjectHandle 模板, Data_单位主属性& 单位) {
  // The last argument follows the unit's scaled body: height 2 at size 1.5 gives 3.5.
  TX_状态标记::添加标记(模板, &单位, 单位.判断_身高 * 单位.属性修正_尺寸 + 0.5f);
}

bool BAI_豌豆射手子弹ai::判断_有防具(const Data_单位主属性& 单位) {
  return 单位.防具_当前值 > 0 && !单位.防具_名称.empty();
}

bool BAI_豌豆射手子弹ai::判断_穿透抵挡(const Data_单位主属性& 单位) {
  // The unit's own trait counts at all times, the armour's only while armour is left.
  return 单位.特性_穿透抵挡 || (判断_有防具(单位) && 单位.防具_特性_穿透抵挡);
}

// Matters only for front-only armour. A unit at x 5 with a positive direction is hit from behind
// by a shot at 5 or less; with direction 0 nothing counts as behind.
bool BAI_豌豆射手子弹ai::判断_背后命中(const Data_单位主属性& 单位) const {
  if (!单位.防具_特性_仅前端保护) return false;
  const float x = game_object().position().x;
  const float ux = 单位.game_object().position().x;
  if (单位.判断_当前方向 > 0) return x <= ux;
  if (单位.判断_当前方向 < 0) return x >= ux;
  return false;
}

bool BAI_豌豆射手子弹ai::判断_冰冻许可(const Data_单位主属性& 单位) const {
  if (单位.特性_免疫冰冻 || 单位.特性_免疫负面效果) return false;
  // Armour's freeze immunity protects only while armour is left and the shot did not come from
  // behind.
  return !判断_有防具(单位) || 判断_背后命中(单位) || !单位.防具_特性_免疫冰冻;
}

void BAI_豌豆射手子弹ai::播放结束动画(std::string_view 名称, float 时间缩放, bool 随机旋转) {
  hr::Armature* a = 动画();
  if (!a) return;
  a->play(名称);
  // A scale of 0 keeps the speed the flight animation had.
  if (时间缩放 > 0) a->set_time_scale(时间缩放);
  if (随机旋转) {
    hr::GameObject& vis = a->game_object();
    vis.set_local_rotation(vis.local_rotation() + hr::engine().random().range_float(0, 360));
  }
}

void BAI_豌豆射手子弹ai::on_trigger_enter(hr::BoxCollider& other) {
  Data_子弹主属性* d = 数据();
  // Several contacts can arrive before the next step; once the hits are gone, the rest are
  // ignored.
  if (!d || d->生命值_当前值 <= 0) return;
  Data_单位主属性* u = other.game_object().get_component<Data_单位主属性>();
  if (!u) return;
  响应_接触(*u);
}

void BAI_豌豆射手子弹ai::响应_接触(Data_单位主属性& 单位) {
  if (判断_目标判断(单位)) 行动_命中(单位);
  // Checked after the hit, so a shot spent by it cannot catch fire.
  if (检测_火焰附着 && 数据()->生命值_当前值 > 0 && 判断_目标判断_火焰附着(单位)) 行动_点燃(单位);
}

// The order is part of the contract for derived shots: 行动_命中前 acts on the unit before any damage,
// and 行动_命中后 sees it after the damage call, with the hit already spent.
void BAI_豌豆射手子弹ai::行动_命中(Data_单位主属性& 单位) {
  行动_命中前(单位);
  行动_消耗命中(单位);
  造成伤害(单位);
  输出::输出_状态(&单位.game_object(), "受伤", 0.1f);
  行动_命中音效(单位);
  行动_命中后(单位);
}

void BAI_豌豆射手子弹ai::行动_消耗命中(Data_单位主属性& 单位) {
  (void)单位;
  数据()->生命值_当前值 -= 1;
}

void BAI_豌豆射手子弹ai::行动_命中音效(Data_单位主属性& 单位) {
  (void)单位;
  播放音效(音效_攻击);
}

void BAI_豌豆射手子弹ai::造成伤害(Data_单位主属性& 单位) {
  输出::输出_伤害(&game_object(), &单位.game_object(), 数据()->攻击_伤害值, 命中_攻击类型, 命中_属性类型, 命中_弹药类型,
                  命中_穿透防具);
}

void BAI_豌豆射手子弹ai::播放音效(const std::vector<std::string>& 音效) { 输出::输出_随机音效(音效); }

bool BAI_豌豆射手子弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低空;
}

bool BAI_豌豆射手子弹ai::判断_目标判断(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  return d && 单位.生命值_当前值 > 0 && 单位.判断_阵营 != d->判断_阵营 && !单位.特性_无法被子弹检测 &&
         判断_可命中类型(单位.判断_碰撞类型);
}

bool BAI_豌豆射手子弹ai::判断_目标判断_火焰附着(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  return d && 单位.生命值_当前值 > 0 && 单位.判断_阵营 == d->判断_阵营 && !单位.特性_无法被子弹检测 &&
         (单位.判断_碰撞类型 == 单位_碰撞类型::地面 || 单位.判断_碰撞类型 == 单位_碰撞类型::低空) &&
         单位.特性_点燃豌豆;
}

void BAI_豌豆射手子弹ai::行动_点燃(Data_单位主属性& 友军) {
  (void)友军;
  // Without a fire form there is nothing to turn into; the pea flies on rather than vanish.
  if (!物体_火焰子弹) return;
  hr::GameObject& self = game_object();
  hr::GameObject* fire = hr::engine().instantiate(物体_火焰子弹);
  // If no object is created, the pea keeps flying unchanged.
  if (!fire) return;
  fire->set_position(self.position());
  fire->set_local_rotation(0);
  fire->set_local_scale(self.local_scale());
  Data_子弹主属性* d = 数据();
  // The fire form takes over the pea's damage, side, row, remaining hits and motion, so it
  // continues the same flight.
  if (Data_子弹主属性* f = fire->get_component<Data_子弹主属性>()) {
    f->攻击_伤害值 = d->攻击_伤害值;
    f->判断_阵营 = d->判断_阵营;
    f->判断_行 = d->判断_行;
    f->生命值_上限值 = d->生命值_上限值;
    f->生命值_当前值 = d->生命值_当前值;
    f->移动_方向 = d->移动_方向;
    f->移动_移动速度 = d->移动_移动速度;
    f->判断_高度 = d->判断_高度;
    // Carries over the x that the sweep box reaches back to.
    f->碰撞_碰撞箱上位置 = d->碰撞_碰撞箱上位置;
  }
  d->生命值_当前值 = 0;
  命中 = true;  // gone at the end of the frame, with no death animation
  hr::engine().destroy(&self);
}

void BAI_豌豆射手子弹ai::响应_事件响应(std::string_view 事件) {
  // Ends shots that play an end animation; those using 立即销毁 do not wait for this event.
  if (事件 == "DEATH") hr::engine().destroy(&game_object());
}
