// Scene switching, level buttons, the level-selection initialiser, the random toggle, the splash.
#include "level/menus/Data_主界面UI.h"

#include "level/endless/无尽模式.h"
#include "platform/ads.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/ui.h"

// Static and independent of any menu object, so other code can ask it before it offers or loads a
// scene.
bool Data_主界面UI::场景存在(const std::string& scene) { return hr::engine().assets().has_scene(scene); }

// The advertisement is requested before the name is checked, so a refused switch requests one too.
// The check comes before request_scene, so a name the assets lack ends in a log line.
void Data_主界面UI::切换场景(std::string S) {
  auto& e = hr::engine();
  e.ads().request(hr::AdKind::Native, "切换场景");
  if (!场景存在(S)) {
    hr::log_error("Data_主界面UI: no scene named " + S + "; staying in " + e.scene_name());
    return;
  }
  e.request_scene(S);
}

// All the area and challenge buttons end here. The level name is stored before the scene request
// so that the loaded scene can read which level to play; it stays stored when the scene is
// refused. With "随机" at "1", route 1 loads 场景_关卡_前院白天随机1, otherwise 场景_关卡_前院白天1.
void Data_主界面UI::切换关卡(const std::string& 关卡, const std::string& scene, const std::string& random_scene) {
  auto& e = hr::engine();
  e.settings().set_string("关卡", 关卡);
  e.ads().request(hr::AdKind::Native, "切换关卡");
  // A missing key reads as "", so the fixed scene is the default.
  const std::string target = e.settings().get_string("随机", "") == "1" ? random_scene : scene;
  if (!场景存在(target)) {
    hr::log_error("Data_主界面UI: level " + 关卡 + " needs scene " + target + ", which does not exist");
    return;
  }
  e.request_scene(target);
}

// Every area but the two front-yard routes falls back on the one random front-yard-by-day scene.
void Data_主界面UI::切换关卡_前院白天路线1(std::string 关卡) { 切换关卡(关卡, "场景_关卡_前院白天1", "场景_关卡_前院白天随机1"); }
void Data_主界面UI::切换关卡_前院白天路线2(std::string 关卡) { 切换关卡(关卡, "场景_关卡_前院白天3", "场景_关卡_前院白天随机3"); }
void Data_主界面UI::切换关卡_前院白天(std::string 关卡) { 切换关卡(关卡, "场景_关卡_前院白天", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_前院黑夜(std::string 关卡) { 切换关卡(关卡, "场景_关卡_前院黑夜", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_后院白天(std::string 关卡) { 切换关卡(关卡, "场景_关卡_后院白天", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_郊外白天(std::string 关卡) { 切换关卡(关卡, "场景_关卡_郊外白天", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_郊外黑夜(std::string 关卡) { 切换关卡(关卡, "场景_关卡_郊外黑夜", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_最终之战(std::string 关卡) { 切换关卡(关卡, "场景_关卡_最终之战", "场景_关卡_前院白天随机"); }
void Data_主界面UI::切换关卡_郊外黑夜本末倒置(std::string 关卡) {
  切换关卡(关卡, "场景_关卡_郊外黑夜本末倒置", "场景_关卡_前院白天随机");
}
// The challenges pass the same scene twice, which makes the random toggle without effect on them.
void Data_主界面UI::切换关卡_挑战_黄金时间(std::string 关卡) { 切换关卡(关卡, "场景_挑战_黄金时间", "场景_挑战_黄金时间"); }
void Data_主界面UI::切换关卡_挑战_病毒性扩散(std::string 关卡) { 切换关卡(关卡, "场景_挑战_病毒性扩散", "场景_挑战_病毒性扩散"); }
void Data_主界面UI::切换关卡_挑战_蘑菇派对(std::string 关卡) { 切换关卡(关卡, "场景_挑战_蘑菇派对", "场景_挑战_蘑菇派对"); }

void Data_主界面UI::退出游戏() { hr::engine().request_quit(); }

// Makes the advertising request and nothing else: no scene is loaded from here.
void Data_主界面UI::开始游戏() { hr::engine().ads().request(hr::AdKind::StartGame, "开始游戏"); }

void Data_主界面UI::无尽新游戏() { 无尽::新游戏(); }
void Data_主界面UI::无尽继续游戏() { 无尽::继续游戏(无尽::关卡表::菜单); }
void Data_主界面UI::无尽下一波() { 无尽::下一波(无尽::关卡表::菜单); }
void Data_主界面UI::前进波数(int 波) { 无尽::前进波数(波); }

// Reads the settings again each frame, so the label and button follow a save that changes while
// the menu is open. Either reference may be unset, as a scene need not have both.
void Data_主界面UI::update() {
  auto& settings = hr::engine().settings();
  if (hr::Text* t = 无尽最高波数.get())
    t->text = "历史最高： " + std::to_string(settings.get_int("无尽_最大波数", 0)) + " 波";
  if (hr::Button* b = 无尽_UI_继续游戏.get(); b && settings.get_int("无尽存档", 0) == 0) b->interactable = false;
}

void Data_关卡界面初始化::on_create() {
  auto& e = hr::engine();
  e.settings().remove("关卡");
  // The random-mode toggle lights the half that is stored.
  const char* lit = e.settings().get_string("随机", "") == "1" ? "随机_开" : "随机_关";
  // Switches a mark on but never the other half's off, so both marks must start hidden in the
  // scene.
  if (hr::GameObject* half = e.find(lit))
    if (hr::GameObject* mark = half->find_child("选中")) mark->set_active(true);
  // A level won before keeps its button but shows that it is done.
  constexpr std::string_view prefix = "关卡_";
  for (hr::ObjectHandle h : e.scene_objects()) {
    hr::GameObject* o = h.get();
    // rfind from position 0 matches at the start of the name only, so it works as a prefix test.
    // "关卡_1-1" leaves "1-1", the name that goes into the settings key.
    if (!o || o->name().rfind(prefix, 0) != 0) continue;
    const std::string level = o->name().substr(prefix.size());
    if (e.settings().get_int(已通关键(level), 0) == 0) continue;
    if (hr::Image* img = o->get_component<hr::Image>()) img->color = {0.85f, 0.65f, 0.2f, 1};
    for (hr::ObjectHandle c : o->children())
      if (hr::GameObject* k = c.get(); k && k->name() == "文字")
        if (hr::Text* t = k->get_component<hr::Text>()) t->text = level + " 已过";
  }
}

// The victory step writes this key and the level selection reads it, so both must build it here.
// Level "1-1" gives "通关_1-1".
std::string Data_关卡界面初始化::已通关键(const std::string& 关卡) { return "通关_" + 关卡; }

// Stores the text as given; the readers compare it with "1", and any other text means off.
void RandomSpr::SetMod(std::string i) { hr::engine().settings().set_string("随机", i); }

void JianKang::on_load() { hr::engine().keep_across_loads(&game_object()); }

void JianKang::on_create() {
  // Hides the object instead of destroying it, so it stays kept across loads but inactive.
  start_routine(2, [this] { game_object().set_active(false); });
}
