#pragma once
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/diag/log.h"
#include "tests/world/scene_world_fixture.h"
#include "world/map_ellement.h"

// A world over the real scene in a fresh folder, with file round trips through the scene's
// handles and the warnings collected.
class SettlementTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        g_randomSeed = 1234;
        warnings().clear();
        diagSetWarningSink([](const char* line) { warnings().emplace_back(line); });
    }
    void TearDown() override {
        diagSetWarningSink(nullptr);
        SceneWorldTest::TearDown();
    }
    static std::vector<std::string>& warnings() {
        static std::vector<std::string> lines;
        return lines;
    }
    // The bytes a writer puts in a file.
    std::string Written(const std::function<void(int32_t)>& write) {
        const int32_t h = scene_->OpenFile("out.bin", 2, 0);
        write(h);
        scene_->CloseFile(h);
        std::ifstream in("out.bin", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A read handle on the bytes; closed by the fixture's scene clear.
    int32_t Open(const std::string& bytes) {
        Write("in.bin", bytes);
        return scene_->OpenFile("in.bin", 1, 0);
    }
    // A blank grid of new cells.
    void LayOutGrid(int32_t w, int32_t h, int32_t cellW, int32_t cellH, int32_t n) {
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
};
