#pragma once
#include <cstdint>
#include <vector>

class CMap;

// The way to a running quest's places out of sight: at the screen's edge the giver's mark with the
// quest's portrait on its badge, turned toward the nearest of them; a click glides the view there.
struct TargetPointer {
    int32_t questId = -1;
    float x = 0.0f, y = 0.0f;              // the pointer's middle on the screen
    float angle = 0.0f;                    // the mark's turn, clockwise, so that its tip points at the place
    float targetX = 0.0f, targetY = 0.0f;  // the nearest place on the map
};

// The pointers of the running quests with a place out of sight, in the journal's order: a place
// that wears a mark is out of sight while its mark has no room in the clear part of the screen;
// the road's and the swamp's cells, which glow on the ground, lead a pointer only while none of
// them shows.
std::vector<TargetPointer> FindTargetPointers(CMap& map);
// The marks over the running quests' places in sight, one over each place whose quest asks for a
// building or a thing (the road and the swamp quests' cells glow on the ground instead): upright
// above it, or turned to point at it from a side or from below where the screen's edge or the HUD
// leaves no room above; off the open panels, and an upright one lifted over the labels on the map
// (a hovered panel, a name, a site's progress) it would lie on. The pointer fields give the mark's
// badge, its turn and the place.
std::vector<TargetPointer> FindTargetMarks(CMap& map);
// Draws the marks and the pointers at the map's alpha.
void DrawTargetPointers(CMap& map, float alpha);
// The pointer under the screen point, or -1 (an index into FindTargetPointers).
int32_t TargetPointerAt(CMap& map, int32_t x, int32_t y);
// A press on a pointer glides the view to its place; 1 when one took the press.
int32_t PressTargetPointer(CMap& map, int32_t x, int32_t y);

// A pointer toward a giver or a running quest's place lies under the screen point.
bool QuestWayAt(CMap& map, int32_t x, int32_t y);
