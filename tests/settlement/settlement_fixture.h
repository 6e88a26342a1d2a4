#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/diag/log.h"
#include "tests/world/record_bytes.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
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
    std::string Written(const std::function<void(int32_t)>& write) { return RecordBytesWritten(scene_, write); }
    int32_t Open(const std::string& bytes) { return RecordBytesOpen(scene_, bytes); }
    void LayOutGrid(int32_t w, int32_t h, int32_t cellW, int32_t cellH, int32_t n) {
        LayOutBlankGrid(map_, w, h, cellW, cellH, n);
    }
};
