// Interface widgets on canvases (image, button, text, slider, input field, drop-down, toggle), the
// event system that routes the pointer and keys to them, and their drawing.
//
// Placement: a widget's object transform is in its canvas's units, relative to its parent, with the
// origin at the parent's centre and y up. A screen-space canvas's units are design pixels with the
// origin at the screen centre; a world-space canvas maps its units to the world through its own
// object transform scaled by 1 / pixels_per_unit. Showing and hiding is the object's active flag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/text.h"
#include "platform/value.h"

namespace hr {

class ArtCache;
class Engine;
class GameObject;
class RenderBackend;
struct Camera;
struct UiDrawContext;

// ---- bound calls ------------------------------------------------------------------------------

// A call bound in a scene: `{"target": {"ref": "Path"}, "method": "Name", "arg": 3}`, optionally
// `"component": "TypeName"` to call only that component. The method is called on every component of
// the target that has it (active or not, as a menu button expects); the built-in "set_active" shows or
// hides the target. Without "arg" a value widget passes its new value (slider float, toggle bool,
// drop-down index int, input field text); a button passes none.
struct UiCall {
  ObjectHandle target;
  std::string method;
  std::string component;  // empty: every component of the target
  Value arg;              // none: the widget's value

  void invoke(const Value& widget_value) const;
};

// Listeners added by game code at run time. They belong to the live widget: a copy (an instantiated
// template) starts with none, as the bound calls of the asset are what a copy inherits.
template <class... A>
class UiListeners {
 public:
  UiListeners() = default;
  UiListeners(const UiListeners&) {}
  UiListeners& operator=(const UiListeners&) { return *this; }

  void add(std::function<void(A...)> f) {
    if (f) m_list.push_back(std::move(f));
  }
  void clear() { m_list.clear(); }
  bool empty() const { return m_list.empty(); }
  // A listener may add more or clear the list: those added now run from the next call on.
  void call(A... a) {
    const size_t n = m_list.size();
    for (size_t i = 0; i < n && i < m_list.size(); ++i) {
      auto f = m_list[i];  // the list may change under the call
      f(a...);
    }
  }

 private:
  std::vector<std::function<void(A...)>> m_list;
};

// ---- canvas and widget base -------------------------------------------------------------------

class Canvas : public Component {
  HR_COMPONENT(Canvas, Component)
 public:
  static void reflect(TypeBuilder<Canvas>& b);

  int sort_order = 0;            // higher is drawn later and hit first
  bool world_space = false;      // false: design pixels over the whole screen
  float pixels_per_unit = 100;   // world-space canvases: canvas units per world unit
  bool visible = true;           // false: neither drawn nor hit

  // Canvas units to design pixels (y down), for the camera's current view.
  Affine to_design(const Camera& camera) const;

  // A loaded canvas is listed in its engine's canvas index until its destruction step.
  void on_load() override;
  void on_destroy() override;
};

// The loaded canvases of the scene by their objects' creation order, so the interface finds them
// every frame without a walk over the whole scene. Entries of canvases gone without a destruction
// step (a failed load) test empty and are dropped by the next collect.
class CanvasIndex {
 public:
  void add(const Canvas& canvas);
  void remove(const Canvas& canvas);
  // The visible, enabled canvases of active objects, in creation order; an object counts with its
  // first canvas only.
  void collect(std::vector<Canvas*>& out);

 private:
  struct Entry {
    uint64_t serial;  // the object's creation serial
    Ref<Canvas> canvas;
  };
  std::vector<Entry> m_entries;
};

// The part every widget shares: its rectangle, centred on its object.
class Widget : public Component {
  HR_COMPONENT(Widget, Component)
 public:
  static void reflect(TypeBuilder<Widget>& b);

  // Canvas units. A zero side takes the first other widget on the object that has one (an image and
  // its button need one size between them); with none it is 100.
  Vec2 size{0, 0};
  bool raycast_target = true;  // false: the pointer passes through

  Vec2 rect_size() const;
  // The nearest canvas on the object or above it; null when the widget is on none.
  Canvas* canvas() const;
  // Draws this widget; `to_design` maps its object's canvas-space centre to design pixels.
  virtual void draw(const Affine& to_design, UiDrawContext& ctx) {}
};

// Widgets that take the pointer: they hold the interactable flag and the pressed look.
class Selectable : public Widget {
  HR_COMPONENT(Selectable, Widget)
 public:
  static void reflect(TypeBuilder<Selectable>& b);

  bool interactable = true;  // false: presses are swallowed and the look is dimmed

  bool is_pressed() const { return m_pressed; }
  // The tint an image on the same object takes for the current state.
  Color state_tint() const;

  // Event hooks, called by the UiSystem. `local` is the pointer in the widget's own canvas units
  // (origin at its centre, y up). Defaults do nothing.
  virtual void on_press(Vec2 local) {}
  virtual void on_drag(Vec2 local) {}
  // A release over the widget that was pressed.
  virtual void on_click() {}

 private:
  friend class UiSystem;
  bool m_pressed = false;
};

// ---- widgets ----------------------------------------------------------------------------------

enum class ImageFill : uint8_t { None, Horizontal, Vertical, Radial };
// Default: left for horizontal fills, bottom for vertical ones, twelve o'clock for radial ones.
enum class ImageFillOrigin : uint8_t { Default, Left, Right, Bottom, Top };

// A picture (or, with no art, a flat rectangle; rounded on a button) in a colour, optionally filled
// only in part (cooldown masks, progress bars). A fully transparent image still takes the pointer.
class Image : public Widget {
  HR_COMPONENT(Image, Widget)
 public:
  static void reflect(TypeBuilder<Image>& b);

  std::string art;  // picture under assets/art/; empty: a shape in `color`
  Color color;
  ImageFill fill_method = ImageFill::None;   // JSON "none", "horizontal", "vertical", "radial"
  ImageFillOrigin fill_origin = ImageFillOrigin::Default;  // JSON "left", "right", "bottom", "top"
  float fill_amount = 1;  // 0..1

  void draw(const Affine& to_design, UiDrawContext& ctx) override;
};

class Button : public Selectable {
  HR_COMPONENT(Button, Selectable)
 public:
  static void reflect(TypeBuilder<Button>& b);

  std::vector<UiCall> on_click_calls;  // JSON "on_click"

  void add_listener(std::function<void()> f) { m_listeners.add(std::move(f)); }
  void remove_all_listeners() { m_listeners.clear(); }
  // Runs the bound calls, then the listeners (whether interactable or not: the event system checks).
  void click();
  void on_click() override { click(); }

 private:
  UiListeners<> m_listeners;
};

class Text : public Widget {
  HR_COMPONENT(Text, Widget)
 public:
  Text() { raycast_target = false; }  // labels and badges let the pointer through unless told
  static void reflect(TypeBuilder<Text>& b);

  std::string text;  // UTF-8
  float font_size = 24;  // canvas units
  Color color{0.196f, 0.196f, 0.196f, 1};
  TextAlign alignment = TextAlign::Centre;  // JSON "left", "centre" ("center"), "right"
  float box_width = 0;  // canvas units; > 0 wraps words to fit

  void draw(const Affine& to_design, UiDrawContext& ctx) override;
};

// A value in [min_value, max_value] set by dragging along the widget's width, left to right.
class Slider : public Selectable {
  HR_COMPONENT(Slider, Selectable)
 public:
  static void reflect(TypeBuilder<Slider>& b);

  float min_value = 0, max_value = 1;
  float value = 0;
  bool whole_numbers = false;
  std::vector<UiCall> on_change_calls;  // JSON "on_change"; passed the value unless bound with an arg
  // Optional pieces of art: the handle's local x follows the value, the fill's image fill amount too.
  // Without a handle the slider draws a track, a fill and a knob of its own.
  ObjectHandle handle;
  ObjectHandle fill;
  Color track_color{0.25f, 0.25f, 0.25f, 1}, fill_color{0.45f, 0.75f, 0.3f, 1}, knob_color{1, 1, 1, 1};

  // Clamps (and rounds for whole numbers); runs the change calls and listeners when it changed.
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void add_listener(std::function<void(float)> f) { m_listeners.add(std::move(f)); }
  void remove_all_listeners() { m_listeners.clear(); }

  void on_load() override;
  void on_press(Vec2 local) override { on_drag(local); }
  void on_drag(Vec2 local) override;
  void draw(const Affine& to_design, UiDrawContext& ctx) override;

 private:
  float constrain(float v) const;
  void sync_pieces();
  UiListeners<float> m_listeners;
};

class Toggle : public Selectable {
  HR_COMPONENT(Toggle, Selectable)
 public:
  static void reflect(TypeBuilder<Toggle>& b);

  bool is_on = false;
  std::vector<UiCall> on_change_calls;  // JSON "on_change"; passed is_on unless bound with an arg
  // Optional: shown while on. Without one the toggle draws a box with a tick at its left end.
  ObjectHandle graphic;
  Color box_color{1, 1, 1, 1}, check_color{0.2f, 0.6f, 0.2f, 1};

  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);
  void add_listener(std::function<void(bool)> f) { m_listeners.add(std::move(f)); }
  void remove_all_listeners() { m_listeners.clear(); }

  void on_load() override { set_is_on_without_notify(is_on); }
  void on_click() override { set_is_on(!is_on); }
  void draw(const Affine& to_design, UiDrawContext& ctx) override;

 private:
  UiListeners<bool> m_listeners;
};

// A choice of one option; a click opens the list of options below it, a click on one picks it, and a
// click anywhere else closes the list (and does nothing else).
class Dropdown : public Selectable {
  HR_COMPONENT(Dropdown, Selectable)
 public:
  static void reflect(TypeBuilder<Dropdown>& b);

  std::vector<std::string> options;
  int value = 0;  // index into options
  std::vector<UiCall> on_change_calls;  // JSON "on_change"; passed the index unless bound with an arg
  float font_size = 22;
  Color color{1, 1, 1, 1}, text_color{0.196f, 0.196f, 0.196f, 1}, highlight_color{0.8f, 0.9f, 1, 1};

  // Clamps to the options (0 when there are none); runs the change calls when it changed.
  void set_value(int v);
  void set_value_without_notify(int v);
  void add_listener(std::function<void(int)> f) { m_listeners.add(std::move(f)); }
  void remove_all_listeners() { m_listeners.clear(); }
  bool is_open() const { return m_open; }
  // Which option row (0-based) a local point falls on while open, or -1.
  int option_at(Vec2 local) const;

  void on_load() override { set_value_without_notify(value); }
  void on_click() override { m_open = !m_open; }
  void draw(const Affine& to_design, UiDrawContext& ctx) override;
  // The open list, drawn above the rest of its canvas.
  void draw_list(const Affine& to_design, UiDrawContext& ctx);

 private:
  friend class UiSystem;
  UiListeners<int> m_listeners;
  bool m_open = false;
};

// A line of text typed by the player: a click focuses it, typing edits it, Return or a press
// elsewhere ends the edit and runs the end-edit calls.
class InputField : public Selectable {
  HR_COMPONENT(InputField, Selectable)
 public:
  static void reflect(TypeBuilder<InputField>& b);

  std::string text;
  std::string placeholder;  // shown dimmed while the text is empty
  bool numeric_only = false;  // a decimal number: digits, one '.', a leading '-'
  int character_limit = 0;    // characters (not bytes); 0: none
  float font_size = 22;
  Color color{1, 1, 1, 1}, text_color{0.196f, 0.196f, 0.196f, 1};
  std::vector<UiCall> on_end_edit_calls;  // JSON "on_end_edit"; passed the text unless bound with an arg

  bool is_focused() const { return m_focused; }
  // Erases `erase` characters from the end, then appends what the filters let through.
  void apply_edit(int erase, std::string_view typed);
  void add_end_edit_listener(std::function<void(const std::string&)> f) { m_listeners.add(std::move(f)); }
  void remove_all_listeners() { m_listeners.clear(); }

  void draw(const Affine& to_design, UiDrawContext& ctx) override;

 private:
  friend class UiSystem;
  void end_edit();
  UiListeners<const std::string&> m_listeners;
  bool m_focused = false;
};

// ---- placement helpers ------------------------------------------------------------------------

// The visible, enabled canvases of active objects, in creation order.
void collect_canvases(Engine& engine, std::vector<Canvas*>& out);
// The object's centre in its canvas to design pixels; false when it is on no canvas.
bool widget_to_design(const GameObject& object, const Camera& camera, Affine& out);

// ---- event system -----------------------------------------------------------------------------

// Routes the pointer and keys to the widgets, once a frame right after input is sampled.
// Hit order: screen-space canvases over world-space ones; among those, higher sort order first (the
// later created on ties); within a canvas the reverse of the draw order (children over parents,
// later siblings over earlier). The hit goes to the nearest widget that takes the pointer on the hit
// object or above it.
class UiSystem {
 public:
  void process(Engine& engine, const Camera& camera);
  // Presses and releases the named widget, as a scripted click; false when no active object of
  // that name carries one, or it is not interactable.
  bool click(Engine& engine, std::string_view object_name);
  // True while the pointer is over a widget that takes it, or a press that began on one is held (and
  // on the frame it ends): game code must not act on that pointer.
  bool pointer_over_ui() const { return m_over_ui; }
  // The top-most widget that takes the pointer at a design pixel, or null.
  Widget* hit_test(Engine& engine, const Camera& camera, Vec2 design_px);

  InputField* focused() const { return m_focus.get(); }
  // Focuses a field (null ends the current edit).
  void focus(InputField* field);

 private:
  struct Entry {
    Widget* widget;
    Affine to_design;
  };
  void collect(Engine& engine, const Camera& camera);
  const Entry* hit(Vec2 design_px) const;
  static Selectable* handler_of(Widget& w);
  static Vec2 local_point(const Affine& to_design, Vec2 design_px);
  void press(const Camera& camera, Vec2 at);
  void release(const Camera& camera, Vec2 at);

  std::vector<Canvas*> m_canvases;
  std::vector<Entry> m_entries;  // hit order
  // The widgets that took the pointer when the last frame's input was handled, sorted. A press on a
  // widget shown since then is swallowed: the player aimed it at what was on screen before.
  std::vector<const Widget*> m_shown_before;
  // The first frame has no earlier screen to compare with: its widgets count as shown.
  bool m_first_frame = true;
  std::vector<Entry> m_scratch;
  Ref<Selectable> m_pressed;
  Ref<InputField> m_focus;
  Ref<Dropdown> m_open;
  int m_pressed_option = -1;
  bool m_press_on_ui = false;
  bool m_over_ui = false;
};

// ---- drawing ----------------------------------------------------------------------------------

struct UiDrawContext {
  RenderBackend& backend;
  ArtCache& art;
  const Camera& camera;
};

// Draws a canvas's widgets in hierarchy order (parents before children, siblings in order), then any
// open drop-down list on it. Nested canvases are left to their own call.
void draw_canvas(Canvas& canvas, UiDrawContext& ctx);

// ---- field codecs for the widget enums --------------------------------------------------------

template <>
struct FieldCodec<ImageFill> {
  static constexpr const char* name = "fill method";
  static void read(ImageFill& m, const nlohmann::json& j, FieldContext&);
  static void write(const ImageFill& m, nlohmann::json& out);
};
template <>
struct FieldCodec<ImageFillOrigin> {
  static constexpr const char* name = "fill origin";
  static void read(ImageFillOrigin& m, const nlohmann::json& j, FieldContext&);
  static void write(const ImageFillOrigin& m, nlohmann::json& out);
};
template <>
struct FieldCodec<TextAlign> {
  static constexpr const char* name = "alignment";
  static void read(TextAlign& m, const nlohmann::json& j, FieldContext&);
  static void write(const TextAlign& m, nlohmann::json& out);
};
template <>
struct FieldCodec<UiCall> {
  static constexpr const char* name = "call";
  static void read(UiCall& m, const nlohmann::json& j, FieldContext& ctx);
  static void write(const UiCall& m, nlohmann::json& out);
  static void remap(UiCall& m, const HandleRemap& f) {
    m.target = f(m.target);
    if (m.arg.is_object()) m.arg = Value(f(m.arg.as_object()));
  }
};

}  // namespace hr
