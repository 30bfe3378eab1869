// The copy pinecone.
#include "units/plants/ranged/AI_复制松果ai.h"

#include <cmath>

#include "platform/engine.h"

void AI_复制松果ai::reflect(hr::TypeBuilder<AI_复制松果ai>&) {}

std::string_view AI_复制松果ai::创建_初始状态() const { return 数据()->无尽创建 ? "stand" : "redy"; }

bool AI_复制松果ai::判断_目标判断_变形(const Data_单位主属性& 单位) const {
  const Data_单位主属性& d = *数据();
  const hr::Vec2 a = game_object().position().xy();
  const hr::Vec2 b = 单位.game_object().position().xy();
  return 单位.生命值_当前值 > 0 && 单位.判断_阵营 == d.判断_阵营 && 单位.种植判断_普通 && 单位.移动_移动速度 == 0 &&
         单位.标签 != "复制松果" && !单位.特性_无法被单位检测 &&
         std::hypot(a.x - b.x, a.y - b.y) <= d.属性修正_尺寸 * 4;
}

void AI_复制松果ai::变形() {
  Data_单位主属性& d = *数据();
  随机音效(音效_攻击);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  static Mannger_游戏管理器::单位集 附近;
  m->单位集_收集({.行 = d.判断_行}, 附近);
  // The walk is a snapshot: each copy made here converts its own neighbours at its own "REDY".
  const Mannger_游戏管理器::单位集 列表 = 附近;
  for (const auto& e : 列表) {
    Data_单位主属性* u = e.get();
    // A plant another pinecone took this frame is already on its way out: one copy per plant.
    if (!u || u->game_object().is_destroy_pending() || !判断_目标判断_变形(*u)) continue;
    const hr::Vec3 at = u->game_object().position();
    if (hr::GameObject* copy = hr::engine().instantiate("Obj_复制松果")) {
      copy->set_position(at);
      if (auto* c = copy->get_component<Data_单位主属性>()) {
        c->判断_阵营 = d.判断_阵营;
        c->判断_前进方向 = d.判断_前进方向;
      }
    }
    u->单位_被替换();
  }
}

void AI_复制松果ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "REDY") 变形();
  else if (事件 == "REDY_END") d->状态机_状态 = "stand";
  else AI_豌豆射手ai::响应_事件响应(事件);
}

bool AI_复制松果ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  return AI_豌豆射手ai::判断_动画速度(状态 == "redy" ? "stand" : 状态, 时间缩放);
}

AI_豌豆射手ai::射击参数 AI_复制松果ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.速度 = 18;
  p.高度 = 2.1f;
  return p;
}
