// The player researching a science through the science window.
#include <gtest/gtest.h>

#include <set>

#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/ingame/science_menu.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// The HUD's science button.
constexpr int32_t kHudScienceButton = 27;
// The kinds that teach science points, how long a player waits for a repair button to come, and
// how often the schools are looked at while the points are short.
constexpr int32_t kTeachingSchool = 23, kTeachingAcademy = 24, kRepairWait = 400, kLookAtSchoolsEvery = 400;

// A research slot is counting down (the science window closes itself meanwhile); the slot keeps
// the id of its last science after it ends.
bool ResearchCounting(const CMap& map) {
    return map.Research.ResearchTimer > 0.0f || map.Research.ResearchTimer2 > 0.0f;
}
}  // namespace

bool StoryPlayer::ResearchScience(int32_t scienceId, int32_t frames) {
    CMap& map = *g_pMap;
    CScience* science = map.Research.FindScience(scienceId);
    if (!science) {
        ADD_FAILURE() << "no science " << scienceId;
        return false;
    }
    if (science->IsResearched()) return true;
    const auto ready = [&] {
        // The HUD's button answers only while no window stands over the map.
        return science->CanResearch() && !ResearchCounting(map) && CScienceMenu::CanInvent(map, *science) &&
               TopMenu() == nullptr;
    };
    // While the stocks wait for science points, a player looks at the schools: a damaged one
    // teaches nothing, so it is repaired with its panel's button, and one without a road to the city
    // hall is linked by a wooden road.
    std::set<int32_t> triedRoads;
    const auto repairSchools = [&] {
        if (GetResourceFree(map, kResourceScience) >= science->PointsCost) return;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || (b->GetType() != kTeachingSchool && b->GetType() != kTeachingAcademy) || !b->IsBuilt()) continue;
            if (b->IsDamaged()) {
                PressPanelButton(*b, kRepairButton, kRepairWait);
            } else if (b->GetConnection() == 0 && b->GetWorkerCount() > 0 && !b->IsWorking() &&
                       !triedRoads.count(b->Id)) {
                // One that stands idle for want of a road to the city hall gets one, once.
                triedRoads.insert(b->Id);
                const int32_t id = b->Id, col = b->Col, row = b->Row;
                LayRoadFromCityHall(kWoodRoadTool, col, row, kRepairWait * 5);
                if (!map.BuildingReg.FindBuilding(id)) return;
            }
        }
    };
    for (int32_t waited = 0; waited < frames && !ready(); waited += kLookAtSchoolsEvery) {
        repairSchools();
        PlayUntil(ready, kLookAtSchoolsEvery);
    }
    if (!ready()) {
        ADD_FAILURE() << "science " << scienceId << " never became researchable: parents known "
                      << science->CanResearch() << ", research counting " << ResearchCounting(map) << ", stocks pay it "
                      << CScienceMenu::CanInvent(map, *science) << " (science points "
                      << GetResourceFree(map, kResourceScience) << " of " << science->PointsCost << ", gold "
                      << GetResourceFree(map, kResourceGold) << " of " << science->GoldCost << "; room for "
                      << map.Economy.ScienceCapacity << " points)";
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (const CBuilding* b = map.BuildingReg.Buildings[k];
                b && (b->GetType() == kTeachingSchool || b->GetType() == kTeachingAcademy))
                ADD_FAILURE() << "school " << b->Id << " at (" << b->Col << ", " << b->Row << ") level " << b->Level
                              << " built " << b->IsBuilt() << " damaged " << b->IsDamaged() << " linked "
                              << b->GetConnection() << " workers " << b->GetWorkerCount() << " working "
                              << b->IsWorking();
        return false;
    }
    CControl* button = FindMapHud(map)->GetControl(kHudScienceButton);
    if (!button || !button->visible || !button->enabled) {
        ADD_FAILURE() << "the HUD's science button is not there to click";
        return false;
    }
    Click(button->x + button->width / 2, button->y + button->height / 2);
    if (!WaitForWindow(MENU_TYPE_SCIENCE, 100)) {
        ADD_FAILURE() << "the science window never opened";
        return false;
    }
    // The window's first opening brings its tip over it: the player reads it and clicks it away
    // before the window takes clicks again.
    Frames(4);
    if (!ReadTipsAway()) return false;
    auto* tree = dynamic_cast<CScienceMenu*>(TopMenu());
    if (!tree) return false;
    // Pages until the science's plate shows: forward from the page the window opens on (the first
    // with something to research), then back to the pages before it.
    int32_t slot = -1;
    int32_t arrow = CScienceMenu::kNextPage;
    for (int32_t page = 0; page < 20 && slot < 0; ++page) {
        for (int32_t i = 0; i < CScienceMenu::kPerPage && slot < 0; ++i)
            if (const CScience* s = tree->ScienceInSlot(i); s && s->Id == scienceId) slot = i;
        if (slot >= 0) break;
        int32_t x = 0, y = 0;
        if (!ControlCentre(*tree, arrow, &x, &y) || !tree->controls[arrow]->visible) {
            if (arrow == CScienceMenu::kPrevPage) break;
            arrow = CScienceMenu::kPrevPage;
            continue;
        }
        Click(x, y);
        Frames(2);
    }
    if (slot < 0) {
        ADD_FAILURE() << "science " << scienceId << " is on no page of the science window";
        return false;
    }
    int32_t x = 0, y = 0;
    ControlCentre(*tree, CScienceMenu::kFirstInvent + slot, &x, &y);
    Click(x, y);
    if (map.Research.ResearchScienceId != scienceId && !science->IsResearched()) {
        ADD_FAILURE() << "the invent button of science " << scienceId << " started nothing: window "
                      << (TopMenu() ? TopMenu()->type : -1) << ", tip '" << ShownTipName() << "'";
        return false;
    }
    if (!PlayUntil([&] { return science->IsResearched(); }, frames)) {
        ADD_FAILURE() << "the research of science " << scienceId << " never ended";
        return false;
    }
    return true;
}
