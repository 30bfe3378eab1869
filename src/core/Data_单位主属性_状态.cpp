// Statuses: the message that starts or renews one, and the per-frame rebuild of every modifier
// and the tint from the active ones. The order of the statuses below is the game's rule: later
// tints weigh more, and the stacking buffs add to the damage after every factor.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "core/关卡状态.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"

namespace {

using 字段 = Data_单位主属性::状态字段;
using D = Data_单位主属性;

// Names a status message may carry, interned once into their timers.
const std::unordered_map<std::string_view, 字段>& 状态表() {
  static const std::unordered_map<std::string_view, 字段> table = {
      {"钢地刺BUFF", &D::状态_钢地刺BUFF},
      {"幽灵辣椒攻击", &D::状态_幽灵辣椒攻击},
      {"电磁", &D::状态_电磁},
      {"小弟芽BUFF", &D::状态_小弟芽BUFF},
      {"法老王BUFF", &D::状态_法老王BUFF},
      {"蝴蝶兰加速", &D::状态_蝴蝶兰加速},
      {"豌豆田BUFF", &D::状态_豌豆田BUFF},
      {"荆棘魔地刺休眠", &D::状态_荆棘魔地刺休眠},
      {"美人樱BUFF", &D::状态_美人樱BUFF},
      {"闹鬼幽灵", &D::状态_闹鬼幽灵},
      {"双子向日葵BUFF", &D::状态_双子向日葵BUFF},
      {"Z科技兴奋剂", &D::状态_Z科技兴奋剂},
      {"史莱姆点燃", &D::状态_史莱姆点燃},
      {"嘈杂石榴BUFF", &D::状态_嘈杂石榴BUFF},
      {"恶魔坚果墙诅咒", &D::状态_恶魔坚果墙诅咒},
      {"魔法柠檬BUFF", &D::状态_魔法柠檬BUFF},
      {"油糊地衣油糊", &D::状态_油糊地衣油糊},
      {"伤残", &D::状态_伤残},
      {"荆棘剑龙BUFF", &D::状态_荆棘剑龙BUFF},
      {"黏糊", &D::状态_黏糊},
      {"Z射线", &D::状态_Z射线},
      {"沙子", &D::状态_沙子},
      {"全息花圈", &D::状态_全息花圈},
      {"鲜血花圈", &D::状态_鲜血花圈},
      {"蒲公英花粉", &D::状态_蒲公英花粉},
      {"眩晕", &D::状态_眩晕},
      {"超新星晕眩", &D::状态_超新星晕眩},
      {"狙击豌豆瞄准标志", &D::状态_狙击豌豆瞄准标志},
      {"黑暗骑士守护", &D::状态_黑暗骑士守护},
      {"天使棉BUFF", &D::状态_天使棉BUFF},
      {"豌豆教父BUFF", &D::状态_豌豆教父BUFF},
      {"魅惑", &D::状态_魅惑},
      {"Z护盾", &D::状态_Z护盾},
      {"骑士狂暴", &D::状态_骑士狂暴},
      {"国王菇BUFF", &D::状态_国王菇BUFF},
      {"毒蝎草毒素", &D::状态_毒蝎草毒素},
      {"榴莲毒素", &D::状态_榴莲毒素},
      {"毒樟木毒素", &D::状态_毒樟木毒素},
      {"毒爆菇BUFF", &D::状态_毒爆菇BUFF},
      {"受伤", &D::状态_受伤},
      {"冰冻", &D::状态_冰冻},
      {"冻结", &D::状态_冻结},
      // The two auras keep a count beside their timer; the message renews the timer only.
      {"公主向日葵状态", &D::状态_公主向日葵状态时间},
      {"魔法书叶状态", &D::状态_魔法书叶状态时间},
  };
  return table;
}

// A hit-box part may name an owner that names it back; a chain never loops for ever.
int g_转发深度 = 0;

// Passes of a stack of n: at least one, one more for each started unit; capped so that a wild
// count cannot stall the frame.
int 层数(float n) { return n >= 64.f ? 64 : static_cast<int>(std::ceil(n)); }

}  // namespace

Data_单位主属性::状态字段 Data_单位主属性::状态字段_查找(std::string_view 名称) {
  const auto& t = 状态表();
  auto it = t.find(名称);
  return it == t.end() ? nullptr : it->second;
}

void Data_单位主属性::事件响应_状态(const hr::Value& v) {
  const 状态消息 消息(v);
  const std::string& 名称 = 消息.名称();
  const float 时间 = 消息.时间();

  if (Data_单位主属性* 主 = 替受伤害_判定点.get(); 主 && 主 != this && g_转发深度 < 8) {
    ++g_转发深度;
    输出::输出_状态(&主->game_object(), 名称, 时间);
    --g_转发深度;
  }
  if (特性_非实体单位 && 名称 != "受伤") return;
  字段 f = 状态字段_查找(名称);
  if (!f) return;
  // Renewed to the longer time, never shortened (a NaN changes nothing).
  if (时间 > this->*f) this->*f = 时间;
}

void Data_单位主属性::定义_状态定义() {
  if (auto* box = get_component<hr::BoxCollider>(); box && 属性修正_尺寸 != 0 && std::isfinite(属性修正_尺寸)) {
    const float h = 属性修正_Y碰撞体 / 属性修正_尺寸;
    box->size.y = h;
    box->offset.y = h * 0.5f;
  }

  const float dt = hr::engine().delta_time() * Mannger_游戏管理器::当前游戏速度();
  const auto* ui = 关卡状态::当前;

  float& M = 属性修正_移动速度;
  float& A = 属性修正_攻击速度;
  float& G = 属性修正_全局速度;
  float& Dm = 属性修正_伤害值;
  hr::Color& c = 颜色_当前颜色;

  属性修正_受到伤害 = 1;
  G = 1;
  Dm = 1;
  攻击_伤害值 = 攻击_初始伤害值;
  状态_伤害抗性 = 状态_爆炸抗性 = 状态_火焰抗性 = 状态_物理抗性 = 状态_魔法抗性 = 1;
  状态_穿刺抗性 = 状态_切割抗性 = 状态_钝击抗性 = 状态_毒液抗性 = 状态_防具物理抗性 = 1;
  状态_免疫碾压秒杀 = false;
  特性_无法被单位检测 = false;
  特性_无法被子弹检测 = false;
  颜色_透明度 = 状态_透明度;
  c = {1, 1, 1, 1};
  特征_无法移动 = 状态_无法移动;
  特征_无法攻击 = 状态_无法攻击;
  M = 状态_移动动画;
  A = 状态_攻击动画;

  // Each active status pulls the tint halfway to its own colour.
  auto tint = [&c](float r, float g, float b) {
    c.r = (c.r + r) * 0.5f;
    c.g = (c.g + g) * 0.5f;
    c.b = (c.b + b) * 0.5f;
    c.a = (c.a + 1) * 0.5f;
  };
  auto hide = [this] {
    特性_无法被单位检测 = true;
    特性_无法被子弹检测 = true;
  };

  if (状态_钢地刺BUFF > 0) {
    状态_钢地刺BUFF -= dt;
    if (属性修正_穿刺抗性 > 0 && 属性修正_穿刺抗性 < 1) 状态_穿刺抗性 = 1 / 属性修正_穿刺抗性;
    if (防具_修正_穿刺抗性 < 1 && 防具_修正_穿刺抗性 != 0 && 防具_当前值 > 0 && !防具_特性_仅前端保护 &&
        !防具_特性_仅局部保护)
      状态_穿刺抗性 = 1 / 防具_修正_穿刺抗性;
    tint(0.6f, 0.6f, 0);
  }
  if (状态_大蒜晕眩 > 0) G *= 0;
  if (状态_幽灵辣椒攻击 > 0) {
    状态_幽灵辣椒攻击 -= dt;
    if (!判断_Boss) G *= 0.8f;
  }
  if (状态_电磁 > 0) {
    状态_电磁 -= dt;
    G *= 0;
  }
  if (状态_小弟芽BUFF > 0) {
    状态_小弟芽BUFF -= dt;
    G *= 1.25f;
    Dm *= 1.25f;
  }
  if (状态_法老王BUFF > 0) {
    状态_法老王BUFF -= dt;
    G *= 1.5f;
  }
  if (状态_蝴蝶兰加速 > 0) {
    状态_蝴蝶兰加速 -= dt;
    G *= 1.4f;
    tint(2, 0.5f, 0.5f);
  }
  if (状态_豌豆田BUFF > 0) {
    状态_豌豆田BUFF -= dt;
    A *= 1.25f;
  }
  if (状态_荆棘魔地刺休眠 > 0) {
    状态_荆棘魔地刺休眠 -= dt;
    tint(0.25f, 0.25f, 0.25f);
  }
  if (状态_野虎草BUFF > 0) {
    A *= 1.5f;
    tint(2, 0.5f, 0.5f);
  }
  if (状态_美人樱BUFF > 0) {
    状态_美人樱BUFF -= dt;
    if (判断_雄性) 状态_伤害抗性 *= 0.75f;
    if (判断_雌性) Dm *= 1.25f;
    if (种族_花朵) G *= 1.25f;
  }
  if (状态_闹鬼幽灵 > 0) {
    状态_闹鬼幽灵 -= dt;
    G *= 0.5f;
  }
  if (状态_双子向日葵BUFF > 0) {
    状态_双子向日葵BUFF -= dt;
    G *= 1.35f;
    tint(2, 1, 0.5f);
  }
  if (状态_橄榄球巨尸狂暴 > 0) {
    状态_橄榄球巨尸狂暴 -= dt;
    M *= 4;
    A *= 1.5f;
    tint(3, 0, 0);
  }
  if (状态_Z科技兴奋剂 > 0) {
    状态_Z科技兴奋剂 -= dt;
    G *= 1.5f;
    tint(3, 0, 0);
  }
  if (状态_史莱姆点燃 > 0) {
    状态_史莱姆点燃 -= dt;
    tint(2, 0, 0);
  }
  if (状态_嘈杂石榴BUFF > 0) {
    状态_嘈杂石榴BUFF -= dt;
    M *= 2.5f;
    A *= 1.5f;
    状态_伤害抗性 *= 1.25f;
    tint(2, 0, 0);
  }
  if (状态_恶魔坚果墙诅咒 > 0) {
    状态_恶魔坚果墙诅咒 -= dt;
    状态_物理抗性 *= 2;
    tint(0.5f, 0, 0);
  }
  if (状态_魔法柠檬BUFF > 0) {
    状态_魔法柠檬BUFF -= dt;
    状态_魔法抗性 *= 1.75f;
    tint(0.5f, 0.5f, 0);
  }
  if (状态_油糊地衣油糊 > 0) {
    状态_油糊地衣油糊 -= dt;
    状态_爆炸抗性 *= 1.5f;
    状态_火焰抗性 *= 1.5f;
    M *= 0.7f;
    tint(0.4f, 0.4f, 0);
  }
  if (状态_伤残 > 0) {
    状态_伤残 -= dt;
    状态_穿刺抗性 *= 1.25f;
    状态_切割抗性 *= 1.25f;
    M *= 0.75f;
    tint(0.4f, 0.4f, 0);
  }
  if (状态_荆棘剑龙BUFF > 0) {
    状态_荆棘剑龙BUFF -= dt;
    状态_穿刺抗性 *= 1.5f;
    tint(0.4f, 0.4f, 0);
  }
  if (状态_美须藤守护 > 0) {
    状态_免疫碾压秒杀 = true;
    状态_伤害抗性 *= 0.75f;
  }
  if (状态_黏糊 > 0) {
    状态_黏糊 -= dt;
    M *= 0.7f;
    tint(0.4f, 0.6f, 0);
  }
  if (状态_Z射线 > 0) {
    状态_Z射线 -= dt;
    特征_无法移动 = true;
    特征_无法攻击 = true;
    颜色_透明度 *= 0.5f;
    hide();
  }
  if (状态_沙子 > 0) {
    状态_沙子 -= dt;
    特征_无法攻击 = true;
    M *= 0.5f;
    tint(0.4f, 0.4f, 0);
  }
  if (状态_全息花圈 > 0) {
    状态_全息花圈 -= dt;
    hide();
    颜色_透明度 *= 0.5f;
  }
  if (状态_鲜血花圈 > 0) {
    状态_鲜血花圈 -= dt;
    G *= 4;
    生命值_当前值 -= 0.075f * 生命值_上限值 * dt;
    tint(1, 0.5f, 0.5f);
  }
  if (状态_忍者隐身 > 0) {
    hide();
    颜色_透明度 *= 0.5f;
    G *= 1.5f;
  }
  if (状态_蒲公英花粉 > 0) {
    状态_蒲公英花粉 -= dt;
    G *= 0;
  }
  if (状态_眩晕 > 0) {
    状态_眩晕 -= dt;
    G *= 0;
  }
  if (状态_超新星晕眩 > 0) {
    状态_超新星晕眩 -= dt;
    G *= 0;
    tint(0.5f, 0.2f, 0.2f);
  }
  if (状态_潜行 > 0) hide();
  if (状态_贪食茄贡品 > 0) tint(0.8f, 0.4f, 0.8f);
  if (状态_狙击豌豆瞄准标志 > 0) 状态_狙击豌豆瞄准标志 -= dt;
  if (状态_黑暗骑士守护 > 0) {
    状态_黑暗骑士守护 -= dt;
    状态_物理抗性 *= 0.5f;
    tint(0.75f, 0.75f, 0.75f);
  }
  if (状态_天使棉BUFF > 0) {
    状态_天使棉BUFF -= dt;
    状态_物理抗性 *= 0.7f;
    tint(1.25f, 1.25f, 1.25f);
  }
  if (状态_豌豆教父BUFF > 0) tint(0.5f, 2, 0.5f);
  if (状态_魅惑 > 0) {
    M *= 0.75f;
    Dm *= 1.25f;
    tint(2, 0.5f, 2);
  }
  if (状态_胡萝卜角龙防御 > 0) 状态_伤害抗性 *= 0.75f;
  if (状态_周刊僵尸狂暴 > 0) {
    状态_周刊僵尸狂暴 -= dt;
    状态_伤害抗性 *= 0;
    tint(2, 0, 0);
  }
  if (状态_Z护盾 > 0) {
    状态_Z护盾 -= dt;
    状态_伤害抗性 *= 0;
  }
  if (状态_骑士狂暴 > 0) {
    状态_骑士狂暴 -= dt;
    G *= 3;
    tint(2, 0, 0);
  }
  if (状态_吃了宅宅萝卜 > 0) {
    状态_伤害抗性 *= 0.5f;
    G *= 2;
    Dm *= 2;
    tint(2, 2, 0.5f);
  }
  if (状态_国王菇BUFF > 0) {
    状态_国王菇BUFF -= dt;
    Dm *= 1.3f;
    tint(2, 1, 0.5f);
  }
  if (状态_沉默苹果沉默 > 0) {
    特征_无法攻击 = true;
    tint(0.25f, 0.25f, 0.25f);
  }
  if (状态_宇宙坚果BUFF > 0) {
    状态_宇宙坚果BUFF -= dt;
    状态_伤害抗性 *= 0;
  }
  if (状态_毒蝎草毒素 > 0) {
    状态_毒蝎草毒素 -= dt;
    tint(0.5f, 1, 0.5f);
  }
  if (状态_榴莲毒素 > 0) {
    状态_榴莲毒素 -= dt;
    生命值_当前值 -= 35 * 属性修正_毒液抗性 * dt;
    tint(0.5f, 2, 0.5f);
  }
  if (状态_毒樟木毒素 > 0) {
    状态_毒樟木毒素 -= dt;
    M *= 0.75f;
    Dm *= 0.75f;
    生命值_当前值 -= 10 * 属性修正_毒液抗性 * dt;
    状态_毒液抗性 *= 1.25f;
    tint(0.5f, 2, 0.5f);
  }
  if (状态_毒爆菇BUFF > 0) {
    状态_毒爆菇BUFF -= dt;
    M *= 0.75f;
    状态_毒液抗性 *= 2;
    tint(0.75f, 2, 0.75f);
  }
  if (状态_受伤 > 0) {
    状态_受伤 -= dt;
    tint(5, 5, 5);
  }
  // A freeze holds the chill: it neither acts nor runs down until the freeze ends.
  if (状态_冰冻 > 0 && 状态_冻结 <= 0) {
    状态_冰冻 -= dt;
    G *= 0.5f;
    状态_钝击抗性 *= 1.2f;
    if (ui && ui->状态_冰花) 状态_伤害抗性 *= 1.5f;
    tint(0, 0, 5);
  }
  if (状态_冻结 > 0) {
    状态_冻结 -= dt;
    G *= 0;
    状态_钝击抗性 *= 2;
    tint(0, 0, 5);
  }
  if (状态_公主向日葵状态时间 > 0)
    状态_公主向日葵状态时间 -= dt;
  else
    状态_公主向日葵状态 = 0;
  if (状态_魔法书叶状态时间 > 0)
    状态_魔法书叶状态时间 -= dt;
  else
    状态_魔法书叶状态 = 0;

  // Stacks: whole passes, added to the base damage after every factor.
  const float base = 攻击_初始伤害值;
  if (状态_公主向日葵状态 > 0) {
    const int k = std::min(层数(状态_公主向日葵状态), 3);
    for (int i = 0; i < k; ++i) {
      攻击_伤害值 += 0.35f * base;
      if (种族_骑士) 状态_伤害抗性 *= 0.75f;
    }
  }
  if (状态_魔法书叶状态 > 0)
    for (int i = 0, k = 层数(状态_魔法书叶状态); i < k; ++i) 攻击_伤害值 += 0.25f * base;
  if (状态_骑士向日葵BUFF > 0)
    for (int i = 0, k = 层数(状态_骑士向日葵BUFF); i < k; ++i) {
      状态_伤害抗性 *= 0.8f;
      攻击_伤害值 += 0.25f * base;
    }
  if (状态_胡萝卜角龙BUFF > 0)
    for (int i = 0, k = 层数(状态_胡萝卜角龙BUFF); i < k; ++i) 状态_物理抗性 *= 0.8f;
  if (状态_迅猛萝幼苗BUFF > 0)
    for (int i = 0, k = 层数(状态_迅猛萝幼苗BUFF); i < k; ++i) 攻击_伤害值 += 0.25f * base;
  if (状态_迅猛萝猎手BUFF > 0)
    for (int i = 0, k = 层数(状态_迅猛萝猎手BUFF); i < k; ++i) 攻击_伤害值 += 0.25f * base;
}

void Data_单位主属性::定义_颜色定义() {
  hr::Armature* arm = Data_Arm.get();
  if (!arm) return;
  // The tint eases on engine time, so it still settles while the game is paused.
  const float k = std::clamp(10 * hr::engine().delta_time(), 0.f, 1.f);
  颜色_显示颜色.r += (颜色_当前颜色.r - 颜色_显示颜色.r) * k;
  颜色_显示颜色.g += (颜色_当前颜色.g - 颜色_显示颜色.g) * k;
  颜色_显示颜色.b += (颜色_当前颜色.b - 颜色_显示颜色.b) * k;
  颜色_显示颜色.a = 颜色_透明度;
  arm->set_tint(颜色_显示颜色);
}
