// The almanac manager and its entries.
#include "level/menus/Mannger_图鉴管理器.h"

#include <cmath>
#include <string>

#include "core/Data_单位主属性.h"
#include "level/cards/Data_卡牌属性.h"
#include "platform/object.h"

void Mannger_图鉴管理器::reflect(hr::TypeBuilder<Mannger_图鉴管理器>& b) {
  HR_FIELD(b, 当前选择图鉴);
  HR_FIELD(b, UI_图鉴单位图片);
  HR_FIELD(b, UI_图鉴单位简介);
  HR_FIELD(b, UI_图鉴单位属性);
  HR_FIELD(b, UI_图鉴单位描述);
  HR_FIELD(b, UI_图鉴单位抗性);
  HR_METHOD(b, 更新图鉴);
}

// Clears the pointer only if it still names this object: a newer manager may have registered
// before the old one goes, and its entry must survive.
Mannger_图鉴管理器::~Mannger_图鉴管理器() {
  if (GetMannger == this) GetMannger = nullptr;
}

void Mannger_图鉴管理器::on_load() { GetMannger = this; }

void Mannger_图鉴管理器::on_create() { 更新图鉴(); }

void Mannger_图鉴管理器::on_destroy() {
  if (GetMannger == this) GetMannger = nullptr;
}

// Pushes the choice into the panel once per call; a later change of 当前选择图鉴 stays unseen until the
// next call. Without an entry the picture is made transparent through alpha 0, and the next chosen
// entry brings it back with alpha 1.
void Mannger_图鉴管理器::更新图鉴() {
  const Data_图鉴主属性* entry = 当前选择图鉴.get();
  if (hr::Image* img = UI_图鉴单位图片.get()) {
    img->art = entry ? entry->资源_图片 : "";
    img->color = entry ? hr::Color{1, 1, 1, 1} : hr::Color{1, 1, 1, 0};
  }
  const auto set = [](const hr::Ref<hr::Text>& t, const std::string& s) {
    if (hr::Text* text = t.get()) text->text = s;
  };
  // A named empty string lets both arms of the choices below be references, so no text is copied
  // on the way.
  static const std::string none;
  set(UI_图鉴单位简介, entry ? entry->资源_文字简介 : none);
  set(UI_图鉴单位属性, entry ? entry->资源_文字属性 : none);
  set(UI_图鉴单位描述, entry ? entry->资源_文字描述 : none);
  set(UI_图鉴单位抗性, entry ? entry->资源_文字抗性 : none);
}

void Data_图鉴主属性::reflect(hr::TypeBuilder<Data_图鉴主属性>& b) {
  HR_FIELD(b, 显示图片);
  HR_FIELD(b, 选中显示);
  HR_FIELD(b, 资源_图片);
  HR_FIELD(b, 资源_文字属性);
  HR_FIELD(b, 资源_文字简介);
  HR_FIELD(b, 资源_文字抗性);
  HR_FIELD(b, 资源_文字描述);
  HR_FIELD(b, 资源_单位);
  HR_METHOD(b, 按下);
}

// Records the choice only. The refresh has to follow this call; the other way round the panel
// would show the entry chosen before.
void Data_图鉴主属性::按下() {
  if (auto* m = Mannger_图鉴管理器::GetMannger) m->当前选择图鉴 = hr::Ref<Data_图鉴主属性>(this);
}

namespace {

// Whole values print without a fraction ("300"), others with one decimal ("12.5").
std::string 数值(float v) {
  // The bound keeps the cast to an integer in range; larger values take the decimal path.
  if (v == std::floor(v) && std::abs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
  // to_string prints six decimals, so the text is cut one digit after the point: 12.34 rounds to
  // 12.3 and prints "12.3", while 12.96 rounds up and prints "13.0".
  std::string s = std::to_string(std::round(v * 10) / 10);
  return s.substr(0, s.find('.') + 2);
}

}  // namespace

// Without a template, or with one that has no unit component, the text set in the scene stays.
// Otherwise it is replaced whole; price, damage and armour lines appear only where the template
// has them.
void Data_图鉴主属性::on_load() {
  const hr::GameObject* o = 资源_单位.get();
  const Data_单位主属性* u = o ? o->get_component<Data_单位主属性>() : nullptr;
  if (!u) return;
  std::string t;
  if (const auto* k = o->get_component<Data_卡牌属性>()) t += "价格：" + std::to_string(k->资源_价格) + "\n";
  t += "生命值：" + 数值(u->生命值_上限值);
  if (u->攻击_伤害值 > 0) t += "\n伤害：" + 数值(u->攻击_伤害值);
  if (u->防具_上限值 > 0) t += "\n防具：" + 数值(u->防具_上限值);  // what must go before the body is hurt
  资源_文字属性 = t;
}

// Each entry compares itself with the manager's choice every frame, so the old entry loses its
// mark without being told.
void Data_图鉴主属性::update() {
  if (hr::Image* img = 显示图片.get()) img->art = 资源_图片;
  if (hr::GameObject* mark = 选中显示.get()) {
    const auto* m = Mannger_图鉴管理器::GetMannger;
    mark->set_active(m && m->当前选择图鉴.get() == this);
  }
}
