// The cell's tap: shovel, purple upgrades, the placement check and the new unit's extras.
#include "core/cells/Data_地图格子.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/cells/种植卡牌.h"
#include "core/markers/ImitatorManager.h"
#include "core/关卡状态.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/presentation.h"
#include "platform/ui.h"

namespace {

const std::string& 卡牌标签(const 种植卡牌& 卡) {
  static const std::string 无;
  const Data_单位主属性* d = 卡.单位数据();
  return d ? d->标签 : 无;
}

bool 已销毁(const Data_单位主属性* d) {
  return !d || d->game_object().is_destroy_pending();
}

// Calls f on every live unit of the six row lists, row 1 first; stops when f returns true.
template <class F>
Data_单位主属性* 遍历行单位(F&& f) {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return nullptr;
  for (int 行 = 1; 行 <= 6; ++行) {
    auto* 列表 = gm->单位集_获取(行);
    if (!列表) continue;
    for (auto& ref : *列表) {
      Data_单位主属性* d = ref.get();
      if (已销毁(d)) continue;
      if (f(*d)) return d;
    }
  }
  return nullptr;
}

bool 框有文字(const hr::Ref<hr::InputField>& 框) {
  const hr::InputField* f = 框.get();
  return f && !f->text.empty();
}

// The consumed-plant table of the purple cards: each card's kind and the kinds it consumes.
struct 紫卡配方 {
  std::string_view 卡;
  std::vector<std::string_view> 消耗;
};
const std::vector<紫卡配方>& 紫卡表() {
  static const std::vector<紫卡配方> 表 = {
      {"荆棘魔地刺", {"荆棘地刺"}},
      {"荆棘钢地刺", {"荆棘地刺"}},
      {"荆棘刺王蓟", {"荆棘射手"}},
      {"机枪豌豆", {"双重豌豆"}},
      {"忧郁菇", {"大喷菇"}},
      {"双子向日葵", {"向日葵"}},
      {"冰西瓜投手", {"西瓜投手"}},
      {"恶魔西瓜投手", {"西瓜投手"}},
      {"燃爆机关豌豆", {"燃爆豌豆"}},
      {"西瓜迫击炮", {"西瓜投手", "榴莲投手", "冰西瓜投手", "恶魔西瓜投手"}},
  };
  return 表;
}

bool 可被消耗(const std::string& 卡, const Data_单位主属性& u) {
  // The sniper pea takes any basic pea on the normal slot, whatever its kind.
  if (卡 == "狙击豌豆") return u.种族_豌豆 && u.绿卡 && u.种植判断_普通;
  for (const 紫卡配方& r : 紫卡表())
    if (r.卡 == 卡) return std::find(r.消耗.begin(), r.消耗.end(), u.标签) != r.消耗.end();
  return false;
}

void 清除选择(关卡状态& ui, int 阵营) {
  (阵营 == 1 ? ui.全局_当前选择卡槽 : ui.全局_当前选择卡槽2) = hr::ObjectHandle{};
}

std::unordered_map<std::string, Data_地图格子::叠加动作>& 叠加动作表() {
  static std::unordered_map<std::string, Data_地图格子::叠加动作> 表;
  return 表;
}

// The kind's own part of a stacking action, when its behaviour registered one.
void 叠加(Data_单位主属性& u) {
  auto it = 叠加动作表().find(u.标签);
  if (it != 叠加动作表().end()) it->second(u.game_object());
}

}  // namespace

void Data_地图格子::注册叠加动作(std::string_view 标签, 叠加动作 动作) {
  叠加动作表()[std::string(标签)] = 动作;
}

namespace {
std::unordered_map<std::string, Data_地图格子::接管动作>& 接管动作表() {
  static std::unordered_map<std::string, Data_地图格子::接管动作> t;
  return t;
}
}  // namespace

void Data_地图格子::注册接管动作(std::string_view 标签, 接管动作 动作) { 接管动作表()[std::string(标签)] = 动作; }

bool Data_地图格子::接管(hr::GameObject& 单位, std::string_view 消耗标签, float 攻击力) {
  const Data_单位主属性* d = 单位.get_component<Data_单位主属性>();
  if (!d) return false;
  const auto it = 接管动作表().find(d->标签);
  return it != 接管动作表().end() && it->second(单位, 消耗标签, 攻击力);
}

void Data_地图格子::on_load() {
  if (auto* 图像 = get_component<hr::Image>()) 图像->color = hr::Color{1, 1, 1, 0};
  if (auto* 按钮 = get_component<hr::Button>()) {
    // Look the cell up at each tap rather than capturing `this`: a copy of the object would
    // otherwise tap the original.
    按钮->add_listener([h = game_object().handle()] {
      if (hr::GameObject* o = h.get())
        if (auto* 格子 = o->get_component<Data_地图格子>()) 格子->点击();
    });
  }
}

const std::vector<Data_单位主属性*>& Data_地图格子::格子单位() {
  m_units.clear();
  static thread_local std::vector<hr::BoxCollider*> 碰撞体;
  碰撞体.clear();
  hr::Vec3 p = game_object().position();
  hr::engine().physics().query_point({p.x, p.y - 0.5f}, 碰撞体);
  for (hr::BoxCollider* c : 碰撞体) {
    hr::GameObject& o = c->game_object();
    if (o.tag() != "单位" || o.is_destroy_pending()) continue;
    if (auto* d = o.get_component<Data_单位主属性>()) m_units.push_back(d);
  }
  return m_units;
}

void Data_地图格子::点击() {
  auto* ui = 关卡状态::当前;
  if (!ui || (阵营 != 1 && 阵营 != 2)) return;
  hr::GameObject* 卡对象 = (阵营 == 1 ? ui->全局_当前选择卡槽 : ui->全局_当前选择卡槽2).get();
  种植卡牌* 卡 = 卡对象 ? 卡对象->get_component<种植卡牌>() : nullptr;
  if (!卡) return;
  // An empty frame that got selected has nothing to place: refuse it instead of paying for nothing.
  if (!卡->资源_单位.get()) return;
  if (ui->资源(阵营) < 卡->资源_价格) return;

  种植类型 = "地面";
  不种植实体 = false;
  Buff_贪食茄贡品 = false;
  m_有保留咖啡豆 = false;
  m_保留咖啡豆 = false;

  if (卡->资源_单位.get()->name() == "bt_铲子") {
    铲子(*卡);
    return;
  }

  bool 检查通过 = true;
  if (!卡->模式_植物随机模式) {
    if (卡->绿卡) {
      检查通过 = 条件判断(*卡);
      if (!检查通过) return;
    } else if (卡->紫卡 && 卡牌标签(*卡) == "魔法闪耀根") {
      // Only this upgrade reads the check: it may also grow on free ground among magic plants.
      检查通过 = 条件判断(*卡);
    }
  }
  if (卡->紫卡 && !紫卡消耗(*卡, 检查通过)) {
    hr::log_info("返回");
    return;
  }

  if (种植类型 == "地面") 关卡状态::播放音效(ui->音效_种植植物);
  else if (种植类型 == "水中") 关卡状态::播放音效(ui->音效_种植植物_水中);

  if (!不种植实体) 种植(*卡);

  if (!ui->沙盒模式) {
    清除选择(*ui, 卡->阵营);
    ui->资源(卡->阵营) -= 卡->资源_价格;
    卡->冷却_当前值 = 0;
    卡->选中 = false;
  }
}

bool Data_地图格子::铲子(种植卡牌& 卡) {
  auto* ui = 关卡状态::当前;
  hr::Engine& e = hr::engine();
  关卡状态::播放音效(ui->音效_铲子);
  hr::Vec3 p = game_object().position();
  if (hr::GameObject* 特效 = e.instantiate(卡.资源_单位)) 特效->set_position({p.x - 1, p.y + 0.25f, p.z});
  if (!ui->沙盒模式) {
    卡.选中 = false;
    清除选择(*ui, 阵营);
  }

  // Above the centre the player aims at the plant itself, below it at the shell around it.
  float 指针y = hr::screen_to_world(e, e.input().pointer_screen()).y;
  using 槽位 = bool Data_单位主属性::*;
  槽位 顺序[2] = {&Data_单位主属性::种植判断_普通, &Data_单位主属性::种植判断_外壳};
  if (指针y < p.y) std::swap(顺序[0], 顺序[1]);

  auto 可铲 = [&](const Data_单位主属性& u) {
    return u.判断_占据格子 && !u.特性_不能被铲掉 && (!ui->模式_PVP || u.判断_阵营 == 阵营);
  };
  auto 铲除 = [](Data_单位主属性& u) {
    hr::log_info("铲除单位" + u.game_object().name());
    u.铲除 = true;
    u.生命值_当前值 = 0;
  };
  const auto& 单位 = 格子单位();
  // One tap, one unit: a shell found second is removed alone and the base under it stays.
  for (槽位 s : 顺序)
    for (Data_单位主属性* u : 单位)
      if (可铲(*u) && u->*s) {
        铲除(*u);
        return true;
      }
  for (Data_单位主属性* u : 单位)
    if (可铲(*u) && u->种植判断_底座) {
      铲除(*u);
      return true;
    }
  return false;
}

bool Data_地图格子::紫卡消耗(种植卡牌& 卡, bool 检查通过) {
  auto* ui = 关卡状态::当前;
  bool 已消耗 = ui->沙盒数据_植物叠加;
  const std::string& 卡标签 = 卡牌标签(卡);
  for (Data_单位主属性* u : 格子单位()) {
    if (!u->判断_占据格子 || !可被消耗(卡标签, *u)) continue;
    if (卡标签 == "忧郁菇") {
      m_有保留咖啡豆 = true;
      m_保留咖啡豆 = u->特性_使用咖啡豆;
    }
    if (卡标签 == "西瓜迫击炮") {
      标签 = u->标签;
      攻击力 = u->攻击_伤害值;
    }
    hr::engine().destroy(&u->game_object());
    已消耗 = true;
  }
  if (检查通过 && 卡标签 == "魔法闪耀根") {
    hr::Vec3 p = game_object().position();
    int 魔法 = 0;
    遍历行单位([&](Data_单位主属性& d) {
      hr::Vec3 q = d.game_object().position();
      if (d.种族_魔法 && std::fabs(q.x - p.x) < 4 && std::fabs(q.y - p.y) < 4) ++魔法;
      return false;
    });
    return 已消耗 || 魔法 > 4;
  }
  return 已消耗;
}

void Data_地图格子::种植(种植卡牌& 卡) {
  auto* ui = 关卡状态::当前;
  hr::Engine& e = hr::engine();
  hr::log_info("种植");
  hr::Vec3 p = game_object().position();
  hr::GameObject* o = e.instantiate(卡.资源_单位);
  if (!o) return;
  o->set_position({p.x, p.y - 0.5f, p.z});

  if (卡.模式_植物随机模式) {
    // The imitator shows first; its delayed end lets the hidden unit in.
    o->set_active(false);
    if (hr::GameObject* 特效 = e.instantiate("随机模仿者")) {
      特效->set_position(p);
      if (auto* m = 特效->get_component<ImitatorManager>()) m->TagerObj = o->handle();
      e.destroy(特效, 0.95f);
    } else {
      o->set_active(true);
    }
  }

  Data_单位主属性* d = o->get_component<Data_单位主属性>();
  if (!d) return;
  if (d->判断_移动型单位) {
    hr::Vec3 q = o->position();
    o->set_position({q.x, q.y - 0.3f, q.z});
  }
  d->特性_使用咖啡豆 = m_有保留咖啡豆 && m_保留咖啡豆;
  // Once the new unit has dealt with the hand-over, taken or not, the cell keeps nothing of it.
  if (!标签.empty() && 接管(*o, 标签, 攻击力)) {
    标签.clear();
    攻击力 = 0;
  }

  if (ui->沙盒模式) {
    d->判断_阵营 = ui->沙盒数据_阵营;
    d->判断_前进方向 = ui->沙盒数据_方向;
    if (框有文字(ui->沙盒数据栏_生命值)) d->生命值_上限值 = d->生命值_当前值 = ui->沙盒数据_生命值;
    if (框有文字(ui->沙盒数据栏_临界值)) d->生命值_临界值 = ui->沙盒数据_临界值;
    if (框有文字(ui->沙盒数据栏_防具值)) d->防具_上限值 = d->防具_当前值 = ui->沙盒数据_防具值;
    if (框有文字(ui->沙盒数据栏_攻击力)) d->攻击_伤害值 = ui->沙盒数据_攻击力;
    if (框有文字(ui->沙盒数据栏_移动速度)) d->移动_移动速度 = ui->沙盒数据_移动速度;
    if (框有文字(ui->沙盒数据栏_移动动画)) d->状态_移动动画 = ui->沙盒数据_移动动画;
    if (框有文字(ui->沙盒数据栏_攻击动画)) d->状态_攻击动画 = ui->沙盒数据_攻击动画;
    if (框有文字(ui->沙盒数据栏_攻击范围)) d->攻击_范围 = ui->沙盒数据_攻击范围;
    if (框有文字(ui->沙盒数据栏_尺寸)) d->属性修正_尺寸 = ui->沙盒数据_尺寸;
    d->状态_无法移动 = ui->沙盒数据_无法移动;
    d->状态_无法攻击 = ui->沙盒数据_无法攻击;
    d->特征_无敌 = ui->沙盒数据_无敌;
  } else {
    if (!卡.模式_植物随机模式) d->判断_前进方向 = static_cast<float>(方向);
    if (ui->模式_PVP) d->判断_阵营 = 阵营;
  }

  bool 准备充分 = 阵营 == 1 ? ui->阵营1准备充分 : 阵营 == 2 && ui->阵营2准备充分;
  if (底线格子 && 准备充分) {
    d->防具_上限值 *= 1.25f;
    d->防具_当前值 *= 1.25f;
  }
  if (Buff_贪食茄贡品) {
    d->状态_贪食茄贡品 = 1;
    d->生命值_上限值 += 500;
    d->生命值_当前值 += 500;
  }
  if (d->种族_豌豆) {
    hr::Vec3 q = o->position();
    Data_单位主属性* 教父 = 遍历行单位([&](Data_单位主属性& g) {
      hr::Vec3 r = g.game_object().position();
      // Only a godfather of the pea's own camp blesses it (two players may both field one).
      return g.标签 == "豌豆教父" && g.判断_阵营 == d->判断_阵营 && std::fabs(r.x - q.x) <= 4 &&
             std::fabs(r.y - q.y) <= 4;
    });
    // The godfather's behaviour answers "Buff" with the unit to raise.
    if (教父) e.send_message(教父->game_object(), "Buff", hr::Value(o->handle()));
  }
}

bool Data_地图格子::条件判断(种植卡牌& 卡) {
  auto* ui = 关卡状态::当前;
  Buff_贪食茄贡品 = false;
  if (ui && ui->沙盒数据_植物叠加) return true;
  if (ui && ui->模式_PVP && 卡.阵营 != 阵营) return false;

  种植类型 = "地面";
  不种植实体 = false;
  bool 合适 = false;
  if (卡.种植_所有) 合适 = true;
  else if (卡.种植_地面单位 && 格子类型_地面可放置) 合适 = true;
  else if (卡.种植_水中单位 && 格子类型_水中可放置) {
    合适 = true;
    种植类型 = "水中";
  } else if (卡.种植_空中单位 && 格子类型_空中可放置) 合适 = true;

  const Data_单位主属性* 卡单位 = 卡.单位数据();
  const std::string& 卡标签 = 卡牌标签(卡);
  hr::Vec3 p = game_object().position();

  if (卡标签 == "侍卫菇") {
    bool 有国王 = 遍历行单位([&](Data_单位主属性& k) {
      hr::Vec3 q = k.game_object().position();
      return k.标签 == "国王菇" && std::fabs(q.x - p.x) <= 3 && std::fabs(q.y - p.y) <= 4;
    });
    if (!有国王) return false;
  }

  bool 有墓碑 = false;
  for (Data_单位主属性* u : 格子单位()) {
    // Stacking actions: the first that applies settles the placement.
    if (卡标签 == "蛇草" && u->标签 == "蛇草" && u->状态_蛇草头 < 3) {
      不种植实体 = true;
      u->状态_蛇草头 += 1;
      叠加(*u);  // the snake grass shows the new head
      return true;
    }
    if (卡单位 && 卡单位->种族_动物 && u->标签 == "贪食茄贡品") {
      hr::engine().destroy(&u->game_object());
      Buff_贪食茄贡品 = true;
      return true;
    }
    if (卡标签 == "急救萝卜" && u->种植判断_普通) {
      std::string 被替换 = u->标签;
      hr::engine().destroy(&u->game_object());
      hr::GameObject* 卡牌框 = ui ? (卡.阵营 == 1 ? ui->UI_卡牌框 : ui->UI_卡牌框2).get() : nullptr;
      if (卡牌框)
        for (hr::ObjectHandle h : 卡牌框->children()) {
          hr::GameObject* c = h.get();
          种植卡牌* 同卡 = c ? c->get_component<种植卡牌>() : nullptr;
          if (同卡 && 卡牌标签(*同卡) == 被替换 && 同卡->资源_单位.get()) {
            同卡->冷却_当前值 = 同卡->冷却_上限值;
            break;
          }
        }
      return true;
    }
    if (卡单位 && 卡单位->种族_燃爆 && 卡.绿卡 && u->标签 == "燃爆椰子树") {
      叠加(*u);  // the tree fires a coconut it holds and stores the new one
      不种植实体 = true;
      return true;
    }

    if (!u->判断_占据格子) continue;
    if ((卡.种植_普通 && u->种植判断_普通) || (卡.种植_外壳 && u->种植判断_外壳) ||
        (卡.种植_底座 && u->种植判断_底座) || (卡.种植_咖啡豆 && u->种植判断_咖啡豆) ||
        (卡.种植_宇宙豆 && u->种植判断_宇宙豆))
      return false;
    if (卡.种植_咖啡豆 && u->状态机_状态 == "sj") 合适 = true;
    if (卡.种植_宇宙豆 && u->宇宙能量_上限值 > 0) 合适 = true;
    if (u->标签 == "墓碑") 有墓碑 = true;
    if ((卡.种植_地面单位 || 卡.种植_水中单位) && !卡.种植_底座 && u->底座_水承载 && 格子类型_水中可放置 &&
        !(卡单位 && 卡单位->种植判断_不能种植在水承载) && u->判断_碰撞类型 != 单位_碰撞类型::低空 &&
        u->判断_碰撞类型 != 单位_碰撞类型::飞行) {
      合适 = true;
      种植类型 = "水中";
    }
  }
  if (卡.种植_墓碑放置 && !底线格子 && !有墓碑) return false;
  return 合适;
}
