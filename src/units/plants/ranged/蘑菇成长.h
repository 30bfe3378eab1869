// The growth two sleeping mushrooms share: every 180 s of waking time (by the move-speed
// factors) a grown-up step "cz" whose "CZ" event starts the swell to 1.3 × the size and whose
// "CZ_END" makes the unit a ground unit; at most two growths. The clock stops while asleep.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/reflect.h"
#include "units/plants/ranged/蘑菇睡眠.h"

template <class Base>
class 蘑菇成长 : public 蘑菇睡眠<Base> {
  using 睡眠 = 蘑菇睡眠<Base>;

 public:
  std::vector<std::string> 音效_长大;  // one plays at each growth
  int 成长层数 = 0;                    // growths done: 0, 1, 2
  float 成长时间 = 180;                // waking time left to the next growth
  float 成长体型 = 0;                  // size the running growth ends at
  bool 开始成长 = false;               // the first growth has started

  // The derived kind's reflect() declares the growth fields through this (they live here, not
  // in a reflected base of their own).
  template <class T>
  static void 反射_成长(hr::TypeBuilder<T>& b) {
    b.field("音效_长大", static_cast<std::vector<std::string> T::*>(&T::音效_长大));
    b.field("成长层数", static_cast<int T::*>(&T::成长层数));
    b.field("成长时间", static_cast<float T::*>(&T::成长时间));
    b.field("成长体型", static_cast<float T::*>(&T::成长体型));
    b.field("开始成长", static_cast<bool T::*>(&T::开始成长));
  }

  void on_create() override {
    if (const Data_单位主属性* d = 绑定_主属性(this->Data_主属性, *this)) {
      成长时间 = 180;
      成长体型 = 1.3f * d->属性修正_尺寸;
    }
    睡眠::on_create();
  }

  void 响应_事件响应(std::string_view 事件) override {
    Data_单位主属性* d = this->数据();
    if (!d) return;
    if (事件 == "CZ") {
      this->随机音效(音效_长大);
      成长时间 = 180;
      ++成长层数;
      开始成长 = true;
      成长体型 = 1.3f * d->属性修正_尺寸;
      成长_生效();
    } else if (事件 == "CZ_END") {
      d->状态机_状态 = "stand";
      d->判断_碰撞类型 = 单位_碰撞类型::地面;
    } else {
      睡眠::响应_事件响应(事件);
    }
  }

 protected:
  // What a growth gives beyond the size, at its "CZ". Default: nothing.
  virtual void 成长_生效() {}

  bool 判断_可回复() const override { return 睡眠::判断_可回复() && !this->判断_睡着(); }

  void 行动_冷却回复() override {
    睡眠::行动_冷却回复();
    // Shares the refill's gate but runs on the mushroom's own pace (move speed, not attack speed).
    const Data_单位主属性& d = *this->数据();
    if (成长时间 > 0)
      成长时间 -= hr::engine().delta_time() * d.属性修正_全局速度 * d.属性修正_移动速度 * this->游戏速度();
  }

  void 行动_状态分支() override {
    Data_单位主属性& d = *this->数据();
    const hr::Name& s = d.状态机_状态;
    if (s == "stand") {
      if (成长层数 <= 1 && 成长时间 <= 0) d.状态机_状态 = "cz";
    } else if (s == "cz") {
      if (开始成长 && d.属性修正_尺寸 < 成长体型)
        d.属性修正_尺寸 = std::min(成长体型, d.属性修正_尺寸 + 2 * hr::engine().delta_time() * this->游戏速度());
    } else {
      睡眠::行动_状态分支();
    }
  }

  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override {
    if (状态 == "cz") return 睡眠::判断_动画速度("stand", 时间缩放);
    return 睡眠::判断_动画速度(状态, 时间缩放);
  }
};
