// Hedgerow: the game's entry point.
#include "app/runner.h"
#include "app/runner_hooks.h"

int main(int argc, char** argv) {
  install_game_runner_hooks();
  return hr::run_main(argc, argv);
}
