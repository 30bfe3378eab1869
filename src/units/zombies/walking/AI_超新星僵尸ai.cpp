// The supernova zombie's cast.
#include "units/zombies/walking/AI_超新星僵尸ai.h"

#include <string_view>
#include <unordered_map>

#include "platform/engine.h"

namespace {

constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}, {"头盔", -1, "null"}};

}  // namespace

void AI_超新星僵尸ai::reflect(hr::TypeBuilder<AI_超新星僵尸ai>& b) { HR_FIELD(b, 音效_施法); }

AI_超新星僵尸ai::AI_超新星僵尸ai() { 肢体.头部 = k头部; }

bool AI_超新星僵尸ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.标签 != "Z科技旗帜" && AI_普通僵尸ai::判断_目标判断(单位);
}

void AI_超新星僵尸ai::行动_入口(std::string_view) {
  Data_单位主属性& d = *数据();
  // A walk or an attack that starts this frame overwrites the cast; it comes back next frame.
  if (d.攻击_间隔 >= d.攻击_间隔上限 && d.生命值_当前值 > d.生命值_临界值) d.状态机_状态 = "spell";
  行动_冷却(hr::engine().delta_time() * 游戏速度());
}

float AI_超新星僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_普通僵尸ai::动画_时间缩放(状态 == "spell" ? "attack" : 状态);
}

void AI_超新星僵尸ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "SPELL") 施法();
  else if (事件 == "SPELL_END") 数据()->状态机_状态 = "stand";
  else AI_普通僵尸ai::响应_事件响应(事件);
}

void AI_超新星僵尸ai::施法() {
  Data_单位主属性& d = *数据();
  随机音效(音效_施法);
  d.攻击_间隔 = 0;
  Mannger_游戏管理器::单位集 全部;
  for (int 行 = 1; 行 <= 6; ++行) {
    Mannger_游戏管理器::单位集 row = 单位集_副本(行);
    全部.insert(全部.end(), row.begin(), row.end());
  }
  // The kind that first reaches the highest count wins; a tie keeps the earlier one.
  std::unordered_map<std::string_view, int> 计数;
  std::string 选中;
  int 最多 = 0;
  for (const 单位集条目& e : 全部) {
    const Data_单位主属性* u = e.get();
    if (!u || u->判断_阵营 == d.判断_阵营 || !(u->生命值_当前值 > 0)) continue;
    if (const int n = ++计数[u->标签]; n > 最多) {
      最多 = n;
      选中 = u->标签;
    }
  }
  if (最多 == 0) return;
  for (const 单位集条目& e : 全部) {
    Data_单位主属性* u = e.get();
    if (!u || u->标签 != 选中 || u->判断_Boss || u->判断_阵营 == d.判断_阵营) continue;
    输出::输出_状态(&u->game_object(), "超新星晕眩", 5);
  }
}
