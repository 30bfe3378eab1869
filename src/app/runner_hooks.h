// What the game adds to the headless runner's traces and scripted spawns.
#pragma once

// Fills hr::runner_hooks() with the row layout, the moment's battle state and spawn set-up.
void install_game_runner_hooks();
