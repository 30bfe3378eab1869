// The demon melon: the melon's arc and splash, cursing the target for 5 s and each splashed unit
// for 2 s.
#pragma once

#include "projectiles/BAI_西瓜投手子弹ai.h"

class BAI_恶魔西瓜投手子弹ai final : public BAI_西瓜投手子弹ai {
  HR_COMPONENT(BAI_恶魔西瓜投手子弹ai, BAI_西瓜投手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_恶魔西瓜投手子弹ai>& b);

  hr::ObjectHandle 物体_BUFF;  // the curse marker

 protected:
  void 行动_直接命中后(Data_单位主属性& 目标, bool 穿透) override;
  void 行动_溅射单位后(Data_单位主属性& 单位, bool 穿透) override;

 private:
  // The curse is sent to every unit; only the marker is withheld from non-physical or immune ones.
  void 诅咒(Data_单位主属性& 单位, float 秒);
};
