#include "units/zombies/special/AI_Z科技旗帜ai.h"

#include <utility>

#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/render_components.h"

void AI_Z科技旗帜ai::reflect(hr::TypeBuilder<AI_Z科技旗帜ai>& b) {
  HR_FIELD(b, 掉落物_碎片1);
  HR_FIELD(b, 掉落物_碎片2);
  HR_FIELD(b, 掉落物_碎片3);
  HR_FIELD(b, 掉落物_碎片4);
  HR_FIELD(b, 音效_受伤);
  HR_FIELD(b, 音效_死亡);
  b.method("事件响应_伤害", &AI_Z科技旗帜ai::事件响应_伤害);
}

void AI_Z科技旗帜ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  int& s = d.生命值_临界状态;
  const float L = d.生命值_临界值, U = d.生命值_上限值, HP = d.生命值_当前值;
  const auto thr = [&](float f) { return L + (U - L) * f; };
  // The look follows the band both ways (a healed flag stands up again); at or below the
  // critical value the last look stays.
  if (s < 3) {
    const int band = HP > thr(0.66f) ? 0 : HP > thr(0.33f) ? 1 : HP > L ? 2 : s;
    if (band != s) {
      if (hr::Armature* arm = 骨架()) arm->set_display_index("身体", band);
      s = band;
    }
  }
  if (HP > 0) return;
  if (!d.无尽创建 && s != 3) {
    随机音效(音效_死亡);
    s = 3;
    // Shard offsets: (x, height factor); x is not scaled by the size.
    const std::pair<hr::ObjectHandle, std::pair<float, float>> shards[] = {
        {掉落物_碎片1, {0, 1.1f}}, {掉落物_碎片2, {0.25f, 0.8f}}, {掉落物_碎片3, {-0.25f, 0.8f}},
        {掉落物_碎片4, {0.25f, 1.4f}}};
    for (const auto& [piece, at] : shards) 掉落物_掉落(piece, at.second, d.判断_当前方向 * at.first);
  }
  if (!m_已计分) {
    m_已计分 = true;
    if (auto* m = Mannger_UI管理器::GetMannger) (d.判断_阵营 == 1 ? m->分数 : m->阵营2分数) += 1;
  }
  hr::engine().destroy(&game_object());
}

void AI_Z科技旗帜ai::事件响应_伤害(const hr::Value& 消息) {
  const 伤害_弹药类型 t = 伤害消息(消息).弹药类型();
  if (t == 伤害_弹药类型::常规近战 || t == 伤害_弹药类型::直线弹药 || t == 伤害_弹药类型::投掷弹药) 随机音效(音效_受伤);
}
