// The demo's black swamp with the reed channel tool: a wet cell beside dry ground takes a channel;
// one with none beside it is refused with words that say to start at the swamp's edge, beside dry
// ground or a dug channel, not that no one can reach it. A kind off its own ground names the ground
// it needs.
#include <gtest/gtest.h>

#include <string>

#include "settlement/buildings/building_types.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_warnings.h"
#include "world/paths/map_passability.h"
#include "world/swamp_quest.h"

namespace {

class SwampChannelRefusalTest : public DemoLevelTest {
protected:
    SwampChannelRefusalTest() : DemoLevelTest(u"swamp channel refusal") {}
};

TEST_F(SwampChannelRefusalTest, AWetCellAwayFromTheEdgeSaysToStartAtTheEdge) {
    CMap& map = *g_pMap;
    map.Grid.OpenZoneLevel = 100;
    UpdateBlockedCells(map);
    const int32_t channel = map.BuildingReg.FindBuildingDescByType(Code(BuildingType::Irrigation));
    ASSERT_GE(channel, 0);
    int32_t taken = 0, refused = 0;
    for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
        for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row) {
            const CMapEllement* cell = map.Grid.GetEllement(col, row);
            if (!InSwampQuestArea(col, row) || !cell || cell->TerrainType != Terrain::Swamp) continue;
            SCOPED_TRACE("cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
            const PlacementRefusalAt why =
                WhyPlacementRefused(map.BuildingReg, map.Grid, map.Placement, channel, col, row, 1, 1);
            if (why.reason == PlacementRefusal::kNone) {
                ++taken;
                continue;
            }
            ++refused;
            EXPECT_EQ(why.reason, PlacementRefusal::kWetUnreached);
            const std::u16string words = CantPlaceReasonText(why, map.BuildingReg);
            EXPECT_NE(words.find(u"edge"), std::u16string::npos) << "the refusal does not name the swamp's edge";
            EXPECT_NE(words.find(u"channel"), std::u16string::npos) << "the refusal does not name a channel";
        }
    EXPECT_GT(taken, 0) << "no wet cell at the swamp's edge takes a channel";
    EXPECT_GT(refused, 0) << "every wet cell takes a channel: the swamp has no inner cells";
}

// A kind refused off its own ground names that ground, and a plot reaching the temple ground's
// lava cell says lava, not soft swamp ground.
TEST_F(SwampChannelRefusalTest, AGroundRefusalNamesTheGroundItNeedsOrFinds) {
    CMap& map = *g_pMap;
    map.Grid.OpenZoneLevel = 100;
    UpdateBlockedCells(map);
    struct Case {
        const char* name;
        BuildingType kind;
        int32_t col, row;
        PlacementRefusal reason;
        const char16_t* words;
    };
    const Case cases[] = {
        {"a mine on the meadow", BuildingType::Mine, 20, 34, PlacementRefusal::kWrongGround, u"needs stone ground"},
        {"an altar on the meadow", BuildingType::Altar, 20, 34, PlacementRefusal::kWrongGround, u"needs temple ground"},
        {"an altar over the temple ground's lava", BuildingType::Altar, 18, 16, PlacementRefusal::kLava, u"lava"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int32_t desc = map.BuildingReg.FindBuildingDescByType(Code(k.kind));
        ASSERT_GE(desc, 0);
        ASSERT_NE(map.Grid.GetEllement(k.col, k.row), nullptr);
        const PlacementRefusalAt why =
            WhyPlacementRefused(map.BuildingReg, map.Grid, map.Placement, desc, k.col, k.row, 1, 1);
        EXPECT_EQ(why.reason, k.reason);
        const std::u16string words = CantPlaceReasonText(why, map.BuildingReg);
        EXPECT_NE(words.find(k.words), std::u16string::npos) << std::string(words.begin(), words.end());
        EXPECT_EQ(words.find(u"soft"), std::u16string::npos);
    }
}

}  // namespace
