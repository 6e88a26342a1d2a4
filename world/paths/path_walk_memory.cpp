// The finder's memory of walks over the staggered grid, keyed by start and goal and emptied
// whenever the grid or the settings the walks were searched on change.
#include <cstring>

#include "world/map.h"
#include "world/paths/path_finder.h"

namespace {
// Past this many walks the memory starts over.
constexpr size_t kRememberedWalkLimit = 8192;

// The four positions in 16 bits each; false when one does not fit.
bool WalkMemoryKey(int32_t sx, int32_t sy, int32_t gx, int32_t gy, uint64_t* key) {
    const int32_t v[4] = {sx, sy, gx, gy};
    *key = 0;
    for (int32_t k = 0; k < 4; ++k) {
        if (v[k] < 0 || v[k] > 0xFFFF) return false;
        *key = (*key << 16) | static_cast<uint64_t>(v[k]);
    }
    return true;
}
}  // namespace

void T_PathFinder::RememberWalks(bool on) {
    WalksOn = on;
    Walks.clear();
    WalkGrid.clear();
}

bool T_PathFinder::RecallWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path, int32_t* found) {
    WalkGridNoted = false;
    if (!WalksOn || NeighbourMode != kStaggered8 || !CostGrid || GridWidth <= 0 || GridHeight <= 0 || !g_pMap)
        return false;
    uint64_t key = 0;
    if (!WalkMemoryKey(sx, sy, gx, gy, &key)) return false;
    // The walks hold only while the grid and the settings are those they were searched on.
    const int32_t settings[5] = {GridWidth, GridHeight, BlockedValue, g_pMap->CellWidth, g_pMap->CellHeight};
    const size_t cells = static_cast<size_t>(GridWidth) * static_cast<size_t>(GridHeight);
    if (std::memcmp(settings, WalkKey, sizeof(WalkKey)) != 0 || WalkGrid.size() != cells ||
        std::memcmp(WalkGrid.data(), CostGrid, cells) != 0) {
        Walks.clear();
        std::memcpy(WalkKey, settings, sizeof(WalkKey));
        WalkGrid.assign(CostGrid, CostGrid + cells);
        WalkGridNoted = true;
        return false;
    }
    WalkGridNoted = true;
    const auto it = Walks.find(key);
    if (it == Walks.end()) return false;
    *found = it->second.Found;
    if (path)
        for (const Point2i& p : it->second.Path) path->Add(p);
    return true;
}

void T_PathFinder::KeepWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, const TArray<Point2i>* path,
                            int32_t found) {
    if (!WalkGridNoted || !path) return;
    WalkGridNoted = false;
    uint64_t key = 0;
    if (!WalkMemoryKey(sx, sy, gx, gy, &key)) return;
    if (Walks.size() >= kRememberedWalkLimit) Walks.clear();
    RememberedWalk& walk = Walks[key];
    walk.Found = found;
    walk.Path.clear();
    for (int32_t k = 0; k < path->count; ++k) walk.Path.push_back((*path)[k]);
}
