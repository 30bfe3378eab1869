// Hedgerow: the game's entry point.
#include "app/runner.h"

int main(int argc, char** argv) { return hr::run_main(argc, argv); }
