// Level preparation: the UI manager's creation step sets up card frames, the level name, the
// zombie preview and the level's wave table before the player chooses cards.
#include <algorithm>
#include <cmath>

#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "level/endless/无尽模式.h"
#include "level/spawner/Data_刷怪器.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"

void Mannger_UI管理器::on_create() {
  auto& e = hr::engine();
  auto& settings = e.settings();

  if (hr::GameObject* counter = e.find("阳光框")) {
    hr::Button* b = counter->get_component<hr::Button>();
    if (!b) b = counter->add_component<hr::Button>();
    b->add_listener([h = hr::Ref<Mannger_UI管理器>(this)] {
      if (auto* m = h.get()) m->AddSun();
    });
  }

  if (无尽模式 && settings.get_int("无尽_当前波数", 0) >= 2) 无尽读取数据();

  if (hr::Slider* s = 暂停菜单_音效.get()) s->set_value_without_notify(settings.get_float("音效量", 1));

  if ((卡牌框数 >= 1 && UI_卡牌框.get()) || 模式_随机关卡) {
    if (卡牌框数 >= 1) 准备_卡牌框(UI_卡牌框, UI_卡牌框集);
    if (!模式_PVP) 准备_关卡();
  }
  if (卡牌框数 >= 1 && UI_卡牌框2.get()) 准备_卡牌框(UI_卡牌框2, UI_卡牌框集2);

  准备_无尽卡组();
}

void Mannger_UI管理器::准备_卡牌框(hr::ObjectHandle bar, std::vector<hr::ObjectHandle>& frames) {
  auto& e = hr::engine();
  hr::GameObject* parent = bar.get();
  if (物体_卡牌框.is_null()) {
    hr::log_error("Mannger_UI管理器: " + e.scene_name() + " has no card frame template (物体_卡牌框)");
    return;
  }
  // A bar's own cards (the two-player shovel) come first; the frames line up after them.
  const size_t own = parent ? parent->children().size() : 0;
  for (int n = 0; n < 卡牌框数; ++n) {
    hr::GameObject* o = e.instantiate(物体_卡牌框, parent);
    if (!o) return;
    hr::log_info("11111");
    o->set_local_scale({1, 1});
    // The bar has no layout of its own: frames line up left to right from its origin.
    const hr::Widget* w = o->get_component<hr::Widget>();
    const float step = (w ? w->rect_size().x : 70) + 4;
    o->set_local_position({step * static_cast<float>(own + static_cast<size_t>(n)), 0, 0});
    if (auto* card = o->get_component<Data_卡槽>()) card->模式_被选卡框 = true;
    frames.push_back(o->handle());
  }
}

void Mannger_UI管理器::准备_关卡() {
  auto& e = hr::engine();
  auto& settings = e.settings();
  if (无尽模式) {
    if (hr::Text* t = UI_无尽波数.get()) {
      t->text = "第 " + std::to_string(settings.get_int("无尽_当前波数", 1)) + " 波";
      t->game_object().set_active(true);
    }
    if (hr::Button* b = 无尽_查看按钮.get()) b->game_object().set_active(true);
  }

  hr::log_info("附加关卡选择");
  const std::string 关卡 = settings.get_string("关卡", "");
  if (关卡.empty()) return;
  if (hr::Text* t = UI_关卡名称.get()) t->text = 无尽模式 ? "无尽模式" : 关卡;

  // Without a parent for it the preview is skipped: at the scene root it would sit on the field.
  const std::string preview = "僵尸预览_" + 关卡;
  if (hr::GameObject* parent = UI_僵尸预览.get()) {
    if (!e.assets().has_template(preview)) {
      hr::log_error("关卡 " + 关卡 + ": no zombie preview template " + preview);
    } else if (hr::GameObject* p = e.instantiate(preview, parent)) {
      p->set_local_position({0, 0, 0});
      p->set_local_scale({0.8f, 0.8f});
    }
  }

  if (UI_刷怪器.get()) 准备_刷怪器(关卡);
}

void Mannger_UI管理器::准备_刷怪器(const std::string& 关卡) {
  auto& e = hr::engine();
  Data_刷怪器* D = UI_刷怪器.get()->get_component<Data_刷怪器>();
  if (!D) {
    hr::log_error("Mannger_UI管理器: UI_刷怪器 of " + e.scene_name() + " carries no Data_刷怪器");
    return;
  }
  hr::log_info("附加关卡选择");
  const std::string name = "刷怪器_" + 关卡;
  // A missing or broken table leaves the scene's own spawner (which has no waves) in place: the
  // level cannot be won, but it neither crashes nor starts a half-copied table.
  if (!e.assets().has_template(name)) {
    hr::log_error("关卡 " + 关卡 + ": no wave table " + name);
    return;
  }
  hr::GameObject* proto = nullptr;
  try {
    proto = e.assets().prototype(name).get();
  } catch (const std::exception& ex) {
    hr::log_error("关卡 " + 关卡 + ": wave table " + name + " cannot be loaded: " + ex.what());
    return;
  }
  const Data_刷怪器* S = proto ? proto->get_component<Data_刷怪器>() : nullptr;
  if (!S) {
    hr::log_error("关卡 " + 关卡 + ": " + name + " carries no Data_刷怪器");
    return;
  }
  if (!D->复制波次表(*S, 关卡)) return;  // refused tables are logged by the spawner
  D->UI_胜利面板_无尽 = UI_游戏胜利_无尽;
  const float scale = 无尽模式 ? 1 + 0.1f * static_cast<float>(e.settings().get_int("无尽_当前波数", 0)) : 1.0f;
  无尽关卡数量(scale, *D);
}

void Mannger_UI管理器::无尽关卡数量(float S, Data_刷怪器& D) {
  // S is a whole number of tenths held in a float (2.1 is 2.0999999): a product that should be
  // whole, such as 30 × 2.1, must not lose one to the representation before the fraction drops.
  const double s = static_cast<double>(S) * (1 + 1e-6);
  for (std::vector<int>* list : D.一路数量())
    for (int& n : *list) n = static_cast<int>(std::floor(static_cast<double>(n) * s));
}

void Mannger_UI管理器::无尽读取数据() { 资源_阳光 = 无尽::读取战场(hr::engine().settings()); }

void Mannger_UI管理器::无尽保存数据() { 无尽::保存战场(hr::engine().settings(), 资源_阳光); }

void Mannger_UI管理器::无尽新游戏() { 无尽::新游戏(); }
void Mannger_UI管理器::无尽继续游戏() { 无尽::继续游戏(无尽::关卡表::关卡内); }
void Mannger_UI管理器::无尽下一波() { 无尽::下一波(无尽::关卡表::关卡内); }

void Mannger_UI管理器::准备_无尽卡组() {
  auto& settings = hr::engine().settings();
  hr::GameObject* pool = UI_选择卡牌框.get();
  if (!无尽模式 || !pool || settings.get_int("无尽模式_卡槽1", -1) == -1) return;
  const auto& children = pool->children();
  // Only slot 1's test reads an absent slot as empty (-1); the replay reads absent slots as 0,
  // the first pool card, as the endless rules have it.
  std::vector<int> saved;
  for (int k = 1; k <= 9; ++k) saved.push_back(settings.get_int("无尽模式_卡槽" + std::to_string(k), 0));
  for (size_t i = 0; i < children.size(); ++i) {
    if (std::find(saved.begin(), saved.end(), static_cast<int>(i)) == saved.end()) continue;
    hr::log_info("1");
    if (hr::GameObject* c = children[i].get())
      if (auto* card = c->get_component<Data_卡槽>()) card->点击();
  }
}
