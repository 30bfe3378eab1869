// The test lawn as the benchmarks fill it: its rows and a full field of plants.
#pragma once

namespace hr {
class Engine;
}

namespace hr::bench {

// World y of rows 1 to 5 of the test lawn (index 0 is row 1).
inline constexpr float kRowY[5] = {2.0f, 0.4f, -1.2f, -2.8f, -4.4f};

// A plant of template `kind` on every cell, facing right, that stands for the whole run.
void plant_lawn(Engine& engine, const char* kind);
// The same with pea shooters.
void plant_pea_lawn(Engine& engine);

}  // namespace hr::bench
