// The ice flower.
#include "units/plants/ranged/AI_冰花ai.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine.h"

void AI_冰花ai::reflect(hr::TypeBuilder<AI_冰花ai>& b) {
  HR_FIELD(b, 冰冻间隔);
  HR_METHOD(b, 行动_目标集判断);
}

void AI_冰花ai::on_create() {
  冰冻间隔 = static_cast<float>(hr::engine().time()) + 1;
  AI_豌豆射手ai::on_create();
}

bool AI_冰花ai::判断_目标判断_冰冻(const Data_单位主属性& 单位) const {
  const Data_单位主属性& d = *数据();
  const float dx = std::abs(单位.game_object().position().x - game_object().position().x);
  // Its own side is never chilled: a pulse that froze the plants beside it would slow their
  // shots and cool-downs for good while it stands.
  return 单位.生命值_当前值 > 0 && &单位 != &d && 单位.判断_阵营 != d.判断_阵营 && !单位.特性_免疫冰冻 &&
         !单位.特性_无法被单位检测 && !单位.特性_非实体单位 && dx <= d.属性修正_尺寸 * 4 &&
         std::abs(单位.判断_行 - d.判断_行) <= 1 && !单位.特性_免疫负面效果;
}

void AI_冰花ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  // Engine time: the pulse keeps its pace when the game is paused or sped up.
  const float 现在 = static_cast<float>(hr::engine().time());
  if (现在 > 冰冻间隔) {
    冰冻间隔 = 现在 + 1;
    if (auto* m = Mannger_游戏管理器::GetMannger) {
      static Mannger_游戏管理器::单位集 附近;
      m->单位集_收集({.行 = d->判断_行}, 附近);
      for (const auto& e : 附近)
        if (Data_单位主属性* u = e.get(); u && 判断_目标判断_冰冻(*u)) 输出::输出_状态(&u->game_object(), "冰冻", 5);
    }
  }
  AI_豌豆射手ai::行动_目标集判断();
}
