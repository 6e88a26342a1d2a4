// The end of the map view's frame: the hover flags start again from nothing, then the object
// under the pointer is hovered and the current mouse mode chooses what it would act on.
#include "interaction/map_hover.h"

#include <cstdint>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "interaction/map_input.h"
#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_highlights.h"
#include "world/map_placement.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/hit_test_desc.h"

namespace {
void HoverResetFlags(CMap& map) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k]) map.BuildingReg.Buildings[k]->IsHovered = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k]) map.UnitReg.Units[k]->Hovered = 0;
    for (int32_t k = 0; k < map.Records.Highlights.count; ++k)
        if (map.Records.Highlights[k]) map.Records.Highlights[k]->hovered = 0;
}

// A ground's name that a click pinned (a cell without a map object) goes once the pointer has
// left that cell: the label names the cell the pointer was on, and would otherwise stand on over
// other ground, "Water" over the land beside it.
void HoverUnpinLeftGround(CMap& map) {
    for (int32_t k = 0; k < map.Records.Highlights.count; ++k) {
        CMapHighSelObjectDesc* label = map.Records.Highlights[k];
        if (!label || !label->selected || label->object.kind != 7 || label->object.object) continue;
        if (label->object.col != map.Grid.HoverCol || label->object.row != map.Grid.HoverRow) label->selected = 0;
    }
}

// Roads in modes 0 and 1, deposits to gather in mode 2, on the cell under the pointer.
void HoverTargetCell(CMap& map) {
    const CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    if (!cell) return;
    if (map.Acts.Mode == MouseMode::Move || map.Acts.Mode == MouseMode::Destroy) {
        if (!cell->RoadWood && !cell->RoadStone) return;
    } else if (map.Acts.Mode == MouseMode::HandOfGod) {
        if (!map.Grid.CollectDeposits(map.Grid.HoverCol, map.Grid.HoverRow, nullptr)) return;
        map.Acts.HandOfGodAction = 5;
    } else {
        return;
    }
    map.Acts.ActionCellCol = map.Grid.HoverCol;
    map.Acts.ActionCellRow = map.Grid.HoverRow;
}

// The hand's sub-action on a building: finish, repair or put out (1), gather its production (0),
// clear junk on an open free cell (7); dwellings and the rest keep -1.
int32_t HoverHandAction(CMap& map, const CBuilding& building) {
    const CBuildingLevelDesc* level = building.GetLevelDesc();
    if (!level || !building.IsBuilt() || building.IsDamaged() || building.IsOnFire()) return 1;
    const int32_t type = building.GetType();
    if (IsHouseType(type)) return -1;
    if (building.HasProduction()) return 0;
    const CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    if (type == BuildingType::Junk && cell && !cell->Blocked &&
        map.Grid.IsCellOpen(map.Grid.HoverCol, map.Grid.HoverRow))
        return 7;
    return -1;
}

void HoverBuilding(CMap& map, CBuilding& building, int32_t mapX, int32_t mapY) {
    if (!map.Grid.IsCellOpen(building.Col, building.Row)) return;
    building.IsHovered = 1;
    building.PinTooltipAt(mapX, mapY);
    const CBuildingDesc* desc = building.GetDesc();
    if (map.Acts.Mode == MouseMode::Move && desc && desc->CanBeMoved) map.Acts.ActionTargetId = building.Id;
    if (map.Acts.Mode == MouseMode::Destroy && building.CanBeDestroyed()) map.Acts.ActionTargetId = building.Id;
    if (map.Acts.Mode != MouseMode::HandOfGod) return;
    map.Acts.ActionTargetId = building.Id;
    map.Acts.HandOfGodAction = HoverHandAction(map, building);
}

// The hand over a villager makes it look up at it.
void HoverUnit(CMap& map, CUnit& unit) {
    unit.Hovered = 1;
    if (map.Acts.Mode != MouseMode::HandOfGod) return;
    unit.SelectTime = 0.0f;
    unit.PanelAlpha = 0.0f;
    unit.HoverTime = 1.0f;
    if (unit.OverlayAction == UnitAction::Selected || unit.OverlayAction == UnitAction::SelectedRevolting) {
        if (unit.OverlayTime > 1.0f) unit.OverlayTime -= 1.0f;
    } else {
        map.UnitReg.SetUnitReaction(&unit,
                                    IsRevoltAction(unit.Action) ? UnitAction::SelectedRevolting : UnitAction::Selected);
        unit.OverlayTime = 0.0f;
    }
    map.Acts.ActionTargetId = unit.Id;
    map.Acts.HandOfGodAction = unit.Job == 2 || unit.Job == 3 ? 2 : 3;
}

// The pointer rests on the interface, a quest icon, a way to a quest (a pointer toward a giver or
// a place, a mark over the HUD) or a panel button: the map is not under it.
bool HoverOverInterface(CMap& map, int32_t x, int32_t y) {
    if (map_input::WindowOpen()) return true;
    CMapHud* hud = FindMapHud(map);
    if (!hud) return false;  // no HUD without the controls
    if (hud->HitTestInterface(x, y) || hud->FindQuestAt(x, y) || QuestWayAt(map, x, y)) return true;
    const int32_t position = static_cast<int32_t>(static_cast<uint32_t>(y & 0xFFFF) << 16 | (x & 0xFFFF));
    for (int32_t k = 0; k < hud->HintButtons.count; ++k)
        if (hud->HintButtons[k] && hud->HintButtons[k]->OnMouseMove(0, position)) return true;
    return false;
}

// A HUD button, tab or indicator under the pointer. The controls stand partly over clear parts of
// the HUD's frame pictures, where the map beneath would otherwise light its objects and name its
// ground while the pointer is on the button.
bool HoverOverHudControl(CMap& map, int32_t x, int32_t y) {
    CMapHud* hud = FindMapHud(map);
    if (!hud) return false;
    const int32_t position = static_cast<int32_t>(static_cast<uint32_t>(y & 0xFFFF) << 16 | (x & 0xFFFF));
    return map_input::OfferToControls(hud->HudControls, [position](CControl& c) { return c.OnMouseMove(0, position); });
}
}  // namespace

void DecideMapHover(CMap& map, int32_t hoveredUnitId) {
    HoverResetFlags(map);
    const int32_t x = g_pScene ? g_pScene->mouseX : 0, y = g_pScene ? g_pScene->mouseY : 0;
    const int32_t mapX = static_cast<int32_t>(static_cast<float>(x) - map.Camera.CameraX);
    const int32_t mapY = static_cast<int32_t>(static_cast<float>(y) - map.Camera.CameraY);
    const Point2i hover = map.Grid.ScreenToCell(mapX, mapY);
    map.Grid.HoverCol = hover.x;
    map.Grid.HoverRow = hover.y;
    HoverUnpinLeftGround(map);
    if (HoverOverInterface(map, x, y)) return;
    CHitTestDesc hit;
    const bool found = HitTest(map, mapX, mapY, &hit);
    // Under a HUD control no ground or map object is named (their panels would cover the HUD).
    if ((!found || hit.kind == 6 || hit.kind == 7) && HoverOverHudControl(map, x, y)) return;
    if (!found) {
        map_input::HoverCellTerrain(map);
        HoverTargetCell(map);
        return;
    }
    if (hit.kind == 1) {
        CBuilding* building = map.BuildingReg.FindBuilding(hit.id);
        if (!building) building = static_cast<CBuilding*>(hit.object);
        if (building) HoverBuilding(map, *building, mapX, mapY);
    } else if (hit.kind == 5) {
        CUnit* unit = map.UnitReg.FindUnit(hit.id);
        if (!unit) unit = static_cast<CUnit*>(hit.object);
        if ((unit = map_input::PreferHoveredUnit(map, unit, hoveredUnitId, mapX, mapY)) != nullptr)
            HoverUnit(map, *unit);
    } else if (hit.kind == 6 || hit.kind == 7) {
        HoverObject(map, &hit);
        HoverTargetCell(map);
    }
}
