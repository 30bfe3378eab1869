// The caravan: a vehicle that drives along its row and rams what it runs into, every frame, with
// no attack state of its own. Its body shows its damage in three looks; below a quarter of its
// hit points it is a burning wreck. A burst tyre stops it for good and it burns down.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_大篷车僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_大篷车僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_大篷车僵尸ai>& b);

  hr::ObjectHandle 掉落物_碎片1;         // wreck pieces
  hr::ObjectHandle 掉落物_碎片2;
  hr::ObjectHandle 掉落物_碎片3;
  std::vector<std::string> 音效_死亡;    // destruction
  std::vector<std::string> 音效_碾碎;    // a rammed target is crushed
  std::vector<std::string> 音效_爆胎;    // tyre burst
  std::vector<std::string> 音效_铁桶;    // metal hit

  // Body looks, the wreck's burning and the destruction; no limbs.
  void 行动_生命值检测() override;
  // A caravan has no attack state.
  void 状态改变_攻击() override {}
  // "DEATH" and "BT_END" only.
  void 响应_事件响应(std::string_view 事件) override;
  // The damage message: weapon hits clank on the body.
  void 事件响应_伤害(const hr::Value& 消息);

 protected:
  bool 判断_可发起攻击(std::string_view) const override { return false; }
  bool 判断_行走状态(std::string_view) const override { return false; }
  bool 判断_攻击状态(std::string_view) const override { return false; }
  void 行动_额外状态(std::string_view 状态, float dt) override;
  // Ground spikes lying flat are in its way too.
  bool 判断_碰撞类型可及(单位_碰撞类型 类型) const override;
  // Bursting starts the tyre clip and stops it for good.
  void 动画_开始(std::string_view 状态) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 行动_驾驶(float dt, bool 残骸);
  void 行动_碾压(Data_单位主属性& 目标, float dt);
  void 行动_扎破(Data_单位主属性& 目标);
  void 车身_外观(int 显示) const;
};
