#pragma once
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/support/building_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/scenery/tree.h"

// A world with building kinds, buildings, villagers and trees made in code for the passability,
// link and search rules.
class PathsWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        CBuilding::ResetIdCounter();
    }
    // A kind of plot w x h and type code with one level of work 10.
    int32_t AddKind(int32_t w, int32_t h, int32_t type) { return AddTestBuildingKind(map_, w, h, 0, 0, type); }
    // A registered building on its plot; built ones have their work done and a road link.
    CBuilding* Place(int32_t kind, int32_t col, int32_t row, bool built = true) {
        auto* b = new CBuilding(kind, col, row);
        if (built) {
            b->Progress = 10.0f;
            CBuildingTestAccess(*b).Connection = 1;
        }
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    int32_t AddUnitKind(int32_t profession) {
        auto* d = new CUnitDesc();
        d->Profession = profession;
        map_.UnitReg.UnitDescs.Add(d);
        return map_.UnitReg.UnitDescs.count - 1;
    }
    CUnit* AddVillager(int32_t kind, int32_t id) {
        auto* u = new CUnit();
        u->DescIndex = kind;
        u->Id = id;
        map_.UnitReg.AddUnit(u);
        return u;
    }
    CTree* PlantTree(int32_t col, int32_t row, int32_t a, int32_t b, float age = kTreeGrownAge) {
        CMapInnerEllement* sub = Cell(col, row)->GetInnerEllement(a, b);
        sub->Tree = new CTree();
        sub->Tree->Age = age;
        return sub->Tree;
    }
    CMapEllement* CellAt(int32_t col, int32_t row, int32_t i, int32_t j) {
        const Point2i at = map_.Grid.OffsetCell(col, row, i, j);
        return map_.Grid.GetEllement(at.x, at.y);
    }
    void SetTerrainEverywhere(int32_t terrain) {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k)
            map_.Grid.Cells[k]->TerrainType = static_cast<Terrain>(terrain);
    }
};
