// The demo start level run for five minutes of world time without drawing: the start save loaded as
// the game loads it, with the host clock faked, then 6,000 world updates of 0.05 s. Nothing the
// level names may be missing (no file, picture or record warning), and the work cycle pays; and
// left alone for ten minutes its wood and stone grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"

namespace {
constexpr uint64_t kLevelRunStartMs = 7000000;
constexpr int32_t kLevelRunUpdates = 6000;
constexpr int32_t kLevelRunStepMs = 50;  // a world step of 0.05 s

class DemoLevelRunTest : public DemoLevelTest {
protected:
    DemoLevelRunTest() : DemoLevelTest(u"level run", kLevelRunStartMs) {}
    // Scene frames of 50 ms, the player answering each window the world opens with its first
    // choice (the window fades out) and leaving each tip at once, until the world has stepped the
    // given number of times; gives the updates run and counts the work cycles.
    int32_t RunWorld(int32_t wanted, int32_t& cycles) {
        CMap& map = *g_pMap;
        int32_t updates = 0;
        for (int32_t frame = 0; frame < 3 * wanted && updates < wanted; ++frame) {
            e2e::FadeOutEveryWindow();
            e2e::LeaveActiveTip();
            const float cycleBefore = map.Economy.CycleTimer, autosaveBefore = map.Upkeep.AutosaveTimer;
            e2e::StepScene(kLevelRunStepMs);
            AdvanceClock(kLevelRunStepMs);
            if (map.Upkeep.AutosaveTimer != autosaveBefore) ++updates;
            if (map.Economy.CycleTimer < cycleBefore) ++cycles;
        }
        return updates;
    }
};

TEST_F(DemoLevelRunTest, FiveMinutesOfWorldLogNothingMissingAndTheCyclePays) {
    CMap& map = *g_pMap;
    ASSERT_EQ(map.Grid.MapWidth, 23);
    ASSERT_EQ(map.Grid.MapHeight, 64);
    ASSERT_GT(map.BuildingReg.Buildings.count, 0);
    std::vector<int32_t> before;
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k) before.push_back(map.Economy.GetResourceStock(k));
    int32_t cycles = 0;
    const int32_t updates = RunWorld(kLevelRunUpdates, cycles);
    EXPECT_EQ(updates, kLevelRunUpdates);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
    EXPECT_GT(cycles, 0) << "no work cycle ran";
    // The cycle's income and its workshops' output reach the stocks.
    int32_t grown = 0;
    std::string gains;
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k)
        if (map.Economy.GetResourceStock(k) > before[static_cast<size_t>(k)]) {
            ++grown;
            gains += " " + std::to_string(k);
        }
    EXPECT_GE(grown, 2) << "kinds grown:" << gains;
    EXPECT_GT(map.Economy.GetResourceStock(13), before[13]) << "the cycle paid no gold";
}

// Left alone for ten minutes, the village's woodcutters and miners make more wood and stone than
// its workshops use: both stocks end higher than after the first minute.
TEST_F(DemoLevelRunTest, TenMinutesLeftAloneTheWoodAndStoneGrow) {
    CMap& map = *g_pMap;
    constexpr int32_t kMinute = 1200;
    int32_t cycles = 0;
    ASSERT_EQ(RunWorld(kMinute, cycles), kMinute);
    const int32_t wood = map.Economy.GetResourceStock(9), stone = map.Economy.GetResourceStock(11);
    ASSERT_EQ(RunWorld(9 * kMinute, cycles), 9 * kMinute);
    EXPECT_GE(cycles, 16);
    EXPECT_GT(map.Economy.GetResourceStock(9), wood);
    EXPECT_GT(map.Economy.GetResourceStock(11), stone);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
