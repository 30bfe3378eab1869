// The zombie behaviour template.
#include "units/zombies/walking/AI_普通僵尸ai.h"

#include <cmath>

#include "core/Mannger_游戏管理器.h"
#include "core/debris/Data_掉落物主属性.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/render_components.h"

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

float AI_普通僵尸ai::距离(const Data_单位主属性& 单位) const {
  return hr::distance(game_object().position(), 单位.game_object().position()) - 单位.判断_厚度;
}

void AI_普通僵尸ai::on_create() {
  Data_单位主属性* d = 数据();
  if (auto* m = Mannger_游戏管理器::GetMannger) m->检测_启动(*this);
  if (!d) return;
  d->状态机_状态 = "stand";
  if (hr::Armature* arm = d->Data_Arm.get()) {
    const hr::Ref<AI_普通僵尸ai> self(this);
    arm->add_event_listener([self](std::string_view e) {
      if (AI_普通僵尸ai* z = self.get()) z->响应_事件响应(e);
    });
  }
  update();
}

void AI_普通僵尸ai::update() {
  if (!数据()) return;
  行动_生命值检测();
  行动_状态机();
  行动_动画更新();
  行动_层更新();
}

void AI_普通僵尸ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  hr::Armature* arm = d.Data_Arm.get();
  if (d.生命值_临界状态 == 0 && d.生命值_当前值 <= d.生命值_临界值 + (d.生命值_上限值 - d.生命值_临界值) * 0.5f) {
    if (arm) {
      arm->set_display_index("右手", 1);
      arm->set_display_controller("右手", "death0");
    }
    d.生命值_临界状态 = 1;
    if (!d.无尽创建) {
      随机音效(音效_断肢);
      掉落物_掉落(掉落物_胳膊, 0.6f);
    }
  }
  if (d.生命值_临界状态 == 1 && d.生命值_当前值 <= d.生命值_临界值) {
    if (arm) {
      for (const char* slot : {"头部", "嘴"}) {
        arm->set_display_index(slot, -1);
        arm->set_display_controller(slot, "null");
      }
    }
    d.生命值_临界状态 = 2;
    随机音效(音效_断肢);
    if (!d.无尽创建) 掉落物_掉落(掉落物_头部, 2);
  }
  if (d.生命值_临界状态 == 2) d.生命值_当前值 -= 30 * hr::engine().delta_time() * 游戏速度();
  if (d.生命值_当前值 <= 0) {
    d.状态机_状态 = "death";
    d.生命值_临界状态 = 3;
  }
}

void AI_普通僵尸ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  if (Data_单位主属性* t = d.判断_当前目标.get(); t && !判断_目标判断(*t)) d.判断_当前目标 = {};
  if (!d.判断_当前目标.get()) d.判断_当前目标 = {};  // a destroyed target counts as none

  // Transitions look at the state as it was on entry: a zombie that starts walking moves from
  // the next frame on, one that finds a target bites at once.
  const std::string s = d.状态机_状态;
  if (!d.特征_无法攻击 && (s == "stand" || s == "walk")) 状态改变_攻击();
  if (!d.特征_无法移动 && s == "stand") 状态改变_移动();
  if (s != "walk") 移动速率 = 0;

  const float dt = hr::engine().delta_time() * 游戏速度();
  const std::string& now = d.状态机_状态;
  if (now == "walk") {
    if (d.特征_无法移动 || (d.特征_无法攻击 && d.判断_当前目标.get())) d.状态机_状态 = "stand";
    else 行动_移动(dt);
  } else if (now == "attack") {
    Data_单位主属性* t = d.判断_当前目标.get();
    if (d.特征_无法攻击 || !t) d.状态机_状态 = "stand";
    else if (d.生命值_临界状态 <= 1) 行动_攻击(*t, dt);
  }
}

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
  const hr::ObjectHandle target = 目标.game_object().handle();
  输出::输出_伤害(&game_object(), &目标.game_object(), 伤害, 伤害_攻击类型::切割, 伤害_属性类型::物理,
               伤害_弹药类型::啃食近战, false);
  if (hr::GameObject* t = target.get())
    if (auto* td = t->get_component<Data_单位主属性>(); td && td->生命值_当前值 <= 0) 随机音效(音效_吞噬);
}

bool AI_普通僵尸ai::判断_目标判断(const Data_单位主属性& 单位) {
  const Data_单位主属性& d = *数据();
  if (!(单位.生命值_当前值 > 0)) return false;
  if (单位.判断_阵营 == d.判断_阵营 || 单位.特性_无法被单位检测) return false;
  const auto c = 单位.判断_碰撞类型;
  if (c != 单位_碰撞类型::地面 && c != 单位_碰撞类型::低矮 && c != 单位_碰撞类型::低空) return false;
  const float x = game_object().position().x, ux = 单位.game_object().position().x;
  if (d.判断_当前方向 > 0 ? ux < x - 单位.判断_厚度 : ux > x + 单位.判断_厚度) return false;
  if (距离(单位) > d.攻击_范围 * d.属性修正_尺寸) return false;
  if (单位.判断_行 != d.判断_行) return false;
  const Data_单位主属性* current = d.判断_当前目标.get();
  if (!current || current == &单位) return true;
  return 距离(单位) < 距离(*current);
}

void AI_普通僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (d.判断_当前目标.get()) d.状态机_状态 = "attack";
}

void AI_普通僵尸ai::状态改变_移动() {
  Data_单位主属性& d = *数据();
  if (!d.判断_当前目标.get()) d.状态机_状态 = "walk";
}

void AI_普通僵尸ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || d->判断_行 == 0) return;
  auto* m = Mannger_游戏管理器::GetMannger;
  auto* row = m ? m->单位集_获取(d->判断_行) : nullptr;
  if (!row) return;
  for (size_t i = 0; i < row->size(); ++i) {
    Data_单位主属性* u = (*row)[i].get();
    if (u && 判断_目标判断(*u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(u);
  }
}

float AI_普通僵尸ai::动画_时间缩放(const std::string& 状态) const {
  const Data_单位主属性& d = *数据();
  if (状态 == "stand") return d.属性修正_全局速度 * d.属性修正_移动速度;
  if (状态 == "walk") return d.属性修正_全局速度 * d.属性修正_移动速度 / d.属性修正_尺寸;
  if (状态 == "attack") return d.属性修正_全局速度 * d.属性修正_攻击速度;
  if (状态 == "death") return d.属性修正_全局速度;
  return -1;
}

void AI_普通僵尸ai::行动_动画更新() {
  Data_单位主属性& d = *数据();
  d.判断_当前方向 = d.判断_前进方向;
  const float 尺寸 = d.属性修正_尺寸;
  game_object().set_local_scale({尺寸 * d.判断_当前方向, 尺寸});
  hr::Armature* arm = d.Data_Arm.get();
  if (!arm) return;
  arm->game_object().set_local_position({0, d.判断_高度, 0});
  if (d.状态机_状态 != 状态机_当前动画) {
    状态机_当前动画 = d.状态机_状态;
    arm->fade_in(d.状态机_状态 + "0");
  }
  const float scale = 动画_时间缩放(d.状态机_状态);
  if (scale >= 0) arm->set_time_scale(scale * 游戏速度() * hr::engine().random().range_float(0.8f, 1.2f));
}

void AI_普通僵尸ai::行动_层更新() {
  if (hr::Armature* arm = 数据()->Data_Arm.get())
    arm->set_sorting_order(static_cast<int>(-100 * game_object().position().y));
}

void AI_普通僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性& d = *数据();
  if (事件 == "ATTACK") {
    Data_单位主属性* t = d.判断_当前目标.get();
    if (!t || d.生命值_临界状态 > 1) return;
    随机音效(t->判断_障碍物 ? 音效_攻击障碍 : 音效_攻击);
    输出::输出_状态(&t->game_object(), "受伤", 0.1f);
  } else if (事件 == "DEATH_SOUND") {
    随机音效(音效_倒地);
  } else if (事件 == "DEATH") {
    hr::engine().destroy(&game_object());
  } else if (事件 == "WALK1") {
    移动速率 = 1;
  } else if (事件 == "WALK2") {
    移动速率 = 0.2f;
  }
}

void AI_普通僵尸ai::掉落物_掉落(hr::ObjectHandle 模板, float 高度系数) {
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
    图->set_local_position({0, d.判断_高度 + 尺寸 * 高度系数, 0});
  }
  data->Y落点 = game_object().position().y;
  data->尺寸 = 尺寸;
}
