#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace golden {

// An RGB picture, top row first.
struct Image {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Compares a rendered picture with tests/golden/<name>.png: every channel within the tolerance,
// except for at most `strayPixels` pixels (rasterisers differ on a few edge pixels). On failure the
// actual picture is written to <build>/golden-actual/<name>.png. With KH_UPDATE_GOLDEN=1 the
// golden file is written instead. With KH_OUTPUT_DIR set the actual picture is also kept there.
::testing::AssertionResult MatchesGolden(const Image& actual, const std::string& name, int tolerance = 10,
                                         uint32_t strayPixels = 0);

// With KH_OUTPUT_DIR set, writes the bytes to <that folder>/<fileName>: every frame compared with
// a golden and every replayed state is kept there, so two runs can be compared file by file
// (tools/check_determinism.sh).
void KeepOutput(const std::string& fileName, const std::string& bytes);

}  // namespace golden
