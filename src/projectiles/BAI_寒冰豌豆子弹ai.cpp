// The frost pea.
#include "projectiles/BAI_寒冰豌豆子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"

void BAI_寒冰豌豆子弹ai::reflect(hr::TypeBuilder<BAI_寒冰豌豆子弹ai>& b) {
  HR_FIELD(b, 音效_冰冻);
}

void BAI_寒冰豌豆子弹ai::冰冻(Data_单位主属性& 单位) {
  // The chill sound marks a new chill, not a refresh.
  if (单位.状态_冰冻 <= 0) 播放音效(音效_冰冻);
  输出::输出_状态(&单位.game_object(), "冰冻", 5);
}

void BAI_寒冰豌豆子弹ai::行动_命中后(Data_单位主属性& 单位) {
  if (判断_冰冻许可(单位)) 冰冻(单位);
}

void BAI_寒冰豌豆子弹ai::行动_点燃(Data_单位主属性& 友军) {
  if (!友军.特性_免疫冰冻) 冰冻(友军);
}
