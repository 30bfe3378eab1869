// Input edges.
#include "platform/input.h"

namespace hr {
namespace {
// Gathers input as it arrives and hands it out one frame at a time. Button, key and text feeds
// write pending fields; begin_frame copies those to the fields the game reads and clears the
// edges, so queries see new input only after it has run. A key's number indexes both this table
// and the state arrays, so the names must keep the order of the Key enum.
constexpr std::string_view kNames[] = {"Escape", "Space", "Return", "Q", "E",  "W",  "A",    "S",
                                       "D",      "[",     "]",      "Up", "Down", "Left", "Right", "F11"};
}

Key key_from_name(std::string_view name) {
  for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  if (name == "LeftBracket") return Key::LeftBracket;
  if (name == "RightBracket") return Key::RightBracket;
  return Key::Count;
}

std::string_view key_name(Key key) {
  const size_t i = static_cast<size_t>(key);
  return i < static_cast<size_t>(Key::Count) ? kNames[i] : std::string_view("?");
}

void Input::begin_frame() {
  m_pressed = m_pending_press;
  m_released = m_pending_release;
  m_held = m_pending_held;
  // Edges are used up here, but the pending held state stays, since the next feed compares against
  // it to find a change.
  m_pending_press = m_pending_release = false;
  m_text.swap(m_pending_text);
  m_pending_text.clear();  // keeps its capacity: typing allocates nothing in the steady state
  m_text_erase = m_pending_erase;
  m_pending_erase = 0;
  for (size_t i = 0; i < kKeys; ++i) {
    m_key_pressed[i] = m_key_pending_press[i];
    m_key_released[i] = m_key_pending_release[i];
    m_key_held[i] = m_key_pending_held[i];
    m_key_pending_press[i] = m_key_pending_release[i] = false;
  }
}

void Input::feed_button(bool down) {
  // Only a change makes an edge, so a repeated down gives no second press.
  if (down && !m_pending_held) m_pending_press = true;
  if (!down && m_pending_held) m_pending_release = true;
  m_pending_held = down;
}

void Input::feed_key(Key key, bool down) {
  const size_t i = idx(key);
  if (i >= kKeys) return;
  if (down && !m_key_pending_held[i]) m_key_pending_press[i] = true;
  if (!down && m_key_pending_held[i]) m_key_pending_release[i] = true;
  m_key_pending_held[i] = down;
}

void Input::feed_text(std::string_view utf8) { m_pending_text.append(utf8); }

void Input::feed_backspace() {
  // Typing "ab" and then three Backspaces leaves no text and one earlier character to erase.
  if (m_pending_text.empty()) {
    ++m_pending_erase;
    return;
  }
  // Drop the last whole UTF-8 character: continuation bytes are 10xxxxxx.
  size_t n = m_pending_text.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(m_pending_text[n]) & 0xC0) == 0x80) --n;
  // For a two-byte character n has stepped back once, to the lead byte, so both bytes go.
  m_pending_text.resize(n);
}

bool Input::captured(Key k) const {
  if (!m_text_capture) return false;
  switch (k) {
    case Key::Escape: case Key::Up: case Key::Down: case Key::Left: case Key::Right: case Key::F11:
    case Key::Count:
      return false;
    default:
      return true;
  }
}

void Input::release_all() {
  // Going through the feeds gives each held input its released edge in the next frame.
  if (m_pending_held) feed_button(false);
  for (size_t i = 0; i < kKeys; ++i)
    if (m_key_pending_held[i]) feed_key(static_cast<Key>(i), false);
}

}  // namespace hr
