// The pole vaulter: runs at three times the walking speed with its pole, vaults once over the
// first low plant it reaches (flying while it vaults) and then walks and eats as the plain zombie
// in the states after the vault (state + "_ty"). A plant that cannot be jumped stops the vault in
// front of it and breaks the pole; the far base line ends the pole run too.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_撑杆僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_撑杆僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_撑杆僵尸ai>& b);

  AI_撑杆僵尸ai();

  std::vector<std::string> 音效_撑杆跳;  // the vault cry
  bool 撑杆模式 = true;                   // still carries its pole; used once

  // The pole scan's test: ground or low plants strictly ahead, within one and a half ranges.
  bool 判断_目标判断_撑杆模式(const Data_单位主属性& 单位);
  // With the pole: the vault ("ty", flying). Without: "attack_ty".
  void 状态改变_攻击() override;
  // With the pole: the run ("walk"). Without: "walk_ty".
  void 状态改变_移动() override;
  // With the pole, the first suitable row entry in list order; without, the template's scan.
  void 行动_目标集判断() override;
  // "TY" lands the vault, "TY_SOUND" cries, "WALK0" stops the stride; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  void 行动_死亡检测() override;
  bool 判断_可发起攻击(std::string_view 状态) const override;
  bool 判断_可发起移动(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  // The template's walk and bite serve the states after the vault; the run and the vault are
  // this kind's own.
  bool 判断_行走状态(std::string_view 状态) const override { return 状态 == "walk_ty"; }
  bool 判断_攻击状态(std::string_view 状态) const override { return 状态 == "attack_ty"; }
  std::string_view 状态_站立(std::string_view 状态) const override;
  void 行动_额外状态(std::string_view 状态, float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 行动_撑杆跑(float dt);
  void 行动_撑杆跳(float dt);
  void 撑杆_折断();
};
