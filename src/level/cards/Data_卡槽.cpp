// Cards: selection, the battle bar's price and cooldown, and the tap that selects a unit.
#include "level/cards/Data_卡槽.h"

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡牌属性.h"
#include "level/pvp/Data_PVP卡槽选择框.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"

// Runs a card widget through its modes: pool card, chosen frame, battle card and information card.
// Loading takes price and cooldowns from the unit's template, and each update then works out price
// and cooldown in battle mode before redrawing. A tap on a pool card fills the first empty frame
// of its camp, and the two keep references to each other so that either can undo the choice. In
// battle a tap goes through the checks in 战斗点击, and the result lands in state shared through the
// UI manager: the camp's currency, its selected card and the sandbox fields.
void Data_卡槽::reflect(hr::TypeBuilder<Data_卡槽>& b) {
  HR_FIELD(b, 模式_战斗框);
  HR_FIELD(b, 模式_选卡框);
  HR_FIELD(b, 模式_被选卡框);
  HR_FIELD(b, 模式_信息框);
  HR_FIELD(b, 蓝卡);
  HR_FIELD(b, 固定);
  HR_FIELD(b, 点击立即触发);
  HR_FIELD(b, 无法使用);
  HR_FIELD(b, 选卡关联);
  HR_FIELD(b, UI_价格);
  HR_FIELD(b, UI_图像);
  HR_FIELD(b, UI_图像框);
  HR_FIELD(b, UI_冷却遮罩);
  HR_FIELD(b, UI_选择显示);
  HR_FIELD(b, 资源_初始价格);
  HR_FIELD(b, 资源_图像);
  HR_FIELD(b, 资源_图像2);
  HR_FIELD(b, 资源_信息文字);
  HR_FIELD(b, 冷却_默认上限值);
  HR_FIELD(b, str);
  HR_FIELD(b, i);
  HR_FIELD(b, 植物随机模式obj);
  HR_FIELD(b, 僵尸随机模式obj);
  HR_FIELD(b, 强力植物);
  HR_METHOD(b, 点击);
  HR_METHOD(b, 霸王蕉_击杀计数);
  HR_METHOD(b, 强力植物Btn);
  HR_METHOD(b, NoShow);
}

// Nine plants, each listed under the 按钮_ prefix and again under the 卡槽_ prefix.
std::vector<std::string> Data_卡槽::默认隐藏名() {
  return {"按钮_豌豆射手", "按钮_樱桃炸弹", "按钮_坚果墙", "按钮_寒冰豌豆", "按钮_大嘴花", "按钮_双重豌豆",
          "按钮_小喷菇",   "按钮_阳光菇",   "按钮_大喷菇", "卡槽_豌豆射手", "卡槽_樱桃炸弹", "卡槽_坚果墙",
          "卡槽_寒冰豌豆", "卡槽_大嘴花",   "卡槽_双重豌豆", "卡槽_小喷菇", "卡槽_阳光菇",   "卡槽_大喷菇"};
}

namespace {

Mannger_UI管理器* 界面() { return Mannger_UI管理器::GetMannger; }

void 随机音效(const std::vector<std::string>& 列表) {
  // An empty list has no clip to index, so it stays silent.
  if (列表.empty()) return;
  输出::输出_音效(列表[static_cast<size_t>(hr::engine().random().range_int(0, static_cast<int>(列表.size())))]);
}

// Switches the whole object, not only the component; a null widget is skipped, so a card may lack
// it.
void 显示(hr::Component* c, bool on) {
  if (c) c->game_object().set_active(on);
}

void 着色(hr::Image* img, float x) {
  if (img) img->color = {x, x, x, 1};
}

// Every living unit of the six rows, in row order (both camps).
template <class F>
void 遍历场上单位(F&& f) {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return;
  for (int row = 1; row <= 6; ++row) {
    const auto* list = gm->单位集_获取(row);
    if (!list) continue;
    for (const auto& ref : *list)
      if (Data_单位主属性* u = ref.get()) {
        // A callback that returns false ends the scan over all rows, not just the current one.
        if (!f(*u)) return;
      }
  }
}

}  // namespace

void Data_卡槽::霸王蕉_击杀计数() {
  // Only a locked card counts, so kills after the unlock leave the price alone.
  if (!无法使用) return;
  const Data_单位主属性* u = 单位数据();
  if (!u || u->标签 != "霸王蕉") return;
  // The lock counts its kills in the base price until the twentieth sets the real one.
  资源_初始价格 += 1;
  // A stored 19 becomes 20 here: the base price turns into 300 and the second picture replaces the
  // first. 行动_价格 carries the new base into 资源_价格 on the next battle update.
  if (资源_初始价格 >= 20) {
    资源_初始价格 = 300;
    资源_图像 = 资源_图像2;
    无法使用 = false;
  }
}

bool Data_卡槽::判断_可支付() const {
  const Mannger_UI管理器* m = 界面();
  // Without a manager there is no currency to compare, so the card counts as unaffordable; so does
  // a camp other than 1 or 2.
  if (!m) return false;
  if (阵营 == 1) return m->资源_阳光 >= 资源_价格;
  if (阵营 == 2) return m->资源_阳光2 >= 资源_价格;
  return false;
}

// ---- creation and the per-frame step ------------------------------------------------------

void Data_卡槽::on_load() { 读取卡牌属性(); }

// A kind's price and cooldowns live on its own template (Data_卡牌属性). A locked card keeps its
// price fields: they count the bite kills that unlock it. Cards without a kind's values (the
// shovel, an empty frame) keep what their own template says.
void Data_卡槽::读取卡牌属性() {
  const hr::GameObject* o = 资源_单位.get();
  const Data_卡牌属性* k = o ? o->get_component<Data_卡牌属性>() : nullptr;
  if (!k) return;
  冷却_上限值 = k->冷却_上限值;
  冷却_默认上限值 = k->冷却_默认上限值;
  if (无法使用) return;
  资源_初始价格 = 资源_价格 = k->资源_价格;
  if (!资源_信息文字.empty()) 资源_信息文字 += '\n';
  // The cost is appended to the existing text, so a second call on an unlocked card would add a
  // second cost line.
  资源_信息文字 += "花费：" + std::to_string(资源_价格);
}

void Data_卡槽::on_create() {
  // Taken before the update below, which may replace the frame's art with the purple or green one.
  if (const hr::Image* frame = UI_图像框.get()) m_空框图像 = frame->art;
  const Data_单位主属性* u = 单位数据();
  const Mannger_UI管理器* m = 界面();
  // An unlock stored with the endless save is restored to the same state 霸王蕉_击杀计数 leaves: second
  // picture, price 300, usable.
  if (u && u->标签 == "霸王蕉" && m && m->无尽模式 && hr::engine().settings().get_int("无尽存档_霸王蕉", 0) == 1) {
    资源_图像 = 资源_图像2;
    资源_初始价格 = 资源_价格 = 300;
    无法使用 = false;
  }
  update();
}

void Data_卡槽::update() {
  // A fixed pool card chooses itself. 点击 sets 选中 only once it has filled a frame, so this repeats
  // on later updates while the bar has no empty one.
  if (模式_选卡框 && 固定 && !选中) 点击();

  if (!蓝卡) {
    if (const Mannger_UI管理器* m = 界面(); m && UI_图像框) {
      // Green is applied second, so it wins on a card marked both purple and green.
      if (紫卡 && !m->卡槽图像_紫卡.empty()) UI_图像框->art = m->卡槽图像_紫卡;
      if (绿卡 && !m->卡槽图像_绿卡.empty()) UI_图像框->art = m->卡槽图像_绿卡;
    }
  }
  // Emptying marks a frame green; with no plant in it, it still looks like an empty place and not
  // like a blank card.
  if (!资源_单位 && !模式_信息框 && !m_空框图像.empty())
    if (hr::Image* frame = UI_图像框.get()) frame->art = m_空框图像;

  if (模式_战斗框) {
    // Price goes first because it may change 冷却_上限值, which the cooldown step reads; both precede
    // 行动_显示, which tints by their results.
    行动_价格();
    行动_冷却();
  } else if (hr::Image* mask = UI_冷却遮罩.get()) {
    mask->fill_amount = 0;
  }
  行动_显示();
}

void Data_卡槽::行动_价格() {
  // Starts from the base price on each call, so discounts never pile up from one frame to the
  // next.
  资源_价格 = 资源_初始价格;
  const Data_单位主属性* u = 单位数据();
  if (!u) return;
  if (u->标签 == "迅猛萝猎手") {
    遍历场上单位([&](const Data_单位主属性& x) {
      // Only the card's own camp's seedlings: in two-player the other side's never cheapen it.
      if (x.标签 != "迅猛萝幼苗" || x.判断_阵营 != 阵营) return true;
      // A base of 45 with five seedlings goes 35, 25, 15, 5, -5 and is then held at 0, which also
      // ends the scan.
      资源_价格 -= 10;
      if (资源_价格 <= 0) {
        资源_价格 = 0;
        return false;
      }
      return true;
    });
  } else if (u->标签 == "骑士豌豆") {
    // Counting stops at ten, since more peas change nothing.
    int n = 0;
    遍历场上单位([&](const Data_单位主属性& x) {
      if (x.种族_豌豆 && x.判断_阵营 == 阵营) ++n;
      return n < 10;
    });
    // A card without a cooldown keeps it at 0 and its base price.
    if (冷却_上限值 > 0) {
      // Ten peas halve the limit and take 150 off. A card charged to 20 of 30 passes the new limit
      // of 15 and is ready at once.
      if (n >= 10) {
        冷却_上限值 = 15;
        资源_价格 -= 150;
      } else {
        冷却_上限值 = 30;
      }
    }
  }
}

void Data_卡槽::行动_冷却() {
  const auto* gm = Mannger_游戏管理器::GetMannger;
  // Charging follows game speed: none while paused, twice as fast at 2. Without a game manager it
  // runs at normal speed.
  const float gs = gm ? gm->游戏属性_游戏速度 : 1.f;
  if (冷却_当前值 < 冷却_上限值) {
    冷却_当前值 += hr::engine().delta_time() * gs;
  }
  if (冷却_当前值 >= 冷却_上限值) {
    // With a starting limit of 5 and a default of 30, reaching 5 sets both current value and limit
    // to 30, so the card is ready now and the next charge takes 30. Zeroing the default makes this
    // happen once.
    if (冷却_默认上限值 != 0) {
      // The first charge used the card's own start; from now on the regular cooldown applies.
      冷却_上限值 = 冷却_当前值 = 冷却_默认上限值;
      冷却_默认上限值 = 0;
    } else {
      冷却_当前值 = 冷却_上限值;
    }
  }
  // The mask covers the part still to charge: 10 of 30 leaves two thirds covered.
  if (hr::Image* mask = UI_冷却遮罩.get())
    mask->fill_amount = 冷却_上限值 > 0 ? 1 - 冷却_当前值 / 冷却_上限值 : 0;  // no cooldown: no mask
}

void Data_卡槽::行动_显示() {
  hr::Image* pic = UI_图像.get();
  hr::Image* frame = UI_图像框.get();
  // Hidden first on each call and shown again at the end only if a branch below asks for the
  // marker.
  显示(UI_选择显示.get(), false);

  const bool has_picture = 资源_单位 || 模式_信息框;
  if (pic) pic->art = has_picture ? 资源_图像 : std::string();
  显示(pic, has_picture);
  显示(UI_价格.get(), has_picture);

  float tint = 1;
  bool marker = false;
  if (模式_信息框) {
    if (选中) tint = 0.3f, marker = true;
  } else if (模式_战斗框) {
    if (has_picture && !资源_图像.empty()) {
      // Affordability outranks selection: a selected card whose price rises above the currency
      // loses its marker and turns to 0.5, although 选中 stays set.
      if (!判断_可支付()) tint = 0.5f;
      else if (选中) tint = 0.3f, marker = true;
      else if (!判断_已冷却()) tint = 0.6f;
    }
  } else if (模式_选卡框) {
    if (选中) tint = 0.3f;
  }
  着色(pic, tint);
  着色(frame, tint);
  if (marker) 显示(UI_选择显示.get(), true);

  if (hr::Text* price = UI_价格.get()) {
    price->text = std::to_string(资源_价格);
    if (模式_战斗框) price->color = 判断_可支付() ? hr::Color{1, 1, 1, 1} : hr::Color{1, 0.25f, 0.25f, 1};
  }
}

// ---- frames -------------------------------------------------------------------------------

void Data_卡槽::填入(const Data_卡槽& c) {
  // The mode flags, 选中, 选卡关联 and 资源_初始价格 are not copied: the frame keeps its own role, 点击 links
  // the pair, and PVP开始 takes the base price from 资源_价格.
  固定 = c.固定;
  资源_单位 = c.资源_单位;
  资源_价格 = c.资源_价格;
  阵营 = c.阵营;
  资源_图像 = c.资源_图像;
  资源_图像2 = c.资源_图像2;
  资源_信息文字 = c.资源_信息文字;
  冷却_默认上限值 = c.冷却_默认上限值;
  冷却_上限值 = c.冷却_上限值;
  冷却_当前值 = c.冷却_当前值;
  紫卡 = c.紫卡;
  绿卡 = c.绿卡;
  种植_地面单位 = c.种植_地面单位;
  种植_水中单位 = c.种植_水中单位;
  种植_空中单位 = c.种植_空中单位;
  种植_所有 = c.种植_所有;
  种植_普通 = c.种植_普通;
  种植_外壳 = c.种植_外壳;
  种植_底座 = c.种植_底座;
  种植_咖啡豆 = c.种植_咖啡豆;
  种植_宇宙豆 = c.种植_宇宙豆;
  种植_墓碑放置 = c.种植_墓碑放置;
  无法使用 = c.无法使用;
  点击立即触发 = c.点击立即触发;
}

// Clears only this side of the pair. A caller that needs the pool card must reach it through 选卡关联
// beforehand, because the link is dropped here.
void Data_卡槽::清空() {
  资源_单位 = {};
  资源_图像.clear();
  资源_图像2.clear();
  资源_信息文字.clear();
  资源_价格 = 0;
  阵营 = 1;
  冷却_默认上限值 = 冷却_上限值 = 冷却_当前值 = 0;
  紫卡 = 无法使用 = 点击立即触发 = false;
  种植_地面单位 = 种植_水中单位 = 种植_空中单位 = 种植_所有 = 种植_普通 = false;
  种植_外壳 = 种植_底座 = 种植_咖啡豆 = 种植_宇宙豆 = 种植_墓碑放置 = false;
  绿卡 = true;
  选卡关联 = {};
}

// ---- the tap ------------------------------------------------------------------------------

void Data_卡槽::点击() {
  Mannger_UI管理器* m = 界面();
  // A camp that declared itself ready has its loadout frozen. Returning here also keeps ignored
  // taps out of the count below.
  if (m && m->模式_PVP && (阵营 == 1 ? m->阵营1已准备 : m->阵营2已准备)) return;

  // After a reset, the twentieth counted tap brings the counter to 20, sends the request and
  // starts again from 0.
  if (++i > 19) {
    i = 0;
    hr::engine().ads().request(hr::AdKind::CardTaps, "卡槽");
  }

  if (模式_选卡框) {
    if (m) {
      // The information panel is filled before the choice is tried, so it also changes when the
      // bar is full or the card is fixed.
      hr::Image* img = 阵营 == 1 ? m->UI_选卡信息图像.get() : m->UI_选卡信息图像2.get();
      hr::Text* txt = 阵营 == 1 ? m->UI_选卡信息文字.get() : m->UI_选卡信息文字2.get();
      if (img) img->art = 资源_图像, img->color = {1, 1, 1, 1};
      if (txt) txt->text = 资源_信息文字;
    }
    if (!选中) {
      if (!m) return;
      // Takes the first frame without a unit. If none is free the loop runs out, the card stays
      // unselected and no sound plays.
      for (const hr::ObjectHandle& h : 阵营 == 2 ? m->UI_卡牌框集2 : m->UI_卡牌框集) {
        const hr::GameObject* o = h.get();
        Data_卡槽* frame = o ? o->get_component<Data_卡槽>() : nullptr;
        if (!frame || frame->资源_单位) continue;
        选中 = true;
        选卡关联 = hr::Ref<Data_卡槽>(frame);
        frame->选卡关联 = hr::Ref<Data_卡槽>(this);
        frame->填入(*this);
        随机音效(m->音效_选取卡槽);
        return;
      }
    } else if (!固定) {
      // Undoes the choice from the pool side; if the frame is gone, only this card's own state is
      // reset.
      if (Data_卡槽* frame = 选卡关联.get()) frame->清空();
      选中 = false;
      选卡关联 = {};
      if (m) 随机音效(m->音效_选取卡槽);
    }
    return;
  }

  if (模式_信息框) {
    选中 = !选中;
    if (m) {
      hr::Image* img = 阵营 == 1 ? m->UI_选卡信息图像.get() : m->UI_选卡信息图像2.get();
      hr::Text* txt = 阵营 == 1 ? m->UI_选卡信息文字.get() : m->UI_选卡信息文字2.get();
      if (img) img->art.clear(), img->color = {1, 1, 1, 0};
      if (txt) txt->text.clear();
    }
    return;
  }

  if (模式_被选卡框) {
    if (资源_单位 && !固定) {
      // The pool card is released before 清空, which would drop the only link to it; otherwise it
      // would stay marked as chosen.
      if (Data_卡槽* pool = 选卡关联.get()) {
        pool->选中 = false;
        pool->选卡关联 = {};
      }
      清空();
      if (m) 随机音效(m->音效_选取卡槽);
    }
    return;
  }

  if (模式_战斗框) 战斗点击();
}

void Data_卡槽::战斗点击() {
  Mannger_UI管理器* m = 界面();
  auto& e = hr::engine();

  if (模式_植物随机模式) {
    const int a = e.random().range_int(0, 2), b = e.random().range_int(0, 2);
    // Each draw is 0 or 1, so only the pair 0, 1 out of four picks a plant; the other three pick a
    // zombie.
    const bool plants = a < b;
    hr::log_info(plants ? "植物" : "生成僵尸");
    const auto& pool = plants ? 植物随机模式obj : 僵尸随机模式obj;
    if (pool.empty()) return;
    资源_单位 = pool[static_cast<size_t>(e.random().range_int(0, static_cast<int>(pool.size())))];
  }

  // An empty frame has nothing to place: it cannot be selected.
  if (!资源_单位) return;

  if (点击立即触发) {
    const Data_单位主属性* u = 单位数据();
    // These cards act on the tap itself without being selected. A failed condition ends the tap
    // silently, unlike the error sound further down.
    if (!u || !判断_已冷却() || (阵营 != 1 && 阵营 != 2) || !判断_可支付() || !m) return;
    if (u->标签 == "Z科技兴奋剂") {
      遍历场上单位([&](Data_单位主属性& x) {
        if (x.判断_阵营 == 阵营 && x.判断_体型 <= 1 && x.判断_生物)
          输出::输出_状态(&x.game_object(), "Z科技兴奋剂", 8);
        return true;
      });
      冷却_当前值 = 0;
      // Camp and affordability were checked above, so the right currency is charged and cannot
      // drop below zero.
      m->资源(阵营) -= 资源_价格;
    }
    return;
  }

  // Covers cards still locked as well as the perk cards PVP开始 disables.
  if (无法使用) return;

  if (const Data_单位主属性* u = 单位数据(); u && u->标签 == "霸王蕉" && !(m && m->沙盒模式)) {
    std::vector<hr::GameObject*> units;
    e.find_with_tag("单位", units);
    int n = 0;
    for (hr::GameObject* o : units)
      if (const auto* x = o->get_component<Data_单位主属性>(); x && x->标签 == "霸王蕉" && x->判断_阵营 == 阵营) ++n;
    // Two of this unit per camp is the limit on the field; the sandbox is exempt.
    if (n >= 2) return;
  }

  if (!判断_已冷却() || !判断_可支付() || (阵营 != 1 && 阵营 != 2)) {
    if (m) 随机音效(m->音效_错误);
    return;
  }
  if (!m) return;

  // Keeps one card selected at a time: a 强力植物 card clears camp 1's bar frames, any other card
  // clears its siblings.
  if (强力植物) {
    for (const hr::ObjectHandle& h : m->UI_卡牌框集)
      if (const hr::GameObject* o = h.get())
        if (auto* c = o->get_component<Data_卡槽>()) c->选中 = false;
  } else if (const hr::GameObject* parent = game_object().parent()) {
    for (const hr::ObjectHandle& h : parent->children())
      if (const hr::GameObject* sib = h.get())
        if (auto* c = sib->get_component<Data_卡槽>(); c && c != this) c->选中 = false;
  }

  hr::ObjectHandle& selected = 阵营 == 1 ? m->全局_当前选择卡槽 : m->全局_当前选择卡槽2;
  // A second tap cancels the selection. 沙盒面板 skips empty fields, so clearing the text leaves the
  // stored sandbox values as they were.
  if (选中) {
    selected = {};
    选中 = false;
    if (m->沙盒模式) {
      for (auto* f : {&m->沙盒数据栏_生命值, &m->沙盒数据栏_临界值, &m->沙盒数据栏_防具值, &m->沙盒数据栏_攻击力,
                      &m->沙盒数据栏_移动速度, &m->沙盒数据栏_攻击范围, &m->沙盒数据栏_尺寸})
        if (hr::InputField* in = f->get()) in->text.clear();
    }
    return;
  }

  selected = game_object().handle();
  选中 = true;
  if (m->模式_PVP) {
    // The cursor position is the index among all children of the bar, so cards standing before the
    // frames count too.
    int index = 0;
    if (const hr::GameObject* parent = game_object().parent()) {
      const auto& kids = parent->children();
      for (size_t k = 0; k < kids.size(); ++k)
        if (kids[k].get() == &game_object()) index = static_cast<int>(k);
    }
    if (hr::GameObject* cursor = (阵营 == 1 ? m->UI_PVP卡槽选择框1 : m->UI_PVP卡槽选择框2).get())
      if (auto* c = cursor->get_component<Data_PVP卡槽选择框>()) c->位置 = index;
  }
  if (m->沙盒模式) {
    if (const Data_单位主属性* u = 单位数据()) {
      auto put = [](hr::Ref<hr::InputField>& f, float v) {
        if (hr::InputField* in = f.get()) {
          // to_string writes six decimals: 1.500000 is cut to 1.5, while 100.000000 becomes 100.
          // and then loses the point. The point protects the zeros of the whole part.
          std::string s = std::to_string(v);
          // Decimal without trailing zeros, as a number field shows it.
          s.erase(s.find_last_not_of('0') + 1);
          if (!s.empty() && s.back() == '.') s.pop_back();
          in->text = s;
        }
      };
      put(m->沙盒数据栏_生命值, u->生命值_上限值);
      put(m->沙盒数据栏_临界值, u->生命值_临界值);
      put(m->沙盒数据栏_防具值, u->防具_上限值);
      put(m->沙盒数据栏_攻击力, u->攻击_伤害值);
      put(m->沙盒数据栏_移动速度, u->移动_移动速度);
      put(m->沙盒数据栏_攻击范围, u->攻击_范围);
      // Shown in hundredths because 沙盒面板 divides this field by 100: a size of 1.5 appears as 150
      // and is read back as 1.5.
      put(m->沙盒数据栏_尺寸, u->属性修正_尺寸 * 100);
    }
  }
}

void Data_卡槽::强力植物Btn() {
  if (!强力植物) return;
  // The card may be destroyed before the video ends, so the callback holds a reference it can test
  // instead of a bare pointer.
  const hr::Ref<Data_卡槽> self(this);
  hr::engine().ads().request_rewarded("强力植物", [self] {
    if (Data_卡槽* c = self.get()) c->点击();
  });
}

void Data_卡槽::NoShow() {
  for (const std::string& name : str) {
    hr::log_info(name);
    // Only an exact match of the object's name hides it.
    if (game_object().name() == name) {
      game_object().set_active(false);
      hr::log_info(name);
    }
  }
}
