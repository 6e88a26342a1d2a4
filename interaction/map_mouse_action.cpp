// The mouse acts: the payment in mana every act begins with, taking up a building or road to
// carry it, demolishing one, and the spell; the hand's sub-actions are in map_hand_of_god.cpp.
#include "interaction/map_mouse_action.h"
#include "interaction/map_controls.h"

#include <cstdint>

#include "engine/core/random.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "interaction/map_input.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/crowd_reactions.h"
#include "world/effects/demolition_dust.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_warnings.h"
#include "world/records/resource.h"

namespace {
// Carries out one mouse act at the current pointer. ApplyMouseAction reads the pointer once and
// branches on the mouse mode; taking up and demolishing then look for a building in ActionTargetId
// and fall back to the road on the action cell. Pay stands between finding the target and changing
// it, so a refused act leaves the world as it was. Taking up only fills map.Placement, which the
// placement code later reads to put the load down.
constexpr int32_t kActSpecialFirst = 115;
constexpr int32_t kActSpecialLast = 118;
constexpr const char* kActCarryFile = "data\\effect\\Hand_MagicMoveStart.pyro";

// A new carry effect follows the taken-up building or road; the previous one runs out on the map.
void ActStartCarryEffect(CMap& map, const mouse_act::ActPointer& at) {
    // The old effect goes to the map's list before PlacementEffect is overwritten below; otherwise
    // nothing here would still hold it.
    if (map.Placement.PlacementEffect) map.EffectLists.MapEffects.Add(map.Placement.PlacementEffect);
    float x = at.mapX, y = at.mapY;
    // Offset by the full width and height, this is one step past the footprint's last cell on both
    // axes: for a 2 by 2 plot, offset 2, 2, while the plot's own cells end at 1, 1.
    const Point2i far = map.Grid.OffsetCell(map.Placement.PlacementCol, map.Placement.PlacementRow,
                                            map.Placement.PlacementWidth, map.Placement.PlacementHeight);
    // With a negative result or either cell off the map there are no two cells to average, and the
    // effect stays at the pointer.
    if (map.Placement.PlacementResult >= 0 &&
        map.Grid.GetEllement(map.Placement.PlacementCol, map.Placement.PlacementRow) &&
        map.Grid.GetEllement(far.x, far.y)) {
        const Vector2f a = map.Grid.CellToScreen(map.Placement.PlacementCol, map.Placement.PlacementRow),
                       b = map.Grid.CellToScreen(far.x, far.y);
        x = (a.x + b.x) / 2.0f;
        y = (a.y + b.y) / 2.0f - static_cast<float>(map.Grid.CellHeight) / 2.0f;
    }
    map.Placement.PlacementEffect = new CParticleEffect(1, x, y, 1.6f + RandomFloat(0.7f), kActCarryFile);
}

// The carried kind's footprint under the pointer, tested and tagged, and its carry effect.
void ActTakeUpFootprint(CMap& map, const CBuildingDesc& desc, const mouse_act::ActPointer& at) {
    map.Placement.PlacementWidth = desc.PlotWidth;
    map.Placement.PlacementHeight = desc.PlotHeight;
    // Runs after the kind, its size and the carried marks are set, because the test reads them,
    // and before the effect, which is centred on the column, row and result written here.
    map_input::TestPlacementAt(map,
                               map.Grid.ScreenToCell(static_cast<int32_t>(at.mapX), static_cast<int32_t>(at.mapY)));
    ActStartCarryEffect(map, at);
}

// Takes up the target building, or else the road piece on the action cell. The original stays
// where it is; only the placement state records what is carried.
void ActTakeUp(CMap& map, const mouse_act::ActPointer& at) {
    // One load at a time: with a placement already active the click costs nothing.
    if (map.Placement.PlacementDesc >= 0) return;
    if (map.Acts.ActionTargetId >= 0) {
        CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
        // The lookup comes first, so a target id that no longer finds a building is dropped before
        // mana is spent.
        if (!b || !mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {b, nullptr, nullptr, 2},
                                  "effect_get_building"))
            return;
        ControlsOf(map).ClearPlacementTags();
        // MovedBuildingId and the road start exclude each other: the release checks the building
        // first and then the road, so each branch here resets the other's mark to -1.
        map.Placement.RoadStartCol = map.Placement.RoadStartRow = -1;
        map.Placement.MovedBuildingId = b->Id;
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(b->DescIndex);
        map.Placement.PlacementDesc = desc ? b->DescIndex : -1;
        if (desc) ActTakeUpFootprint(map, *desc, at);
        return;
    }
    CMapEllement* cell = map.Grid.GetEllement(map.Acts.ActionCellCol, map.Acts.ActionCellRow);
    if (!cell || !(cell->RoadWood || cell->RoadStone)) return;
    if (!mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {nullptr, nullptr, cell, 1},
                        "effect_get_road"))
        return;
    ControlsOf(map).ClearPlacementTags();
    map.Placement.MovedBuildingId = -1;
    map.Placement.RoadStartCol = map.Acts.ActionCellCol;
    map.Placement.RoadStartRow = map.Acts.ActionCellRow;
    // Wood is asked first, so a cell with both road flags set is carried as a wood road.
    map.Placement.PlacementDesc =
        map.BuildingReg.FindBuildingDescByType(Code(cell->RoadWood ? BuildingType::WoodRoad : BuildingType::StoneRoad));
    if (const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc))
        ActTakeUpFootprint(map, *desc, at);
}

// Marks the target building for removal, or else strips the road from the action cell at once.
// Both ways cheer nearby villagers, within radius 4 for a building and 2 for a road, and play no
// sound through Pay.
void ActDemolish(CMap& map, const mouse_act::ActPointer& at) {
    if (map.Acts.ActionTargetId >= 0) {
        CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
        if (!b || !mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {b, nullptr, nullptr, 4}, nullptr))
            return;
        // The building is only flagged here, and its position and size are still read below for
        // the dust.
        b->PendingRemoval = 1;
        // Kinds with an index from 115 to 118, both ends included, are left out of this count.
        if (b->DescIndex < kActSpecialFirst || b->DescIndex > kActSpecialLast) ++map.Stats.SpareStatCount;
        map.EffectLists.Lightnings.Add(new CLightningEffect(1, at.mapX, at.mapY));
        const int32_t w = b->GetPlotWidth(), h = b->GetPlotHeight();
        // Dust is added once for each plot cell, so a 3 by 2 plot gets six calls.
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) {
                const Point2i p = map.Grid.OffsetCell(b->Col, b->Row, i, j);
                AddDemolitionDust(map.Grid, p.x, p.y);
            }
        return;
    }
    CMapEllement* cell = map.Grid.GetEllement(map.Acts.ActionCellCol, map.Acts.ActionCellRow);
    if (!cell || !(cell->RoadWood || cell->RoadStone)) return;
    if (!mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {nullptr, nullptr, cell, 2}, nullptr)) return;
    // Both flags are cleared before the overlay is chosen, so the choice is made for a cell
    // without a road.
    cell->RoadWood = cell->RoadStone = 0;
    cell->ChooseOverlay();
    // A road has gone from the grid, so the passability data is marked as out of date.
    map.PassGrids.PassabilityDirty = 1;
    map.EffectLists.Lightnings.Add(new CLightningEffect(1, at.mapX, at.mapY));
    AddDemolitionDust(map.Grid, map.Acts.ActionCellCol, map.Acts.ActionCellRow);
}
}  // namespace

namespace mouse_act {

// Map coordinates are the screen point less the camera: a pointer at x 400 with CameraX at -100
// lies at map x 500.
ActPointer CurrentPointer(const CMap& map) {
    ActPointer p;
    map_input::ScenePointer(&p.x, &p.y);
    p.mapX = static_cast<float>(p.x) - map.Camera.CameraX;
    p.mapY = static_cast<float>(p.y) - map.Camera.CameraY;
    return p;
}

// The resource record is owned here and deleted as soon as the effect is constructed, and the list
// is a local, so neither may be used by the effect afterwards.
void ShowManaLoss(CMap& map, int32_t cost, const ActPointer& at) {
    TArray<CResource*> lost;
    lost.Add(new CResource(kResourceMana, cost));
    map.EffectLists.MapEffects.Add(new CResourceEffect(1, at.mapX, at.mapY, nullptr, &lost, 1.0f));
    delete lost[0];
}

void PlayActSound(const char* sound, const ActPointer& at) {
    if (sound && g_pMusicManager) g_pMusicManager->PlaySoundAtX(sound, at.x, at.y);
}

void ChargeAct(CMap& map, int32_t cost) {
    ++map.Stats.HandGatherCount;
    map.ManaBar.SpendMana(static_cast<float>(cost));
}

// The mana test comes before any side effect, and false means that nothing but the warning
// happened. The three cheer targets are tested separately, so an empty ActCheer cheers nobody.
// Callers must check the result before they change the world.
bool Pay(CMap& map, int32_t cost, const ActPointer& at, const ActCheer& cheer, const char* sound) {
    if (!map.ManaBar.CanPayMana(cost)) {
        ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoManaMessage, at.x, at.y);
        return false;
    }
    if (cheer.building) UnitsExclaimAroundBuilding(map, cheer.building, cheer.radius);
    if (cheer.unit) UnitsExclaimAroundUnit(map, cheer.unit, cheer.radius);
    if (cheer.cell) UnitsExclaimAroundCell(map, cheer.cell, cheer.radius);
    ShowManaLoss(map, cost, at);
    PlayActSound(sound, at);
    ChargeAct(map, cost);
    return true;
}

void AddMapEffect(CMap& map, const char* file, float x, float y, float duration) {
    map.EffectLists.MapEffects.Add(new CParticleEffect(1, x, y, duration, file));
}

// Uses width and height less one to reach the plot's real last cell, unlike the carry effect. A
// base of 2 with a spread of 0.5 lasts from 2 to about 2.5. Nothing is added when either corner
// cell or the keeping sub-cell is missing.
void AddPlotGlow(CMap& map, const CBuilding& building, const char* file, float lift, float base, float spread) {
    const Point2i far =
        map.Grid.OffsetCell(building.Col, building.Row, building.GetPlotWidth() - 1, building.GetPlotHeight() - 1);
    CMapEllement* farCell = map.Grid.GetEllement(far.x, far.y);
    // Sub-cells count from 0, so with an InnerCount of 3 the keeper is sub-cell 2, 2.
    const int32_t last = map.Grid.InnerCount - 1;
    CMapInnerEllement* keeper = farCell ? farCell->GetInnerEllement(last, last) : nullptr;
    if (!map.Grid.GetEllement(building.Col, building.Row) || !keeper) return;
    const Vector2f a = map.Grid.CellToScreen(building.Col, building.Row), b = map.Grid.CellToScreen(far.x, far.y);
    const float x = (a.x + b.x) / 2.0f, y = (a.y + b.y) / 2.0f - lift;
    keeper->Effects.Add(new CParticleEffect(1, x, y, base + RandomFloat(spread), file));
    // The cell's effect list is rebuilt after the sub-cell has gained its effect, so that the
    // rebuild takes it in.
    farCell->RebuildEffectList();
}

}  // namespace mouse_act

void CMapControls::ApplyMouseAction() {
    const mouse_act::ActPointer at = mouse_act::CurrentPointer(map_);
    switch (map_.Acts.Mode) {
        case MouseMode::Move:
            ActTakeUp(map_, at);
            break;
        case MouseMode::Destroy:
            ActDemolish(map_, at);
            break;
        case MouseMode::HandOfGod:
            mouse_act::ApplyHandOfGod(map_, at);
            break;
        case MouseMode::Spell:
            // This mode only pays: no cheer, no sound, and the result is not needed because
            // nothing follows it.
            mouse_act::Pay(map_, GetActionCost(nullptr), at, {}, nullptr);
            break;
        default:
            break;
    }
}
