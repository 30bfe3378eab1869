// Input state: one pointer (mouse and touch alike) and the keys the game reads, with
// pressed-this-frame and released-this-frame edges.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace hr {

enum class Key : uint8_t {
  Escape, Space, Return, Q, E, W, A, S, D, LeftBracket, RightBracket, Up, Down, Left, Right, F11, Count
};

// "Escape", "Space", "Return", "Q", ..., "[", "]", "Up"...; Key::Count when unknown.
Key key_from_name(std::string_view name);
std::string_view key_name(Key key);

class Input {
 public:
  // Called by the frame loop: turns what arrived since the last frame into this frame's edges.
  void begin_frame();

  // Fed by the window backend or the script runner, at any time between frames.
  void feed_pointer(Vec2 screen_px) { m_pointer = screen_px; }
  void feed_button(bool down);
  void feed_key(Key key, bool down);
  // Forgets held keys and buttons (focus lost).
  void release_all();
  // Typed text (UTF-8) and Backspace, in the order they came: a Backspace first takes back text typed
  // since the last frame, then counts as one character to erase from what was there before.
  void feed_text(std::string_view utf8);
  void feed_backspace();

  Vec2 pointer_screen() const { return m_pointer; }
  bool pointer_down() const { return m_pressed; }      // pressed this frame
  bool pointer_held() const { return m_held; }
  bool pointer_up() const { return m_released; }       // released this frame

  bool key_pressed(Key k) const { return idx(k) < kKeys && !captured(k) && m_key_pressed[idx(k)]; }
  bool key_held(Key k) const { return idx(k) < kKeys && !captured(k) && m_key_held[idx(k)]; }
  bool key_released(Key k) const { return idx(k) < kKeys && !captured(k) && m_key_released[idx(k)]; }
  // The edge as it came, for the text field that holds the keyboard.
  bool key_pressed_while_typing(Key k) const { return idx(k) < kKeys && m_key_pressed[idx(k)]; }

  // This frame's typing: erase this many characters from the end, then append the text.
  int text_erase_this_frame() const { return m_text_erase; }
  std::string_view text_this_frame() const { return m_text; }

  // While a text field has the keyboard (the interface sets this), the keys that type (Space, Return,
  // letters, brackets) read as not pressed to the game, and the window asks the system for text.
  void set_text_capture(bool on) { m_text_capture = on; }
  bool text_capture() const { return m_text_capture; }

 private:
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  bool captured(Key k) const;
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);

  Vec2 m_pointer;
  bool m_held = false, m_pressed = false, m_released = false;
  // Presses and releases since the last frame: a tap within one frame still gives both edges.
  bool m_pending_press = false, m_pending_release = false, m_pending_held = false;
  std::array<bool, kKeys> m_key_held{}, m_key_pressed{}, m_key_released{};
  std::array<bool, kKeys> m_key_pending_press{}, m_key_pending_release{}, m_key_pending_held{};
  std::string m_text, m_pending_text;
  int m_text_erase = 0, m_pending_erase = 0;
  bool m_text_capture = false;
};

}  // namespace hr
