// The helpers the world's press, release and pointer handlers share.
#include "interaction/map_input.h"

#include <optional>

#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "interaction/placement_snap.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_highlights.h"
#include "world/map_placement.h"
#include "world/records/hit_test_desc.h"

namespace map_input {
int32_t WindowOpen() { return g_pScene && g_pScene->MenuCount() > 0 ? 1 : 0; }

void ClearHudHover(CMap& map) {
    CMapHud* hud = FindMapHud(map);
    if (!hud) return;
    for (const TArray<CControl*>* list : {&hud->HudControls, &hud->HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->hovered = 0;
}

void DeselectUnitsFor(CMap& map, const CUnit& taken) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* unit = map.UnitReg.Units[k];
        if (!unit) continue;
        unit->KeepSelectionMark(taken.HasBeenSelected());
        unit->Selected = 0;
        unit->SelectTime = 0.0f;
        unit->PanelAlpha = 0.0f;
    }
}

CUnit* PreferHoveredUnit(CMap& map, CUnit* hit, int32_t hoveredId, int32_t mapX, int32_t mapY) {
    if (!hit || hoveredId < 0 || hoveredId == hit->Id) return hit;
    CUnit* hovered = map.UnitReg.FindUnit(hoveredId);
    CHitTestDesc again;
    return hovered && hovered->HitTest(mapX, mapY, &again) ? hovered : hit;
}

void ScenePointer(int32_t* x, int32_t* y) {
    *x = g_pScene ? g_pScene->mouseX : 0;
    *y = g_pScene ? g_pScene->mouseY : 0;
}

void ChooseHandAction(CMap& map, const CBuilding& building) {
    if (!building.GetDesc() || !building.GetLevelDesc() || !building.IsBuilt() || building.IsDamaged() ||
        building.IsOnFire()) {
        map.Acts.HandOfGodAction = 1;
        return;
    }
    const int32_t type = building.GetType();
    if (IsHouseType(type)) return;
    if (building.HasProduction()) {
        map.Acts.HandOfGodAction = 0;
        return;
    }
    const CMapEllement* cell = map.Grid.GetEllement(building.Col, building.Row);
    if (type == BuildingType::Junk && cell && !cell->Blocked && map.Grid.IsCellOpen(building.Col, building.Row))
        map.Acts.HandOfGodAction = 7;
}

void HoverCellTerrain(CMap& map) {
    CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    CHitTestDesc* record = cell ? cell->CreateHitTest() : nullptr;
    if (record) HoverObject(map, record);
    delete record;
}

void PlayInputSound(const char* name, int32_t x, int32_t y) {
    if (g_pMusicManager) g_pMusicManager->PlaySoundAtPoint(name, x, y);
}
namespace {
// The anchor where a new building from the shop fits, nearest the pointer's cell: its own cell when
// the building fits there or nowhere near it. Roads and reed channels go on the pointed cell only,
// and a carried building where it is carried.
Point2i FittingAnchorNear(CMap& map, Point2i cell) {
    const MapPlacement& p = map.Placement;
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(p.PlacementDesc);
    if (!desc || IsRoadType(desc->TypeCode) || p.MovedBuildingId >= 0 || p.RoadStartCol >= 0) return cell;
    for (const Point2i anchor : AnchorsNearCell(map.Grid, cell, p.PlacementWidth, p.PlacementHeight, 1))
        if (CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, p.PlacementDesc, anchor.x, anchor.y,
                             p.PlacementWidth, p.PlacementHeight) == 1)
            return anchor;
    return cell;
}
}  // namespace

void TestPlacementAt(CMap& map, Point2i cell) {
    MapPlacement& p = map.Placement;
    // The tutorial's building goes only where its step shows it may, and the pointer over the
    // ground it shows takes it to a spot there; any other building from the shop goes to the
    // nearest spot around the pointer where it fits.
    CMapControls* controls = FindMapControls(map);
    const Point2i pointed = cell;
    const std::optional<Point2i> tutorial = controls ? controls->TutorialSpotFor(cell.x, cell.y) : std::nullopt;
    cell = tutorial ? *tutorial : FittingAnchorNear(map, cell);
    if (controls) {
        controls->PlacementPointedCell = pointed;
        controls->PlacementAnchorCell = cell;
    }
    p.PlacementCol = cell.x;
    p.PlacementRow = cell.y;
    p.PlacementResult = CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, p.PlacementDesc, p.PlacementCol,
                                         p.PlacementRow, p.PlacementWidth, p.PlacementHeight);
    if (p.PlacementResult == 1 && controls && !controls->TutorialSpotAllowed(p.PlacementCol, p.PlacementRow))
        p.PlacementResult = 0;
    if (p.PlacementResult >= 0)
        map.Grid.SetAreaValue(1, p.PlacementCol, p.PlacementRow, p.PlacementWidth, p.PlacementHeight);
}

}  // namespace map_input
