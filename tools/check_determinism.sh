#!/usr/bin/env bash
# Runs the test suite twice over a built tree: once on an idle machine and once with a busy loop on
# every core the run may use (run this script under `taskset -c 0,1` to share two cores). Each run
# keeps every frame compared with a golden and every replayed world state (KH_OUTPUT_DIR), and the
# demo data generator writes a fresh data set. Then every frame, state and data file of the two
# runs is compared byte for byte, and the tests that failed in either run are listed.
#
#   tools/check_determinism.sh [build folder]      (default: build; built with KH_TESTS=ON)
#
# Exits 0 when the runs agree and every test passed in both; the files are left in
# <build>/determinism/{idle,busy} for a closer look.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -x "$build/tools/kh_datagen" ] || [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "no built tree with tests in $build (run ./check first)" >&2
  exit 2
fi
out=$PWD/$build/determinism
rm -rf "$out"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cores=$(nproc)

# run_once <name>: the suite (the benchmark run left out: it measures, it draws nothing) and a
# fresh data set, into $out/<name>.
run_once() {
  local dir=$out/$1
  mkdir -p "$dir/output"
  local start=$SECONDS
  if KH_OUTPUT_DIR="$dir/output" ctest --test-dir "$build" -j "$cores" -E '^kh_bench' \
      --output-on-failure > "$dir/ctest.log" 2>&1; then
    : > "$dir/failed.txt"
  else
    grep -E '^\s+[0-9]+ - ' "$dir/ctest.log" | sed -E 's/^\s+[0-9]+ - //' > "$dir/failed.txt" || true
  fi
  "$build/tools/kh_datagen" "$dir/data" > "$dir/datagen.log" 2>&1 || echo "$1: the generator failed" >> "$dir/failed.txt"
  echo "$1 run: $((SECONDS - start)) s, $(ls "$dir/output" | wc -l) frames and states kept, $(wc -l < "$dir/failed.txt") failure(s)"
}

busy=()
stop_busy() {
  [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null || true
  busy=()
}
trap stop_busy EXIT

run_once idle
for _ in $(seq "$cores"); do
  ( while :; do :; done ) &
  busy+=($!)
done
run_once busy
stop_busy

status=0
differ=$(diff -rq "$out/idle/output" "$out/busy/output" || true)
if [ -n "$differ" ]; then
  echo "Frames or states that differ between the idle and the busy run:"
  echo "$differ" | sed "s|$out/||g"
  status=1
fi
differ=$(diff -rq "$out/idle/data" "$out/busy/data" || true)
if [ -n "$differ" ]; then
  echo "Generated data files that differ between the two runs:"
  echo "$differ" | sed "s|$out/||g"
  status=1
fi
for run in idle busy; do
  if [ -s "$out/$run/failed.txt" ]; then
    echo "Failed in the $run run:"
    sed 's/^/  /' "$out/$run/failed.txt"
    status=1
  fi
done
[ $status -eq 0 ] && echo "The idle and the busy run agree: every frame, state and data file is the same."
exit $status
