// The newspaper zombie: reads a paper that is its armour. When the paper is gone (or burnt by a
// fire hit) it stops for a rage outburst ("fn") and from then on walks and bites much faster in
// the enraged states (state + "_fn").
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_读报僵尸ai : public AI_防具僵尸ai {
  HR_COMPONENT(AI_读报僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_读报僵尸ai>& b);

  AI_读报僵尸ai();

  hr::ObjectHandle 掉落物_眼镜;             // glasses debris, dropped with the head
  hr::ObjectHandle 特效_报纸;               // the paper burst when the paper is lost
  std::vector<std::string> 音效_愤怒;       // the rage cry
  std::vector<std::string> 音效_报纸;       // the paper is lost

  // An outburst frame event: "FN" cries, "FN_END" ends the outburst; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;
  void 状态改变_攻击() override;
  void 状态改变_移动() override;

 protected:
  // How much faster the enraged states walk and bite.
  struct 狂暴参数 {
    float 行走 = 6;
    float 啃咬 = 8;
  };

  // The paper is gone: the outburst starts, the paper sound plays and, unless restored, the burst.
  // No debris and no limb clip for a paper.
  void 行动_防具脱落() override;
  // A fire hit burns an untouched or torn paper at once; nothing clanks.
  void 事件_受击(const 伤害消息& 消息) override;
  void 掉落_头部() override;

  bool 判断_可发起攻击(std::string_view 状态) const override;
  bool 判断_可发起移动(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  bool 判断_行走状态(std::string_view 状态) const override;
  bool 判断_攻击状态(std::string_view 状态) const override;
  std::string_view 状态_站立(std::string_view 状态) const override;
  // The enraged states cover the distance and deal the damage of a longer frame.
  void 行动_移动(float dt) override;
  void 行动_攻击(Data_单位主属性& 目标, float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;

  狂暴参数 狂暴;
};
