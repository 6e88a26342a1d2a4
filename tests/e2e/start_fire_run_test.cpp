// The fire the demo start level opens with, left to the villagers: the start save loaded as the
// game loads it, then six minutes of world updates of 0.05 s on the faked clock, every window the
// world opens answered and every tip left at once, and nobody ringing the alarm or reaching for
// the hand. The fire goes out and never gets far.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"

namespace {
constexpr uint64_t kFireRunStartMs = 7500000;
constexpr int32_t kFireRunUpdates = 7200;  // six minutes
constexpr int32_t kFireRunStepMs = 50;

class StartFireRunTest : public DemoLevelTest {
protected:
    StartFireRunTest() : DemoLevelTest(u"start fire", kFireRunStartMs) {}
};

TEST_F(StartFireRunTest, TheVillagersPutOutTheStartFireBeforeItSpreads) {
    CMap& map = *g_pMap;
    std::set<int32_t> burning;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (const CBuilding* b = map.BuildingReg.Buildings[k]; b && b->FireLevel > 0.0f) burning.insert(b->Id);
    ASSERT_EQ(burning.size(), 1u) << "the level opens with one fire";
    const int32_t startFire = *burning.begin();
    ASSERT_NE(map.BuildingReg.FindBuilding(startFire), nullptr);

    int32_t updates = 0;
    float putOutAt = -1.0f;
    for (int32_t frame = 0; frame < 3 * kFireRunUpdates && updates < kFireRunUpdates; ++frame) {
        e2e::FadeOutEveryWindow();
        e2e::LeaveActiveTip();
        const float autosaveBefore = map.Upkeep.AutosaveTimer;
        e2e::StepScene(kFireRunStepMs);
        AdvanceClock(kFireRunStepMs);
        if (map.Upkeep.AutosaveTimer != autosaveBefore) ++updates;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (const CBuilding* b = map.BuildingReg.Buildings[k]; b && b->FireLevel > 0.0f) burning.insert(b->Id);
        const CBuilding* start = map.BuildingReg.FindBuilding(startFire);
        if (putOutAt < 0.0f && start && start->FireLevel <= 0.0f) putOutAt = static_cast<float>(updates) * 0.05f;
    }
    EXPECT_EQ(updates, kFireRunUpdates);
    EXPECT_GE(putOutAt, 0.0f) << "the start fire still burns after six minutes";
    EXPECT_GE(map.Stats.FiresPutOutCount, 1);
    EXPECT_LT(burning.size(), 3u) << "the fire spread through the village";
    for (const int32_t id : burning)
        if (const CBuilding* b = map.BuildingReg.FindBuilding(id)) {
            EXPECT_LE(b->FireLevel, 0.0f) << "building " << id << " burns";
        }
}

}  // namespace
