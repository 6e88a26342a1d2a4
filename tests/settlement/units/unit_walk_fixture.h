#pragma once
#include <gtest/gtest.h>

#include "settlement/units/unit_action_desc.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/paths/map_passability.h"
#include "world/paths/path_finder.h"

// A seeded 16 x 24 world of cells 400 x 200 with five sub-cells a side, its walking grid built,
// the path finder on a clock that stands still, and villagers whose kind has every action (one
// cycle of a second, no pictures) and a home, so that they stay in the world.
class UnitWalkTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(16, 24, 400, 200, 5);
        map_.PassGrids.InnerPassGrid = new uint8_t[25]();
        RebuildPassability(map_);
        g_pPathFinder->SetClock([] { return 0.0f; });
        home_ = Place(AddKind(2, 2, 5), 13, 2);
        kind_ = AddUnitKind(1);
        for (int32_t a = 0; a <= 22; ++a) map_.UnitReg.UnitDescs[kind_]->Actions.Add(new CUnitActionDesc(a));
    }
    void TearDown() override {
        g_pPathFinder->Reset();
        PathsWorldTest::TearDown();
    }
    // A villager standing on a sub-cell at its centre, at home, playing action a.
    CUnit* Stand(int32_t col, int32_t row, int32_t a, int32_t b, UnitAction action = UnitAction::Stand,
                 int32_t id = 1) {
        CUnit* u = AddVillager(kind_, id);
        u->HomeBuildingId = home_->Id;
        Put(u, col, row, a, b);
        u->Action = action;
        CUnitTestAccess(*u).ActionLength = 1.0f;
        CUnitTestAccess(*u).ActionCycles = 1;
        return u;
    }
    void Put(CUnit* u, int32_t col, int32_t row, int32_t a, int32_t b) {
        if (CMapEllement* old = map_.Grid.GetEllement(u->Col, u->Row))
            old->RemoveUnitFromInner(u->Id, u->SubCol, u->SubRow);
        u->Col = col, u->Row = row, u->SubCol = a, u->SubRow = b;
        const Vector2f at = map_.Grid.InnerCellToScreen(col, row, a, b);
        u->X = CUnitTestAccess(*u).PrevX = at.x;
        u->Y = CUnitTestAccess(*u).PrevY = at.y;
        Cell(col, row)->AddUnitToInner(u->Id, a, b);
    }
    void Target(CUnit* u, int32_t col, int32_t row, int32_t a, int32_t b) {
        CUnitTestAccess(*u).TargetCol = col, CUnitTestAccess(*u).TargetRow = row, CUnitTestAccess(*u).TargetSubCol = a,
        CUnitTestAccess(*u).TargetSubRow = b;
    }
    // The sub-cells listing the id, as "col,row,a,b" texts.
    std::vector<std::string> Listings(int32_t id) {
        std::vector<std::string> out;
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
            const CMapEllement* c = map_.Grid.Cells[k];
            for (int32_t s = 0; s < c->InnerCells.count; ++s)
                for (int32_t m = 0; m < c->InnerCells[s]->UnitIds.count; ++m)
                    if (c->InnerCells[s]->UnitIds[m] == id)
                        out.push_back(std::to_string(c->Col) + "," + std::to_string(c->Row) + "," +
                                      std::to_string(c->InnerCells[s]->SubCol) + "," +
                                      std::to_string(c->InnerCells[s]->SubRow));
        }
        return out;
    }
    static std::string Place4(const CUnit* u) {
        return std::to_string(u->Col) + "," + std::to_string(u->Row) + "," + std::to_string(u->SubCol) + "," +
               std::to_string(u->SubRow);
    }

    CBuilding* home_ = nullptr;
    int32_t kind_ = -1;
};
