#pragma once
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/science.h"

// A blank grid of new cells laid out in code.
inline void LayOutBlankGrid(CMap& map, int32_t w, int32_t h, int32_t cellW, int32_t cellH, int32_t n) {
    map.Grid.MapWidth = w;
    map.Grid.MapHeight = h;
    map.Grid.CellWidth = cellW;
    map.Grid.CellHeight = cellH;
    map.Grid.InnerCount = n;
    map.Grid.BuildInnerOrder();
    map.Grid.LayOutBlankCells();
}

// Registers a science of cost 10, researched or not.
inline CScience* AddFixtureScience(CMap& map, int32_t id, bool researched) {
    auto* s = new CScience();
    s->Id = id;
    s->PointsCost = 10;
    s->Progress = researched ? 10 : 0;
    map.Research.AddScience(s);
    return s;
}

// Appends a building kind of plot pw x ph and core cw x ch with one level of 10 work units; its
// description index.
inline int32_t AddTestBuildingKind(CMap& map, int32_t pw, int32_t ph, int32_t cw, int32_t ch, int32_t type) {
    auto* d = new CBuildingDesc();
    d->PlotWidth = pw;
    d->PlotHeight = ph;
    d->CoreWidth = cw;
    d->CoreHeight = ch;
    d->TypeCode = type;
    auto* level = new CBuildingLevelDesc();
    level->Work = 10.0f;
    d->Levels.Add(level);
    map.BuildingReg.BuildingDescs.Add(d);
    return map.BuildingReg.BuildingDescs.count - 1;
}

// A world of its own, reachable through g_pMap while a test runs, with a blank grid laid out in
// code and the main seed fixed.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = g_pMap;
        g_pMap = &map_;
        g_randomSeed = 1234;
        SetScreenScaleSize(1024, 768);
    }
    void TearDown() override {
        map_.Reset();
        map_.Clear();
        g_pMap = previous_;
        ResetRandomSeeds();
    }
    void LayOutGrid(int32_t w, int32_t h, int32_t cellW = 10, int32_t cellH = 10, int32_t n = 5) {
        LayOutBlankGrid(map_, w, h, cellW, cellH, n);
    }
    CMapEllement* Cell(int32_t col, int32_t row) { return map_.Grid.GetEllement(col, row); }

    CMap map_;
    CMap* previous_ = nullptr;
};
