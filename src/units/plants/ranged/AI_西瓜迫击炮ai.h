// The melon mortar: planted on a melon lobber, it takes over that lobber's shells and base damage.
// It looks for the nearest enemy in its row and the rows beside it, and each attack lobs three
// shells, each into the target's row or one beside it at random, spread around the target's x.
#pragma once

#include <string>
#include <string_view>

#include "units/plants/ranged/AI_西瓜投手ai.h"

class AI_西瓜迫击炮ai final : public AI_西瓜投手ai {
  HR_COMPONENT(AI_西瓜迫击炮ai, AI_西瓜投手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_西瓜迫击炮ai>& b);

  AI_西瓜迫击炮ai() { 投掷_高度系数 = 2.4f; }

  hr::Ref<hr::SpriteRenderer> 图标;  // the ammunition icon drawn on the mortar
  std::string 子弹名字;              // kind of the lobber whose ammunition it took over

  // The take-over, right after the mortar is made and before its creation step: the shells of
  // "BT_子弹_" + kind, that template's icon, and the base damage of the lobber kind's own template
  // (never a value raised by the lobber's statuses; 攻击力 only when the kind has no template).
  // False (nothing changed) without the mortar's behaviour. A kind with no shell template changes
  // nothing either, but is answered true: the mortar has dealt with it and the cell forgets it.
  static bool 接管弹药(hr::GameObject& 迫击炮, std::string_view 种类, float 攻击力);

 protected:
  // Rows R, R + 1 and R − 1, walked in that order.
  void 扫描_候选(hr::FunctionRef<void(Data_单位主属性&)> 每个) override;
  // The candidate's row may differ by one.
  bool 判断_行可及(const Data_单位主属性& 单位) const override;
  // The unit's draw order, and the icon one step below it.
  void 行动_层更新() override;
  // Three shells, none with a target.
  void 事件_攻击() override;

 private:
  void 发射一发(Data_单位主属性* 参照);
};
