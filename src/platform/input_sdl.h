// Feeds SDL's window events (mouse, touch, keys, typed text) into Input, once a frame.
#pragma once

namespace hr {

class Input;
class RenderBackend;

// Drains SDL's event queue into `input`: mouse and touch become the one pointer in design pixels,
// the game's keys their edges, typed text and Backspace the text edits; F11 toggles fullscreen and
// a lost focus releases everything held. Returns false once the window was asked to close.
bool pump_sdl_events(Input& input, RenderBackend& backend);

}  // namespace hr
