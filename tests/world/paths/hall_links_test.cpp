#include <gtest/gtest.h>

#include <vector>

#include "tests/world/paths/paths_fixture.h"
#include "world/paths/hall_links.h"
#include "world/paths/map_passability.h"
#include "world/paths/map_road_links.h"

namespace {

class HallLinksTest : public PathsWorldTest {
protected:
    // The link the building's level asks for, to the hall where it stands, by the world's search.
    bool LinkedToHall(CBuilding* b, CBuilding* hall) {
        return b->GetLevelDesc()->AccessType == 2 ? AreLinkedByFastRoad(map_.Grid, map_.PassGrids, b, hall) != 0
                                                  : AreLinkedByRoad(map_.Grid, map_.PassGrids, b, hall) != 0;
    }
    bool PlotInGrid(int32_t col, int32_t row, int32_t w, int32_t h) const {
        for (const Point2i p : {map_.Grid.OffsetCell(col, row, 0, 0), map_.Grid.OffsetCell(col, row, w - 1, 0),
                                map_.Grid.OffsetCell(col, row, 0, h - 1), map_.Grid.OffsetCell(col, row, w - 1, h - 1)})
            if (p.x < 0 || p.y < 0 || p.x >= map_.Grid.MapWidth || p.y >= map_.Grid.MapHeight) return false;
        return true;
    }
};

// Offsets along the grid's two axes from the hall's origin.
struct Workshop {
    int32_t i, j, w, h, access;
};
struct RoadRun {
    int32_t i, j, di, dj, length;
    bool stone;
};

// Wherever a hall could stand, the quick test agrees with the world's own link search: every
// building linked to the hall before (or, without a hall, every building that needs a link) is
// linked to it there, by the road its level asks for.
TEST_F(HallLinksTest, ASpotKeepsTheLinksExactlyWhereTheWorldsSearchFindsThemAll) {
    struct Case {
        const char* name;
        bool withHall;
        std::vector<Workshop> workshops;
        std::vector<RoadRun> roads;
        int32_t linked;
    };
    const Case cases[] = {
        {"a wood road from the hall's side", true, {{7, 0, 2, 2, 1}}, {{3, 1, 1, 0, 4, false}}, 1},
        {"a stone road from its back, and a wood road on from the workshop that does not serve it",
         true,
         {{0, -6, 2, 2, 2}},
         {{1, -1, 0, -1, 4, true}, {2, -6, 1, 0, 5, false}},
         1},
        {"a stone road serves a workshop that needs any road", true, {{0, -6, 2, 2, 1}}, {{1, -1, 0, -1, 4, true}}, 1},
        {"plots that meet, and no road", true, {{-1, 0, 1, 2, 1}}, {}, 1},
        {"a workshop no road reaches is no link to keep",
         true,
         {{7, 0, 2, 2, 1}, {-4, 12, 2, 2, 1}},
         {{3, 1, 1, 0, 4, false}, {-4, 11, 0, -1, 3, false}},
         1},
        {"without a hall every workshop that needs a link counts",
         false,
         {{7, 0, 2, 2, 1}, {0, -6, 2, 2, 2}},
         {{3, 1, 1, 0, 4, false}, {1, -1, 0, -1, 4, true}},
         2},
    };
    constexpr int32_t kHallCol = 8, kHallRow = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutGrid(20, 34);
        CBuilding* hall = Place(AddKind(3, 3, 6), kHallCol, kHallRow);
        std::vector<CBuilding*> workshops;
        for (const Workshop& s : c.workshops) {
            const int32_t kind = AddKind(s.w, s.h, 14);
            map_.BuildingReg.BuildingDescs[kind]->Levels[0]->AccessType = s.access;
            const Point2i at = map_.Grid.OffsetCell(kHallCol, kHallRow, s.i, s.j);
            workshops.push_back(Place(kind, at.x, at.y));
        }
        for (const RoadRun& r : c.roads)
            for (int32_t k = 0; k < r.length; ++k) {
                CMapEllement* cell = CellAt(kHallCol, kHallRow, r.i + k * r.di, r.j + k * r.dj);
                ASSERT_NE(cell, nullptr);
                (r.stone ? cell->RoadStone : cell->RoadWood) = 1;
            }
        if (c.withHall) map_.BuildingReg.CityHallId = hall->Id;
        RebuildPassability(map_);

        std::vector<CBuilding*> linked;
        for (CBuilding* b : workshops)
            if (!c.withHall || LinkedToHall(b, hall)) linked.push_back(b);
        ASSERT_EQ(static_cast<int32_t>(linked.size()), c.linked);
        const HallLinkTest test(map_.Grid, map_.BuildingReg);
        EXPECT_EQ(test.LinkedCount(), c.linked);

        int32_t keeping = 0, spots = 0;
        for (int32_t row = 0; row < map_.Grid.MapHeight; ++row)
            for (int32_t col = 0; col < map_.Grid.MapWidth; ++col) {
                if (!PlotInGrid(col, row, 3, 3)) continue;
                hall->Col = col;
                hall->Row = row;
                bool all = true;
                for (CBuilding* b : linked) all = all && LinkedToHall(b, hall);
                ++spots;
                keeping += all ? 1 : 0;
                EXPECT_EQ(test.KeepsLinks(col, row, 3, 3), all) << "a hall on (" << col << ", " << row << ")";
            }
        // Every case holds spots of both kinds.
        EXPECT_GT(keeping, 0);
        EXPECT_LT(keeping, spots);
        map_.Clear();
        DeleteAllAndClear(map_.BuildingReg.BuildingDescs);
    }
}

}  // namespace
