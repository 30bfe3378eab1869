// The homebody radish.
#include "units/plants/support/AI_宅宅萝卜ai.h"

#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "core/枚举.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "units/plants/support/AI_向日葵ai.h"

// Pays out sun once on creation, then stands until it is eaten. on_create drops the sun, the
// health check swaps the face at the first loss of health, and 事件响应_伤害 marks the eater and
// destroys this object.
void AI_宅宅萝卜ai::reflect(hr::TypeBuilder<AI_宅宅萝卜ai>& b) {
  HR_FIELD(b, 被吃掉);
  b.method("事件响应_伤害", &AI_宅宅萝卜ai::事件响应_伤害);
}

void AI_宅宅萝卜ai::on_create() {
  Data_单位主属性* d = 绑定_主属性(Data_主属性, *this);
  if (!d) return;
  d->状态机_状态 = "stand";
  update();
  if (d->无尽创建) return;  // a restored radish has paid out already
  const auto* ui = Mannger_UI管理器::GetMannger;
  if (ui && ui->沙盒模式) {
    d->特性_不能被铲掉 = false;
    return;
  }
  const auto* gm = Mannger_游戏管理器::GetMannger;
  if (gm && gm->游戏规则_植物不生产阳光) return;
  // Without a game manager it counts as day, so the payout is 100, not 50.
  const bool day = gm ? gm->游戏属性_白天 : true;
  放出阳光(*d, 物体_子弹, {0, 1.2f}, day ? 100 : 50, 1.75f * d->属性修正_尺寸);
}

void AI_宅宅萝卜ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  if (d.生命值_临界状态 == 0 && d.生命值_当前值 < d.生命值_上限值) {
    if (hr::Armature* arm = 骨架())
      for (const char* slot : {"身体", "右眼", "左眼", "嘴"}) arm->set_display_index(slot, 1);
    d.生命值_临界状态 = 1;  // the hurt face stays
  }
  AI_豌豆射手ai::行动_生命值检测();
}

void AI_宅宅萝卜ai::行动_动画更新() {
  Data_单位主属性& d = *数据();
  // Set before the base update, so that update already sees the unit facing its advance direction.
  d.判断_当前方向 = d.判断_前进方向;
  AI_豌豆射手ai::行动_动画更新();
}

bool AI_宅宅萝卜ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  // For states other than "stand" this returns false and leaves 时间缩放 unwritten.
  return 状态 == "stand" && AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
}

void AI_宅宅萝卜ai::事件响应_伤害(const hr::Value& 消息) {
  Data_单位主属性* d = 数据();
  // Only a bite that finds it finished counts; the unit record has handled the same bite first.
  const 伤害消息 m(消息);
  if (!d || 被吃掉 || m.弹药类型() != 伤害_弹药类型::啃食近战 || d->生命值_当前值 > 0) return;
  const hr::GameObject* attacker = m.攻击者().get();
  Data_单位主属性* eater = attacker ? attacker->get_component<Data_单位主属性>() : nullptr;
  if (!eater) return;
  eater->状态_吃了宅宅萝卜 = 1;
  // Makes a second bite return early while destruction is pending, so only one eater is marked.
  被吃掉 = true;
  if (!game_object().is_destroy_pending()) hr::engine().destroy(&game_object());
}
