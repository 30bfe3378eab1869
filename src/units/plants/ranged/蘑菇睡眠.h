// The sleep every sleeping mushroom shares, over whichever plant base it builds on: asleep ("sj")
// by day unless a coffee bean has woken it, waking through "xl" and its "XL_END" back to
// "stand". Attacks start only from "stand", so a sleeper never attacks.
#pragma once

#include <string_view>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"

template <class Base>
class 蘑菇睡眠 : public Base {
 public:
  void 响应_事件响应(std::string_view 事件) override {
    Data_单位主属性* d = this->数据();
    if (!d) return;
    if (事件 == "XL_END") d->状态机_状态 = "stand";
    else Base::响应_事件响应(事件);
  }

 protected:
  bool 判断_睡着() const { return this->数据()->状态机_状态 == "sj"; }

  std::string_view 创建_初始状态() const override {
    const auto* gm = Mannger_游戏管理器::GetMannger;
    const bool day = gm ? gm->游戏属性_白天 : true;
    return day && !this->数据()->特性_使用咖啡豆 ? "sj" : "stand";
  }

  // A unit marked woken never stays asleep: whatever wrote "sj" in the frame it was woken, the
  // wake wins and runs its "xl" as a coffee bean's would. First thing of every state step.
  void 睡眠_整理() {
    Data_单位主属性& d = *this->数据();
    if (d.状态机_状态 == "sj" && d.特性_使用咖啡豆) d.状态机_状态 = "xl";
  }

  void 行动_状态机() override {
    睡眠_整理();
    Base::行动_状态机();
  }

  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override {
    if (状态 == "sj" || 状态 == "xl") return Base::判断_动画速度("stand", 时间缩放);
    return Base::判断_动画速度(状态, 时间缩放);
  }
};
