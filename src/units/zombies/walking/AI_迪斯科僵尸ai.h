// The disco zombie: runs in ("run"), stops at the first plant or when its cool-down is full, and
// casts ("spell"): four dancers, ahead and behind in its row, one in the row below and one in the
// row above. It then walks only while every dancer it holds walks; dancers that die, lose their
// head or change camp leave their slot, and the next cast fills it again.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_迪斯科僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_迪斯科僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_迪斯科僵尸ai>& b);

  AI_迪斯科僵尸ai();

  hr::ObjectHandle 物体_舞者僵尸;           // the dancer template
  // Dancer slots: ahead, behind, the row below, the row above. A destroyed dancer reads as empty.
  hr::Ref<Data_单位主属性> 舞者僵尸1, 舞者僵尸2, 舞者僵尸3, 舞者僵尸4;
  hr::ObjectHandle 掉落物_头发;
  hr::ObjectHandle 掉落物_眼镜;
  std::vector<std::string> 音效_召唤;

  // One dancer at `位置`, stored in slot `序号` (1 to 4; any other number stores it nowhere).
  void 召唤(hr::Vec2 位置, int 序号);
  void 状态改变_攻击() override;
  // "SPELL" casts, "SPELL_END" ends the cast (and the entry run for good).
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  std::string_view 创建_初始状态() const override;
  void 创建_初始化() override;
  void 掉落_头部() override;
  bool 判断_可发起攻击(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  // Cool-down, cast trigger and slot upkeep, then the state's work.
  void 行动_状态分支(float dt) override;
  bool 判断_行走状态(std::string_view 状态) const override;
  // The run is faster and waits for nobody; the walk waits for every dancer to walk.
  void 行动_移动(float dt) override;
  // The run animation faces the other way.
  float 动画_身体朝向() const override;
  float 动画_时间缩放(std::string_view 状态) const override;
  float 动画_随机系数(std::string_view 状态) override;

 private:
  hr::Ref<Data_单位主属性>* 舞者槽(int 序号);
  // Whether a slot needs a dancer that this row can have.
  bool 判断_需要召唤() const;
  bool 判断_舞者都在走() const;
  void 事件_召唤();
  // Summons into slot 3 or 4 on the first dry lawn cell of the neighbouring row, if there is one.
  void 召唤_邻行(float 偏移, int 序号);
};
