// The unit record's own rules: registration, water platforms, knock-back, the pharaoh floor,
// the toxin burst, drowning and the bonuses paid when a unit goes.
#include "core/Data_单位主属性.h"

#include <algorithm>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "core/markers/TX_状态标记.h"
#include "core/关卡状态.h"
#include "core/输出.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"
#include "platform/sound_object.h"

// Keeps one unit's record valid from creation to removal and registers its fields and message
// handlers by name. The creation step enters the unit in the manager's list, looks for a water
// platform under it and runs one update at once. Each update then applies knock-back and the
// hit-point rules, and may end the unit by a swap, a toxin burst or drowning. Those three exits go
// through 离场, whose m_已离场 flag stops a later step from ending the same unit twice. The destroy
// step pays the bonuses and wakes the revenge mushrooms of the row.
void Data_单位主属性::reflect(hr::TypeBuilder<Data_单位主属性>& b) {
  HR_FIELD(b, Data_Arm);
  HR_FIELD(b, 标签);
  HR_FIELD(b, 状态机_状态);
  HR_FIELD(b, 承载单位);
  HR_FIELD(b, 替受伤害);
  HR_FIELD(b, 替受伤害_判定点);
  HR_FIELD(b, 无尽创建);
  HR_FIELD(b, 铲除);
  HR_FIELD(b, 初始位置);
  HR_FIELD(b, 绿卡);
  HR_FIELD(b, 种族_火属性);
  HR_FIELD(b, 种族_豌豆);
  HR_FIELD(b, 种族_向日葵);
  HR_FIELD(b, 种族_蘑菇);
  HR_FIELD(b, 种族_迅猛萝);
  HR_FIELD(b, 种族_种子);
  HR_FIELD(b, 种族_骑士);
  HR_FIELD(b, 种族_花朵);
  HR_FIELD(b, 种族_动物);
  HR_FIELD(b, 种族_魔法);
  HR_FIELD(b, 种族_燃爆);
  HR_FIELD(b, 生命值_上限值);
  HR_FIELD(b, 生命值_当前值);
  HR_FIELD(b, 生命值_临界值);
  HR_FIELD(b, 生命值_临界状态);
  HR_FIELD(b, 宇宙能量_上限值);
  HR_FIELD(b, 宇宙能量_当前值);
  HR_FIELD(b, 防具_名称);
  HR_FIELD(b, 防具_上限值);
  HR_FIELD(b, 防具_当前值);
  HR_FIELD(b, 防具_临界状态);
  HR_FIELD(b, 防具_修正_穿刺抗性);
  HR_FIELD(b, 防具_修正_钝击抗性);
  HR_FIELD(b, 防具_修正_爆炸抗性);
  HR_FIELD(b, 防具_修正_切割抗性);
  HR_FIELD(b, 防具_修正_物理抗性);
  HR_FIELD(b, 防具_修正_元素抗性);
  HR_FIELD(b, 防具_修正_火焰抗性);
  HR_FIELD(b, 防具_特性_穿透抵挡);
  HR_FIELD(b, 防具_特性_免疫冰冻);
  HR_FIELD(b, 防具_特性_仅局部保护);
  HR_FIELD(b, 防具_特性_仅前端保护);
  HR_FIELD(b, 防具_特性_金属);
  HR_FIELD(b, 防具_特性_吸收多余伤害);
  HR_FIELD(b, 移动_移动速度);
  HR_FIELD(b, 击退_击退方向);
  HR_FIELD(b, 击退_击退距离);
  HR_FIELD(b, 攻击_范围);
  HR_FIELD(b, 攻击_伤害值);
  HR_FIELD(b, 攻击_初始伤害值);
  HR_FIELD(b, 攻击_间隔);
  HR_FIELD(b, 攻击_间隔上限);
  HR_FIELD(b, 判断_当前目标);
  HR_FIELD(b, 判断_前进方向);
  HR_FIELD(b, 判断_当前方向);
  HR_FIELD(b, 判断_阵营);
  HR_FIELD(b, 判断_行);
  HR_FIELD(b, 判断_体型);
  HR_FIELD(b, 判断_已死亡);
  HR_FIELD(b, 判断_高度);
  HR_FIELD(b, 判断_身高);
  HR_FIELD(b, 判断_厚度);
  HR_FIELD(b, 判断_障碍物);
  HR_FIELD(b, 判断_占据格子);
  HR_FIELD(b, 判断_移动型单位);
  HR_FIELD(b, 判断_在水中);
  HR_FIELD(b, 判断_轮胎);
  HR_FIELD(b, 判断_履带);
  HR_FIELD(b, 判断_Boss);
  HR_FIELD(b, 判断_雄性);
  HR_FIELD(b, 判断_雌性);
  HR_FIELD(b, 判断_生物);
  HR_FIELD(b, 判断_机械);
  HR_FIELD(b, 判断_近战);
  HR_FIELD(b, 判断_碰撞类型);
  HR_FIELD(b, 底座_水承载);
  HR_FIELD(b, 种植判断_普通);
  HR_FIELD(b, 种植判断_外壳);
  HR_FIELD(b, 种植判断_底座);
  HR_FIELD(b, 种植判断_咖啡豆);
  HR_FIELD(b, 种植判断_宇宙豆);
  HR_FIELD(b, 种植判断_不能种植在水承载);
  HR_FIELD(b, 属性修正_移动速度);
  HR_FIELD(b, 属性修正_攻击速度);
  HR_FIELD(b, 属性修正_全局速度);
  HR_FIELD(b, 属性修正_伤害值);
  HR_FIELD(b, 属性修正_尺寸);
  HR_FIELD(b, 属性修正_Y碰撞体);
  HR_FIELD(b, 属性修正_受到伤害);
  HR_FIELD(b, 属性修正_穿刺抗性);
  HR_FIELD(b, 属性修正_钝击抗性);
  HR_FIELD(b, 属性修正_爆炸抗性);
  HR_FIELD(b, 属性修正_切割抗性);
  HR_FIELD(b, 属性修正_物理抗性);
  HR_FIELD(b, 属性修正_近战抗性);
  HR_FIELD(b, 属性修正_毒液抗性);
  HR_FIELD(b, 属性修正_火焰抗性);
  HR_FIELD(b, 属性修正_元素抗性);
  HR_FIELD(b, 属性修正_正面物理抗性);
  HR_FIELD(b, 特征_无法移动);
  HR_FIELD(b, 特征_无法攻击);
  HR_FIELD(b, 特征_无敌);
  HR_FIELD(b, 特性_天生可下水);
  HR_FIELD(b, 特性_可下水);
  HR_FIELD(b, 特性_非实体单位);
  HR_FIELD(b, 特性_可被大蒜换行);
  HR_FIELD(b, 特性_使用咖啡豆);
  HR_FIELD(b, 特性_穿透抵挡);
  HR_FIELD(b, 特性_跨越阻挡);
  HR_FIELD(b, 特性_无法被单位检测);
  HR_FIELD(b, 特性_无法被子弹检测);
  HR_FIELD(b, 特性_免疫冰冻);
  HR_FIELD(b, 特性_免疫黏糊);
  HR_FIELD(b, 特性_免疫食物中毒);
  HR_FIELD(b, 特性_免疫碾压秒杀);
  HR_FIELD(b, 特性_免疫负面效果);
  HR_FIELD(b, 特性_投掷阻挡);
  HR_FIELD(b, 特性_扎破轮胎);
  HR_FIELD(b, 特性_金属);
  HR_FIELD(b, 特性_金属绑定物);
  HR_FIELD(b, 特性_点燃豌豆);
  HR_FIELD(b, 特性_不能被铲掉);
  HR_FIELD(b, 特性_不受友方伤害);
  HR_FIELD(b, 颜色_透明度);
  HR_FIELD(b, 颜色_当前颜色);
  HR_FIELD(b, 颜色_显示颜色);
  HR_FIELD(b, 状态_伤害抗性);
  HR_FIELD(b, 状态_爆炸抗性);
  HR_FIELD(b, 状态_火焰抗性);
  HR_FIELD(b, 状态_物理抗性);
  HR_FIELD(b, 状态_魔法抗性);
  HR_FIELD(b, 状态_穿刺抗性);
  HR_FIELD(b, 状态_切割抗性);
  HR_FIELD(b, 状态_钝击抗性);
  HR_FIELD(b, 状态_毒液抗性);
  HR_FIELD(b, 状态_防具物理抗性);
  HR_FIELD(b, 状态_移动动画);
  HR_FIELD(b, 状态_攻击动画);
  HR_FIELD(b, 状态_免疫伤害);
  HR_FIELD(b, 状态_无法移动);
  HR_FIELD(b, 状态_无法攻击);
  HR_FIELD(b, 状态_蛇草头);
  HR_FIELD(b, 状态_免疫碾压秒杀);
  HR_FIELD(b, 状态_透明度);
  HR_FIELD(b, 状态_大蒜);
  HR_FIELD(b, 状态_中毒);
  HR_FIELD(b, 状态_被吞噬);
  HR_FIELD(b, 状态_受伤);
  HR_FIELD(b, 状态_冰冻);
  HR_FIELD(b, 状态_冻结);
  HR_FIELD(b, 状态_史莱姆点燃);
  HR_FIELD(b, 状态_小弟芽BUFF);
  HR_FIELD(b, 状态_忍者隐身);
  HR_FIELD(b, 状态_蝴蝶兰加速);
  HR_FIELD(b, 状态_Z科技兴奋剂);
  HR_FIELD(b, 状态_恶魔坚果墙诅咒);
  HR_FIELD(b, 状态_狙击豌豆瞄准标志);
  HR_FIELD(b, 状态_黑暗骑士守护);
  HR_FIELD(b, 状态_Z射线);
  HR_FIELD(b, 状态_闹鬼幽灵);
  HR_FIELD(b, 状态_全息花圈);
  HR_FIELD(b, 状态_鲜血花圈);
  HR_FIELD(b, 状态_魅惑);
  HR_FIELD(b, 状态_幽灵辣椒攻击);
  HR_FIELD(b, 状态_毒蝎草毒素);
  HR_FIELD(b, 状态_榴莲毒素);
  HR_FIELD(b, 状态_毒樟木毒素);
  HR_FIELD(b, 状态_电磁);
  HR_FIELD(b, 状态_伤残);
  HR_FIELD(b, 状态_Z护盾);
  HR_FIELD(b, 状态_美人樱BUFF);
  HR_FIELD(b, 状态_豌豆教父BUFF);
  HR_FIELD(b, 状态_天使棉BUFF);
  HR_FIELD(b, 状态_豌豆田BUFF);
  HR_FIELD(b, 状态_荆棘魔地刺休眠);
  HR_FIELD(b, 状态_骑士向日葵BUFF);
  HR_FIELD(b, 状态_迅猛萝幼苗BUFF);
  HR_FIELD(b, 状态_迅猛萝猎手BUFF);
  HR_FIELD(b, 状态_荆棘剑龙BUFF);
  HR_FIELD(b, 状态_贪食茄贡品);
  HR_FIELD(b, 状态_超新星晕眩);
  HR_FIELD(b, 状态_周刊僵尸狂暴);
  HR_FIELD(b, 状态_橄榄球巨尸狂暴);
  HR_FIELD(b, 状态_大蒜晕眩);
  HR_FIELD(b, 状态_油糊地衣油糊);
  HR_FIELD(b, 状态_黏糊);
  HR_FIELD(b, 状态_潜行);
  HR_FIELD(b, 状态_美须藤守护);
  HR_FIELD(b, 状态_法老王BUFF);
  HR_FIELD(b, 状态_宇宙坚果BUFF);
  HR_FIELD(b, 状态_国王菇BUFF);
  HR_FIELD(b, 状态_毒爆菇BUFF);
  HR_FIELD(b, 状态_魔法柠檬BUFF);
  HR_FIELD(b, 状态_胡萝卜角龙BUFF);
  HR_FIELD(b, 状态_胡萝卜角龙防御);
  HR_FIELD(b, 状态_双子向日葵BUFF);
  HR_FIELD(b, 状态_嘈杂石榴BUFF);
  HR_FIELD(b, 状态_野虎草BUFF);
  HR_FIELD(b, 状态_钢地刺BUFF);
  HR_FIELD(b, 状态_吃了宅宅萝卜);
  HR_FIELD(b, 状态_沉默苹果沉默);
  HR_FIELD(b, 状态_蒲公英花粉);
  HR_FIELD(b, 状态_眩晕);
  HR_FIELD(b, 状态_沙子);
  HR_FIELD(b, 状态_公主向日葵状态);
  HR_FIELD(b, 状态_公主向日葵状态时间);
  HR_FIELD(b, 状态_魔法书叶状态);
  HR_FIELD(b, 状态_魔法书叶状态时间);
  HR_FIELD(b, 状态_骑士狂暴);
  // Senders reach this handler through its name as text, so a rename here must be matched in the
  // strings they send.
  HR_METHOD(b, 事件响应_伤害);
  HR_METHOD(b, 事件响应_防具伤害);
  HR_METHOD(b, 事件响应_状态);
  b.method("定义_状态定义", &Data_单位主属性::定义_状态定义);
  b.method("定义_颜色定义", &Data_单位主属性::定义_颜色定义);
}

namespace {

// A unit of another collision type never searches for a platform, so it gets neither 特性_可下水 nor
// the raised height from one.
bool 可站上平台(单位_碰撞类型 t) {
  return t == 单位_碰撞类型::地面 || t == 单位_碰撞类型::低矮 || t == 单位_碰撞类型::伏地;
}

}  // namespace

bool Data_单位主属性::判断_目标判断_毒蝎草毒素爆炸(const Data_单位主属性* 单位) const {
  if (!单位 || !单位->owner()) return false;
  // Written as a negated comparison so that a NaN hit-point value is refused along with zero and
  // below.
  if (!(单位->生命值_当前值 > 0)) return false;
  if (单位->判断_阵营 != 判断_阵营 || !单位->判断_生物 || 单位->特性_无法被单位检测) return false;
  const auto t = 单位->判断_碰撞类型;
  if (t != 单位_碰撞类型::地面 && t != 单位_碰撞类型::低矮 && t != 单位_碰撞类型::低空) return false;
  const float dx = std::abs(单位->game_object().position().x - game_object().position().x);
  // The target's thickness extends the reach: at a thickness of 1, a gap of 5.8 leaves 4.8 and
  // passes, while 6.5 leaves 5.5 and fails.
  if (dx - 单位->判断_厚度 > 5) return false;
  return std::abs(单位->判断_行 - 判断_行) < 2;
}

void Data_单位主属性::on_load() {
  // A copy of a live unit starts with its own bookkeeping.
  m_已离场 = false;
  // The cached pointers belong to the object that was copied. Emptied, they are looked up again on
  // this one.
  m_碰撞体 = nullptr;
  m_骨架引用 = {};
  m_骨架 = nullptr;
}

void Data_单位主属性::on_create() {
  hr::GameObject& go = game_object();
  const hr::Vec3 pos = go.position();
  // A unit flagged 无尽创建 keeps the start position it already carries. The flag is dropped in the
  // first late update.
  if (!无尽创建) 初始位置 = {pos.x, pos.y};
  // Noted before joining the list, so the first update sees a camp change only if one really
  // happened since.
  m_列表阵营 = 判断_阵营;
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->Obj总单位集.emplace_back(this);
  攻击_初始伤害值 = 攻击_伤害值;

  // Flying and underground units never stand on a water platform.
  if (可站上平台(判断_碰撞类型)) {
    static std::vector<hr::BoxCollider*> hits;
    hits.clear();
    hr::engine().physics().query_point({pos.x, pos.y}, hits);
    for (hr::BoxCollider* c : hits) {
      hr::GameObject& other = c->game_object();
      if (other.tag() != "单位") continue;
      auto* 平台 = other.get_component<Data_单位主属性>();
      // The query can return this unit's own collider, hence the test against this.
      if (!平台 || 平台 == this || !平台->底座_水承载) continue;
      平台->承载单位.emplace_back(this);
      // This trait is what exempts the unit from the drowning test in update. The first platform
      // found wins, and its body height becomes the rider's base height.
      特性_可下水 = true;
      判断_高度 = 平台->判断_身高;
      break;
    }
  }
  // Modifiers, collider and tint are right before the first frame.
  update();
}

void Data_单位主属性::离场() {
  // Set before the destroy call because the object lives on until the frame ends, and the rest of
  // the current step still runs and checks the flag.
  m_已离场 = true;
  hr::engine().destroy(&game_object());
}

// The flag set through 离场 also keeps the next update from treating the zero hit points as a fall
// and starting the party swap.
void Data_单位主属性::单位_被替换() {
  生命值_当前值 = 0;
  if (!m_已离场) 离场();
}

void Data_单位主属性::update() {
  hr::GameObject& go = game_object();
  if (判断_阵营 != m_列表阵营) {
    // Rare (a unit won over): the row scans skip entries by the camp their lists carry.
    m_列表阵营 = 判断_阵营;
    if (auto* gm = Mannger_游戏管理器::GetMannger) gm->单位集_更新阵营(*this);
  }
  const float dt = hr::engine().delta_time() * Mannger_游戏管理器::当前游戏速度();

  // Derived anew from four timers on each update, so a value written from elsewhere does not last.
  状态_中毒 = 状态_榴莲毒素 > 0 || 状态_毒樟木毒素 > 0 || 状态_毒爆菇BUFF > 0 || 状态_毒蝎草毒素 > 0;

  // Runs before the zero-hit-point block so that a protected unit never enters it. With a
  // threshold of 50, a unit at -30 returns to 1 and leaves the death state. It is still under its
  // threshold, so scorpion toxin can burst it below.
  if (生命值_当前值 < 1 && 生命值_临界值 >= 1 && 状态_法老王BUFF > 0) {
    生命值_当前值 = 1;
    if (状态机_状态 == "death") 状态机_状态 = "stand";
  }

  // The stored distance acts as a speed that fades by 8 per second. A value of 4 starts at 4 units
  // per second, is used up after half a second and moves the unit about 1 unit in total.
  if (击退_击退距离 > 0) {
    hr::Vec3 p = go.position();
    p.x += 击退_击退方向 * 击退_击退距离 * dt;
    go.set_position(p);
    击退_击退距离 = std::max(0.f, 击退_击退距离 - 8 * dt);
  }

  if (宇宙能量_当前值 > 宇宙能量_上限值) 宇宙能量_当前值 = 宇宙能量_上限值;

  if (生命值_当前值 <= 0) {
    状态_大蒜晕眩 = 0;
    auto* 关卡 = 关卡状态::当前;
    // Only a stationary unit in an ordinary planting slot is swapped. The 小喷菇 label is excluded,
    // or each replacement would be replaced in turn when it fell.
    if (!m_已离场 && 关卡 && 关卡->挑战关卡标签 == "蘑菇派对" && 判断_占据格子 && 种植判断_普通 && 标签 != "小喷菇" &&
        移动_移动速度 <= 0) {
      const hr::Vec3 p = go.position();
      if (hr::GameObject* 新 = hr::engine().instantiate("Obj_小喷菇")) {
        新->set_position({p.x, p.y, 0});
        if (auto* d = 新->get_component<Data_单位主属性>()) {
          // If the newcomer's creation step has already run with another camp, its next update
          // notices the difference and informs the manager.
          d->判断_阵营 = 判断_阵营;
          d->判断_前进方向 = 判断_前进方向;
        }
      }
      离场();
    }
  }

  // Tested against the threshold, not zero, so a unit with hit points left can burst. A unit just
  // swapped out above does not.
  if (!m_已离场 && 生命值_当前值 <= 生命值_临界值 && 状态_毒蝎草毒素 > 0) 毒素爆发();

  定义_状态定义();
  定义_颜色定义();

  // Comes last, so a swap or burst takes precedence over drowning. A body size of 1 gives the
  // splash 0.7, a size of 3 gives 1.1.
  if (!m_已离场 && !特性_非实体单位 && !特性_可下水 && 判断_在水中 && 判断_碰撞类型 != 单位_碰撞类型::低空 &&
      判断_碰撞类型 != 单位_碰撞类型::飞行 && 判断_碰撞类型 != 单位_碰撞类型::无) {
    if (auto* gm = Mannger_游戏管理器::GetMannger) gm->水花(go.position(), 0.5f + 0.2f * 判断_体型);
    离场();
  }
}

void Data_单位主属性::毒素爆发() {
  hr::GameObject& go = game_object();
  const hr::Vec3 p = go.position();
  // The smoke sound is a sound template; its clip goes through the shared one-shot player so
  // the per-clip cap holds.
  if (hr::engine().assets().has_template("音效_忍者僵尸烟雾弹"))
    if (hr::GameObject* proto = hr::engine().assets().prototype("音效_忍者僵尸烟雾弹").get())
      if (auto* snd = proto->get_component<hr::SoundObject>()) 输出::输出_音效(snd->clip);
  if (hr::GameObject* fx = hr::engine().instantiate("TX_特效_毒蝎草毒素爆炸")) fx->set_position({p.x, p.y, 0});

  // A unit that never joined a row has no neighbours to spread to.
  static Mannger_游戏管理器::单位集 目标;
  目标.clear();
  if (auto* gm = Mannger_游戏管理器::GetMannger; gm && 判断_行 != 0) gm->单位集_收集({.行 = 判断_行}, 目标);
  for (size_t i = 0; i < 目标.size(); ++i) {
    Data_单位主属性* u = 目标[i].get();
    if (!u || !判断_目标判断_毒蝎草毒素爆炸(u)) continue;
    // Asked before the status message renews the timer: a unit whose toxin is already running does
    // not get a second marker.
    if (u->状态_毒蝎草毒素 <= 0) {
      if (hr::GameObject* m = hr::engine().instantiate("Tx_特效_毒蝎草Buff")) {
        if (auto* tx = m->get_component<TX_状态标记>()) {
          tx->Data_主属性 = u;
          tx->高度 = u->判断_身高 * u->属性修正_尺寸;
        }
      }
    }
    输出::输出_状态(&u->game_object(), "毒蝎草毒素", 5);
    // Taken straight from hit points, past armour and guards. Resistances of 0.5 and 1 turn the 50
    // into 25. A victim brought to its threshold with the toxin running bursts in its own update,
    // so the effect can chain.
    u->生命值_当前值 -= 50 * u->状态_毒液抗性 * u->属性修正_毒液抗性;
  }
  离场();
}

void Data_单位主属性::late_update() {
  无尽创建 = false;
  // This exit bypasses 离场, so the pending test is what prevents a second destroy call.
  if (状态_被吞噬 > 0 && !game_object().is_destroy_pending()) hr::engine().destroy(&game_object());
}

// Runs for every removal, whatever the cause, so a swapped or drowned unit pays too. The cauldron
// gives 20 to the camp opposing the lost unit, while the insurance gives 300 to the lost flag's
// own camp.
void Data_单位主属性::on_destroy() {
  if (auto* ui = 关卡状态::当前) {
    if (判断_占据格子) {
      if (ui->阵营1大锅 && 判断_阵营 == 2) ui->资源_阳光 += 20;
      if (ui->阵营2大锅 && 判断_阵营 == 1) ui->资源_阳光2 += 20;
    }
    if (标签 == "Z科技旗帜") {
      if (ui->阵营1Z科技保险公司 && 判断_阵营 == 1) ui->资源_阳光 += 300;
      if (ui->阵营2Z科技保险公司 && 判断_阵营 == 2) ui->资源_阳光2 += 300;
    }
  }
  // Row 0 means the unit never joined a row, so there are no neighbours to answer.
  if (种族_蘑菇 && 判断_行 != 0) {
    auto* gm = Mannger_游戏管理器::GetMannger;
    auto* list = gm ? gm->单位集_获取(判断_行) : nullptr;
    if (!list) return;
    // The revenge attack may spawn or register units: walk a copy.
    static std::vector<hr::ObjectHandle> 复仇菇;
    复仇菇.clear();
    for (auto& r : *list) {
      Data_单位主属性* u = r.get();
      // One going this frame too still answers: it is on the field until the frame ends.
      if (!u || u == this || u->标签 != "复仇菇") continue;
      if (u->状态机_状态 != "stand" && u->状态机_状态 != "attack") continue;
      复仇菇.push_back(u->game_object().handle());
    }
    // Each handle is resolved again just before its message, since an earlier attack in this loop
    // may have removed that mushroom.
    for (auto h : 复仇菇)
      if (hr::GameObject* o = h.get()) hr::engine().send_message(*o, "复仇菇攻击");
  }
}

// The slow path of 骨架_解析, taken when Data_Arm differs from the reference last resolved. It
// refreshes both cache members together, so the pointer always belongs to the stored reference.
hr::Armature* Data_单位主属性::骨架_重新解析() const {
  m_骨架 = Data_Arm.get();
  // One that resolves to none is asked again next time: its object may gain the slot.
  m_骨架引用 = m_骨架 ? Data_Arm : hr::Ref<hr::Armature>{};
  return m_骨架;
}
