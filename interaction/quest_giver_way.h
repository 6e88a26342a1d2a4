#pragma once
#include <cstdint>
#include <vector>

class CBuilding;
class CMap;

// The way to a quest that waits at its giver out of view: at the screen's edge, on the line from
// the screen's middle to the giver, the giver's mark turned to point at it. A click on it glides
// the view to the giver, its mark above it in the clear part of the screen.
struct GiverPointer {
    int32_t buildingId = -1;
    float x = 0.0f, y = 0.0f;            // the pointer's middle on the screen
    float angle = 0.0f;                  // the mark's turn, clockwise, so that its tip points at the giver
    float giverX = 0.0f, giverY = 0.0f;  // the giver's middle on the map
    float markTop = 0.0f;                // the top of its mark on the map
};

// The pointers of the givers with a waiting quest that stand out of sight (the middle of the
// giver's picture off the screen), in building order.
std::vector<GiverPointer> FindGiverPointers(CMap& map);
// Draws them at the map's alpha.
void DrawGiverPointers(CMap& map, float alpha);
// The pointer under the screen point, or -1 (an index into FindGiverPointers).
int32_t GiverPointerAt(CMap& map, int32_t x, int32_t y);
// A press on a pointer glides the view to its giver; 1 when one took the press.
int32_t PressGiverPointer(CMap& map, int32_t x, int32_t y);
// The giver whose mark (or a bubble under it) shows at the screen point, its quest waiting; null
// when none does.
CBuilding* GiverMarkAt(CMap& map, int32_t x, int32_t y);
