// Placement: the start of a placement, the footprint following the pointer, and the left release
// that puts a building or road piece down (paid for and built), moves a carried building or road
// and chains road pieces while a road tool is on.
#include <cstdint>

#include "engine/core/random.h"
#include "game/effects/particle_effect.h"
#include "interaction/map_controls.h"
#include "interaction/map_input.h"
#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_area.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_warnings.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"
#include "world/workers.h"

namespace {
// Keeps a placement's footprint under the pointer and turns the release into a change of the
// world. StartPlacement sets the kind and size, MovePlacement turns the pointer into a cell and
// has it tested, and RetestPlacement repeats that when the view or the world may have changed.
// ReleasePlacement tests once more and then moves a carried building, moves a carried road or
// builds anew, chosen by MovedBuildingId and the road start. A negative PlacementDesc means no
// placement is active. Area tags must be cleared while the old position and size still stand.
constexpr int32_t kPlaceShortfallRoom = 5;
constexpr const char* kPlaceDustFile = "data\\effect\\Hand_MagicMove1.pyro";

// The road kind a road tool lays: 0 type code 34, 1 type code 33, 2 type code 35.
int32_t PlaceRoadToolType(int32_t tool) {
    switch (tool) {
        case 0:
            return 34;
        case 1:
            return 33;
        case 2:
            return 35;
        default:
            // Any other tool value lays no road, and the release then starts no further piece.
            return -1;
    }
}

// The cast drops the fraction toward zero: screen 10 with the camera at 30.5 gives -20.5, which
// becomes -20.
int32_t PlaceMapCoord(int32_t screen, float camera) {
    return static_cast<int32_t>(static_cast<float>(screen) - camera);
}

// Units are pushed off the new footprint before the building arrives there. If the id no longer
// finds a building, nothing is moved, but the caller still ends the placement.
void PlaceMoveCarriedBuilding(CMap& map, int32_t x, int32_t y) {
    PushUnitsOut(map, map.Placement.PlacementCol, map.Placement.PlacementRow, map.Placement.PlacementWidth,
                 map.Placement.PlacementHeight);
    CBuilding* building = map.BuildingReg.FindBuilding(map.Placement.MovedBuildingId);
    if (!building) return;
    building->MoveTo(map.Placement.PlacementCol, map.Placement.PlacementRow);
    building->SpawnPlacementEffect();
    map_input::PlayInputSound("effect_place_building", x, y);
}

void PlaceMoveCarriedRoad(CMap& map, int32_t x, int32_t y) {
    PushUnitsOut(map, map.Placement.PlacementCol, map.Placement.PlacementRow, map.Placement.PlacementWidth,
                 map.Placement.PlacementHeight);
    CMapEllement* source = map.Grid.GetEllement(map.Placement.RoadStartCol, map.Placement.RoadStartRow);
    CMapEllement* target = map.Grid.GetEllement(map.Placement.PlacementCol, map.Placement.PlacementRow);
    if (!source || !target) return;
    // Put back on its own cell, the piece must skip the copy: source and target are the same
    // object, and clearing the source would erase the road. The dust still appears.
    if (source != target) {
        target->RoadWood = source->RoadWood;
        target->RoadStone = source->RoadStone;
        target->OverlayPicture = source->OverlayPicture;
        source->RoadWood = source->RoadStone = 0;
        // The target inherited the old picture, while the emptied source has to choose its overlay
        // again without the road.
        source->ChooseOverlay();
        map_input::PlayInputSound("effect_place_road", x, y);
    }
    // The last sub-cell keeps the dust effect, although its screen position is taken from sub-cell
    // 0, 0.
    const int32_t last = map.Grid.InnerCount - 1;
    CMapInnerEllement* lastSub = target->GetInnerEllement(last, last);
    if (!lastSub) return;
    const Vector2f at = map.Grid.InnerCellToScreen(map.Placement.PlacementCol, map.Placement.PlacementRow, 0, 0);
    lastSub->Effects.Add(new CParticleEffect(1, at.x, at.y, 3.0f + RandomFloat(1.0f), kPlaceDustFile));
    target->RebuildEffectList();
}

// A new building or road piece; 1 when it was put down.
int32_t PlaceNewBuilding(CMap& map, int32_t x, int32_t y) {
    const int32_t index = map.Placement.PlacementDesc;
    if (!CanAffordBuildingLevel(map, index, 0, 1.0f)) {
        // The release cleared the tags before coming here. The placement goes on after this
        // refusal, so its area is tagged again.
        map.Grid.SetAreaValue(1, map.Placement.PlacementCol, map.Placement.PlacementRow, map.Placement.PlacementWidth,
                              map.Placement.PlacementHeight);
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(index);
        const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(0) : nullptr;
        if (!level) {
            // Builders are checked before resources: a kind that needs 3 with 2 idle gets this
            // message even when resources are short too. Roads skip the check and go on to the
            // resource message.
            ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoBuilderMessage, x, y);
        } else if (!IsRoadType(desc->TypeCode) && level->BuilderCapacity > CountIdleWorkers(map)) {
            ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoBuilderMessage, x, y);
        } else {
            // The shortfall records belong to this function and are deleted once the message has
            // been shown.
            TArray<CResource*> missing;
            missing.Reserve(kPlaceShortfallRoom);
            GetResourceShortfall(map, index, 0, &missing, 1.0f);
            ShowNoResourceMessage(map.EffectLists, map.Records, x, y, &missing, 1.0f);
            for (int32_t k = 0; k < missing.count; ++k) delete missing[k];
        }
        return 0;
    }
    AddResourceEffect(map, PlaceMapCoord(x, map.Camera.CameraX), PlaceMapCoord(y, map.Camera.CameraY), index, 0, 1.0f);
    PushUnitsOut(map, map.Placement.PlacementCol, map.Placement.PlacementRow, map.Placement.PlacementWidth,
                 map.Placement.PlacementHeight);
    auto* building = new CBuilding(index, map.Placement.PlacementCol, map.Placement.PlacementRow);
    // Registered before the workers are assigned, because AssignIdleWorkers is given only the id
    // and the registry to find the building by.
    map.BuildingReg.AddBuilding(building);
    AssignIdleWorkers(map.BuildingReg, map.UnitReg, building->Id);
    building->SpawnPlacementEffect();
    map_input::PlayInputSound("effect_place_building", x, y);
    return 1;
}
}  // namespace

// Untags the area given by the current column, row and size, so it has to run before any of them
// changes. Without an active kind it does nothing.
void CMapControls::ClearPlacementTags() {
    if (map_.Placement.PlacementDesc >= 0)
        map_.Grid.SetAreaValue(0, map_.Placement.PlacementCol, map_.Placement.PlacementRow,
                               map_.Placement.PlacementWidth, map_.Placement.PlacementHeight);
}

// Moves the footprint to a map point: old tags off, cell found, placement tested and tagged again.
// The centre flag matters only for a forest clearing, whose origin is shifted back by half its
// size, so that a 3 by 3 plot starts one cell back on both axes and the pointer is over its
// middle.
void CMapControls::MovePlacement(int32_t mapX, int32_t mapY, int32_t centre) {
    ClearPlacementTags();
    Point2i cell = map_.Grid.ScreenToCell(mapX, mapY);
    const CBuildingDesc* desc = map_.BuildingReg.GetBuildingDesc(map_.Placement.PlacementDesc);
    if (centre && desc && desc->TypeCode == BuildingType::ForestClearing)
        cell = map_.Grid.OffsetCell(cell.x, cell.y, -((map_.Placement.PlacementWidth - 1) / 2),
                                    -((map_.Placement.PlacementHeight - 1) / 2));
    map_input::TestPlacementAt(map_, cell);
    // The camera of this test is kept so that RetestPlacement can tell whether the view has
    // scrolled since.
    PlacementCameraX = map_.Camera.CameraX;
    PlacementCameraY = map_.Camera.CameraY;
    // A pointed cell no longer under the pointer takes the words of the click refused there along.
    if (PlacementPointedCell.x != RefusedCell.x || PlacementPointedCell.y != RefusedCell.y) {
        if (!RefusedWords.empty()) EndWarning(map_.EffectLists, RefusedWords);
        RefusedWords.clear();
    }
    // Off the piece just laid, the ghost tells again why a cell refuses it.
    if (map_.Placement.PlacementCol != map_.Placement.LaidCol || map_.Placement.PlacementRow != map_.Placement.LaidRow)
        map_.Placement.LaidCol = map_.Placement.LaidRow = -1;
}

bool CMapControls::PointerOverMap(int32_t x, int32_t y) {
    if (hud_.HitTestInterface(x, y) || hud_.FindQuestAt(x, y) || QuestWayAt(map_, x, y)) return false;
    int32_t kx = x, ky = y;
    // A panel of one pixel is offered to the HUD's avoidance: if it is pushed elsewhere, the point
    // lay on a piece of the HUD.
    hud_.KeepClearOf(1, 1, &kx, &ky);
    return kx == x && ky == y;
}

// Tests the active placement again without a pointer event. A scrolled view moves the ghost to the
// cell now under the pointer; otherwise the same spot is tested afresh.
void CMapControls::RetestPlacement() {
    if (map_.Placement.PlacementDesc < 0) return;
    int32_t x = 0, y = 0;
    map_input::ScenePointer(&x, &y);
    const bool overMap = PointerOverMap(x, y);
    map_.Placement.PointerOffMap = overMap ? 0 : 1;
    const Point2i at(map_.Placement.PlacementCol, map_.Placement.PlacementRow);
    // True while the footprint still stands on the anchor the last test chose. The retest then
    // starts from the pointed cell: with the pointer on 5, 5 and the ghost snapped to 6, 5,
    // starting from 6, 5 could let it drift away from the pointer.
    const bool same = PlacementAnchorCell.x == at.x && PlacementAnchorCell.y == at.y;
    // The view scrolled under a still pointer over the map: the ghost goes to the cell now under it.
    if (same && overMap && (PlacementCameraX != map_.Camera.CameraX || PlacementCameraY != map_.Camera.CameraY)) {
        MovePlacement(PlaceMapCoord(x, map_.Camera.CameraX), PlaceMapCoord(y, map_.Camera.CameraY), 1);
        return;
    }
    ClearPlacementTags();
    // From the pointer's cell again, unless the ghost was put elsewhere since.
    map_input::TestPlacementAt(map_, same ? PlacementPointedCell : at);
}

// Begins placing a new kind and drops any carried building or road. An unknown index leaves no
// placement active.
void CMapControls::StartPlacement(int32_t descIndex) {
    // Comes first, while the previous kind, position and size are still there to untag.
    ClearPlacementTags();
    map_.Placement.LaidCol = map_.Placement.LaidRow = -1;
    TutorialSnapFrom = TutorialSnapTo = Point2i(-1, -1);
    TutorialSnapDesc = -1;
    map_.Placement.MovedBuildingId = -1;
    map_.Placement.RoadStartCol = map_.Placement.RoadStartRow = -1;
    const CBuildingDesc* desc = map_.BuildingReg.GetBuildingDesc(descIndex);
    if (!desc) {
        map_.Placement.PlacementDesc = -1;
        return;
    }
    map_.Placement.PlacementDesc = descIndex;
    map_.Placement.PlacementWidth = desc->PlotWidth;
    map_.Placement.PlacementHeight = desc->PlotHeight;
    int32_t x = 0, y = 0;
    map_input::ScenePointer(&x, &y);
    // The size is set by now, as the test needs it. With centre at 0 the pointer's cell itself is
    // offered as the origin, even for a forest clearing.
    MovePlacement(PlaceMapCoord(x, map_.Camera.CameraX), PlaceMapCoord(y, map_.Camera.CameraY), 0);
}

// Tests again at the release point, so the decision never rests on an older pointer position. Only
// a result of 1 puts something down; 0 explains the refusal, and a negative result ends silently.
// In both of those cases the placement stays active.
void CMapControls::ReleasePlacement(int32_t x, int32_t y) {
    MovePlacement(PlaceMapCoord(x, map_.Camera.CameraX), PlaceMapCoord(y, map_.Camera.CameraY), 1);
    if (map_.Placement.PlacementResult != 1) {
        if (map_.Placement.PlacementResult == 0) {
            const PlacementRefusalAt why = WhyPlacementRefused(
                map_.BuildingReg, map_.Grid, map_.Placement, map_.Placement.PlacementDesc, map_.Placement.PlacementCol,
                map_.Placement.PlacementRow, map_.Placement.PlacementWidth, map_.Placement.PlacementHeight);
            ShowCantPlaceMessage(map_.EffectLists, map_.Records, map_.BuildingReg, why, x, y);
            // Words and pointed cell are kept together so that MovePlacement can end the warning
            // once the pointer leaves that cell.
            RefusedWords = CantPlaceReasonText(why, map_.BuildingReg);
            RefusedCell = PlacementPointedCell;
        }
        return;
    }
    ClearPlacementTags();
    // The laid cell is copied now because StartPlacement below moves the placement on to the next
    // piece.
    const Point2i laid(map_.Placement.PlacementCol, map_.Placement.PlacementRow);
    int32_t placedNew = 0;
    if (map_.Placement.MovedBuildingId >= 0) {
        PlaceMoveCarriedBuilding(map_, x, y);
    } else if (map_.Placement.RoadStartCol >= 0 && map_.Placement.RoadStartRow >= 0) {
        PlaceMoveCarriedRoad(map_, x, y);
    } else {
        // When the piece can't be paid for, this returns before the reset, so the player keeps the
        // ghost and may try again.
        if (!PlaceNewBuilding(map_, x, y)) return;
        placedNew = 1;
    }
    map_.Placement.MovedBuildingId = -1;
    map_.Placement.RoadStartCol = map_.Placement.RoadStartRow = -1;
    map_.Placement.PlacementDesc = -1;
    TutorialSnapDesc = -1;
    map_.PassGrids.PassabilityDirty = 1;
    // A carried building or road ends here; only a newly built piece can be followed by another
    // from the road tool.
    if (!placedNew) return;
    const int32_t type = PlaceRoadToolType(map_.Acts.RoadTool);
    if (type < 0) return;
    StartPlacement(map_.BuildingReg.FindBuildingDescByType(type));
    // Set after StartPlacement, which resets both to -1. They mark the piece just laid until
    // MovePlacement finds the footprint on another cell.
    map_.Placement.LaidCol = laid.x;
    map_.Placement.LaidRow = laid.y;
}
