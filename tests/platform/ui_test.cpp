// Interface widgets: hit order, clicks, bound calls, value widgets, text entry, drawing, SDL input.
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/art_cache.h"
#include "platform/asset_error.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_sdl.h"
#include "platform/render_backend.h"
#include "support/test_components.h"

namespace hr {
namespace {

// Receives bound calls and keeps what they carried.
class UiProbe : public Component {
  HR_COMPONENT(UiProbe, Component)
 public:
  static void reflect(TypeBuilder<UiProbe>& b) { HR_METHOD(b, take); }
  std::vector<Value> got;
  void take(const Value& v) { got.push_back(v); }
};

std::string show(const Value& v) {
  if (v.is_string()) return "s:" + v.as_string();
  if (v.is_int()) return "i:" + std::to_string(v.as_int());
  if (v.is_bool()) return v.as_bool() ? "b:1" : "b:0";
  if (v.is_float()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "f:%g", v.as_float());
    return buf;
  }
  return "none";
}

// Canvas units (origin at the screen centre, y up) to design pixels.
Vec2 px(float x, float y) { return {640 + x, 360 - y}; }

struct UiFixture : ::testing::Test {
  static void SetUpTestSuite() {
    static bool once = false;
    if (!once) {
      test::register_test_components();
      ComponentRegistry::instance().add<UiProbe>();
      once = true;
    }
  }
  UiFixture() {
    f.engine.make_current();
    f.engine.load_scene_now("场景_测试_界面");
    f.engine.on_input = [this] { ui.process(f.engine, camera); };
    f.frames(1);
  }
  Input& in() { return f.engine.input(); }
  UiProbe& probe() { return *f.engine.find("探针")->get_component<UiProbe>(); }
  std::vector<std::string> got() {
    std::vector<std::string> out;
    for (auto& v : probe().got) out.push_back(show(v));
    return out;
  }
  template <class T>
  T& widget(const char* name) {
    return *f.engine.find(name)->get_component<T>();
  }
  void press(Vec2 c) {
    in().feed_pointer(px(c.x, c.y));
    in().feed_button(true);
    f.frames(1);
  }
  void release(Vec2 c) {
    in().feed_pointer(px(c.x, c.y));
    in().feed_button(false);
    f.frames(1);
  }
  void drag(Vec2 c) {
    in().feed_pointer(px(c.x, c.y));
    f.frames(1);
  }
  void tap(Vec2 c) {
    press(c);
    release(c);
  }

  test::EngineFixture f;
  Camera camera;
  UiSystem ui;
};

TEST_F(UiFixture, HitTestFollowsCanvasOrderChildrenAndPassThrough) {
  struct Case {
    Vec2 at;
    const char* want;  // nullptr: nothing
  } cases[] = {
      {{-350, 200}, "按钮甲"},   // the hidden canvas above it does not count
      {{-225, 200}, "透明"},     // a transparent image on a higher canvas still takes the pointer
      {{-100, 200}, "按钮乙"},
      {{80, -60}, "子"},         // a child over its parent
      {{-80, -60}, "父"},        // a label lets the pointer through; an inactive image is not there
      {{-288, 115}, "世界按钮"},  // world-space canvas, placed through the camera
      {{-288, 160}, "按钮甲"},   // a screen-space canvas is over a world-space one whatever its order
      {{0, 330}, nullptr},
  };
  for (const Case& c : cases) {
    Widget* w = ui.hit_test(f.engine, camera, px(c.at.x, c.at.y));
    if (!c.want) {
      EXPECT_EQ(w, nullptr) << c.at.x << "," << c.at.y;
    } else {
      ASSERT_NE(w, nullptr) << c.want;
      EXPECT_EQ(w->game_object().name(), c.want);
    }
  }
}

TEST_F(UiFixture, ClickFiresOnReleaseOverThePressedButtonOnly) {
  struct Case {
    Vec2 press, release;
    std::vector<std::string> want;
  } cases[] = {
      {{-350, 200}, {-350, 200}, {"s:甲"}},
      {{-350, 200}, {-100, 200}, {}},   // pressed on one, released on another
      {{-100, 200}, {-350, 200}, {}},
      {{-100, 200}, {-100, 200}, {"i:7"}},
      {{300, 200}, {300, 200}, {}},     // not interactable
      {{-225, 200}, {-225, 200}, {}},   // an image that handles nothing swallows the press
      {{80, -60}, {80, -60}, {"s:子"}},  // only the child, not its parent too
      {{-80, -60}, {-80, -60}, {"s:父"}},
      {{-288, 115}, {-288, 115}, {"s:世界"}},
      {{-288, 160}, {-288, 160}, {"s:甲"}},  // a panel button over a lawn cell: the cell never hears it
      {{-288, 115}, {-288, 160}, {}},       // pressed on the cell, let go over the button: neither
      {{0, 330}, {-350, 200}, {}},     // a press on nothing never becomes a click
  };
  for (const Case& c : cases) {
    probe().got.clear();
    press(c.press);
    release(c.release);
    EXPECT_EQ(got(), c.want) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
  }
  // A press and release inside one frame is still a click.
  probe().got.clear();
  in().feed_pointer(px(-350, 200));
  in().feed_button(true);
  in().feed_button(false);
  f.frames(1);
  EXPECT_EQ(got(), std::vector<std::string>{"s:甲"});
}

TEST_F(UiFixture, WidgetShownInTheFrameOfATapDoesNotTakeIt) {
  GameObject* panel = f.engine.find("按钮甲");
  panel->set_active(false);
  f.frames(1);
  // Shown by game code after the last input was handled: this tap was aimed at the lawn beneath.
  panel->set_active(true);
  in().feed_pointer(px(-288, 160));
  in().feed_button(true);
  in().feed_button(false);
  f.frames(1);
  EXPECT_EQ(got(), std::vector<std::string>{}) << "neither the new button nor the cell under it";
  EXPECT_TRUE(ui.pointer_over_ui()) << "the game does not act on it either";
  tap({-288, 160});
  EXPECT_EQ(got(), std::vector<std::string>{"s:甲"}) << "from the next frame on it takes taps";
}

TEST_F(UiFixture, PointerOverUiCoversSwallowedPressesAndHeldDrags) {
  drag({0, 330});
  EXPECT_FALSE(ui.pointer_over_ui());
  press({300, 200});  // the disabled button still keeps the press from the game
  EXPECT_TRUE(ui.pointer_over_ui());
  drag({0, 330});     // held off the widget: still the interface's press
  EXPECT_TRUE(ui.pointer_over_ui());
  release({0, 330});
  EXPECT_TRUE(ui.pointer_over_ui());
  f.frames(1);
  EXPECT_FALSE(ui.pointer_over_ui());
  press({0, 330});
  EXPECT_FALSE(ui.pointer_over_ui());
  release({0, 330});
}

TEST_F(UiFixture, ScriptedClickPressesNamedWidgets) {
  EXPECT_TRUE(ui.click(f.engine, "按钮甲"));
  EXPECT_FALSE(ui.click(f.engine, "禁用"));
  EXPECT_FALSE(ui.click(f.engine, "透明"));  // no button on it
  EXPECT_FALSE(ui.click(f.engine, "没有这个"));
  f.engine.find("按钮乙")->set_active(false);
  EXPECT_FALSE(ui.click(f.engine, "按钮乙"));
  EXPECT_EQ(got(), std::vector<std::string>{"s:甲"});
}

TEST_F(UiFixture, RuntimeListenersAndBoundCallsBothRunButCopiesKeepOnlyBoundOnes) {
  Button& b = widget<Button>("按钮甲");
  int runs = 0;
  b.add_listener([&] { ++runs; });
  tap({-350, 200});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(got(), std::vector<std::string>{"s:甲"});

  GameObject* copy = f.engine.instantiate(f.engine.find("按钮甲")->handle(), f.engine.find("界面"));
  copy->get_component<Button>()->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(got().size(), 2u);
}

TEST_F(UiFixture, SliderFollowsTheDragClampedAndReportsEachChange) {
  Slider& s = widget<Slider>("滑块");
  press({-160, -250});  // a tenth of the way along
  EXPECT_FLOAT_EQ(s.value, 1);
  drag({0, -250});
  EXPECT_FLOAT_EQ(s.value, 5);
  drag({900, -400});  // far past the end, and off the slider
  EXPECT_FLOAT_EQ(s.value, 10);
  release({900, -400});
  drag({-900, -250});  // released: no longer dragged
  EXPECT_FLOAT_EQ(s.value, 10);
  EXPECT_EQ(got(), (std::vector<std::string>{"f:1", "f:5", "f:10"}));

  s.whole_numbers = true;
  s.set_value(3.4f);
  EXPECT_FLOAT_EQ(s.value, 3);
  s.set_value(NAN);
  EXPECT_FLOAT_EQ(s.value, 0);
  s.set_value(0);  // no change, no call
  EXPECT_EQ(got().size(), 5u);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndPassesItsState) {
  Toggle& t = widget<Toggle>("开关");
  tap({-450, -250});
  EXPECT_TRUE(t.is_on);
  tap({-450, -250});
  EXPECT_FALSE(t.is_on);
  t.set_is_on(false);  // unchanged: nothing reported
  EXPECT_EQ(got(), (std::vector<std::string>{"b:1", "b:0"}));
}

TEST_F(UiFixture, DropdownOpensPicksAndClosesWithoutClickingBeneath) {
  Dropdown& d = widget<Dropdown>("下拉");
  tap({450, -100});
  ASSERT_TRUE(d.is_open());
  tap({450, -220});  // third row: rows of 40 hang below the 40-high box
  EXPECT_FALSE(d.is_open());
  EXPECT_EQ(d.value, 2);

  tap({450, -100});
  ASSERT_TRUE(d.is_open());
  tap({-350, 200});  // outside the list: closes it and does nothing else
  EXPECT_FALSE(d.is_open());
  EXPECT_EQ(got(), std::vector<std::string>{"i:2"});

  d.set_value(99);
  EXPECT_EQ(d.value, 2);  // clamped to the last option, unchanged
  d.options.clear();
  d.set_value(5);
  EXPECT_EQ(d.value, 0);
}

TEST_F(UiFixture, NumericFieldTakesOnlyANumberAndEndsOnReturnOrPressElsewhere) {
  InputField& field = widget<InputField>("数字");
  tap({450, 50});
  ASSERT_TRUE(field.is_focused());
  in().feed_text("-1a2.3.4中");
  f.frames(1);
  EXPECT_EQ(field.text, "-12.34");
  in().feed_backspace();
  in().feed_key(Key::Space, true);
  f.frames(1);
  EXPECT_EQ(field.text, "-12.3");
  EXPECT_FALSE(in().key_pressed(Key::Space));  // typing keys do not reach the game
  in().feed_key(Key::Space, false);
  in().feed_key(Key::Return, true);
  f.frames(1);
  EXPECT_FALSE(field.is_focused());
  EXPECT_FALSE(in().key_pressed(Key::Return));  // the Return that ended the edit is the field's
  in().feed_key(Key::Return, false);
  in().feed_key(Key::Space, true);
  f.frames(1);
  EXPECT_TRUE(in().key_pressed(Key::Space));
  in().feed_key(Key::Space, false);

  tap({450, 50});
  in().feed_text("5");
  f.frames(1);
  press({0, 330});  // a press anywhere else ends the edit
  EXPECT_FALSE(field.is_focused());
  release({0, 330});
  EXPECT_EQ(got(), (std::vector<std::string>{"s:-12.3", "s:-12.35"}));

  // A field hidden while focused lets go of the keyboard.
  tap({450, 50});
  f.engine.find("数字")->set_active(false);
  f.frames(1);
  EXPECT_FALSE(field.is_focused());
  f.frames(1);
  EXPECT_FALSE(in().text_capture());
}

// The canvas list the interface reads each frame is the scene's: visible, enabled canvases of active
// objects, each object's first one, in creation order, whenever they were made, shown or destroyed.
TEST(UiCanvases, TheIndexListsTheScenesShownCanvasesInCreationOrder) {
  test::EngineFixture f;
  f.engine.make_current();
  const auto canvas_on = [&](const char* name) {
    GameObject* o = f.engine.create_object(name);
    o->add_component<Canvas>();
    return o;
  };
  const auto listed = [&] {
    std::vector<Canvas*> out;
    collect_canvases(f.engine, out);
    std::vector<std::string> names;
    for (Canvas* c : out) names.push_back(c->game_object().name());
    return names;
  };
  GameObject* late = f.engine.create_object("late");  // made first, given its canvas last
  late->set_active(false);
  GameObject* a = canvas_on("a");
  GameObject* b = canvas_on("b");
  GameObject* hidden = canvas_on("hidden");
  hidden->get_component<Canvas>()->visible = false;
  GameObject* child = canvas_on("child");
  child->set_parent(b);
  b->add_component<Canvas>();  // a second canvas on one object counts once
  late->add_component<Canvas>();
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "child"}));
  late->set_active(true);
  b->set_active(false);  // its child goes with it
  EXPECT_EQ(listed(), (std::vector<std::string>{"late", "a"}));
  a->get_component<Canvas>()->enabled = false;
  b->set_active(true);
  f.engine.destroy(child);
  f.frames(1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"late", "b"}));
}

TEST(UiInput, TypedTextAndBackspaceKeepTheirOrder) {
  struct Case {
    std::vector<std::string> feed;  // "\b" is Backspace
    int erase;
    std::string text;
  } cases[] = {
      {{"ab", "\b"}, 0, "a"},
      {{"\b", "x"}, 1, "x"},
      {{"中文", "\b"}, 0, "中"},
      {{"\b", "\b", "é", "\b"}, 2, ""},
  };
  for (const Case& c : cases) {
    Input in;
    for (auto& s : c.feed) s == "\b" ? in.feed_backspace() : in.feed_text(s);
    in.begin_frame();
    EXPECT_EQ(in.text_erase_this_frame(), c.erase);
    EXPECT_EQ(in.text_this_frame(), c.text);
    in.begin_frame();
    EXPECT_EQ(in.text_erase_this_frame(), 0);
    EXPECT_EQ(in.text_this_frame(), "");
  }
  InputField field;
  field.text = "价格12";
  field.character_limit = 5;
  field.apply_edit(1, "3\x07" "45");  // a control character is dropped; the limit stops the rest
  EXPECT_EQ(field.text, "价格134");
}

// ---- asset errors ------------------------------------------------------------------------------

TEST(UiAssets, BadWidgetFieldsNameTheFieldAndTheFault) {
  struct Case {
    const char* component;
    const char* want;
  } cases[] = {
      {R"({"type": "Image", "fill_method": "diagonal"})", "\"radial\""},
      {R"({"type": "Image", "fill_origin": 3})", "fill origin"},
      {R"({"type": "Text", "alignment": "middle"})", "Text.alignment"},
      {R"({"type": "Button", "on_click": [{"target": {"ref": "甲"}, "metod": "x"}]})", "metod"},
      {R"({"type": "Button", "on_click": [{"target": {"ref": "甲"}}]})", "needs a \"method\""},
      {R"({"type": "Button", "on_click": [{"method": "x"}]})", "needs a \"target\""},
      {R"({"type": "Button", "on_click": [{"target": {"ref": "无"}, "method": "x"}]})", "无"},
      {R"({"type": "Slider", "on_change": [{"target": {"ref": "甲"}, "method": "x", "arg": [1]}]})", "arg"},
      {R"({"type": "Toggle", "on_change": [{"target": {"ref": "甲"}, "method": "x", "component": "Nope"}]})", "Nope"},
  };
  test::register_test_components();
  // Per process: other runs of the suite may share the temporary folder.
  const auto root = std::filesystem::temp_directory_path() / ("hedgerow_ui_assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "scenes");
  for (const Case& c : cases) {
    std::ofstream(root / "scenes" / "场景_坏.json")
        << R"({"objects": [{"name": "甲"}, {"name": "乙", "components": [)" << c.component << "]}]}";
    EngineDef def;
    def.asset_root = root.string();
    Engine e(def);
    e.make_current();
    try {
      e.load_scene_now("场景_坏");
      ADD_FAILURE() << "loaded: " << c.component;
    } catch (const AssetError& err) {
      EXPECT_NE(std::string(err.what()).find(c.want), std::string::npos) << err.what();
      EXPECT_NE(std::string(err.what()).find("场景_坏"), std::string::npos) << err.what();
    }
  }
  std::filesystem::remove_all(root);
}

// ---- drawing -----------------------------------------------------------------------------------

TEST_F(UiFixture, CanvasesDrawWidgetsFillsAndWorldPlacement) {
  auto backend = create_headless_backend(1280, 720);
  ArtCache art(*backend, HEDGEROW_TEST_FIXTURES);
  GameObject* screen = f.engine.find("界面");
  // A half-filled bar and a quarter radial fill, both plain shapes.
  GameObject* bar = f.engine.create_object("进度");
  bar->set_parent(screen, false);
  bar->set_local_position({0, 300, 0});
  auto* img = bar->add_component<Image>();
  img->size = {200, 40};
  img->color = {0, 1, 0, 1};
  img->fill_method = ImageFill::Horizontal;
  img->fill_amount = 0.5f;
  GameObject* pie = f.engine.create_object("冷却");
  pie->set_parent(screen, false);
  pie->set_local_position({300, 300, 0});
  auto* mask = pie->add_component<Image>();
  mask->size = {80, 80};
  mask->color = {0, 0, 1, 1};
  mask->fill_method = ImageFill::Radial;
  mask->fill_amount = 0.25f;

  backend->begin_frame({0, 0, 0, 1});
  UiDrawContext ctx{*backend, art, camera};
  draw_canvas(*f.engine.find("世界")->get_component<Canvas>(), ctx);
  draw_canvas(*screen->get_component<Canvas>(), ctx);
  draw_canvas(*f.engine.find("隐藏画布")->get_component<Canvas>(), ctx);
  backend->end_frame();
  backend->save_png(std::filesystem::temp_directory_path() / "hedgerow_ui_canvas.png");

  auto at = [&](float x, float y) {
    const Vec2 p = px(x, y);
    return backend->read_pixel(int(p.x), int(p.y));
  };
  struct Case {
    const char* what;
    Vec2 where;
    Rgba8 want;
  } cases[] = {
      {"button (the hidden canvas over it draws nothing)", {-350, 200}, {0xd0, 0x30, 0x30, 255}},
      {"child over parent", {80, -60}, {0xf0, 0xf0, 0x30, 255}},
      {"parent (its inactive child is not drawn)", {-110, -30}, {0x30, 0xa0, 0x30, 255}},
      {"filled half", {-50, 300}, {0, 255, 0, 255}},
      {"unfilled half", {50, 300}, {0, 0, 0, 255}},
      {"radial: top right quarter", {320, 320}, {0, 0, 255, 255}},
      {"radial: top left is empty", {280, 320}, {0, 0, 0, 255}},
      {"world canvas button", {-288, 120}, {0xa0, 0x60, 0xa0, 255}},
  };
  for (const Case& c : cases) {
    const Rgba8 got = at(c.where.x, c.where.y);
    EXPECT_NEAR(got.r, c.want.r, 3) << c.what;
    EXPECT_NEAR(got.g, c.want.g, 3) << c.what;
    EXPECT_NEAR(got.b, c.want.b, 3) << c.what;
  }
  // The disabled button is dimmed (its grey 0x80 comes out darker over black).
  EXPECT_LT(at(300, 200).r, 0x80 * 0.9);
  // Rounded corners on a button without art: the very corner stays clear.
  EXPECT_EQ(at(-399, 249).r, 0);
}

// ---- SDL input pump ----------------------------------------------------------------------------

// Records what the pump asks of the window.
class FakeWindow final : public SilentBackend {
 public:
  Vec2 size{1280, 720};
  bool full = false;
  Vec2 window_size() const override { return size; }
  void set_fullscreen(bool on) override { full = on; }
  bool fullscreen() const override { return full; }
};

struct SdlPump : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_StartTextInput();  // lets text events through without a window
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  static void key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    push(e);
  }
  bool pump() { return pump_sdl_events(input, window); }

  Input input;
  FakeWindow window;
};

TEST_F(SdlPump, MouseButtonsAndTouchesDriveOnePointer) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  mouse(SDL_MOUSEBUTTONUP, 110, 210);
  EXPECT_TRUE(pump());
  input.begin_frame();
  EXPECT_TRUE(input.pointer_down());
  EXPECT_TRUE(input.pointer_up());
  EXPECT_EQ(input.pointer_screen(), (Vec2{110, 210}));

  // Mouse events SDL makes from touches are left to the finger events.
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
  pump();
  input.begin_frame();
  EXPECT_FALSE(input.pointer_down());

  struct Case {
    Vec2 window;
    Vec2 finger;
    Vec2 design;
  } cases[] = {
      {{1280, 720}, {0.5f, 0.5f}, {640, 360}},
      {{2560, 1440}, {0.25f, 0.75f}, {320, 540}},
      {{1280, 1000}, {0.5f, 0.5f}, {640, 360}},    // black bars above and below
      {{1280, 1000}, {0.0f, 0.14f}, {0, 0}},
  };
  for (const Case& c : cases) {
    window.size = c.window;
    finger(SDL_FINGERDOWN, 1, c.finger.x, c.finger.y);
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);  // a second finger is ignored
    pump();
    input.begin_frame();
    EXPECT_TRUE(input.pointer_down());
    EXPECT_NEAR(input.pointer_screen().x, c.design.x, 0.5f);
    EXPECT_NEAR(input.pointer_screen().y, c.design.y, 0.5f);
    finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
    pump();
    input.begin_frame();
    EXPECT_TRUE(input.pointer_held());
    finger(SDL_FINGERUP, 1, c.finger.x, c.finger.y);
    pump();
    input.begin_frame();
    EXPECT_TRUE(input.pointer_up());
  }
}

TEST_F(SdlPump, KeysTextFullscreenFocusAndClose) {
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  key(SDL_KEYDOWN, SDL_SCANCODE_RIGHTBRACKET);
  key(SDL_KEYDOWN, SDL_SCANCODE_F11);
  key(SDL_KEYDOWN, SDL_SCANCODE_F11, true);  // a held F11 switches once
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "中1");
  push(text);
  key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true);  // repeats erase more
  EXPECT_TRUE(pump());
  input.begin_frame();
  EXPECT_TRUE(input.key_pressed(Key::W));
  EXPECT_TRUE(input.key_pressed(Key::RightBracket));
  EXPECT_TRUE(window.full);
  EXPECT_EQ(input.text_this_frame(), "");
  EXPECT_EQ(input.text_erase_this_frame(), 0);  // both characters typed this frame were taken back

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
  pump();
  input.begin_frame();
  EXPECT_FALSE(input.key_held(Key::W));
  EXPECT_TRUE(input.key_released(Key::W));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(pump());
}

}  // namespace
}  // namespace hr
