#!/usr/bin/env bash
# Builds and runs every test: once optimised, once under AddressSanitizer and UBSan, then the fuzz
# targets for a minute each.
set -euo pipefail
cd "$(dirname "$0")"
tools/bootstrap.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test -j"$jobs" --output-on-failure

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEDGEROW_SANITIZE=ON -DHEDGEROW_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan -j"$jobs" --output-on-failure

# Fuzzing: a clang build of its own; each target gets about a minute over a copy of its seeds.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHEDGEROW_FUZZ=ON -DHEDGEROW_TESTS=OFF -DHEDGEROW_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$jobs" --target fuzz_script fuzz_assets fuzz_armature fuzz_settings
fuzz/run.sh build/fuzz "${HEDGEROW_FUZZ_SECONDS:-60}"
