// The set-up that some tip names run in the world when they are created, and their actions.
#include "world/tips/tip_named_targets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/tips/tip_frame_beside.h"

namespace {

// The building on a cell when it is at level 0, built and of the type code.
CBuilding* SpecialBuildingOnCell(int32_t column, int32_t row, int32_t typeCode) {
    CMapEllement* cell = WorldGrid().GetEllement(column, row);
    CBuilding* b = cell ? WorldBuildingReg().FindBuilding(cell->BuildingId) : nullptr;
    return b && b->Level == 0 && b->IsBuilt() && b->GetType() == typeCode ? b : nullptr;
}

CBuilding* SpecialFirstBuilding(bool (*accepts)(const CBuilding*)) {
    for (int32_t i = 0; i < WorldBuildingReg().Buildings.count; ++i)
        if (WorldBuildingReg().Buildings[i] && accepts(WorldBuildingReg().Buildings[i]))
            return WorldBuildingReg().Buildings[i];
    return nullptr;
}

bool SpecialIsSchool(const CBuilding* b) {
    return b->Level == 0 && b->IsBuilt() && b->GetType() == BuildingType::School;
}
bool SpecialIsSelected(const CBuilding* b) { return b->IsSelected != 0; }
bool SpecialIsDamaged(const CBuilding* b) { return b->IsDamaged() != 0; }
bool SpecialIsOnFire(const CBuilding* b) { return b->IsOnFire() != 0; }

// The camera comes to the building: the tip's camera target, and the building's point on the
// screen once it is there.
void CentreTipOn(CTipDesc& tip, const CBuilding& b, float* sx, float* sy) {
    const CMap& map = *g_pMap;
    float px = 0.0f, py = 0.0f;
    b.GetSpriteCentre(&px, &py);
    const float w = g_pScene ? static_cast<float>(g_pScene->GetScreenWidth()) : 1024.0f;
    const float h = g_pScene ? static_cast<float>(g_pScene->GetScreenHeight()) : 768.0f;
    // Near the map's edge the camera stops where its scroll ends, and the spot lies off centre.
    const float cx = std::clamp(px - w / 2.0f, 0.0f, std::max(-map.Camera.CameraMinX, 0.0f));
    const float cy = std::clamp(py - (h - static_cast<float>(b.GetMaxSpriteHeight())) / 2.0f, 0.0f,
                                std::max(-map.Camera.CameraMinY, 0.0f));
    tip.cameraFlag = 1;
    tip.cameraX = -cx;
    tip.cameraY = -cy;
    *sx = px - cx;
    *sy = py - cy;
}

// The trouble a tip lights a building in: burning for the fire tip, damaged for the damage tip;
// null for the other tips.
using TroubleTest = bool (*)(const CBuilding*);
TroubleTest TipTrouble(const CTipDesc& tip) {
    if (tip.name == "FIRE_1") return SpecialIsOnFire;
    if (tip.name == "DAMAGE_1") return SpecialIsDamaged;
    return nullptr;
}

// Tops the free stocks up to the cost of the building's next level.
void SpecialTopUpResources(const CBuilding* b, float fallback9, float fallback13) {
    CBuildingDesc* desc = WorldBuildingReg().GetBuildingDesc(b->DescIndex);
    const CBuildingLevelDesc* next = desc ? desc->GetLevelDesc(b->Level + 1) : nullptr;
    if (!next) {
        WorldEconomy().AddResource(9, fallback9);
        WorldEconomy().AddResource(13, fallback13);
        return;
    }
    for (int32_t i = 0; i < next->BuildCost.count; ++i) {
        const CResource* item = next->BuildCost[i];
        if (!item) continue;
        const float free = static_cast<float>(GetResourceFree(*g_pMap, item->Kind));
        if (free < static_cast<float>(item->Stock))
            WorldEconomy().AddResource(item->Kind, static_cast<float>(item->Stock) - free);
    }
}

// The shop closes and a city hall is put on the pointer; without a shop only when asked to.
void PutTipBuildingOnPointer(bool withoutShop) {
    if (!g_pScene || !g_pMap) return;
    CMap& map = *g_pMap;
    CMenu* shop = g_pScene->FindMenu(MENU_TYPE_BUILD);
    if (!shop && !withoutShop) return;
    if (shop) shop->state = MENU_STATE_FADE_OUT;
    if (map.Placement.PreviewDrawn)
        map.Grid.SetAreaValue(0, map.Placement.PlacementCol, map.Placement.PlacementRow, map.Placement.PlacementWidth,
                              map.Placement.PlacementHeight);
    map.Placement.PlacementDesc = -1;
    map.Placement.PlacementCol = map.Placement.PlacementRow = -1;
    map.Placement.PlacementWidth = map.Placement.PlacementHeight = 0;
    map.Placement.PlacementResult = 0;
    map.Placement.PreviewDrawn = 0;
    const int32_t index = map.BuildingReg.RandomBuildingDesc(Code(BuildingType::CityHall));
    const CBuildingDesc* desc = index >= 0 ? map.BuildingReg.GetBuildingDesc(index) : nullptr;
    if (!desc) return;
    map.Placement.PlacementDesc = index;
    map.Placement.PlacementWidth = desc->PlotWidth;
    map.Placement.PlacementHeight = desc->PlotHeight;
    const Point2i cell = map.Grid.ScreenToCell(g_pScene->mouseX, g_pScene->mouseY);
    map.Placement.PlacementCol = cell.x;
    map.Placement.PlacementRow = cell.y;
    map.Placement.PlacementResult = CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, index, cell.x, cell.y,
                                                     map.Placement.PlacementWidth, map.Placement.PlacementHeight);
    if (map.Placement.PlacementResult == 1) {
        map.Grid.SetAreaValue(1, cell.x, cell.y, map.Placement.PlacementWidth, map.Placement.PlacementHeight);
        map.Placement.PreviewDrawn = 1;
    }
}
}  // namespace

void StartTipPlacement() { PutTipBuildingOnPointer(false); }

void KeepTipPlacement() {
    if (!g_pScene || !g_pMap) return;
    // A player who cancelled the building gets it back, so that the step can still be done; not
    // while a window is open over the map.
    const bool cancelled = g_pMap->Placement.PlacementDesc < 0 && g_pScene->MenuCount() == 0;
    PutTipBuildingOnPointer(cancelled);
}

void RunNamedTipSetUp(CTipDesc& tip) {
    if (!g_pMap) return;
    CMap& map = *g_pMap;
    const char* n = tip.name.c_str();
    auto is = [n](const char* special) { return std::strcmp(n, special) == 0; };
    auto zoneAround = [&tip](float cx, float cy) {
        tip.SetZone(static_cast<int32_t>(cx) - tip.hitW / 2, static_cast<int32_t>(cy) - tip.hitH / 2, tip.hitW,
                    tip.hitH);
    };
    // The buttons these tips light (clear, upgrade, repair, alarm) are the selected building's
    // hint-panel buttons, the same ones the tip's click is handed to.
    auto panelButton = [&](int32_t index) -> const CControl* { return MapHintButton(map, index); };
    auto zoneAroundControl = [&](int32_t index) {
        const CControl* c = panelButton(index);
        if (c)
            zoneAround(std::round(static_cast<float>(c->x) + static_cast<float>(c->width) / 2.0f),
                       std::round(static_cast<float>(c->y) + static_cast<float>(c->height) / 2.0f));
    };
    auto upgradeTip = [&](int32_t control, bool junkTest, float fallback9, float fallback13) {
        if (junkTest && map.Milestones.JunkClearedOnce) {
            tip.finished = 1;
            return;
        }
        const CBuilding* target = SpecialFirstBuilding(SpecialIsSelected);
        tip.targetId = target ? target->Id : -1;
        if (!target) tip.finished = 1;
        if (const CControl* c = panelButton(control)) {
            if (!c->enabled && target) SpecialTopUpResources(target, fallback9, fallback13);
            zoneAroundControl(control);
        }
    };
    // The damage and fire tips: the camera comes to the building; the zone lies around it, or
    // around a hint-panel button (control >= 0); the click may land anywhere.
    auto troubleTip = [&](bool (*accepts)(const CBuilding*), int32_t control) {
        const CBuilding* target = SpecialFirstBuilding(accepts);
        if (!target) {
            tip.finished = 1;
            return;
        }
        tip.targetId = target->Id;
        float sx = 0.0f, sy = 0.0f;
        CentreTipOn(tip, *target, &sx, &sy);
        if (control >= 0)
            zoneAroundControl(control);
        else
            zoneAround(sx, sy);
        tip.hitW = tip.hitH = 0;
    };

    if (is("BLOCK_OBJECT_FLASK")) {
        map.ShowFoundObject("BLOCK_OBJECT_FLASK", nullptr);
        tip.finished = 1;
    } else if (is("COMICS_1") || is("COMICS_2") || is("COMICS_3") || is("COMICS_CHILD")) {
        const char* file = is("COMICS_1")   ? "data\\comics\\2.anm"
                           : is("COMICS_2") ? "data\\comics\\3.anm"
                           : is("COMICS_3") ? "data\\comics\\4.anm"
                                            : "data\\comics\\child.anm";
        if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_COMICS, nullptr, {.animation = file});
        tip.finished = 1;
    } else if (is("JUNK_REMOVE_1") || is("JUNK_REMOVE_2")) {
        if (map.Milestones.JunkClearedOnce) tip.finished = 1;
    } else if (is("JUNK_REMOVE_3") || is("OBELISK_1") || is("OBELISK_2")) {
        const bool junk = is("JUNK_REMOVE_3");
        if (junk && map.Milestones.JunkClearedOnce) {
            tip.finished = 1;
            return;
        }
        const CBuilding* target = junk ? SpecialBuildingOnCell(3, 17, Code(BuildingType::Junk))
                                       : SpecialBuildingOnCell(9, 22, Code(BuildingType::Obelisk));
        if (!target) {
            tip.finished = 1;
            return;
        }
        tip.targetId = target->Id;
        if (junk) {
            float px = 0.0f, py = 0.0f;
            target->GetSpriteCentre(&px, &py);
            zoneAround(px, py);
        }
    } else if (is("BUILD_MENU_5")) {
        StartTipPlacement();
    } else if (is("JUNK_REMOVE_4")) {
        upgradeTip(5, true, 15.0f, 5.0f);
    } else if (is("UPGRADE_1")) {
        const CBuilding* target = SpecialFirstBuilding(SpecialIsSchool);
        if (!target) {
            tip.finished = 1;
            return;
        }
        tip.targetId = target->Id;
        float px = 0.0f, py = 0.0f;
        target->GetSpriteCentre(&px, &py);
        zoneAround(px, py);
    } else if (is("UPGRADE_2")) {
        upgradeTip(3, false, 30.0f, 60.0f);
    } else if (is("DAMAGE_1")) {
        map.Disasters.DamageDisastersOn = 1;
        troubleTip(SpecialIsDamaged, -1);
    } else if (is("DAMAGE_2")) {
        troubleTip(SpecialIsSelected, 3);
    } else if (is("FIRE_1")) {
        map.Disasters.FireDisastersOn = 1;
        troubleTip(SpecialIsOnFire, -1);
    } else if (is("FIRE_2")) {
        troubleTip(SpecialIsSelected, 4);
    }
}

namespace {
int32_t FollowTipBuilding(CTipDesc& tip) {
    if (tip.name == "BUILD_MENU_5") {
        KeepTipTextOffGhost(tip);
        return 0;
    }
    const TroubleTest inTrouble = TipTrouble(tip);
    if (!g_pMap || !inTrouble) return 0;
    const CBuilding* target = tip.Target();
    if (!target) return 0;
    if (!inTrouble(target)) {
        // The fire was put out (or the building repaired) while the tip waited: the tip goes to the
        // first building still in that trouble, its camera and text with it; with none left its
        // step is over, as with a building that is gone.
        target = SpecialFirstBuilding(inTrouble);
        if (!target) return 1;
        tip.targetId = target->Id;
        float sx = 0.0f, sy = 0.0f;
        CentreTipOn(tip, *target, &sx, &sy);
        const int32_t dx = static_cast<int32_t>(sx) - (tip.zoneX + tip.zoneW / 2);
        const int32_t dy = static_cast<int32_t>(sy) - (tip.zoneY + tip.zoneH / 2);
        tip.SetZone(tip.hitX + dx, tip.hitY + dy, tip.hitW, tip.hitH);
    }
    // The lit box stays on the building where the view shows it now, also while the camera is
    // still on its way there.
    float px = 0.0f, py = 0.0f;
    target->GetSpriteCentre(&px, &py);
    tip.zoneX = static_cast<int32_t>(std::lround(px + g_pMap->Camera.CameraX)) - tip.zoneW / 2;
    tip.zoneY = static_cast<int32_t>(std::lround(py + g_pMap->Camera.CameraY)) - tip.zoneH / 2;
    return 0;
}

}  // namespace

int32_t FollowNamedTipTarget(CTipDesc& tip) {
    const int32_t over = FollowTipBuilding(tip);
    KeepTipZoneOnPanelButton(tip);
    KeepTipTextOffPanels(tip);
    return over;
}

void RunNamedTipAction(CTipDesc& tip) {
    if (tip.name == "HAND_OF_GOD_3") {
        if (!g_pMap) return;
        if (CMapControlsHooks* controls = g_pMap->Controls()) controls->ResetMouseAction();
        WorldActs().Mode = MouseMode::HandOfGod;
        WorldActs().ActionTargetId = -1;
    } else if (tip.name == "BUILD_MENU_4") {
        StartTipPlacement();
    }
}
