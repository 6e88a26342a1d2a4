#pragma once
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "world/map.h"
#include "world/map_ellement.h"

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
        map_.DeleteCells();
        map_.MapWidth = w;
        map_.MapHeight = h;
        map_.CellWidth = cellW;
        map_.CellHeight = cellH;
        map_.InnerCount = n;
        map_.BuildInnerOrder();
        for (int32_t row = 0; row < h; ++row)
            for (int32_t col = 0; col < w; ++col) map_.Cells.Add(new CMapEllement(col, row));
    }
    CMapEllement* Cell(int32_t col, int32_t row) { return map_.GetEllement(col, row); }

    CMap map_;
    CMap* previous_ = nullptr;
};
