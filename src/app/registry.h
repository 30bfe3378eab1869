// Registers every component type the assets may name.
#pragma once

namespace hr {
// Safe to call more than once.
void register_all_components();
}
