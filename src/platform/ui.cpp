// Interface widgets: fields, values, bound calls, and the event system that routes the pointer.
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui_walk.h"

namespace hr {

// ---- field codecs -----------------------------------------------------------------------------

namespace {

// The index of the string `j` in `names`; throws a FieldError listing them otherwise.
template <size_t N>
int read_name(const nlohmann::json& j, const char* const (&names)[N], const char* what) {
  // The match is exact and case-sensitive. A string that matches nothing falls through to the same
  // error as a value that is no string at all.
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (s == names[i]) return static_cast<int>(i);
  }
  std::string list;
  for (size_t i = 0; i < N; ++i) list += (i ? ", \"" : "\"") + std::string(names[i]) + "\"";
  // A wrong string is quoted back as it was given, anything else by its JSON type: a 3 in the
  // scene reports "found number".
  throw FieldError{std::string("expected a ") + what + " (one of " + list + "), found " +
                   (j.is_string() ? "\"" + j.get<std::string>() + "\"" : std::string(j.type_name()))};
}

// Position is meaning here: read casts the index to ImageFill and write indexes with the enum, so
// the order must match the enum's. The mask `& 3` in write relies on there being exactly four
// names.
constexpr const char* kFillNames[] = {"none", "horizontal", "vertical", "radial"};
constexpr const char* kOriginNames[] = {"", "left", "right", "bottom", "top"};
// Indices 0 to 2 are cast straight to TextAlign. The fourth entry is a second spelling that read
// folds into Centre; write takes the value modulo 3, so it comes back out as "centre".
constexpr const char* kAlignNames[] = {"left", "centre", "right", "center"};

size_t utf8_length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx; counting the others counts characters. "é" is C3
  // A9, two bytes, and adds 1.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Drops the last whole character; false when there was none.
bool utf8_pop(std::string& s) {
  if (s.empty()) return false;
  // Walks back from the last byte over continuation bytes to the lead byte and cuts there: "aé" is
  // three bytes, n goes from 2 to 1, and "a" is left. The test n > 0 stops the walk at the start
  // of a string made of continuation bytes alone.
  size_t n = s.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.resize(n);
  return true;
}

}  // namespace

void FieldCodec<ImageFill>::read(ImageFill& m, const nlohmann::json& j, FieldContext&) {
  m = static_cast<ImageFill>(read_name(j, kFillNames, "fill method"));
}
void FieldCodec<ImageFill>::write(const ImageFill& m, nlohmann::json& out) { out = kFillNames[static_cast<int>(m) & 3]; }

void FieldCodec<ImageFillOrigin>::read(ImageFillOrigin& m, const nlohmann::json& j, FieldContext&) {
  m = static_cast<ImageFillOrigin>(read_name(j, kOriginNames, "fill origin"));
}
void FieldCodec<ImageFillOrigin>::write(const ImageFillOrigin& m, nlohmann::json& out) {
  const int i = static_cast<int>(m);
  // A value outside the enum is written as the first name instead of reading past the table.
  out = i >= 0 && i < 5 ? kOriginNames[i] : "";
}

void FieldCodec<TextAlign>::read(TextAlign& m, const nlohmann::json& j, FieldContext&) {
  const int i = read_name(j, kAlignNames, "text alignment");
  m = i == 3 ? TextAlign::Centre : static_cast<TextAlign>(i);
}
void FieldCodec<TextAlign>::write(const TextAlign& m, nlohmann::json& out) { out = kAlignNames[static_cast<int>(m) % 3]; }

void FieldCodec<UiCall>::read(UiCall& m, const nlohmann::json& j, FieldContext& ctx) {
  if (!j.is_object()) throw FieldError{std::string("expected a call {\"target\", \"method\"}, found ") + j.type_name()};
  // Filled apart from `m` and moved over at the end, so a call that fails to read leaves `m` as it
  // was.
  UiCall out;
  for (auto& [key, v] : j.items()) {
    if (key == "target") {
      out.target = detail::read_handle(v, ctx);
    } else if (key == "method") {
      if (!v.is_string() || v.get<std::string>().empty()) throw FieldError{"a call's \"method\" must be a method name"};
      out.method = v.get<std::string>();
    } else if (key == "component") {
      if (!v.is_string()) throw FieldError{"a call's \"component\" must be a component type name"};
      out.component = v.get<std::string>();
      // Checked at load because invoke treats a type it can't find like an empty name, which would
      // widen the call to every component.
      if (!ComponentRegistry::instance().find(out.component))
        throw FieldError{"a call names the unknown component type \"" + out.component + "\""};
    } else if (key == "arg") {
      // The integer test must come before is_number, which is true for integers too: 3 becomes an
      // int, 3.5 a float.
      if (v.is_boolean()) out.arg = v.get<bool>();
      else if (v.is_number_integer()) out.arg = v.get<int>();
      else if (v.is_number()) out.arg = v.get<float>();
      else if (v.is_string()) out.arg = v.get<std::string>();
      // An object of the scene, as {"ref": path}: a label a method rewrites, for one.
      else if (v.is_object()) out.arg = detail::read_handle(v, ctx);
      else throw FieldError{"a call's \"arg\" must be a string, a number, true/false or an object reference"};
    } else if (key != "comment") {
      throw FieldError{"a call has no \"" + key + "\" (it takes target, method, component, arg)"};
    }
  }
  // The required keys are checked after the loop, since an object's keys may come in any order.
  if (out.target.is_null()) throw FieldError{"a call needs a \"target\""};
  if (out.method.empty()) throw FieldError{"a call needs a \"method\""};
  m = std::move(out);
}

void FieldCodec<UiCall>::write(const UiCall& m, nlohmann::json& out) {
  nlohmann::json j{{"target", nullptr}, {"method", m.method}};
  FieldCodec<ObjectHandle>::write(m.target, j["target"]);
  if (!m.component.empty()) j["component"] = m.component;
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // An argument of another kind, none included, writes no "arg" at all, so reading the call
        // back gives one that passes the widget's value again.
        if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, bool> ||
                      std::is_same_v<V, std::string>)
          j["arg"] = v;
        else if constexpr (std::is_same_v<V, ObjectHandle>)
          FieldCodec<ObjectHandle>::write(v, j["arg"]);
      },
      m.arg.storage());
  out = std::move(j);
}

// ---- bound calls ------------------------------------------------------------------------------

void UiCall::invoke(const Value& widget_value) const {
  GameObject* o = target.get();
  Engine* e = Engine::current();
  if (!o || !e) return;
  // `v` may refer to this call's own `arg`, and `method` is read again after the loop, so the
  // UiCall must outlive the invocation. The widgets see to that by running a copy of their call
  // list.
  const Value& v = arg.is_none() ? widget_value : arg;
  const TypeInfo* only = component.empty() ? nullptr : ComponentRegistry::instance().find(component);
  const NameId id = intern(method);
  int delivered = 0;
  // A receiver may add components or destroy things: index, and re-resolve each time.
  for (size_t i = 0;; ++i) {
    GameObject* obj = target.get();
    if (!obj || i >= obj->component_count()) break;
    Component* c = obj->component_at(i);
    if (only && !c->type().is_a(*only)) continue;
    if (e->call_method(*c, id, v)) ++delivered;
  }
  // The built-in set_active is a fallback: a component that answers to that name takes the call
  // instead. Bound to a toggle without an arg, it shows or hides the target along with the toggle.
  if (delivered > 0) return;
  if (method == "set_active") {
    o->set_active(v.as_bool());
    return;
  }
  log_warning("ui: nothing on \"" + o->name() + "\" answers the bound call " + method);
}

// ---- reflection -------------------------------------------------------------------------------

void Canvas::reflect(TypeBuilder<Canvas>& b) {
  HR_FIELD(b, sort_order);
  HR_FIELD(b, world_space);
  HR_FIELD(b, pixels_per_unit);
  HR_FIELD(b, visible);
}

void Widget::reflect(TypeBuilder<Widget>& b) {
  HR_FIELD(b, size);
  HR_FIELD(b, raycast_target);
}

void Selectable::reflect(TypeBuilder<Selectable>& b) { HR_FIELD(b, interactable); }

void Image::reflect(TypeBuilder<Image>& b) {
  HR_FIELD(b, art);
  HR_FIELD(b, color);
  HR_FIELD(b, fill_method);
  HR_FIELD(b, fill_origin);
  HR_FIELD(b, fill_amount);
}

void Button::reflect(TypeBuilder<Button>& b) {
  // Named by hand because the JSON key differs from the member: on_click is already the hook
  // inherited from Selectable. The on_change and on_end_edit lists below follow the same pattern.
  b.field("on_click", &Button::on_click_calls);
  HR_METHOD(b, click);
}

void Text::reflect(TypeBuilder<Text>& b) {
  HR_FIELD(b, text);
  HR_FIELD(b, font_size);
  HR_FIELD(b, color);
  HR_FIELD(b, alignment);
  HR_FIELD(b, box_width);
}

void Slider::reflect(TypeBuilder<Slider>& b) {
  HR_FIELD(b, min_value);
  HR_FIELD(b, max_value);
  HR_FIELD(b, value);
  HR_FIELD(b, whole_numbers);
  b.field("on_change", &Slider::on_change_calls);
  HR_FIELD(b, handle);
  HR_FIELD(b, fill);
  HR_FIELD(b, track_color);
  HR_FIELD(b, fill_color);
  HR_FIELD(b, knob_color);
  HR_METHOD(b, set_value);
}

void Toggle::reflect(TypeBuilder<Toggle>& b) {
  HR_FIELD(b, is_on);
  b.field("on_change", &Toggle::on_change_calls);
  HR_FIELD(b, graphic);
  HR_FIELD(b, box_color);
  HR_FIELD(b, check_color);
  HR_METHOD(b, set_is_on);
}

void Dropdown::reflect(TypeBuilder<Dropdown>& b) {
  HR_FIELD(b, options);
  HR_FIELD(b, value);
  b.field("on_change", &Dropdown::on_change_calls);
  HR_FIELD(b, font_size);
  HR_FIELD(b, color);
  HR_FIELD(b, text_color);
  HR_FIELD(b, highlight_color);
  HR_METHOD(b, set_value);
}

void InputField::reflect(TypeBuilder<InputField>& b) {
  HR_FIELD(b, text);
  HR_FIELD(b, placeholder);
  HR_FIELD(b, numeric_only);
  HR_FIELD(b, character_limit);
  HR_FIELD(b, font_size);
  HR_FIELD(b, color);
  HR_FIELD(b, text_color);
  b.field("on_end_edit", &InputField::on_end_edit_calls);
}

// ---- canvas and widget base -------------------------------------------------------------------

Affine Canvas::to_design(const Camera& camera) const {
  // Flips y and moves the origin from the centre to the top left corner. With a design size of
  // 1920 by 1080, the canvas point (10, 20) lands on (970, 520).
  if (!world_space) return {1, 0, 0, -1, camera.design_width * 0.5f, camera.design_height * 0.5f};
  // Zero, negative and non-finite settings fall back to 100, which keeps the division below
  // defined.
  const float ppu = std::isfinite(pixels_per_unit) && pixels_per_unit > 0 ? pixels_per_unit : 100.f;
  const Affine world = owner() ? game_object().world_matrix() : Affine{};
  // Applied right to left: canvas units to world units (250 units at 100 per unit are 2.5), then
  // the object's own transform, then the camera.
  return camera.world_to_design_affine() * world * Affine{1 / ppu, 0, 0, 1 / ppu, 0, 0};
}

// Each side is looked up on its own: a button of {0, 40} beside an image of {200, 60} gets {200,
// 40}. A negative side counts as set and is returned as it is, so callers that need an extent take
// the absolute value.
Vec2 Widget::rect_size() const {
  Vec2 s = size;
  if ((s.x == 0 || s.y == 0) && owner()) {
    for (size_t i = 0; i < game_object().component_count(); ++i) {
      const Component* c = game_object().component_at(i);
      if (c == this || !c->type().is_a(Widget::static_type())) continue;
      // Reads the raw size, not rect_size(): two widgets without a size on one object would
      // otherwise ask each other without end.
      const Vec2 o = static_cast<const Widget*>(c)->size;
      if (s.x == 0 && o.x != 0) s.x = o.x;
      if (s.y == 0 && o.y != 0) s.y = o.y;
    }
  }
  if (s.x == 0) s.x = 100;
  if (s.y == 0) s.y = 100;
  return s;
}

Canvas* Widget::canvas() const { return owner() ? game_object().get_component_in_parent<Canvas>() : nullptr; }

Color Selectable::state_tint() const {
  // Tested before the pressed state, so a widget that is disabled while held down shows as
  // disabled.
  if (!interactable) return {0.784f, 0.784f, 0.784f, 0.5f};
  if (m_pressed) return {0.784f, 0.784f, 0.784f, 1};
  return {1, 1, 1, 1};
}

void Button::click() {
  // The button may be destroyed or deactivated by its own calls: keep only what is needed.
  const auto calls = on_click_calls;
  // A button has no value of its own, so a bound call without an arg receives none.
  for (const UiCall& c : calls) c.invoke({});
  m_listeners.call();
}

// ---- slider -----------------------------------------------------------------------------------

float Slider::constrain(float v) const {
  // The limits may be given in either order; the other methods sort them the same way.
  const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can step outside fractional limits, so the result is clamped again to the whole
  // numbers between them: in 0.5 to 3.5, a value of 3.5 rounds to 4 and comes back to 3. The max
  // keeps the upper bound from falling below the lower one, which std::clamp requires.
  if (whole_numbers) v = std::clamp(std::round(v), std::ceil(lo), std::max(std::ceil(lo), std::floor(hi)));
  return v;
}

void Slider::set_value_without_notify(float v) {
  // The pieces are synced even when the value stays the same; on_load counts on this to place the
  // handle and fill for the value read from the scene, without running any change calls.
  value = constrain(v);
  sync_pieces();
}

void Slider::set_value(float v) {
  const float old = value;
  set_value_without_notify(v);
  // Compared after constraining, so a drag on a whole-number slider from 2 to 2.3 still holds 2
  // and notifies no one.
  if (value == old) return;
  // The value is copied before the calls: one that sets the slider again starts a round of its
  // own, while the rest of this round still receives the value it began with.
  const float now = value;
  const auto calls = on_change_calls;
  for (const UiCall& c : calls) c.invoke(Value(now));
  m_listeners.call(now);
}

float Slider::normalized_value() const {
  const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  // An empty range reports 0 instead of dividing by zero.
  if (hi <= lo || !std::isfinite(value)) return 0;
  return clamp01((value - lo) / (hi - lo));
}

void Slider::on_load() { set_value_without_notify(value); }

void Slider::on_drag(Vec2 local) {
  const float w = rect_size().x;
  // Rejects a zero or NaN width, and the infinite point that local_point returns when the widget's
  // transform can't be inverted.
  if (!(std::abs(w) > 0) || !std::isfinite(local.x)) return;
  // The local origin is the centre, so half the width is added first: at width 200, x = 50 gives
  // 0.75, which in a range of 0 to 10 sets 7.5.
  const float t = clamp01((local.x + w * 0.5f) / w);
  const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  set_value(lo + (hi - lo) * t);
}

void Slider::sync_pieces() {
  const float t = normalized_value();
  if (GameObject* h = handle.get()) {
    const Vec3 p = h->local_position();
    // The inverse of the mapping in on_drag: 0.75 at width 200 puts the handle at x = 50. This is
    // in the handle's parent space, so it lines up with the pointer when that parent is the
    // slider's own object, unscaled.
    h->set_local_position({(t - 0.5f) * rect_size().x, p.y, p.z});
  }
  if (GameObject* f = fill.get())
    if (Image* img = f->get_component<Image>()) img->fill_amount = t;
}

// ---- toggle -----------------------------------------------------------------------------------

void Toggle::set_is_on_without_notify(bool on) {
  is_on = on;
  if (GameObject* g = graphic.get()) g->set_active(on);
}

void Toggle::set_is_on(bool on) {
  // Setting the current state again runs nothing, so two toggles bound to each other settle
  // instead of calling back and forth.
  if (on == is_on) return;
  set_is_on_without_notify(on);
  const auto calls = on_change_calls;
  for (const UiCall& c : calls) c.invoke(Value(on));
  m_listeners.call(on);
}

// ---- drop-down --------------------------------------------------------------------------------

void Dropdown::set_value_without_notify(int v) {
  const int n = static_cast<int>(options.size());
  // With no options the upper bound would be -1, below the lower one, so that case is settled
  // before std::clamp.
  value = n == 0 ? 0 : std::clamp(v, 0, n - 1);
}

void Dropdown::set_value(int v) {
  const int old = value;
  set_value_without_notify(v);
  if (value == old) return;
  const int now = value;
  const auto calls = on_change_calls;
  for (const UiCall& c : calls) c.invoke(Value(now));
  m_listeners.call(now);
}

int Dropdown::option_at(Vec2 local) const {
  if (!m_open) return -1;
  const Vec2 s = rect_size();
  const float w = std::abs(s.x), h = std::abs(s.y);
  if (!(h > 0) || std::abs(local.x) > w * 0.5f) return -1;
  // Rows hang below the widget, each as tall as it.
  const float below = -(local.y + h * 0.5f);
  // `below` is the distance under the widget's bottom edge. At height 30 a point at y = -50 is 35
  // below it, which is row 1. A point on the widget itself is negative here and belongs to no row.
  if (!(below >= 0)) return -1;
  const int row = static_cast<int>(below / h);
  return row < static_cast<int>(options.size()) ? row : -1;
}

// ---- input field ------------------------------------------------------------------------------

void InputField::apply_edit(int erase, std::string_view typed) {
  for (int i = 0; i < erase && utf8_pop(text); ++i) {
  }
  // Counted once after erasing and kept up to date in the loop, so characters erased this frame
  // make room for those typed in it.
  size_t count = utf8_length(text);
  for (size_t i = 0; i < typed.size();) {
    // One whole character at a time, so a filter never splits one.
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    // The lead byte gives the length of the character. A byte that can't start one is taken as a
    // single byte, and a character cut off at the end of the input is shortened to what is there,
    // so the loop always moves forward.
    size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
    len = std::min(len, typed.size() - i);
    const std::string_view ch = typed.substr(i, len);
    i += len;
    if (character_limit > 0 && count >= static_cast<size_t>(character_limit)) break;
    if (lead < 0x20 || lead == 0x7F) continue;  // control characters never enter a line
    // Judged against the text as built so far, not the typed piece alone: "-1.2.3" typed into an
    // empty field leaves "-1.23", as the second point is skipped and the rest goes on. Characters
    // of more than one byte are refused.
    if (numeric_only) {
      const char c = ch[0];
      const bool digit = c >= '0' && c <= '9';
      const bool minus = c == '-' && text.empty();
      const bool point = c == '.' && text.find('.') == std::string::npos;
      if (len != 1 || !(digit || minus || point)) continue;
    }
    text.append(ch);
    ++count;
  }
}

void InputField::end_edit() {
  // Cleared before the calls run, so they see the field as no longer focused. UiSystem::focus has
  // already moved its own reference by then.
  m_focused = false;
  const std::string now = text;
  const auto calls = on_end_edit_calls;
  for (const UiCall& c : calls) c.invoke(Value(now));
  m_listeners.call(now);
}

// ---- placement helpers ------------------------------------------------------------------------

void Canvas::on_load() { engine().canvases().add(*this); }
void Canvas::on_destroy() { engine().canvases().remove(*this); }

void CanvasIndex::add(const Canvas& canvas) {
  // Keeps the entries sorted by serial, which gives collect its creation order without sorting
  // each frame. Equal serials, two canvases on one object, stay in the order they were added.
  const uint64_t serial = canvas.game_object().creation_serial();
  // Objects are mostly made after those listed: the search starts at the end.
  auto at = m_entries.end();
  while (at != m_entries.begin() && std::prev(at)->serial > serial) --at;
  m_entries.insert(at, {serial, Ref<Canvas>(&canvas)});
}

void CanvasIndex::remove(const Canvas& canvas) {
  const Ref<Canvas> ref(&canvas);
  std::erase_if(m_entries, [&](const Entry& e) { return e.canvas == ref; });
}

void CanvasIndex::collect(std::vector<Canvas*>& out) {
  out.clear();
  // Must come first: the loop below follows each reference without testing it.
  std::erase_if(m_entries, [](const Entry& e) { return !e.canvas; });
  for (const Entry& e : m_entries) {
    Canvas* c = e.canvas.get();
    const GameObject& o = c->game_object();
    if (o.active_in_hierarchy() && c->enabled && c->visible && o.get_component<Canvas>() == c) out.push_back(c);
  }
}

void collect_canvases(Engine& engine, std::vector<Canvas*>& out) { engine.canvases().collect(out); }

// Climbs from the object to its canvas, putting each parent's transform in front: a child at x =
// 10 under a parent at x = 100 with scale 2 ends at 120. The canvas object's own transform is left
// out, as to_design accounts for it where it matters. `out` is untouched on failure.
bool widget_to_design(const GameObject& object, const Camera& camera, Affine& out) {
  Affine m;
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (const Canvas* c = o->get_component<Canvas>()) {
      out = c->to_design(camera) * m;
      return true;
    }
    const Vec3 p = o->local_position();
    const Vec2 s = o->local_scale();
    m = Affine::trs(p.x, p.y, o->local_rotation(), s.x, s.y) * m;
  }
  return false;
}

// ---- event system -----------------------------------------------------------------------------

namespace {

bool inside(const Widget& w, Vec2 local) {
  const Vec2 s = w.rect_size();
  // The edges count as inside, and the absolute values let a widget with a negative side be hit as
  // well.
  return std::abs(local.x) <= std::abs(s.x) * 0.5f && std::abs(local.y) <= std::abs(s.y) * 0.5f;
}

}  // namespace

void UiSystem::collect(Engine& engine, const Camera& camera) {
  collect_canvases(engine, m_canvases);
  // Hit order: later-created first on ties, so reverse before the stable sort.
  std::reverse(m_canvases.begin(), m_canvases.end());
  std::stable_sort(m_canvases.begin(), m_canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->world_space != b->world_space) return !a->world_space;
    return a->sort_order > b->sort_order;
  });
  // Rebuilding the list invalidates every Entry pointer that hit returned earlier.
  m_entries.clear();
  for (Canvas* c : m_canvases) {
    // Each canvas is gathered in draw order and then appended backwards, so what is drawn last is
    // tested first while the canvases keep their sorted order.
    m_scratch.clear();
    detail::walk_canvas(c->game_object(), c->to_design(camera), [&](GameObject& o, const Affine& m) {
      for (size_t i = 0; i < o.component_count(); ++i) {
        Component* comp = o.component_at(i);
        if (!comp->enabled || !comp->type().is_a(Widget::static_type())) continue;
        auto* w = static_cast<Widget*>(comp);
        if (w->raycast_target) m_scratch.push_back({w, m});
      }
    });
    m_entries.insert(m_entries.end(), m_scratch.rbegin(), m_scratch.rend());
  }
}

Vec2 UiSystem::local_point(const Affine& to_design, Vec2 design_px) {
  // A widget scaled to nothing has no inverse. The infinite point fails each rectangle and row
  // test, so it is simply missed.
  if (to_design.determinant() == 0) return {INFINITY, INFINITY};
  return to_design.inverse().apply(design_px);
}

const UiSystem::Entry* UiSystem::hit(Vec2 design_px) const {
  if (!std::isfinite(design_px.x) || !std::isfinite(design_px.y)) return nullptr;
  for (const Entry& e : m_entries)
    if (inside(*e.widget, local_point(e.to_design, design_px))) return &e;
  return nullptr;
}

Widget* UiSystem::hit_test(Engine& engine, const Camera& camera, Vec2 design_px) {
  collect(engine, camera);
  const Entry* e = hit(design_px);
  return e ? e->widget : nullptr;
}

Selectable* UiSystem::handler_of(Widget& w) {
  for (GameObject* o = &w.game_object(); o; o = o->parent()) {
    for (size_t i = 0; i < o->component_count(); ++i) {
      Component* c = o->component_at(i);
      // The interactable flag is not looked at, so a disabled button still claims the pointer
      // instead of passing it to a selectable further up.
      if (c->enabled && c->type().is_a(Selectable::static_type())) return static_cast<Selectable*>(c);
    }
    if (o->get_component<Canvas>()) break;  // events do not leave their canvas
  }
  return nullptr;
}

void UiSystem::focus(InputField* field) {
  InputField* old = m_focus.get();
  // Clicking the field that already has the focus does not end its edit.
  if (old == field) return;
  m_focus = field ? Ref<InputField>(field) : Ref<InputField>();
  if (field) field->m_focused = true;
  if (old) old->end_edit();  // last: its calls may move the focus again
}

void UiSystem::press(const Camera& camera, Vec2 at) {
  const Entry* e = hit(at);
  Selectable* h = e ? handler_of(*e->widget) : nullptr;
  // An open list is asked before the ordinary hit result, because its rows hang outside the
  // widget's rectangle and may cover other widgets. The row is just noted here; release makes the
  // choice.
  if (Dropdown* d = m_open.get()) {
    Affine m;
    if (widget_to_design(d->game_object(), camera, m)) {
      const int row = d->option_at(local_point(m, at));
      if (row >= 0) {
        m_pressed_option = row;
        m_press_on_ui = true;
        return;
      }
    }
    // A press on the drop-down's own box goes on as a normal press, and the click on release
    // closes the list.
    if (h != d) {
      // A press outside an open list only closes it.
      d->m_open = false;
      m_open = {};
      m_press_on_ui = true;
      return;
    }
  }
  m_press_on_ui = e != nullptr;
  // Ends the edit before the new widget gets its press, so the end-edit calls run first. A press
  // that resolves to the focused field itself leaves the edit going.
  if (m_focus && m_focus.get() != h) focus(nullptr);
  if (!h || !h->interactable) return;  // a press on a disabled widget is swallowed
  // A panel that came up in this very frame does not take a tap meant for what lay beneath it.
  if (!m_first_frame &&
      !std::binary_search(m_shown_before.begin(), m_shown_before.end(), static_cast<const Widget*>(e->widget)))
    return;
  m_pressed = Ref<Selectable>(h);
  h->m_pressed = true;
  Affine m;
  if (widget_to_design(h->game_object(), camera, m)) h->on_press(local_point(m, at));
}

void UiSystem::release(const Camera& camera, Vec2 at) {
  if (m_pressed_option >= 0) {
    const int pressed = m_pressed_option;
    // Reset before any return, so a row left over from this press can't be chosen by a later
    // release.
    m_pressed_option = -1;
    Dropdown* d = m_open.get();
    if (!d) return;
    Affine m;
    const int row = widget_to_design(d->game_object(), camera, m) ? d->option_at(local_point(m, at)) : -1;
    if (row != pressed) return;  // released off the row it was pressed on: the list stays open
    // The list is closed before the value is set, as the change calls may open another list or
    // destroy this drop-down.
    d->m_open = false;
    m_open = {};
    d->set_value(row);
    return;
  }
  Selectable* s = m_pressed.get();
  m_pressed = {};
  if (!s) return;
  s->m_pressed = false;
  const Entry* e = hit(at);
  // A click needs the release to resolve to the same handler as the press: pressing a button's
  // label and releasing on its image counts, sliding off the button cancels. The flags are read
  // again because either may have changed while it was held.
  if (!e || handler_of(*e->widget) != s || !s->interactable || !s->enabled) return;
  if (s->type().is_a(InputField::static_type())) {
    focus(static_cast<InputField*>(s));
    return;
  }
  // Tells afterwards whether the widget survived its own click; without it the drop-down step
  // below could follow a dangling pointer.
  const Ref<Selectable> keep(s);
  s->on_click();
  if (!keep) return;
  if (s->type().is_a(Dropdown::static_type())) {
    auto* d = static_cast<Dropdown*>(s);
    if (Dropdown* other = m_open.get(); other && other != d) other->m_open = false;
    m_open = d->is_open() ? Ref<Dropdown>(d) : Ref<Dropdown>();
  }
}

void UiSystem::process(Engine& engine, const Camera& camera) {
  Input& in = engine.input();
  const Vec2 at = in.pointer_screen();
  // Taken before anything can end the edit, for the text capture decision at the end.
  const bool was_typing = m_focus.get() != nullptr;
  // What took the pointer when the last frame's input was handled; game code may have shown more
  // since. Only compared, never followed: a widget may have gone away meanwhile.
  m_shown_before.clear();
  // Has to run before collect, which replaces the entries with this frame's. The sort that follows
  // is what the binary search in press needs.
  for (const Entry& en : m_entries) m_shown_before.push_back(en.widget);
  std::sort(m_shown_before.begin(), m_shown_before.end());
  collect(engine, camera);

  // A focused field or an open list that went away lets go.
  if (InputField* f = m_focus.get(); f && (!f->enabled || !f->game_object().active_in_hierarchy())) focus(nullptr);
  if (Dropdown* d = m_open.get(); d && (!d->enabled || !d->game_object().active_in_hierarchy())) {
    d->m_open = false;
    m_open = {};
  }

  // Down and up are tested separately, so a tap that begins and ends within one frame gets both
  // its press and its release.
  if (in.pointer_down()) {
    press(camera, at);
  } else if (Selectable* s = m_pressed.get(); s && s->interactable) {
    Affine m;
    if (widget_to_design(s->game_object(), camera, m)) s->on_drag(local_point(m, at));
  }
  if (in.pointer_up()) {
    collect(engine, camera);  // the press's calls may have shown or hidden widgets
    // Worked out before release, whose calls may close or hide what the pointer was on; the press
    // flag is cleared afterwards, so the frame of the release still counts as over the interface.
    m_over_ui = hit(at) != nullptr || m_press_on_ui;
    release(camera, at);
    m_press_on_ui = false;
  } else {
    m_over_ui = hit(at) != nullptr || m_press_on_ui;
  }
  if (!in.pointer_held() && !in.pointer_up()) m_press_on_ui = false;

  if (InputField* f = m_focus.get()) {
    // Typing is applied before Return is looked at, so characters that arrive in the same frame
    // are part of the text passed to the end-edit calls.
    if (in.text_erase_this_frame() > 0 || !in.text_this_frame().empty())
      f->apply_edit(in.text_erase_this_frame(), in.text_this_frame());
    if (in.key_pressed_while_typing(Key::Return)) focus(nullptr);
  }
  // The frame whose Return ended an edit still keeps that Return from the game.
  in.set_text_capture(was_typing || m_focus.get() != nullptr);
  m_first_frame = false;
}

bool UiSystem::click(Engine& engine, std::string_view object_name) {
  for (ObjectHandle h : engine.scene_objects()) {
    GameObject* o = h.get();
    if (!o || o->name() != object_name || !o->active_in_hierarchy()) continue;
    Selectable* s = nullptr;
    for (size_t i = 0; i < o->component_count() && !s; ++i) {
      Component* c = o->component_at(i);
      if (c->enabled && c->type().is_a(Selectable::static_type())) s = static_cast<Selectable*>(c);
    }
    // Objects without an enabled selectable are passed over and the search goes on, as do those on
    // a hidden canvas. The first one that qualifies decides the result, even if that is false for
    // not being interactable.
    if (!s) continue;
    if (const Canvas* c = s->canvas(); c && (!c->visible || !c->enabled)) continue;
    if (!s->interactable) return false;
    if (s->type().is_a(InputField::static_type())) {
      focus(static_cast<InputField*>(s));
      return true;
    }
    const Ref<Selectable> keep(s);
    // Goes straight to the click hook: no hit test is made, so a covered widget can be clicked
    // too, and neither on_press nor the pressed look comes into play.
    s->on_click();
    if (keep && s->type().is_a(Dropdown::static_type())) {
      auto* d = static_cast<Dropdown*>(s);
      if (Dropdown* other = m_open.get(); other && other != d) other->m_open = false;
      // Keeps the event system's record in step with the drop-down, as release does; press finds
      // an open list through this reference alone.
      m_open = d->is_open() ? Ref<Dropdown>(d) : Ref<Dropdown>();
    }
    return true;
  }
  return false;
}

}  // namespace hr
