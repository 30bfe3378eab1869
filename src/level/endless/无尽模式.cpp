// The endless stage chain, its buttons and the battlefield carried between stages.
#include "level/endless/无尽模式.h"

#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"

namespace 无尽 {

std::string 关卡名(int N, 关卡表 表) {
  static const char* const 二到五[] = {"无尽_二阶段1", "无尽_二阶段2", "无尽_二阶段3", "无尽_三阶段1",
                                      "无尽_三阶段2", "无尽_三阶段3", "无尽_四阶段1", "无尽_四阶段2",
                                      "无尽_四阶段3", "无尽_五阶段1", "无尽_五阶段2", "无尽_五阶段3"};
  if (N <= 1) return "无尽_一阶段1";
  if (N <= 13) return 二到五[N - 2];
  if (N <= 18) return "无尽_六阶段1";
  if (N <= 23) return "无尽_六阶段2";
  const bool 菜单 = 表 == 关卡表::菜单;
  if (N <= 28) return 菜单 ? "无尽_六阶段3" : "无尽_六阶段2";
  if (N <= 38) return "无尽_六阶段3";
  if (N <= 58) return 菜单 ? "无尽_六阶段4" : "无尽_六阶段3";
  if (N <= 88) return "无尽_六阶段3";
  if (N <= 98) return 菜单 ? "无尽_六阶段4" : "无尽_六阶段3";
  return "无尽_六阶段3";
}

namespace {

hr::SettingsStore& settings() { return hr::engine().settings(); }

void 载入场景() {
  auto& e = hr::engine();
  if (!e.assets().has_scene(场景)) {
    hr::log_error(std::string("endless: no scene named ") + 场景 + "; staying in " + e.scene_name());
    return;
  }
  e.request_scene(场景);
}

}  // namespace

void 新游戏() {
  auto& s = settings();
  {
    hr::SettingsStore::Batch batch(s);
    s.set_string("关卡", "无尽_一阶段1");
    s.set_int("无尽_当前波数", 1);
    s.set_int("无尽存档_霸王蕉", 0);
    s.set_int("无尽存档", 0);
  }
  载入场景();
}

void 继续游戏(关卡表 表) {
  settings().set_int("无尽_当前波数", settings().get_int("无尽_存档波数", 0));
  下一波(表);
}

void 下一波(关卡表 表) {
  settings().set_string("关卡", 关卡名(settings().get_int("无尽_当前波数", 1), 表));
  载入场景();
}

void 前进波数(int 波) {
  settings().set_int("无尽_当前波数", 波);
  下一波(关卡表::菜单);
}

// ---- the battlefield record -------------------------------------------------------------------

namespace {

std::string 键(const char* item, size_t i) { return std::string("无尽存档_") + item + std::to_string(i); }

// A part of another unit (a shield, a hit box) comes back with its owner, never on its own.
bool 属于其他单位(const hr::GameObject& o) {
  for (const hr::GameObject* p = o.parent(); p; p = p->parent())
    if (p->get_component<Data_单位主属性>()) return true;
  return false;
}

// The mortar's ammunition is the one field of a behaviour the record keeps; read by reflection so
// that this layer does not depend on the plant kinds.
std::string 迫击炮子弹(const hr::GameObject& o) {
  for (size_t k = 0; k < o.component_count(); ++k) {
    const hr::Component* c = o.component_at(k);
    if (c->type().name() != "AI_西瓜迫击炮ai") continue;
    if (const hr::FieldInfo* f = c->type().find_field("子弹名字")) {
      const nlohmann::json v = f->write(*c);
      if (v.is_string()) return v.get<std::string>();
    }
  }
  return "";
}

// Reads of one record. Absent items read as 0 or ""; an item of the wrong type or a number that is
// not finite makes the record malformed.
struct 记录读取 {
  const hr::SettingsStore& s;
  size_t i;
  std::string fault;

  float 小数(const char* item) {
    const std::string k = 键(item, i);
    if (!s.has(k)) return 0;
    const float v = s.get_float(k, NAN);
    if (!std::isfinite(v)) fault = k + " is not a finite number";
    return std::isfinite(v) ? v : 0;
  }
  int 整数(const char* item) {
    const std::string k = 键(item, i);
    if (!s.has(k)) return 0;
    // Two different fallbacks tell a stored value from a value of another type.
    const int a = s.get_int(k, 0), b = s.get_int(k, 1);
    if (a != b) fault = k + " is not an integer";
    return a == b ? a : 0;
  }
};

}  // namespace

void 保存战场(hr::SettingsStore& s, int 阳光) {
  auto& e = hr::engine();
  // One transaction: a crash during the save leaves the previous stage's save or this one.
  hr::SettingsStore::Batch batch(s);
  s.set_int("无尽存档", 1);
  s.set_int("无尽存档_阳光", 阳光);
  const int N = s.get_int("无尽_当前波数", 1) + 1;
  s.set_int("无尽_当前波数", N);
  s.set_int("无尽_存档波数", N);
  if (s.get_int("无尽_最大波数", 0) < N) s.set_int("无尽_最大波数", N);

  std::vector<hr::GameObject*> units;
  e.find_with_tag("单位", units);
  for (size_t i = 0; i < units.size(); ++i) {
    s.set_string(键("单位种类", i), "");
    const hr::GameObject& o = *units[i];
    const Data_单位主属性* d = o.get_component<Data_单位主属性>();
    if (!d || d->特性_非实体单位 || 属于其他单位(o)) continue;
    // A unit whose death has begun would only die again on the next stage.
    if (d->判断_已死亡 || d->生命值_当前值 <= 0) continue;
    const std::string kind = "Obj_" + d->标签;
    if (d->标签.empty() || !e.assets().has_template(kind)) continue;
    const hr::Vec3 p = o.position();
    s.set_string(键("单位种类", i), kind);
    s.set_int(键("单位阵营", i), d->判断_阵营);
    s.set_float(键("单位x", i), p.x);
    s.set_float(键("单位y", i), p.y);
    s.set_float(键("单位初始x", i), d->初始位置.x);
    s.set_float(键("单位初始y", i), d->初始位置.y);
    s.set_float(键("单位方向", i), d->判断_前进方向);
    s.set_float(键("单位生命值", i), d->生命值_当前值);
    s.set_float(键("单位防具值", i), d->防具_当前值);
    s.set_int(键("单位宇宙能量", i), d->宇宙能量_当前值);
    s.set_float(键("状态_豌豆教父BUFF", i), d->状态_豌豆教父BUFF);
    s.set_float(键("状态_贪食茄贡品", i), d->状态_贪食茄贡品);
    s.set_int(键("状态_蛇草头", i), d->状态_蛇草头);
    s.set_int(键("特性_使用咖啡豆", i), d->特性_使用咖啡豆 ? 1 : 0);
    s.set_int(键("状态_无法移动", i), d->状态_无法移动 ? 1 : 0);
    if (d->标签 == "西瓜迫击炮")
      if (const std::string ammo = 迫击炮子弹(o); !ammo.empty()) s.set_string(键("西瓜迫击炮子弹", i), ammo);
  }
  s.set_int("无尽存档_单位数", static_cast<int>(units.size()));
}

int 读取战场(hr::SettingsStore& s) {
  auto& e = hr::engine();
  const int 阳光 = s.get_int("无尽存档_阳光", 0);
  int count = s.get_int("无尽存档_单位数", 0);
  // A damaged count must not send the restore through millions of empty keys.
  constexpr int kMaxUnits = 10000;
  if (count < 0 || count > kMaxUnits) {
    hr::log_error("endless restore: 无尽存档_单位数 = " + std::to_string(count) + " is out of range; nothing restored");
    count = 0;
  }
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    const std::string kind = s.get_string(键("单位种类", i), "");
    if (kind.empty()) continue;
    const auto skip = [&](const std::string& why) {
      hr::log_warning("endless restore: entry " + std::to_string(i) + " (" + kind + ") skipped: " + why);
    };
    if (kind.rfind("Obj_", 0) != 0 || !e.assets().has_template(kind)) {
      skip("no unit template of that name");
      continue;
    }
    记录读取 r{s, i, {}};
    const float x = r.小数("单位x"), y = r.小数("单位y");
    const float ix = r.小数("单位初始x"), iy = r.小数("单位初始y");
    const int camp = r.整数("单位阵营");
    const float facing = r.小数("单位方向");
    const float hp = r.小数("单位生命值"), armour = r.小数("单位防具值");
    const int energy = r.整数("单位宇宙能量");
    const float buff = r.小数("状态_豌豆教父BUFF"), tribute = r.小数("状态_贪食茄贡品");
    const int snake = r.整数("状态_蛇草头");
    const int coffee = r.整数("特性_使用咖啡豆"), pinned = r.整数("状态_无法移动");
    if (!r.fault.empty()) {
      skip(r.fault);
      continue;
    }
    if (hp <= 0) {
      skip("it was dying");
      continue;
    }
    hr::GameObject* proto = nullptr;
    try {
      proto = e.assets().prototype(kind).get();
    } catch (const std::exception& ex) {
      skip(std::string("its template cannot be loaded: ") + ex.what());
      continue;
    }
    if (!proto || !proto->get_component<Data_单位主属性>()) {
      skip("its template is not a unit");
      continue;
    }
    hr::GameObject* o = e.instantiate(proto->handle());
    Data_单位主属性* d = o ? o->get_component<Data_单位主属性>() : nullptr;
    if (!d) {
      skip("it could not be created");
      continue;
    }
    o->set_position({x, y, 0});
    d->初始位置 = {ix, iy};
    d->判断_阵营 = camp;
    d->判断_前进方向 = facing;
    d->状态_豌豆教父BUFF = buff;
    if (buff > 0) {  // the boost the godfather gave when he marked it
      d->攻击_伤害值 += 20;
      d->生命值_上限值 += 300;
      d->属性修正_尺寸 *= 1.15f;
    }
    d->状态_贪食茄贡品 = tribute;
    if (tribute > 0) d->生命值_上限值 += 500;
    d->生命值_当前值 = hp;
    d->防具_当前值 = armour;
    d->宇宙能量_当前值 = energy;
    d->状态_蛇草头 = snake;
    d->特性_使用咖啡豆 = coffee == 1;
    d->状态_无法移动 = pinned == 1;
    if (d->标签 == "西瓜迫击炮") {
      // The mortar comes back with the ammunition it had taken over.
      const std::string ammo = s.get_string(键("西瓜迫击炮子弹", i), "西瓜投手");
      hr::log_info("endless restore: 西瓜迫击炮 " + std::to_string(i) + " fires " + ammo);
      Data_地图格子::接管(*o, ammo, 0);
    }
    d->无尽创建 = true;
  }
  return 阳光;
}

}  // namespace 无尽

void Data_前进波数限制::update() {
  auto& s = hr::engine().settings();
  const int now = s.get_int("无尽_当前波数", 1);
  if (now < 波数 && s.get_int("无尽_最大波数", 0) >= 波数 && now > 1)
    if (hr::Button* b = 按钮.get()) b->interactable = true;
}
