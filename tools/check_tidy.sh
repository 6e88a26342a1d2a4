#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the whole tree and lists every finding; fails
# when there is one. It reads the compile commands of a unity configuration of its own
# (build-tidy/, configured only, never built), so it parses about a hundred batches of files
# rather than every file on its own, one batch per core. The test batches (GoogleTest's macros,
# a third of the run) are checked with --all; ./check leaves them out to keep its time.
# tools/check_tidy.sh [--all] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = --all ]; then
  all=1
  shift
fi
dir=${1:-build-tidy}
start=$SECONDS
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_TESTS=ON -DKH_BENCH=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

out=$dir/tidy
rm -rf "$out"
mkdir -p "$out"
# Every translation unit but the precompiled headers' stand-ins (the test files include the header
# itself, parsed as text: clang-tidy does not read g++'s precompiled headers).
# The test batches take longest (GoogleTest's macros): with --all they start first.
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$dir/compile_commands.json" | grep -v '/cmake_pch\.hxx\.cxx$' \
  | sort -u > "$out/all"
{
  [ "$all" = 0 ] || grep '/tests/' "$out/all" || true
  grep -v '/tests/' "$out/all" || true
} > "$out/units"

# -Wno-error: the build's own warnings are the compiler's business, not a finding here; clang
# does not know some of g++'s warning options.
tidy_one() {
  local dir=$1 unit=$2
  local log
  log="$dir/tidy/$(printf '%s' "$unit" | md5sum | cut -c1-12).log"
  clang-tidy -p "$dir" --quiet --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error \
    "$unit" > "$log" 2>&1 || echo "clang-tidy failed on $unit" >> "$log"
}
export -f tidy_one
xargs -a "$out/units" -P "$(nproc)" -I{} bash -c 'tidy_one "$1" "$2"' _ "$dir" {}

# The benchmarks' loop, for (auto _ : state), never reads its variable: the analyser's dead-store
# report on a variable named _ is not a finding.
# A header's finding shows once for each batch that includes it, and under each layer's include
# root (build*/layers/<n>/) it is reached through: each is listed once, by its path in the tree.
root=$PWD/
cat "$out"/*.log \
  | { grep -E '(warning|error): |^clang-tidy failed' || true; } \
  | { grep -vF "Value stored to '_' during its initialization is never read [clang-analyzer-deadcode.DeadStores]" || true; } \
  | sed -e "s#^$root##" -e 's#^build[^/]*/layers/[^/]*/##' \
  | sort -u > "$out/findings"
count=$(wc -l < "$out/findings")
if [ "$count" -gt 0 ]; then
  cat "$out/findings"
  echo "clang-tidy: $count findings in $((SECONDS - start)) s (the checks are listed in .clang-tidy)"
  exit 1
fi
echo "clang-tidy: no findings in $(wc -l < "$out/units") units, $((SECONDS - start)) s"
