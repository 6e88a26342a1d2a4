#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says; with --fix, lays them out.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = --fix ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
