// The story's first stages: the opening, the tutorial's tips and the first two quests.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_controls.h"
#include "menus/ingame/quest_start_menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_grid.h"
#include "world/paths/world_queries.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

void StoryPlayer::PlayOpening() {
    ASSERT_TRUE(ReachTitle()) << "the title screen never came";
    ASSERT_TRUE(PlayFromTitle()) << "the level never loaded";
    PageThroughComics();
    if (HasFatalFailure()) return;
    // The first quest's window: a player reads it and closes it, which starts the tutorial.
    ASSERT_TRUE(WaitForWindow(MENU_TYPE_QUEST_ANNOUNCE, 400)) << "the first quest's window never opened";
    ClickDefaultButton();
}

void StoryPlayer::PlayTutorial() {
    ReachPlacementStep();
    if (HasFatalFailure()) return;
    // The step tints the spots where the building can stand; the player clicks one.
    ASSERT_TRUE(PlaceOnAShownSpot()) << "the building did not go down on a spot the step shows";
    PlayTutorialAfterPlacement();
}

void StoryPlayer::PlayTutorialAfterPlacement() {
    CMap& map = *g_pMap;
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_3", 200)) << "shown '" << ShownTipName() << "'";
    ClickShownTip();
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_4", 200)) << "shown '" << ShownTipName() << "'";
    ASSERT_TRUE(SweepUntil([&] { return ControlsOf(map).IsTutorialStepDone("HAND_OF_GOD_4", nullptr) == 1; }, 12))
        << "the hand found no water to gather from";
    Click(lastX_, lastY_);
    // The rest of the chain: each tip lights what the player clicks next (the junk pile and its
    // clear button, the obelisk, the school and its upgrade button, a damaged building and its
    // repair button, a burning one and its alarm).
    for (const char* next : {"JUNK_REMOVE_3", "JUNK_REMOVE_4", "OBELISK_1", "UPGRADE_1", "UPGRADE_2", "DAMAGE_1",
                             "DAMAGE_2", "FIRE_1", "FIRE_2"}) {
        ASSERT_TRUE(WaitForTip(next, 2000)) << "waited for the tip " << next << ", shown '" << ShownTipName() << "'";
        ASSERT_TRUE(ClickThroughShownTip()) << "a click on what " << next << " lights did not take it further";
    }
    EXPECT_TRUE(FramesUntil([] { return !g_pTips->GetActiveTip(); }, 100)) << "the tutorial did not end";
}

void StoryPlayer::ReachGoOnTip() {
    ASSERT_TRUE(WaitForTip("BUILD_MENU_1", 400)) << "the tutorial's first tip never showed";
    ClickShownTip();
    ASSERT_TRUE(FramesUntil([] { return g_pScene->FindMenu(MENU_TYPE_BUILD) != nullptr; }, 40)) << "no shop";
    for (const char* next : {"BUILD_MENU_2", "BUILD_MENU_3"}) {
        ASSERT_TRUE(WaitForTip(next, 200)) << "waited for " << next << ", shown '" << ShownTipName() << "'";
        ClickShownTip();
    }
    ASSERT_TRUE(WaitForTip("BUILD_MENU_4", 200)) << "shown '" << ShownTipName() << "'";
}

void StoryPlayer::ReachPlacementStep() {
    ReachGoOnTip();
    if (HasFatalFailure()) return;
    ClickShownTip();
    ASSERT_TRUE(WaitForTip("BUILD_MENU_5", 200)) << "shown '" << ShownTipName() << "'";
    ASSERT_GE(g_pMap->Placement.PlacementDesc, 0) << "no building on the pointer";
}

bool StoryPlayer::PlaceOnAShownSpot() {
    CMap& map = *g_pMap;
    Frame();  // the spots are those of the frame drawn last
    const TArray<Point2i>& spots = ControlsOf(map).ShownPlacementSpots;
    if (spots.count == 0) {
        ADD_FAILURE() << "the placement step shows no spot";
        return false;
    }
    const Point2i spot = spots[spots.count - 1];
    const Vector2f at = map.Grid.CellToScreen(spot.x, spot.y);
    const int32_t x = static_cast<int32_t>(at.x + map.Camera.CameraX),
                  y = static_cast<int32_t>(at.y + map.Camera.CameraY);
    MoveTo(x, y);
    if (map.Placement.PlacementResult != 1) {
        ADD_FAILURE() << "the ghost is not green over the shown spot (" << x << ", " << y << ")";
        return false;
    }
    const int32_t before = map.BuildingReg.Buildings.count;
    Click(x, y);
    if (map.BuildingReg.Buildings.count == before + 1 && map.Placement.PlacementDesc < 0) return true;
    ADD_FAILURE() << "a click on the green ghost placed nothing; idle villagers " << CountIdleWorkers(map)
                  << ", affordable " << CanAffordBuildingLevel(map, map.Placement.PlacementDesc, 0, 1.0f);
    return false;
}

CBuilding* StoryPlayer::DamagedWoodMaker() {
    for (int32_t k = 0; k < g_pMap->BuildingReg.Buildings.count; ++k) {
        CBuilding* b = g_pMap->BuildingReg.Buildings[k];
        const CBuildingLevelDesc* level = b && b->IsDamaged() ? b->GetLevelDesc() : nullptr;
        if (!level) continue;
        for (int32_t r = 0; r < level->Production.count; ++r)
            if (level->Production[r] && level->Production[r]->Kind == kWoodKind) return b;
    }
    return nullptr;
}

bool StoryPlayer::PlayUntilRepairingWoodMakers(const std::function<bool()>& done, int32_t frames) {
    for (int32_t waited = 0; waited < frames; waited += kWoodLookEvery) {
        if (PlayUntil(done, std::min(kWoodLookEvery, frames - waited))) return true;
        if (CBuilding* lodge = DamagedWoodMaker()) {
            const int32_t id = lodge->Id;
            if (!PressPanelButton(*lodge, kRepairButton, kTenMinutes / 2))
                ADD_FAILURE() << "the damaged woodcutter's lodge " << id << " could not be repaired";
        }
    }
    return done();
}

void StoryPlayer::PlayRepairQuest() {
    // The storm's damage wakes the repair quest; its window opens once the tutorial has ended, and
    // the tutorial's own repair has left it buildings to mend.
    ASSERT_TRUE(WaitForQuestInJournal(kRepairQuest, 2000));
    CQuest* quest = Quest(kRepairQuest);
    ASSERT_FALSE(quest->IsGoalReached(1)) << "the repair quest was met when its window opened";
    // The player looks over the village for the damaged sign and repairs each building that shows
    // it, waiting while the stores cannot pay.
    for (int32_t round = 0; round < kMostRepairs && !quest->IsGoalReached(1); ++round) {
        CBuilding* damaged = nullptr;
        for (int32_t k = 0; k < g_pMap->BuildingReg.Buildings.count && !damaged; ++k)
            if (CBuilding* b = g_pMap->BuildingReg.Buildings[k]; b && b->IsDamaged()) damaged = b;
        ASSERT_NE(damaged, nullptr);
        ASSERT_TRUE(PressPanelButton(*damaged, kRepairButton, kTenMinutes))
            << "the repair button of building " << damaged->Id << " never came";
        Frames(2);
        EXPECT_EQ(damaged->IsDamaged(), 0)
            << "a press on the repair button left building " << damaged->Id << " damaged";
    }
    ASSERT_TRUE(PlayUntilQuestRewarded(kRepairQuest, 2000)) << "the repair quest did not pay out";
    EXPECT_GE(quest->Progress, 2) << "the quest counted fewer repairs than the player made";
    // Its icon fades out of the journal, and the icons after it slide into its place.
    ASSERT_TRUE(PlayUntil([&] { return !quest->IsActive && QuestIconShown(*Quest(0)); }, 400))
        << "the journal never settled after the repair quest";
}

void StoryPlayer::PlayFirstQuests() {
    PlayRepairQuest();
    if (HasFatalFailure()) return;
    // The first quest asks for wood, which the tutorial's building, upgrade and repair spent: the
    // player watches the stores until the woodcutters have brought enough, then opens the quest
    // from its journal icon and hands the wood over. A woodcutter's lodge the storms damage
    // meanwhile brings no wood, so the player, who has just learnt how, repairs it.
    const CQuest* first = Quest(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->IsStarted, 1) << "the first quest is not in the journal";
    ASSERT_TRUE(PlayUntilRepairingWoodMakers([] { return Quest(0)->CheckResources() != 0; }, kTenMinutes))
        << "the village never gathered what the first quest asks";
    ASSERT_TRUE(ClickJournalIcon(*first)) << "the first quest has no icon in the journal";
    ASSERT_TRUE(WaitForWindow(MENU_TYPE_QUEST_STATUS, 100)) << "the first quest's journal window never opened";
    const int32_t done = ControlWithPress(*TopMenu(), OnQuestStartAccept);
    ASSERT_GE(done, 0) << "the journal window has no done button";
    ASSERT_TRUE(TopMenu()->controls[done]->enabled) << "the done button stays grey";
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ControlCentre(*TopMenu(), done, &x, &y));
    Click(x, y);
    ASSERT_TRUE(PlayUntil([] { return Quest(0)->IsFinished != 0; }, 400)) << "the first quest did not complete";

    // Its follow-up, two junk piles cleared, is offered and taken into the journal.
    ASSERT_TRUE(PlayUntil([] { return Quest(7)->IsStarted != 0; }, 2000)) << "the junk quest was never offered";
    CBuilding* pile = BuildingOn(12, 23);
    ASSERT_NE(pile, nullptr) << "no second junk pile at (12, 23)";
    ASSERT_TRUE(PressPanelButton(*pile, kClearButton, kTenMinutes)) << "the junk pile's clear button never came";
    ASSERT_TRUE(PlayUntil([] { return Quest(7)->IsFinished != 0; }, kTenMinutes)) << "the junk quest did not complete";
}
