// SDL input pump: window events into Input, with mouse and touch folded into one pointer.
#include "platform/input_sdl.h"

#include <SDL.h>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/render_backend.h"

namespace hr {
namespace {

Key key_of(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Return;
    // Letters by position, so the two-player cursor keys sit where they should on any layout.
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_F11: return Key::F11;
    default: return Key::Count;
  }
}

// The one finger that drives the pointer; others are ignored until it lifts.
struct FingerState {
  bool down = false;
  SDL_FingerID id = 0;
};
FingerState g_finger;

// Touch positions come as fractions of the window; the pointer lives in design pixels.
Vec2 finger_to_design(const RenderBackend& backend, float fx, float fy) {
  const Vec2 win = backend.window_size();
  const float dw = static_cast<float>(backend.design_width()), dh = static_cast<float>(backend.design_height());
  const Viewport v = letterbox(dw, dh, win.x, win.y);
  return {(fx * win.x - v.x) / v.scale, (fy * win.y - v.y) / v.scale};
}

}  // namespace

bool pump_sdl_events(Input& input, RenderBackend& backend) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return true;
  // Ask the system for text (an on-screen keyboard, an input method) only while a field wants it.
  if (backend.native_window() && SDL_WasInit(SDL_INIT_VIDEO) && input.text_capture() != bool(SDL_IsTextInputActive())) {
    if (input.text_capture()) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input.release_all();
          g_finger.down = false;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        input.release_all();
        g_finger.down = false;
        break;
      // The renderer's logical size already maps mouse positions into design pixels. Mouse events
      // that SDL makes up from touches are skipped: the finger events below carry those.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.feed_pointer({float(e.motion.x), float(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.feed_pointer({float(e.button.x), float(e.button.y)});
        input.feed_button(e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
        if (g_finger.down) break;
        g_finger = {true, e.tfinger.fingerId};
        input.feed_pointer(finger_to_design(backend, e.tfinger.x, e.tfinger.y));
        input.feed_button(true);
        break;
      case SDL_FINGERMOTION:
        if (g_finger.down && e.tfinger.fingerId == g_finger.id)
          input.feed_pointer(finger_to_design(backend, e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (!g_finger.down || e.tfinger.fingerId != g_finger.id) break;
        g_finger.down = false;
        input.feed_pointer(finger_to_design(backend, e.tfinger.x, e.tfinger.y));
        input.feed_button(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        const SDL_Scancode sc = e.key.keysym.scancode;
        if (down && sc == SDL_SCANCODE_BACKSPACE) input.feed_backspace();  // repeats erase more
        const Key k = key_of(sc);
        if (k == Key::Count) break;
        if (down && k == Key::F11 && !e.key.repeat) backend.set_fullscreen(!backend.fullscreen());
        input.feed_key(k, down);
        break;
      }
      case SDL_TEXTINPUT:
        input.feed_text(e.text.text);
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace hr
