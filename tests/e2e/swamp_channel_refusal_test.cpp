// The demo's black swamp with the reed channel tool: a wet cell beside dry ground takes a channel;
// one with none beside it is refused with words that say to start at the swamp's edge, beside dry
// ground or a dug channel, not that no one can reach it.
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

}  // namespace
