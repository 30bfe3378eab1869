// The frost pea: chills what it hits, and chills an igniting ally rather than catching fire.
#pragma once

#include <string>
#include <vector>

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_寒冰豌豆子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_寒冰豌豆子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_寒冰豌豆子弹ai>& b);

  BAI_寒冰豌豆子弹ai() {

  }
  std::vector<std::string> 音效_冰冻;  // plays when a unit is newly chilled

 protected:
  // Chills the unit for 5 s where the chill gate lets it.
  void 行动_命中后(Data_单位主属性& 单位) override;
  // The ally is chilled instead (unless immune to freezing); the frost pea flies on as it is.
  void 行动_点燃(Data_单位主属性& 友军) override;

 private:
  void 冰冻(Data_单位主属性& 单位);
};
