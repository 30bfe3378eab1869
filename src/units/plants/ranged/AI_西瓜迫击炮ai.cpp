// The melon mortar.
#include "units/plants/ranged/AI_西瓜迫击炮ai.h"

#include <cmath>
#include <cstdlib>

#include "platform/asset_error.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "projectiles/Data_子弹主属性.h"

void AI_西瓜迫击炮ai::reflect(hr::TypeBuilder<AI_西瓜迫击炮ai>& b) {
  HR_FIELD(b, 图标);
  HR_FIELD(b, 子弹名字);
}

bool AI_西瓜迫击炮ai::接管弹药(hr::GameObject& 迫击炮, std::string_view 种类, float 攻击力) {
  AI_西瓜迫击炮ai* ai = 迫击炮.get_component<AI_西瓜迫击炮ai>();
  if (!ai) return false;
  if (种类.empty()) return true;
  hr::AssetDb& assets = hr::engine().assets();
  const std::string 弹名 = "BT_子弹_" + std::string(种类);
  if (!assets.has_template(弹名)) {
    // A mortar with no shells would never fire: it keeps its own, and the kind is dropped.
    hr::log_warning("西瓜迫击炮: no shell template " + 弹名 + "; it keeps its own shells");
    return true;
  }
  ai->子弹名字 = std::string(种类);
  ai->物体_子弹 = assets.prototype(弹名);
  if (hr::GameObject* 弹 = ai->物体_子弹.get())
    if (auto* 块 = 弹->get_component<Data_子弹主属性>(); 块 && ai->图标.get()) ai->图标->art = 块->图标;
  // The lobber's own damage may be raised by its statuses; the kind's template holds the base.
  float 伤害 = 攻击力;
  const std::string 单位名 = "Obj_" + std::string(种类);
  if (assets.has_template(单位名))
    if (hr::GameObject* 模板 = assets.prototype(单位名).get())
      if (auto* 模板数据 = 模板->get_component<Data_单位主属性>()) 伤害 = 模板数据->攻击_伤害值;
  if (auto* d = 迫击炮.get_component<Data_单位主属性>()) d->攻击_伤害值 = 伤害;
  return true;
}

bool AI_西瓜迫击炮ai::判断_行可及(const Data_单位主属性& 单位) const {
  return std::abs(单位.判断_行 - 数据()->判断_行) <= 1;
}

void AI_西瓜迫击炮ai::扫描_候选(hr::FunctionRef<void(Data_单位主属性&)> 每个) {
  const int r = 数据()->判断_行;
  扫描_全行(r, 每个);
  扫描_全行(r + 1, 每个);
  扫描_全行(r - 1, 每个);
}

void AI_西瓜迫击炮ai::行动_层更新() {
  AI_西瓜投手ai::行动_层更新();
  if (hr::SpriteRenderer* icon = 图标.get()) icon->sorting_order = static_cast<int>(-100 * game_object().position().y) - 1;
}

void AI_西瓜迫击炮ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  d.攻击_间隔 = hr::engine().random().range_float(-0.2f, 0.2f);
  随机音效(音效_攻击);
  // The target is looked at once per shell: it may die between them.
  for (int i = 0; i < 3; ++i) 发射一发(d.判断_当前目标.get());
}

void AI_西瓜迫击炮ai::发射一发(Data_单位主属性* 目标) {
  Data_单位主属性& d = *数据();
  hr::Engine& e = hr::engine();
  hr::GameObject& self = game_object();
  if (!物体_子弹) return;
  hr::GameObject* 弹 = e.instantiate(物体_子弹);
  if (!弹) return;
  弹->set_position(self.position());
  弹->set_local_rotation(0);
  Data_子弹主属性* 块 = 弹->get_component<Data_子弹主属性>();
  if (!块) return;
  块->判断_阵营 = d.判断_阵营;
  块->攻击_伤害值 = d.攻击_伤害值 * d.属性修正_伤害值;
  块->生命值_上限值 = 块->生命值_当前值 = 1;
  int k = e.random().range_int(-1, 2);  // −1, 0 or +1
  const float f = e.random().range_float(0.8f, 1.2f);
  块->判断_速度倍率 = f;
  块->判断_高度 = d.属性修正_尺寸 * 投掷_高度系数;
  块->移动_高度速度 = 30 - 块->判断_高度;
  块->判断_当前方向 = d.判断_当前方向;

  // Without a target the mortar itself is the reference: the shells come down just ahead of it.
  const Data_单位主属性& 参照 = 目标 ? *目标 : d;
  const int R = 参照.判断_行;
  const hr::Vec3 P = 参照.game_object().position();
  const int 最大行数 = Mannger_游戏管理器::GetMannger ? Mannger_游戏管理器::GetMannger->最大行数 : 5;
  if ((k == 1 && R - 1 < 1) || (k == -1 && R + 1 > 最大行数)) k = 0;
  块->判断_行 = R - k;  // k = +1 is the row above, numbered R − 1
  const float 瞄准x = P.x + e.random().range_float(-3, 3);
  const float 瞄准y = k == 1 ? P.y + 3 : k == -1 ? P.y - 2.5f : P.y;
  const float 速度 = f * std::fabs(弹->position().x - 瞄准x) * 0.95f;
  块->移动_移动速度 = 速度;
  // The drift over the flight of 1 / f seconds brings the shell to the aim's height.
  块->移动_方向 = {d.判断_当前方向, 速度 != 0 ? f * (瞄准y - self.position().y) / 速度 : 0};
  块->碰撞_碰撞箱上位置 = 弹->position().x;
  const float s = d.属性修正_尺寸;
  弹->set_local_scale({s * d.判断_当前方向, s});
}
