// The sun mushroom.
#include "units/plants/support/AI_阳光菇ai.h"

#include <algorithm>

#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"

void AI_阳光菇ai::reflect(hr::TypeBuilder<AI_阳光菇ai>& b) {
  HR_FIELD(b, 音效_长大);
  HR_FIELD(b, 成长层数);
  HR_FIELD(b, 成长时间);
  HR_FIELD(b, 成长体型);
  HR_FIELD(b, 开始成长);
}

void AI_阳光菇ai::on_create() {
  if (const Data_单位主属性* d = 绑定_主属性(Data_主属性, *this)) {
    成长时间 = 180;
    成长体型 = 1.3f * d->属性修正_尺寸;
  }
  AI_向日葵ai::on_create();
}

std::string_view AI_阳光菇ai::创建_初始状态() const {
  const auto* gm = Mannger_游戏管理器::GetMannger;
  const bool day = gm ? gm->游戏属性_白天 : true;
  return day && !数据()->特性_使用咖啡豆 ? "sj" : "stand";
}

bool AI_阳光菇ai::判断_可回复() const { return AI_向日葵ai::判断_可回复() && 数据()->状态机_状态 != "sj"; }

void AI_阳光菇ai::行动_冷却回复() {
  AI_向日葵ai::行动_冷却回复();
  // The growth clock shares the refill's gate but runs on the mushroom's own pace (move speed,
  // not attack speed).
  const Data_单位主属性& d = *数据();
  if (成长时间 > 0) 成长时间 -= hr::engine().delta_time() * d.属性修正_全局速度 * d.属性修正_移动速度 * 游戏速度();
}

void AI_阳光菇ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  const std::string& s = d.状态机_状态;
  if (s == "stand") {
    if (成长层数 <= 1 && 成长时间 <= 0) d.状态机_状态 = "cz";
  } else if (s == "attack") {
    if (d.特征_无法攻击) 状态_返回站立();
  } else if (s == "cz") {
    if (开始成长 && d.属性修正_尺寸 < 成长体型)
      d.属性修正_尺寸 = std::min(成长体型, d.属性修正_尺寸 + 2 * hr::engine().delta_time() * 游戏速度());
  }
}

bool AI_阳光菇ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 == "sj" || 状态 == "xl" || 状态 == "cz") return AI_向日葵ai::判断_动画速度("stand", 时间缩放);
  return AI_向日葵ai::判断_动画速度(状态, 时间缩放);
}

void AI_阳光菇ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "CZ") {
    随机音效(音效_长大);
    成长时间 = 180;
    ++成长层数;
    开始成长 = true;
    成长体型 = 1.3f * d->属性修正_尺寸;
  } else if (事件 == "CZ_END") {
    d->状态机_状态 = "stand";
    d->判断_碰撞类型 = 单位_碰撞类型::地面;
  } else if (事件 == "XL_END") {
    d->状态机_状态 = "stand";
  } else {
    AI_向日葵ai::响应_事件响应(事件);
  }
}

void AI_阳光菇ai::生产_阳光() {
  const Data_单位主属性& d = *数据();
  static constexpr int 价值[] = {15, 25, 50};
  const int v = 价值[std::clamp(成长层数, 0, 2)];
  放出阳光(d, 物体_子弹, {0, 0.4f * d.属性修正_尺寸}, v, 0.75f * d.属性修正_尺寸);
}
