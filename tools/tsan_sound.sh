#!/usr/bin/env bash
# The sound system under ThreadSanitizer: builds the engine and host tests with -fsanitize=thread
# in build-tsan and runs the audio and sound suites a few times (the update thread against the
# main thread, and SDL's dummy driver mixing from its own thread). Not part of ./check: a third
# sanitizer build of the engine costs more than it finds on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_TESTS=ON -DKH_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12 \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build-tsan --target engine_tests host_tests
mkdir -p build-tsan/test-tmp
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TSAN_OPTIONS=halt_on_error=1 \
  KH_TEST_TMP="$PWD/build-tsan/test-tmp"
build-tsan/tests/host_tests --gtest_filter='Audio*' --gtest_repeat=3 --gtest_brief=1
build-tsan/tests/engine_tests --gtest_filter='Sound*:Audio*' --gtest_repeat=3 --gtest_brief=1
