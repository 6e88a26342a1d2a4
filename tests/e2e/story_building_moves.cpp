// The story player's building moves: buying a kind in the shop and putting it down, and laying
// pieces with the road tools. Each move is made of clicks; the game's state only tells where to
// click and whether the move took.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_hud.h"
#include "menus/ingame/build_menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/records/quest.h"

namespace {
// HUD controls: the build button and the first road tool (stone road, wood road and irrigation
// follow in that order).
constexpr int32_t kHudBuildButton = 0, kHudFirstRoadTool = 8;
// Frames a move waits for the windows and tips in its way to go.
constexpr int32_t kWaitForTheWorld = 400;

// The control's centre when it is shown and can be pressed.
bool HudButtonCentre(int32_t index, int32_t* x, int32_t* y) {
    const CControl* c = FindMapHud(*g_pMap)->GetControl(index);
    if (!c || !c->visible || !c->enabled) return false;
    *x = c->x + c->width / 2;
    *y = c->y + c->height / 2;
    return true;
}

// The screen position of a cell's centre with the view where it is.
void CellOnScreen(int32_t col, int32_t row, int32_t* x, int32_t* y) {
    const Vector2f at = WorldGrid().CellToScreen(col, row);
    *x = static_cast<int32_t>(at.x + WorldCamera().CameraX);
    *y = static_cast<int32_t>(at.y + WorldCamera().CameraY);
}

}  // namespace

bool StoryPlayer::WaitUntilNothingInTheWay(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        if (g_pScene->MenuCount() == 0 && !g_pTips->GetActiveTip()) return true;
        if (!ShownTipName().empty()) {
            if (!ClickThroughShownTip()) return false;
            continue;
        }
        PlayUntil([] { return false; }, 1);
    }
    return g_pScene->MenuCount() == 0 && !g_pTips->GetActiveTip();
}

bool StoryPlayer::BuyAndPlaceFromShop(int32_t kind, int32_t col, int32_t row, int32_t frames) {
    CMap& map = *g_pMap;
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(kind);
    if (!desc) {
        ADD_FAILURE() << "no building kind " << kind;
        return false;
    }
    // The player waits (answering windows) until the shop would sell the kind.
    if (!PlayUntil([&] { return CBuildMenu::CanBuy(map, kind); }, frames)) {
        ADD_FAILURE() << "the shop never sold kind " << kind << ": refusal " << CBuildMenu::FindRefusal(map, kind);
        return false;
    }
    int32_t x = 0, y = 0;
    if (!WaitUntilNothingInTheWay(kWaitForTheWorld) || !HudButtonCentre(kHudBuildButton, &x, &y)) {
        ADD_FAILURE() << "the HUD's build button is not there to click";
        return false;
    }
    Click(x, y);
    if (!WaitForWindow(MENU_TYPE_BUILD, 100)) {
        ADD_FAILURE() << "the shop never opened; window on top: " << (TopMenu() ? TopMenu()->type : -1);
        return false;
    }
    auto* shop = dynamic_cast<CBuildMenu*>(TopMenu());
    if (!shop) return false;
    // Each tab from the first, each page from the first, until the kind's card shows.
    int32_t slot = -1;
    for (int32_t tab = 0; tab < CBuildMenu::kTabCount && slot < 0; ++tab) {
        const int32_t tabControl = CBuildMenu::kFirstTab + tab;
        if (ControlCentre(*shop, tabControl, &x, &y) && shop->controls[tabControl]->visible) {
            Click(x, y);
            Frames(2);
        }
        for (int32_t back = 0; back < 20 && shop->page > 0; ++back) {
            if (!ControlCentre(*shop, CBuildMenu::kPrevPage, &x, &y)) break;
            Click(x, y);
            Frames(1);
        }
        for (int32_t page = 0; page <= shop->LastPage() && slot < 0; ++page) {
            for (int32_t i = 0; i < CBuildMenu::kCardsPerPage && slot < 0; ++i)
                if (shop->KindInSlot(i) == kind) slot = i;
            if (slot >= 0 || !ControlCentre(*shop, CBuildMenu::kNextPage, &x, &y) ||
                !shop->controls[CBuildMenu::kNextPage]->visible)
                break;
            Click(x, y);
            Frames(2);
        }
    }
    if (slot < 0) {
        ADD_FAILURE() << "kind " << kind << " is on no tab of the shop";
        return false;
    }
    ControlCentre(*shop, CBuildMenu::kFirstBuy + slot, &x, &y);
    Click(x, y);
    if (!FramesUntil([&] { return map.Placement.PlacementDesc == kind && !g_pScene->FindMenu(MENU_TYPE_BUILD); }, 60)) {
        ADD_FAILURE() << "the card of kind " << kind << " put nothing on the pointer";
        return false;
    }
    // The open cells nearest the aim, nearest first, as far out as the village reaches: the plots
    // nearest the aim may all be taken, or out of the pointer's reach; the ghost says where the kind
    // may stand.
    std::vector<std::pair<int32_t, Point2i>> cells;
    for (int32_t r = row - 14; r <= row + 14; ++r)
        for (int32_t c = col - 10; c <= col + 10; ++c)
            if (map.Grid.IsCellOpen(c, r)) cells.push_back({std::abs(c - col) * 2 + std::abs(r - row), Point2i(c, r)});
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, cell] : cells) {
        if (CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, kind, cell.x, cell.y, desc->PlotWidth,
                             desc->PlotHeight) != 1)
            continue;
        const Vector2f at = map.Grid.CellToScreen(cell.x, cell.y);
        if (!ScrollToMapPoint(at.x, at.y)) continue;
        CellOnScreen(cell.x, cell.y, &x, &y);
        MoveTo(x, y);
        if (map.Placement.PlacementResult != 1 || map.Placement.PlacementCol != cell.x ||
            map.Placement.PlacementRow != cell.y)
            continue;
        const int32_t before = map.BuildingReg.Buildings.count;
        Click(x, y);
        Frames(2);
        if (map.BuildingReg.Buildings.count > before && map.Placement.PlacementDesc < 0) return true;
    }
    ADD_FAILURE() << "kind " << kind << " found no spot near (" << col << ", " << row << ") to stand";
    return false;
}

bool StoryPlayer::LayPieceWithRoadTool(int32_t tool, int32_t col, int32_t row) {
    CMap& map = *g_pMap;
    int32_t x = 0, y = 0;
    if (map.Acts.RoadTool != tool && !WaitUntilNothingInTheWay(kWaitForTheWorld)) return false;
    if (!PickRoadTool(kHudFirstRoadTool + tool)) return false;
    const Vector2f at = map.Grid.CellToScreen(col, row);
    if (!ScrollToMapPoint(at.x, at.y)) return false;
    CellOnScreen(col, row, &x, &y);
    MoveTo(x, y);
    if (map.Placement.PlacementResult != 1 || map.Placement.PlacementCol != col || map.Placement.PlacementRow != row)
        return false;
    const int32_t before = map.BuildingReg.Buildings.count;
    Click(x, y);
    return map.BuildingReg.Buildings.count > before;
}

void StoryPlayer::PutRoadToolAway() {
    int32_t x = 0, y = 0;
    if (WorldActs().RoadTool >= 0 && HudButtonCentre(kHudFirstRoadTool + WorldActs().RoadTool, &x, &y)) Click(x, y);
}

bool StoryPlayer::SetFastForward(bool on) {
    if ((DebugFastForward != 0) == on) return true;
    if (!DebugKeysEnabled()) Type("awdmh_ljuos");
    // The key reaches the world only while no window or tip is in the way.
    for (int32_t tries = 0; tries < 10 && (DebugFastForward != 0) != on; ++tries) {
        if (!WaitUntilNothingInTheWay(kWaitForTheWorld)) return false;
        Key(kVkF2);
    }
    return (DebugFastForward != 0) == on;
}
