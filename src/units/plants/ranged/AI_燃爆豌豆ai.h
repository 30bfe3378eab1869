// The burst pea: a pea shooter that does not vanish at 0 hit points but plays its death, whose
// "DEATH_ATTACK" blasts the plants of its own camp around it; any fire hit empties it at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/输出.h"
#include "platform/value.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_燃爆豌豆ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_燃爆豌豆ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_燃爆豌豆ai>& b);

  std::vector<std::string> 音效_死亡;  // the blast; the machine pea's jam plays it too

  // A fire-attribute hit sets the hit points to 0, whoever sent it.
  void 事件响应_伤害(const hr::Value& 消息);
  // The blast test: its own camp, living, detectable, any class but 地底 and 无, within 4
  // units along x beyond the victim's thickness.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;
  // Shakes the camera and blasts its row and the two beside it.
  void 死亡爆炸();

 protected:
  void 行动_生命值检测() override;  // "death" at 0 hit points; "DEATH" destroys
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;  // "death" by the global speed
  void 响应_事件响应(std::string_view 事件) override;                 // "DEATH_ATTACK"
  射击参数 射击_参数() const override;  // the pea's shot with the damage modifier applied

 private:
  范围伤害 爆炸() const;
};
