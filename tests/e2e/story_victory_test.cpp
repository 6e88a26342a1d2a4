// The story's last stage on its own: the spiders, the soldiers, the crystals, the store of wood,
// the last science and the victory comics, played through the game's own input from where the
// swamp quest leaves the village.
#include <gtest/gtest.h>

#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "tests/support/building_test_access.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {

class StoryVictoryTest : public StoryPlayer {
protected:
    // DEVELOPMENT-ONLY SET-UP, NOT PLAY: rules calls that put the village where the swamp quest
    // leaves it, so that the last stage can be played while the stages before it are built. The
    // quests before 112 are paid out in story order (their rewards, the swamp's +50 mana capacity
    // among them, and their follow-ups, which makes quest 112 the next to be offered), the sleeping
    // stone is woken with its zone opened, the black swamp is drained, and the sciences those quests
    // needed are known.
    void SetUpWhereTheSwampQuestLeavesTheVillage() {
        CMap& map = *g_pMap;
        for (int32_t id : {0, 7, 104, 160, 108, 103, 110}) {
            CQuest* q = Quest(id);
            ASSERT_NE(q, nullptr) << "no quest " << id;
            if (q->IsFinished) continue;
            q->IsActive = 1;
            q->SetStarted();
            q->PayReward();
        }
        for (int32_t id : {15, 29, 28}) {
            CScience* s = map.Research.FindScience(id);
            ASSERT_NE(s, nullptr) << "no science " << id;
            s->Progress = s->PointsCost;
            map.UnlockBuildingGroup(id);
        }
        // The road tools those sciences earned, taken as the stages before took them (their tips
        // were read there).
        for (int32_t control : {8, 9, 10})
            if (CControl* tool = FindMapHud(map)->GetControl(control)) tool->enabled = 1;
        // The black swamp drained as quest 110's irrigation leaves it.
        for (int32_t col = 2; col <= 6; ++col)
            for (int32_t row = 37; row <= 50; ++row) {
                CMapEllement* cell = map.Grid.GetEllement(col, row);
                if (!cell || (cell->TerrainType != Terrain::Swamp && cell->TerrainType != Terrain::Lava)) continue;
                cell->TerrainType =
                    cell->TerrainType == Terrain::Lava ? Terrain::IrrigatedLava : Terrain::IrrigatedSwamp;
                cell->ChooseOverlay();
            }
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || b->GetType() != 40 || !CBuildingTestAccess(*b).Condition) continue;
            delete CBuildingTestAccess(*b).Condition;
            CBuildingTestAccess(*b).Condition = nullptr;
            ++b->Level;
            if (const CBuildingDesc* desc = b->GetDesc()) OpenZone(map, desc->ZoneTag, 1);
        }
        UpdateBlockedCells(map);
        map.PassGrids.PassabilityDirty = 1;
    }
};

// About 3 s of the opening and the tutorial through input, the set-up above, then the stage.
TEST_F(StoryVictoryTest, FromTheSpidersToTheVictoryComics) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    PlayTutorial();
    if (HasFatalFailure()) return;
    SetUpWhereTheSwampQuestLeavesTheVillage();
    if (HasFatalFailure()) return;
    PlayToVictory();
}

}  // namespace
