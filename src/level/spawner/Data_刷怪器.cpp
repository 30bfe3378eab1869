// The wave spawner's rules: battle start, countdowns, spawn ticks, subtitles, boss and victory.
#include "level/spawner/Data_刷怪器.h"

#include <algorithm>
#include <array>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/menus/Data_主界面UI.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/settings_store.h"

namespace {

using 模板成员 = hr::ObjectHandle Data_刷怪器::*;
using 数量成员 = std::vector<int> Data_刷怪器::*;

// The 36 slots in visiting order: route 1's eighteen, then route 2's and route 3's nine.
constexpr std::array<模板成员, Data_刷怪器::槽数> k模板 = {
    &Data_刷怪器::敌人1,     &Data_刷怪器::敌人2,     &Data_刷怪器::敌人3,     &Data_刷怪器::敌人4,
    &Data_刷怪器::敌人5,     &Data_刷怪器::敌人6,     &Data_刷怪器::敌人7,     &Data_刷怪器::敌人8,
    &Data_刷怪器::敌人9,     &Data_刷怪器::敌人10,    &Data_刷怪器::敌人11,    &Data_刷怪器::敌人12,
    &Data_刷怪器::敌人13,    &Data_刷怪器::敌人14,    &Data_刷怪器::敌人15,    &Data_刷怪器::敌人16,
    &Data_刷怪器::敌人17,    &Data_刷怪器::敌人18,    &Data_刷怪器::二路敌人1, &Data_刷怪器::二路敌人2,
    &Data_刷怪器::二路敌人3, &Data_刷怪器::二路敌人4, &Data_刷怪器::二路敌人5, &Data_刷怪器::二路敌人6,
    &Data_刷怪器::二路敌人7, &Data_刷怪器::二路敌人8, &Data_刷怪器::二路敌人9, &Data_刷怪器::三路敌人1,
    &Data_刷怪器::三路敌人2, &Data_刷怪器::三路敌人3, &Data_刷怪器::三路敌人4, &Data_刷怪器::三路敌人5,
    &Data_刷怪器::三路敌人6, &Data_刷怪器::三路敌人7, &Data_刷怪器::三路敌人8, &Data_刷怪器::三路敌人9,
};
// Must keep the order of k模板, since one index picks both the template and its counts: index 18 is
// 二路敌人1 with 二路数量1. A line moved in one table alone would give a template another slot's counts.
constexpr std::array<数量成员, Data_刷怪器::槽数> k数量 = {
    &Data_刷怪器::数量1,     &Data_刷怪器::数量2,     &Data_刷怪器::数量3,     &Data_刷怪器::数量4,
    &Data_刷怪器::数量5,     &Data_刷怪器::数量6,     &Data_刷怪器::数量7,     &Data_刷怪器::数量8,
    &Data_刷怪器::数量9,     &Data_刷怪器::数量10,    &Data_刷怪器::数量11,    &Data_刷怪器::数量12,
    &Data_刷怪器::数量13,    &Data_刷怪器::数量14,    &Data_刷怪器::数量15,    &Data_刷怪器::数量16,
    &Data_刷怪器::数量17,    &Data_刷怪器::数量18,    &Data_刷怪器::二路数量1, &Data_刷怪器::二路数量2,
    &Data_刷怪器::二路数量3, &Data_刷怪器::二路数量4, &Data_刷怪器::二路数量5, &Data_刷怪器::二路数量6,
    &Data_刷怪器::二路数量7, &Data_刷怪器::二路数量8, &Data_刷怪器::二路数量9, &Data_刷怪器::三路数量1,
    &Data_刷怪器::三路数量2, &Data_刷怪器::三路数量3, &Data_刷怪器::三路数量4, &Data_刷怪器::三路数量5,
    &Data_刷怪器::三路数量6, &Data_刷怪器::三路数量7, &Data_刷怪器::三路数量8, &Data_刷怪器::三路数量9,
};

// "敌人3" -> "数量3", "二路敌人4" -> "二路数量4"
std::string 数量名(int i) {
  // Built from 槽名, whose results all contain "敌人", so the search cannot fail and the two names
  // stay in step.
  const std::string n = Data_刷怪器::槽名(i);
  const size_t at = n.find("敌人");
  return n.substr(0, at) + "数量" + n.substr(at + std::string("敌人").size());
}

float 游戏速度() { return Mannger_游戏管理器::当前游戏速度(); }

// Entry `i` of a list, or `fallback` past its end (a table that was never checked).
template <class T>
T 条目(const std::vector<T>& v, int i, T fallback) {
  // The sign is tested before the cast because callers pass 波数 - 1, which is -1 before the first
  // wave and would become a huge index.
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : fallback;
}

// What a refused copy restores.
struct 波次表 {
  std::array<hr::ObjectHandle, Data_刷怪器::槽数> 模板;
  std::array<std::vector<int>, Data_刷怪器::槽数> 数量;
  std::vector<float> 每波时间;
  std::vector<bool> 一大波攻势, 最后一波;
  // A default-made table has no waves and empty lists; putting one back is how on_create drops a
  // broken table.
  int 最大波数 = 0;
  float 时间 = 0, 初始出兵时间 = 0;

  static 波次表 取(const Data_刷怪器& d) {
    波次表 t;
    for (int i = 0; i < Data_刷怪器::槽数; ++i) {
      t.模板[i] = d.*k模板[i];
      t.数量[i] = d.*k数量[i];
    }
    t.每波时间 = d.每波时间;
    t.一大波攻势 = d.一大波攻势;
    t.最后一波 = d.最后一波;
    t.最大波数 = d.最大波数;
    t.时间 = d.时间;
    t.初始出兵时间 = d.初始出兵时间;
    return t;
  }
  // Must write the same fields that 取 reads, or a refused copy would leave part of the foreign
  // table behind.
  void 放回(Data_刷怪器& d) const {
    for (int i = 0; i < Data_刷怪器::槽数; ++i) {
      d.*k模板[i] = 模板[i];
      d.*k数量[i] = 数量[i];
    }
    d.每波时间 = 每波时间;
    d.一大波攻势 = 一大波攻势;
    d.最后一波 = 最后一波;
    d.最大波数 = 最大波数;
    d.时间 = 时间;
    d.初始出兵时间 = 初始出兵时间;
  }
};

}  // namespace

void Data_刷怪器::reflect(hr::TypeBuilder<Data_刷怪器>& b) {
  // The slots are registered in a loop under generated names, so a scene's field names depend on
  // 槽名 and 数量名; changing either breaks the link to stored values.
  for (int i = 0; i < 槽数; ++i) {
    b.field(槽名(i), k模板[i]);
    b.field(数量名(i), k数量[i]);
  }
  HR_FIELD(b, 每波时间);
  HR_FIELD(b, 一大波攻势);
  HR_FIELD(b, 最后一波);
  HR_FIELD(b, 最大波数);
  HR_FIELD(b, 初始出兵时间);
  HR_FIELD(b, 出怪点配置);
  HR_FIELD(b, 二路出怪点配置);
  HR_FIELD(b, 三路出怪点配置);
  HR_FIELD(b, 出怪点);
  HR_FIELD(b, 二路出怪点);
  HR_FIELD(b, 三路出怪点);
  HR_FIELD(b, 波数);
  HR_FIELD(b, 时间);
  HR_FIELD(b, 出兵时间);
  HR_FIELD(b, 出兵状态);
  HR_FIELD(b, 提示状态);
  HR_FIELD(b, Boss关);
  HR_FIELD(b, Boss);
  HR_FIELD(b, Boss位置);
  HR_FIELD(b, Boss倒计时);
  HR_FIELD(b, Boss出现);
  HR_FIELD(b, 模式_随机模式);
  HR_FIELD(b, 物体_旗帜);
  HR_FIELD(b, 进度条_进度);
  HR_FIELD(b, 进度条_僵尸头部);
  HR_FIELD(b, UI_卡槽);
  HR_FIELD(b, UI_进度条);
  HR_FIELD(b, UI_进度条框);
  HR_FIELD(b, UI_胜利面板);
  HR_FIELD(b, UI_胜利面板_无尽);
  HR_FIELD(b, 图像_字幕_准备);
  HR_FIELD(b, 图像_字幕_安放);
  HR_FIELD(b, 图像_字幕_植物);
  HR_FIELD(b, 图像_字幕_一大波僵尸正在接近);
  HR_FIELD(b, 图像_字幕_最后一波);
  HR_FIELD(b, 音效_开始进攻);
  HR_FIELD(b, 音效_一大波);
  HR_FIELD(b, 音效_准备放置植物);
  HR_METHOD(b, 开启刷怪器);
  HR_METHOD(b, 开始);
  HR_METHOD(b, 出兵);
  HR_METHOD(b, 胜利);
  HR_METHOD(b, 重置出怪点);
  HR_METHOD(b, 卡槽存档);
  HR_METHOD(b, 字幕_准备);
  HR_METHOD(b, 字幕_放置);
  HR_METHOD(b, 字幕_植物);
  HR_METHOD(b, 字幕_一大波僵尸);
  HR_METHOD(b, 字幕_最后一波);
}

// Indices count from 0, names from 1 within their route: 17 is 敌人18, 18 is 二路敌人1 and 27 is 三路敌人1.
std::string Data_刷怪器::槽名(int i) {
  if (i < 一路槽数) return "敌人" + std::to_string(i + 1);
  if (i < 一路槽数 + 二路槽数) return "二路敌人" + std::to_string(i - 一路槽数 + 1);
  return "三路敌人" + std::to_string(i - 一路槽数 - 二路槽数 + 1);
}

hr::ObjectHandle& Data_刷怪器::槽模板(int i) { return this->*k模板[i]; }
const hr::ObjectHandle& Data_刷怪器::槽模板(int i) const { return this->*k模板[i]; }
std::vector<int>& Data_刷怪器::槽数量(int i) { return this->*k数量[i]; }
const std::vector<int>& Data_刷怪器::槽数量(int i) const { return this->*k数量[i]; }

// The pointers lead to this spawner's own lists, so writing through them changes its table; they
// hold as long as the spawner lives.
std::vector<std::vector<int>*> Data_刷怪器::一路数量() {
  std::vector<std::vector<int>*> out;
  for (int i = 0; i < 一路槽数; ++i) out.push_back(&槽数量(i));
  return out;
}

// Any number other than 1 or 2 means route 3; callers keep to 1 through 3.
std::vector<hr::ObjectHandle>& Data_刷怪器::工作点(int 路线) {
  return 路线 == 1 ? 出怪点 : 路线 == 2 ? 二路出怪点 : 三路出怪点;
}
const std::vector<hr::ObjectHandle>& Data_刷怪器::配置点(int 路线) const {
  return 路线 == 1 ? 出怪点配置 : 路线 == 2 ? 二路出怪点配置 : 三路出怪点配置;
}

// ---- table checks ----------------------------------------------------------------------------

std::string Data_刷怪器::波次表问题() const {
  // Returns the first fault found, or an empty string for a usable table. The negative test comes
  // first because the casts to size_t below would turn -1 into a huge count.
  const int n = 最大波数;
  if (n < 0) return "最大波数 is " + std::to_string(n);
  auto 条数 = [](size_t k) { return std::to_string(k) + (k == 1 ? " entry" : " entries"); };
  std::array<bool, 4> 路线有模板{};
  for (int i = 0; i < 槽数; ++i) {
    const auto& list = 槽数量(i);
    const bool has = !槽模板(i).is_null();
    if (has) 路线有模板[槽路线(i)] = true;
    // A slot with neither template nor counts is unused and may keep an empty list; any other slot
    // needs exactly one count per wave.
    if ((has || !list.empty()) && list.size() != static_cast<size_t>(n))
      return 数量名(i) + " has " + 条数(list.size()) + " for 最大波数 " + std::to_string(n);
    // 出兵 skips a slot without a template, so its count would never fall, while 出兵状态判定 would go on
    // seeing units to come and the wave would never close.
    if (!has)
      for (size_t w = 0; w < list.size(); ++w)
        if (list[w] > 0)
          return 数量名(i) + " counts " + std::to_string(list[w]) + " units in wave " + std::to_string(w + 1) + " but " +
                 槽名(i) + " has no template";
  }
  if (一大波攻势.size() != static_cast<size_t>(n))
    return "一大波攻势 has " + 条数(一大波攻势.size()) + " for 最大波数 " + std::to_string(n);
  if (最后一波.size() != static_cast<size_t>(n))
    return "最后一波 has " + 条数(最后一波.size()) + " for 最大波数 " + std::to_string(n);
  // The times are the waits between waves, hence one fewer than waves: ten waves need nine, read
  // at index 0 to 8.
  if (n > 0 && 每波时间.size() < static_cast<size_t>(n - 1))
    return "每波时间 has " + 条数(每波时间.size()) + ", needs at least " + std::to_string(n - 1);
  static const char* 路线名[] = {"", "出怪点配置", "二路出怪点配置", "三路出怪点配置"};
  for (int r = 1; r <= 3; ++r) {
    // A route needs points only if one of its slots has a template.
    if (!路线有模板[r]) continue;
    const auto& pts = 配置点(r);
    if (pts.empty()) return std::string("route ") + std::to_string(r) + " has enemies but " + 路线名[r] + " is empty";
    for (size_t k = 0; k < pts.size(); ++k)
      if (!pts[k].get()) return std::string(路线名[r]) + " point " + std::to_string(k + 1) + " is missing";
  }
  // Written as a negation so that a NaN is refused as well. With no positive wait, update would
  // open the first wave before the start button is pressed.
  if (n > 0 && !(时间 > 0)) return "时间 is " + std::to_string(时间) + ", it must be positive until the battle starts";
  return {};
}

// Copies the table into this spawner first and checks it there, because the spawn points it must
// fit belong to this spawner and are not copied. On a fault everything goes back as it was and the
// result is false.
bool Data_刷怪器::复制波次表(const Data_刷怪器& 表, const std::string& 关卡) {
  const 波次表 旧 = 波次表::取(*this);
  for (int i = 0; i < 槽数; ++i) {
    槽模板(i) = 表.槽模板(i);
    auto& mine = 槽数量(i);
    const auto& theirs = 表.槽数量(i);
    // Counts are appended, unlike the other fields, so this spawner's lists must be empty
    // beforehand. Five own entries plus five copied ones make ten, which the check refuses for
    // 最大波数 5.
    mine.insert(mine.end(), theirs.begin(), theirs.end());
  }
  最大波数 = 表.最大波数;
  每波时间 = 表.每波时间;
  一大波攻势 = 表.一大波攻势;
  最后一波 = 表.最后一波;
  时间 = 表.时间;
  初始出兵时间 = 表.初始出兵时间;
  const std::string fault = 波次表问题();
  if (fault.empty()) {
    // Tells on_create that the check is done.
    已检查 = true;
    return true;
  }
  旧.放回(*this);
  const std::string who = 关卡.empty() ? hr::engine().scene_name() : 关卡;
  hr::log_error("关卡 " + who + ": wave table 刷怪器_" + who + " refused: " + fault);
  return false;
}

// ---- creation, battle start ------------------------------------------------------------------

void Data_刷怪器::on_create() {
  重置出怪点();
  hr::log_info("当前场景名称：" + hr::engine().scene_name());
  // A table the scene carries itself (no copy checked it): a broken one is dropped, so the level
  // neither crashes on a short list nor waits for ever on a count no template can fill.
  // A spawner without route-1 points removes itself on its first frame: nothing to check.
  if (!已检查 && !出怪点配置.empty()) {
    const std::string fault = 波次表问题();
    if (!fault.empty()) {
      hr::log_error("场景 " + hr::engine().scene_name() + ": wave table refused: " + fault);
      波次表{}.放回(*this);
      // Putting the empty table back has just set the wait to 0; this gives it a positive value
      // again. With 最大波数 at 0, update does not go on to any wave.
      时间 = 40;
    }
    已检查 = true;
  }
  // Random mode has no wait for the start button: the opening runs at creation, after the table
  // check.
  if (模式_随机模式) {
    开启刷怪器();
    hr::log_info("随机模式");
  }
}

void Data_刷怪器::开启刷怪器() {
  auto& e = hr::engine();
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  // The start button stays on screen for a frame after its press: a second press would lay the
  // flags again and restart the opening.
  if (已开启) return;
  已开启 = true;

  if (hr::GameObject* 框 = UI_进度条框.get()) {
    for (size_t i = 0; i < 一大波攻势.size(); ++i) {
      // The second test also protects the division by 最大波数 below.
      if (!一大波攻势[i] || 最大波数 <= 0) continue;
      hr::GameObject* flag = e.instantiate(物体_旗帜, 框);
      if (!flag) continue;
      置于首位(*flag);
      flag->set_local_scale({1, 1});
      // Wave i + 1 gets its flag at its share of the bar, running from right to left: of ten
      // waves, the fifth lies at x 0 and the tenth at -150.
      flag->set_local_position(
          {150.f - 300.f * static_cast<float>(i + 1) / static_cast<float>(最大波数), 25.f, 0.f});
    }
  }
  invoke("字幕_准备", 0);
  invoke("字幕_放置", 0.5f);
  invoke("字幕_植物", 1.f);
  // Replaces the waiting value from the table with the real first countdown. It runs at game
  // speed, so while the speed is 0 it stands still until 开始 sets the speed to 1.
  时间 = 初始出兵时间;
  invoke("开始", 1.75f);
  输出::输出_随机音效(音效_准备放置植物);

  if (!ui) return;
  if (hr::GameObject* p = ui->UI_总选卡框.get()) p->set_active(false);
  if (hr::Button* b = ui->无尽_查看按钮.get()) b->game_object().set_active(false);
  if (hr::GameObject* bar = ui->UI_卡牌框.get())
    for (hr::ObjectHandle h : bar->children())
      if (hr::GameObject* c = h.get())
        if (auto* card = c->get_component<Data_卡槽>()) card->模式_被选卡框 = false;
  if (ui->无尽模式) {
    auto& s = e.settings();
    // All nine places are emptied first, since 卡槽存档 fills the first one that holds -1. Chosen
    // cards at pool positions 2 and 5 then store 2 under place 1 and 5 under place 2.
    for (int k = 1; k <= 9; ++k) s.set_int("无尽模式_卡槽" + std::to_string(k), -1);
    if (hr::GameObject* pool = ui->UI_选择卡牌框.get()) {
      const auto& kids = pool->children();
      for (size_t i = 0; i < kids.size(); ++i)
        if (hr::GameObject* c = kids[i].get())
          if (auto* card = c->get_component<Data_卡槽>(); card && card->选中) 卡槽存档(static_cast<int>(i));
    }
  }
}

// The engine has no sibling index: moving every earlier sibling behind the new child puts it
// first, so the flags are drawn under the bar's other pictures.
void Data_刷怪器::置于首位(hr::GameObject& child) {
  hr::GameObject* parent = child.parent();
  if (!parent) return;
  const hr::HandleList kids = parent->children();  // the loop below reorders the list
  for (hr::ObjectHandle h : kids) {
    hr::GameObject* o = h.get();
    if (!o || o == &child) continue;
    // Each sibling leaves and returns at the end in its old order: a, b, flag becomes flag, a, b.
    o->set_parent(nullptr, false);
    o->set_parent(parent, false);
  }
}

// Opens the battle once the opening subtitles have been called up. The speed is set even without
// an interface manager, so the countdown can run; the cards are switched only if there is one.
void Data_刷怪器::开始() {
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->游戏属性_游戏速度 = 1;
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  if (ui) ui->开始战斗 = true;
  if (hr::GameObject* bar = UI_卡槽.get()) bar->set_active(true);
  if (!ui) return;
  if (hr::GameObject* bar = ui->UI_卡牌框.get())
    for (hr::ObjectHandle h : bar->children())
      if (hr::GameObject* c = h.get())
        if (auto* card = c->get_component<Data_卡槽>()) {
          card->模式_战斗框 = true;
          // Remembers the price at battle start, so a later change of 资源_价格 leaves the starting
          // value at hand.
          card->资源_初始价格 = card->资源_价格;
        }
}

// Stores a pool position in the first free of nine places. A missing key counts as free, and a
// tenth card is dropped without a word.
void Data_刷怪器::卡槽存档(int index) {
  auto& s = hr::engine().settings();
  for (int k = 1; k <= 9; ++k) {
    const std::string key = "无尽模式_卡槽" + std::to_string(k);
    if (s.get_int(key, -1) == -1) {
      s.set_int(key, index);
      return;
    }
  }
}

// ---- per-frame step --------------------------------------------------------------------------

void Data_刷怪器::update() {
  // Two states alternate. While 出兵状态 is false, 时间 counts down to the next wave; at zero the wave
  // opens, and 时间 stays there while units come out tick by tick. When no counts are left, the wave
  // closes and the next wait is loaded. After the last wave has begun, the part at the end looks
  // for boss and victory.
  auto& e = hr::engine();
  if (出怪点配置.empty()) {
    e.destroy(&game_object());
    return;
  }
  if (最大波数 <= 0) return;
  // Set again by 出兵 and Boss登场, and read at the end of this same step.
  本帧生成 = false;
  const float dt = e.delta_time();
  const float gs = 游戏速度();

  // The bar eases on engine time, so it settles while paused too.
  const float f = static_cast<float>(波数) / static_cast<float>(最大波数);
  // The share of the remaining way covered this frame: 0.02 seconds gives 4 percent. The clamp
  // stops a long frame from overshooting the goal.
  const float t = std::clamp(dt * 2.f, 0.f, 1.f);
  if (hr::Image* fill = 进度条_进度.get()) fill->fill_amount += (f - fill->fill_amount) * t;
  if (hr::GameObject* head = 进度条_僵尸头部.get()) {
    hr::Vec3 p = head->local_position();
    // The head slides from x 160 with no wave begun, through 20 at half, to -120 at the last wave.
    p.x += (160.f - 280.f * f - p.x) * t;
    head->set_local_position(p);
  }

  if (!出兵状态) {
    时间 -= dt * gs;
    // 波数 counts the waves already begun, so used as an index it names the coming wave, and 波数 - 1
    // the current one. 提示状态 keeps the warning from repeating in each frame of the last three
    // seconds.
    if (波数 < 最大波数 && 条目(一大波攻势, 波数, false) && 时间 <= 3 && !提示状态) {
      提示状态 = true;
      字幕_一大波僵尸();
      // Engine time: the warning banner's length, stretched by the speed-up, none while paused.
      if (条目(最后一波, 波数, false)) invoke("字幕_最后一波", 4.f * gs);
    }
    // Once the field is clear enough, the rest of the wait shrinks to one second. The last test
    // keeps a shorter wait from being lengthened, and the first leaves the opening countdown
    // alone.
    if (波数 > 0 && !出兵状态判定() && !敌人存活判定() && 时间 > 1) 时间 = 1;
  }

  if (时间 <= 0) {
    if (出兵状态) {
      if (出兵状态判定()) {
        // Ticks lie 0.2 seconds of game time apart, so 0.1 real seconds at speed 2. What is left
        // of the interval when a wave closes is waited out at the start of the next.
        if (出兵时间 <= 0) {
          出兵();
          出兵时间 = 0.2f;
        } else {
          出兵时间 -= dt * gs;
        }
      } else {
        出兵状态 = false;
        // Loads the wait that follows the current wave: after wave 1 it is entry 0. After the last
        // wave there is none, and 时间 stays at or below zero.
        if (波数 < 最大波数) 时间 = 条目(每波时间, 波数 - 1, 0.f);
      }
    } else {
      if (波数 == 0) {
        输出::输出_随机音效(音效_开始进攻);
        if (hr::GameObject* bar = UI_进度条.get()) bar->set_active(true);
      }
      if (波数 < 最大波数) {
        波数 += 1;
        Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
        // With ten waves, nine are fought, and the step to the tenth brings the victory.
        if (ui && ui->无尽模式 && 波数 >= 最大波数) {
          // An endless stage ends where its last wave would begin.
          胜利();
          return;
        }
        // 重置出怪点 fills empty lists only, so they are emptied first; each wave then starts with its
        // full set of points.
        出怪点.clear();
        二路出怪点.clear();
        三路出怪点.clear();
        重置出怪点();
        提示状态 = false;
        if (条目(一大波攻势, 波数 - 1, false)) 输出::输出_随机音效(音效_一大波);
        // The first units come in a later frame, when this flag leads to the spawn branch.
        出兵状态 = true;
      }
    }
  }

  if (波数 < 最大波数) return;
  if (Boss关 && !Boss出现) {
    // Starts to run only when the last wave has begun, so the boss can join units of that wave.
    Boss倒计时 -= dt * gs;
    if (Boss倒计时 <= 0) Boss登场();
  }
  // Units made this frame join the unit list at their creation step, next frame: until then the
  // field only looks clear.
  if (本帧生成 || 出兵状态判定() || 敌人存活判定_胜利()) return;
  // Reached only with every count spent and no unit of camp 2 on the field.
  if (!Boss关 || Boss出现) {
    胜利();
  } else {
    Boss登场();  // the field was cleared before the countdown ran out
  }
}

void Data_刷怪器::Boss登场() {
  // Set before anything can fail, so a missing template or position is logged once and not in each
  // frame. The level can then be won without the boss.
  Boss出现 = true;
  auto& e = hr::engine();
  hr::GameObject* at = Boss位置.get();
  hr::GameObject* boss = at ? e.instantiate(Boss) : nullptr;
  if (!boss) {
    hr::log_error("Data_刷怪器: " + e.scene_name() + " has a boss level without a boss template or 位置");
    return;
  }
  本帧生成 = true;
  const hr::Vec3 p = at->position();
  // The upper bound is excluded, so the boss stands 0 or 1 to the side of its position.
  boss->set_position({p.x + static_cast<float>(e.random().range_int(0, 2)), p.y - 0.8f, p.z});
  if (auto* d = boss->get_component<Data_单位主属性>()) d->判断_前进方向 = -1;
}

// ---- spawn tick and tests ----------------------------------------------------------------------

void Data_刷怪器::出兵() {
  // Each slot releases at most one unit per tick. With three of 敌人1 and one of 敌人2, the first tick
  // makes one of each and the next two ticks one 敌人1 each. The table is used up on the way: its
  // entries are the units still to come.
  auto& e = hr::engine();
  for (int i = 0; i < 槽数; ++i) {
    if (槽模板(i).is_null()) continue;
    auto& counts = 槽数量(i);
    const int w = 波数 - 1;
    if (w < 0 || static_cast<size_t>(w) >= counts.size() || counts[static_cast<size_t>(w)] <= 0) continue;
    auto& pts = 工作点(槽路线(i));
    // Points destroyed since the refill are dropped. A route left with none gives up the slot's
    // units of this wave rather than holding the wave open for ever.
    std::erase_if(pts, [](hr::ObjectHandle h) { return h.get() == nullptr; });
    if (pts.empty()) {
      // Refills the very list that pts refers to, so the same reference is filtered and tested
      // again.
      重置出怪点();
      std::erase_if(pts, [](hr::ObjectHandle h) { return h.get() == nullptr; });
      if (pts.empty()) {
        hr::log_error("Data_刷怪器: " + e.scene_name() + ": route " + std::to_string(槽路线(i)) +
                      " has no spawn point left, " + 槽名(i) + " skips wave " + std::to_string(波数));
        // Zeroing the count lets 出兵状态判定 turn false and the wave close.
        counts[static_cast<size_t>(w)] = 0;
        continue;
      }
    }
    // Points are drawn without putting them back: with five points, five units in a row on this
    // route come from five different ones, whichever slots they belong to.
    const int k = e.random().range_int(0, static_cast<int>(pts.size()));
    hr::GameObject* point = pts[static_cast<size_t>(k)].get();
    float ox, oy;
    // Slots 敌人1 to 敌人13 are shifted by a whole 0 or 1 and set 0.8 lower; all later slots,
    // including routes 2 and 3, get any shift between -1 and 1 and stand 1 lower.
    if (i < 13) {
      ox = static_cast<float>(e.random().range_int(0, 2));
      oy = 0.8f;
    } else {
      ox = e.random().range_float(-1.f, 1.f);
      oy = 1.f;
    }
    const hr::Vec3 p = point->position();
    // The walking direction comes from the point's horizontal scale, so a mirrored point with
    // scale -1 sends its units the opposite way.
    const float facing = point->local_scale().x;
    if (hr::GameObject* u = e.instantiate(槽模板(i))) {
      本帧生成 = true;
      u->set_position({p.x + ox, p.y - oy, p.z});
      u->set_local_rotation(0);
      if (auto* d = u->get_component<Data_单位主属性>()) d->判断_前进方向 = facing;
    }
    // Falls even if no unit could be made, so a failing template cannot hold the wave open.
    counts[static_cast<size_t>(w)] -= 1;
    pts.erase(pts.begin() + k);
    // Must follow the erase: if this was the last point, the list is refilled for the next slot in
    // the same tick.
    重置出怪点();
  }
}

// Tells whether the current wave still has units to release. Before the first wave the index is
// -1, each entry reads as 0 and the answer is false.
bool Data_刷怪器::出兵状态判定() const {
  const int w = 波数 - 1;
  for (int i = 0; i < 槽数; ++i)
    if (条目(槽数量(i), w, 0) > 0) return true;
  return false;
}

// Decides whether the next wave may be hurried, so it tolerates a few stragglers and ignores units
// that cannot attack. The division drops the fraction: up to wave 9 a single enemy counts as
// alive, in wave 25 it takes three. In endless mode one is always enough.
bool Data_刷怪器::敌人存活判定() const {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return false;
  const Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  const bool endless = ui && ui->无尽模式;
  int n = 0;
  for (const auto& r : gm->Obj总单位集) {
    const Data_单位主属性* u = r.get();
    if (!u || u->判断_阵营 != 2 || u->特征_无法攻击) continue;
    ++n;
    if (endless || n > 波数 / 10) return true;
  }
  return false;
}

// Stricter than the test above: any unit of camp 2 holds back the victory, even one that cannot
// attack.
bool Data_刷怪器::敌人存活判定_胜利() const {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return false;
  for (const auto& r : gm->Obj总单位集)
    if (const Data_单位主属性* u = r.get(); u && u->判断_阵营 == 2) return true;
  return false;
}

// Touches only lists that have run empty; one still partly drawn keeps its remaining points, so
// none repeats early.
void Data_刷怪器::重置出怪点() {
  for (int r = 1; r <= 3; ++r) {
    auto& work = 工作点(r);
    if (work.empty()) {
      const auto& conf = 配置点(r);
      work.insert(work.end(), conf.begin(), conf.end());
    }
  }
}

void Data_刷怪器::胜利() {
  auto* gm = Mannger_游戏管理器::GetMannger;
  // The speed doubles as the guard against a second victory: it is set to 0 below, so the calls in
  // the following frames end here. A paused game is not won either.
  if (!gm || gm->游戏属性_游戏速度 <= 0) return;
  auto& e = hr::engine();
  e.ads().request(hr::AdKind::Victory, "胜利");
  gm->游戏属性_游戏速度 = 0;
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  if (ui && ui->无尽模式) {
    if (hr::GameObject* p = UI_胜利面板_无尽.get()) p->set_active(true);
    for (hr::ObjectHandle h : ui->UI_卡牌框集) {
      hr::GameObject* c = h.get();
      auto* card = c ? c->get_component<Data_卡槽>() : nullptr;
      // Cards marked unusable do not count towards the stored flag.
      if (!card || card->无法使用) continue;
      hr::GameObject* proto = card->资源_单位.get();
      auto* unit = proto ? proto->get_component<Data_单位主属性>() : nullptr;
      if (unit && unit->标签 == "霸王蕉") e.settings().set_int("无尽存档_霸王蕉", 1);
    }
    e.send_message(ui->game_object(), "无尽保存数据");
  } else {
    if (hr::GameObject* p = UI_胜利面板.get()) p->set_active(true);
    // Counts victories, so winning the same level again raises it too; the key below only records
    // that a named level was won.
    e.settings().set_int("Level", e.settings().get_int("Level", 0) + 1);
    if (const std::string 关卡 = e.settings().get_string("关卡"); !关卡.empty())
      e.settings().set_int(Data_关卡界面初始化::已通关键(关卡), 1);
  }
  if (ui) {
    ui->游戏结束 = true;
    输出::输出_随机音效(ui->音效_游戏胜利);
  }
}

// ---- subtitles -------------------------------------------------------------------------------

void Data_刷怪器::字幕(const std::string& 图像, float 尺寸, float 生命周期, bool 警告音) {
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  if (!ui || ui->物体_字幕.is_null()) return;
  hr::GameObject* o = hr::engine().instantiate(ui->物体_字幕);
  if (!o) return;
  o->set_local_scale({尺寸, 尺寸});
  // In the middle of the view, wherever the camera stands.
  const hr::Vec3 centre = hr::main_camera(hr::engine()).position;
  o->set_position({centre.x, centre.y, 0});
  // The values are set right after the copy is made, ahead of the banner's own on_create, which
  // reads the picture and the position.
  if (auto* b = o->get_component<Data_字幕>()) {
    b->图像 = 图像;
    b->生命周期 = 生命周期;
    if (警告音) b->警告音 = true;
  }
}

// Lifetimes run down by 6 a second: 3 lasts half a second, just until the next subtitle is due,
// and 6 lasts one second. The big-wave warning with 18 stays three seconds, the last-wave one with
// 12 two.
void Data_刷怪器::字幕_准备() { 字幕(图像_字幕_准备, 2, 3, false); }
void Data_刷怪器::字幕_放置() { 字幕(图像_字幕_安放, 2, 3, false); }
void Data_刷怪器::字幕_植物() { 字幕(图像_字幕_植物, 2, 6, false); }
void Data_刷怪器::字幕_一大波僵尸() {
  字幕(图像_字幕_一大波僵尸正在接近, 4, 18, true);
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;
  // In this challenge the first big-wave warning also ends the plants' sun production; the rule is
  // tied to the subtitle call and stays on afterwards.
  if (ui && ui->挑战关卡标签 == "黄金时间")
    if (auto* gm = Mannger_游戏管理器::GetMannger) gm->游戏规则_植物不生产阳光 = true;
}
void Data_刷怪器::字幕_最后一波() { 字幕(图像_字幕_最后一波, 4, 12, false); }

// ---- banner ----------------------------------------------------------------------------------

void Data_字幕::on_create() {
  // Taken here because the spawner has placed the banner by now; the shaking below needs this
  // fixed centre.
  初始位置 = game_object().position();
  if (hr::SpriteRenderer* r = 字幕.get()) r->art = 图像;
}

void Data_字幕::update() {
  auto& e = hr::engine();
  const float dt = e.delta_time();
  hr::GameObject& o = game_object();
  // The shrinking speeds up: this value grows by 4 a second, and the scale loses ten times it per
  // second.
  加速度 += 4.f * dt;
  hr::Vec2 s = o.local_scale();
  s.x -= 10.f * dt * 加速度;
  s.y -= 10.f * dt * 加速度;
  o.set_local_scale(s);
  // The banner has landed. The scale is held at 1.5 and the position is drawn anew around the
  // starting point each frame, so it trembles without drifting away.
  if (s.x < 1.5f) {
    o.set_local_scale({1.5f, 1.5f});
    o.set_position({初始位置.x + e.random().range_float(-0.05f, 0.05f),
                    初始位置.y + e.random().range_float(-0.05f, 0.05f), 初始位置.z});
    if (警告音) {
      // Cleared before the sound so that it plays once, at the landing, though this branch runs in
      // every later frame.
      警告音 = false;
      输出::输出_随机音效(音效_警告音);
    }
  }
  // The last unit of life, a sixth of a second, serves as the alpha value and fades the picture
  // out; the lower bound keeps it from going negative in the final frame.
  生命周期 -= 6.f * dt;
  if (生命周期 <= 1)
    if (hr::SpriteRenderer* r = 字幕.get()) r->color.a = std::max(生命周期, 0.f);
  if (生命周期 <= 0) e.destroy(&o);
}
