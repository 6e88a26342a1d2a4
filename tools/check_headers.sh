#!/usr/bin/env bash
# Compiles every header of the tree on its own, with -fsyntax-only (parsed and checked, no code
# made) and the flags of its own target: what a build without batches (a packager's, an editor's
# code model) needs of it. The unity builds of ./check cannot show a header that misses an include
# while a file before it in its batch has it. --all also compiles every source file that a
# file-by-file build compiles on its own (its command, with -fsyntax-only): about 2.5 times the work.
# It reads the compile commands of a file-by-file configuration of its own (build-headers/,
# configured only, never built). A header is compiled with the flags of the source files beside it,
# or of those in the nearest folder above it that has some; the test folder's headers with those of
# the end-to-end tests, without their precompiled header. The test files themselves are always
# batched (cmake/KhModule.cmake) and are not compiled one by one. Lists every file that fails.
# --built-alone FOLDER names a build configured without batches (./check's sanitizer build), which
# compiles each of its source files on its own: a header that its source file includes before
# anything else is compiled on its own there and is left out here, and the source files of the tree
# that the folder does not build (the benchmarks') are compiled here one by one.
# tools/check_headers.sh [--all | --built-alone FOLDER] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
alone=
if [ "${1:-}" = --all ]; then
  all=1
  shift
elif [ "${1:-}" = --built-alone ]; then
  alone=$(cd "$2" && pwd)
  shift 2
fi
dir=${1:-build-headers}
start=$SECONDS
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_WERROR=ON -DKH_TESTS=ON -DKH_BENCH=ON \
  -DCMAKE_UNITY_BUILD=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

out=$dir/alone
rm -rf "$out"
mkdir -p "$out"
root=$PWD
# One line a translation unit: its file, then its command with the output and the precompiled
# header taken out (the JSON's escaped quotes undone).
sed -n -e 's/^ *"command": "\(.*\)",\{0,1\}$/C \1/p' -e 's/^ *"file": "\(.*\)",\{0,1\}$/F \1/p' \
  "$dir/compile_commands.json" \
  | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g' -e 's/ -o [^ ]*//' -e 's/ -Winvalid-pch//' -e 's/ -include [^ ]*cmake_pch[^ ]*//' \
  | awk '/^C /{cmd = substr($0, 3); next} /^F /{print substr($0, 3) "\t" cmd}' > "$out/commands"
# The flags of a folder: those of the first source file in it, without the file itself. The test
# folder takes the end-to-end tests' flags (their batches see every layer and the tree's root).
awk -F'\t' -v root="$root/" '
  index($1, root) == 1 && $1 !~ /\/cmake_pch\.hxx\.cxx$/ {
    file = substr($1, length(root) + 1)
    folder = file
    sub(/\/[^\/]*$/, "", folder)
    flags = $2
    sub(/ -c [^ ]*$/, "", flags)
    if (file ~ /\/e2e_tests\.dir\//) folder = "tests"
    if (!(folder in seen)) { seen[folder] = 1; print folder "\t" flags }
  }' "$out/commands" > "$out/folders"
# The source files a file-by-file build compiles alone (with --all): those of the tree, not the
# batches.
awk -F'\t' -v root="$root/" -v build="$root/$dir/" \
  'index($1, root) == 1 && index($1, build) != 1 {print substr($1, length(root) + 1) "\t" $2}' \
  "$out/commands" > "$out/sources"
# The tree's source files another build compiles one by one (--built-alone), and the headers each
# of them includes first.
if [ -n "$alone" ]; then
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$alone/compile_commands.json" \
    | awk -v root="$root/" -v build="$alone/" 'index($0, root) == 1 && index($0, build) != 1 {print substr($0, length(root) + 1)}' \
    | sort -u > "$out/built-alone"
  while read -r source; do
    first=$(grep -m1 '^[[:space:]]*#' "$source" || true)
    case $first in
      '#include "'*'"') header=${first#'#include "'} && header=${header%'"'} ;;
      *) continue ;;
    esac
    [ -f "$header" ] || header=$(dirname "$source")/$header
    [ -f "$header" ] && printf '%s\n' "$header"
  done < "$out/built-alone" | sort -u > "$out/covered"
  awk -F'\t' 'FILENAME == ARGV[1] {built[$1] = 1; next} !($1 in built)' "$out/built-alone" "$out/sources" > "$out/sources.rest"
  mv "$out/sources.rest" "$out/sources"
elif [ "$all" != 1 ]; then
  : > "$out/sources"
fi
# Every header with the flags of its folder or the nearest above it.
find . \( -path './build*' -o -path './.*' \) -prune -o -name '*.h' -print | sed 's#^\./##' | sort | awk -F'\t' -v out="$out" '
  FILENAME == out "/folders" {flags[$1] = $2; next}
  {
    folder = $0
    while (folder != "" && !(folder in flags)) {
      if (folder !~ /\//) folder = ""
      else sub(/\/[^\/]*$/, "", folder)
    }
    if (folder == "") folder = "tests"
    print $0 "\t" flags[folder]
  }' "$out/folders" - > "$out/headers"
if [ -n "$alone" ]; then
  awk -F'\t' 'FILENAME == ARGV[1] {covered[$1] = 1; next} !($1 in covered)' "$out/covered" "$out/headers" > "$out/headers.rest"
  echo "files alone: $(wc -l < "$out/covered") headers and $(wc -l < "$out/built-alone") source files are compiled on their own in $alone"
  mv "$out/headers.rest" "$out/headers"
fi

# kh_alone <kind> <file> <flags> <log folder>: one file's check; its log is kept only when it fails.
kh_alone() {
  local kind=$1 file=$2 flags=$3 out=$4
  local log
  log="$out/$(printf '%s' "$file" | md5sum | cut -c1-12).log"
  if [ "$kind" = header ]; then
    printf '#include "%s"\n' "$PWD/$file" | eval "$flags -fsyntax-only -x c++ -" > "$log" 2>&1
  else
    eval "$flags -fsyntax-only" > "$log" 2>&1
  fi || {
    echo "$file: does not compile on its own" >> "$log"
    return 0
  }
  rm -f "$log"
}
export -f kh_alone
{
  awk -F'\t' '{print "header\t" $1 "\t" $2}' "$out/headers"
  awk -F'\t' '{print "source\t" $1 "\t" $2}' "$out/sources"
} | tr '\t\n' '\0\0' | xargs -0 -n 3 -P "$(nproc)" bash -c 'kh_alone "$2" "$3" "$4" "$1"' _ "$out"

units=$(($(wc -l < "$out/headers") + $(wc -l < "$out/sources")))
failed=$(find "$out" -name '*.log' | wc -l)
if [ "$failed" -gt 0 ]; then
  cat "$out"/*.log
  echo "files alone: $failed of $units do not compile on their own ($((SECONDS - start)) s)"
  exit 1
fi
echo "files alone: all $units compile on their own, $((SECONDS - start)) s"
