#!/usr/bin/env bash
# Runs every fuzz target for a bounded time over a scratch copy of its seeds, so nothing is written
# into the source tree; fails on the first crash, leak, timeout or memory blow-up, and says where
# the input that caused it was kept.
#   fuzz/run.sh BUILD_DIR SECONDS_EACH [JOBS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
seconds="$2"
jobs="${3:-1}"
shift $(($# < 3 ? $# : 3))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script assets armature settings)

# The scratch folder lives in memory when it can: a settings store is synced on every write.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work="$(mktemp -d "${TMPDIR:-/tmp}/hedgerow-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# The targets write their inputs as files under $TMPDIR: keep those inside the scratch folder too.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

# Seeds: the shipped assets and the test fixtures, plus a few hand-made ones under fuzz/seeds.
seed() {  # seed TARGET FILES...
  local dir="$work/$1"
  shift
  mkdir -p "$dir"
  local n=0
  for f in "$@"; do
    cp "$f" "$dir/seed-$n" && n=$((n + 1))
  done
}
mapfile -t scenes < <(find assets/scenes assets/templates tests/fixtures -path '*/scenes/*.json' -o -path '*/templates/*.json')
mapfile -t armatures < <(find assets/armatures assets/clips tests/fixtures -path '*armatures/*.json' -o -path '*clips/*.json')
seed script fuzz/seeds/script/*
seed assets "${scenes[@]}"
seed armature "${armatures[@]}"
seed settings fuzz/seeds/settings/*

parallel=()
if [ "$jobs" -gt 1 ]; then parallel=(-jobs="$jobs" -workers="$jobs"); fi

failed=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target-found" "$work/$target-artifacts"
  echo "fuzz_$target: ${seconds}s over $(ls "$work/$target" | wc -l) seeds"
  if ! (cd "$work" && "$build/fuzz/fuzz_$target" "$work/$target-found" "$work/$target" \
          -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
          "${parallel[@]}" -print_final_stats=1 \
          -artifact_prefix="$work/$target-artifacts/" >"$work/$target.log" 2>&1); then
    failed=1
    tail -n 60 "$work/$target.log"
    keep="/tmp/hedgerow-fuzz-failures-$target"
    rm -rf "$keep" && cp -r "$work/$target-artifacts" "$keep"
    echo "fuzz_$target failed; the inputs are in $keep"
  else
    grep -hE 'DONE|stat::number_of_executed_units|stat::peak_rss_mb' "$work/$target.log" "$work"/fuzz-*.log 2>/dev/null || true
  fi
done
exit "$failed"
