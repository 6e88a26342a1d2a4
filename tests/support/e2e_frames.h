#pragma once
// Whole frames drawn through the graphics device in the test process, and the back buffer
// compared with a golden picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class UIAppRoot;

namespace e2e {

// The ground drawn over the whole screen before a frame: none, black, or grass where the map
// would be.
inline constexpr uint32_t kNoGround = 0, kBlackGround = 0xFF000000, kGrassGround = 0xFF6A8A5A;
// Whether the drawn cursor goes over the frame (its update of one 25 ms step).
enum class Cursor { kNone, kDrawn };

// One frame of the root over the ground, presented.
void DrawRootFrame(UIAppRoot& root, uint32_t ground = kNoGround, Cursor cursor = Cursor::kNone);
// One frame of the map view alone over the ground, presented.
void DrawMapFrame(uint32_t ground = kNoGround, Cursor cursor = Cursor::kNone);
// The back buffer against tests/golden/<name>.png, with the tolerance every screen takes.
::testing::AssertionResult FrameMatchesGolden(const std::string& name);

}  // namespace e2e
