#!/usr/bin/env bash
# Builds the game (release) and starts it; arguments go to the binary.
set -euo pipefail
cd "$(dirname "$0")"
tools/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --target hedgerow hedgerow_rasters -j"$(nproc)"
exec build/release/hedgerow "$@"
