#pragma once
// What the world's press, release and pointer handlers share: the pointer decoded from its packed
// form, the open-window test and the HUD offers.
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "game/controls/control.h"

class CMap;
class CUnit;
class CBuilding;

// Input codes and the virtual keys the map reads.
namespace map_input {
inline constexpr int32_t kLeftButton = 1;
inline constexpr int32_t kRightButton = 2;
inline constexpr int32_t kEscape = 27;
inline constexpr int32_t kArrowLeft = 37;
inline constexpr int32_t kArrowUp = 38;
inline constexpr int32_t kArrowRight = 39;
inline constexpr int32_t kArrowDown = 40;
inline constexpr int32_t kF2 = 113;
inline constexpr int32_t kF8 = 119;
// The resource tab's place in the HUD list.
inline constexpr int32_t kResourceTabIndex = 7;

// The packed position y << 16 | x, each half signed 16-bit.
inline int32_t PointerX(int32_t position) { return static_cast<int16_t>(position & 0xFFFF); }
inline int32_t PointerY(int32_t position) {
    return static_cast<int16_t>((static_cast<uint32_t>(position) >> 16) & 0xFFFF);
}

// An in-game window is open: the world leaves the input to it.
int32_t WindowOpen();

// Clears the hover flag of every control of both HUD lists.
void ClearHudHover(CMap& map);

// Offers an event to a control list in order; 1 at the first that takes it.
template <typename Offer>
int32_t OfferToControls(const TArray<CControl*>& list, Offer offer) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] && offer(*list[k])) return 1;
    return 0;
}

// Every villager loses its selection, remembering it, as the taken villager comes forward.
void DeselectUnitsFor(CMap& map, const CUnit& taken);

// The villager hovered before (hoveredId) keeps precedence over the hit one when it is still
// under the map point.
CUnit* PreferHoveredUnit(CMap& map, CUnit* hit, int32_t hoveredId, int32_t mapX, int32_t mapY);

// The scene's last pointer position (0, 0 without a scene).
void ScenePointer(int32_t* x, int32_t* y);

// The hand's sub-action on a building: 1 to finish, repair or put out, 0 to gather, 7 to clear
// junk; otherwise left as it is.
void ChooseHandAction(CMap& map, const CBuilding& building);

// The terrain of the hovered cell (swamp, water, lava) is hovered when the cell makes a record.
void HoverCellTerrain(CMap& map);

// Plays a sound of the sound script at a screen point.
void PlayInputSound(const char* name, int32_t x, int32_t y);

// The placement's footprint moved to the pointer's cell and tested there; its area is tagged when
// every cell of it lies on the map. A building from the shop that does not fit there goes to the
// nearest anchor around the cell where it does (placement_snap.h), the tutorial's to a spot its
// step shows; roads and carried buildings stay on the cell.
void TestPlacementAt(CMap& map, Point2i cell);
}  // namespace map_input
