// The finder's memory of walks over the staggered grid, keyed by start and goal and emptied
// whenever the grid or the settings the walks were searched on change.
#include <cstring>

#include "world/map_access.h"
#include "world/map_grid.h"
#include "world/paths/path_finder.h"

namespace {
// Past this many walks the memory starts over.
constexpr size_t kRememberedWalkLimit = 8192;
// The table's slots: a power of two, twice the walks kept, so a probe ends soon.
constexpr size_t kWalkSlotCount = 2 * kRememberedWalkLimit;
constexpr int32_t kWalkSlotBits = 14;
static_assert(kWalkSlotCount == size_t{1} << kWalkSlotBits);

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

size_t WalkSlotOf(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kWalkSlotBits)); }
}  // namespace

void T_PathFinder::RememberWalks(bool on) {
    WalksOn = on;
    ForgetWalks();
    WalkGrid.clear();
}

void T_PathFinder::ForgetWalks() {
    if (WalkSlots.empty()) WalkSlots.resize(kWalkSlotCount);
    // A new stamp empties every slot at once; at its wrap the slots start over.
    if (++WalkStamp == 0) {
        for (WalkSlot& slot : WalkSlots) slot.Stamp = 0;
        WalkStamp = 1;
    }
    WalkCount = 0;
    WalkSteps.clear();
}

bool T_PathFinder::RecallWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path, int32_t* found) {
    WalkGridNoted = false;
    if (!WalksOn || NeighbourMode != kStaggered8 || !CostGrid || GridWidth <= 0 || GridHeight <= 0 || !g_pMap)
        return false;
    uint64_t key = 0;
    if (!WalkMemoryKey(sx, sy, gx, gy, &key)) return false;
    // The walks hold only while the grid and the settings are those they were searched on.
    const int32_t settings[5] = {GridWidth, GridHeight, BlockedValue, WorldGrid().CellWidth, WorldGrid().CellHeight};
    const size_t cells = static_cast<size_t>(GridWidth) * static_cast<size_t>(GridHeight);
    if (std::memcmp(settings, WalkKey, sizeof(WalkKey)) != 0 || WalkGrid.size() != cells ||
        std::memcmp(WalkGrid.data(), CostGrid, cells) != 0) {
        ForgetWalks();
        std::memcpy(WalkKey, settings, sizeof(WalkKey));
        WalkGrid.assign(CostGrid, CostGrid + cells);
        WalkGridNoted = true;
        return false;
    }
    WalkGridNoted = true;
    if (WalkSlots.empty()) return false;
    for (size_t at = WalkSlotOf(key);; at = (at + 1) & (kWalkSlotCount - 1)) {
        const WalkSlot& slot = WalkSlots[at];
        if (slot.Stamp != WalkStamp) return false;
        if (slot.Key != key) continue;
        *found = slot.Found;
        if (path)
            for (uint32_t k = 0; k < slot.Count; ++k) path->Add(WalkSteps[slot.First + k]);
        return true;
    }
}

void T_PathFinder::KeepWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, const TArray<Point2i>* path,
                            int32_t found) {
    if (!WalkGridNoted || !path) return;
    WalkGridNoted = false;
    uint64_t key = 0;
    if (!WalkMemoryKey(sx, sy, gx, gy, &key)) return;
    if (WalkSlots.empty() || WalkCount >= kRememberedWalkLimit) ForgetWalks();
    // The key's slot, or the first free one on its probe.
    size_t at = WalkSlotOf(key);
    while (WalkSlots[at].Stamp == WalkStamp && WalkSlots[at].Key != key) at = (at + 1) & (kWalkSlotCount - 1);
    WalkSlot& slot = WalkSlots[at];
    if (slot.Stamp != WalkStamp) ++WalkCount;
    slot.Key = key;
    slot.Stamp = WalkStamp;
    slot.Found = found;
    slot.First = static_cast<uint32_t>(WalkSteps.size());
    slot.Count = static_cast<uint32_t>(path->count > 0 ? path->count : 0);
    if (path->count > 0) WalkSteps.insert(WalkSteps.end(), path->items, path->items + path->count);
}
