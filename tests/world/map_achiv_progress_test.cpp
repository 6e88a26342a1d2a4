// The player's achievement progress file against the real scene and file layer.
#include <cmath>
#include <string>

#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"
#include "tests/world/scene_world_fixture.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/object_desc.h"

namespace {
// Builds an achievement whose text key follows its id, so id 1 gets "ACH_1". IsActive starts equal
// to InitiallyActive, the value a load falls back to for an achievement the file has no entry for.
CAchivmentDesc* ProgressAchievement(int32_t id, int32_t initiallyActive) {
    auto* a = new CAchivmentDesc;
    a->Id = id;
    a->TextKey = "ACH_" + std::to_string(id);
    a->InitiallyActive = initiallyActive;
    a->IsActive = initiallyActive;
    a->HoldTime = 10.0f;  // its goal holds 10 s
    return a;
}
}  // namespace

// Saves and loads pass through the scene's file handles, and a file stays readable under its name
// after SaveTo. A test can therefore change map_ between SaveTo and LoadFrom and see which values
// came from the file.
class AchivProgressTest : public SceneWorldTest {
protected:
    // The second argument of OpenFile is 0 for writing and 1 for reading, and a usable handle is
    // above 0. The ASSERT leaves only this helper, so the calling test runs on after a failed
    // open.
    void SaveTo(const char* path) {
        const int32_t handle = scene_->OpenFile(path, 0, 0);
        ASSERT_GT(handle, 0);
        map_.SaveAchivProgress(handle);
        scene_->CloseFile(handle);
    }
    // Returns -1 when the file does not open, which keeps that case apart from the 0 that
    // LoadAchivProgress gives for a missing handle and the 1 it gives after reading.
    int32_t LoadFrom(const char* path) {
        const int32_t handle = scene_->OpenFile(path, 1, 0);
        if (handle <= 0) return -1;
        const int32_t result = map_.LoadAchivProgress(handle);
        scene_->CloseFile(handle);
        return result;
    }
    // Ids run from 1 to n and the starting state alternates: for n = 3 the achievements start
    // inactive, active, inactive. Both kinds of fallback are thus present from two achievements
    // on.
    void AddAchievements(int32_t n) {
        for (int32_t k = 0; k < n; ++k) map_.Records.AddAchivmentDesc(ProgressAchievement(k + 1, k % 2));
    }
};

TEST_F(AchivProgressTest, RoundTripKeepsEveryFieldAndAFoundObjectMadeInPlay) {
    map_.Economy.Population = 321;
    // Each statistic gets a value of its own, so two fields swapped between writing and reading
    // would show. The negative ones check that the sign survives.
    map_.Stats.QuestsCompletedCount = 2;
    map_.Stats.QuestsMetOnOfferCount = 3;
    map_.Stats.TreesGrownCount = 4;
    map_.Stats.SpareStatCount = 5;
    map_.Stats.JunkClearedCount = 6;
    map_.Stats.ObjectsOpenedCount = 7;
    map_.Stats.HandGatherCount = 8;
    map_.Stats.RepairedCount = 9;
    map_.Stats.FiresPutOutCount = 10;
    map_.Stats.BuiltBuildingCount = -11;
    map_.Stats.RoadCellCount = 12;
    map_.Stats.RevoltActive = 1;
    map_.Stats.SwampCellCount = 0;
    map_.Stats.Terrain14CellCount = 14;
    map_.Stats.UnresearchedCount = -2;
    AddAchievements(2);
    map_.Records.Achievements[0]->IsMet = 1;
    map_.Records.Achievements[0]->IsActive = 0;
    map_.Records.Achievements[0]->HeldTime = 2.5f;
    map_.Records.Achievements[0]->IsGranted = 1;
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", "data\\object\\ring.png"));
    map_.Records.ObjectDescs[0]->Count = 3;
    // OBJECT_FOUND has no entry in ObjectDescs, so it lands in FoundObjects. Its key and icon name
    // must travel in the file with its count, as the loading map has no other source for them.
    map_.Records.GetOrAddObject("OBJECT_FOUND", "data\\object\\found.png")->Count = 2;
    SaveTo("achiv.dat");

    CMap fresh;
    fresh.Economy.Population = 1;
    // Both achievements start active here, so the 0 expected later for the first one's IsActive
    // can only come from the file.
    fresh.Records.AddAchivmentDesc(ProgressAchievement(1, 1));
    fresh.Records.AddAchivmentDesc(ProgressAchievement(2, 1));
    fresh.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", "data\\object\\ring.png"));
    fresh.Records.GetOrAddObject("OBJECT_STALE", "x.png");
    // The global map pointer follows the map being loaded, so that code reaching the world through
    // it works on fresh. It goes back to map_ once the file is closed, before fresh goes out of
    // scope.
    g_pMap = &fresh;
    const int32_t handle = scene_->OpenFile("achiv.dat", 1, 0);
    ASSERT_EQ(fresh.LoadAchivProgress(handle), 1);
    scene_->CloseFile(handle);
    g_pMap = &map_;

    EXPECT_EQ(fresh.Economy.Population, 321);
    // The shown population jumps to the loaded value at once instead of staying at a figure from
    // before the load.
    EXPECT_EQ(fresh.Economy.ShownPopulation, 321.0f);
    // Pointers to members let one loop compare every statistic set above between the two maps; a
    // new saved statistic needs a line here as well as a value above.
    const int32_t MapStats::*fields[] = {
        &MapStats::QuestsCompletedCount, &MapStats::QuestsMetOnOfferCount, &MapStats::TreesGrownCount,
        &MapStats::SpareStatCount,       &MapStats::JunkClearedCount,      &MapStats::ObjectsOpenedCount,
        &MapStats::HandGatherCount,      &MapStats::RepairedCount,         &MapStats::FiresPutOutCount,
        &MapStats::BuiltBuildingCount,   &MapStats::RoadCellCount,         &MapStats::RevoltActive,
        &MapStats::SwampCellCount,       &MapStats::Terrain14CellCount,    &MapStats::UnresearchedCount};
    for (auto field : fields) EXPECT_EQ(fresh.Stats.*field, map_.Stats.*field);
    const CAchivmentDesc* a = fresh.Records.Achievements[0];
    EXPECT_EQ(a->IsMet, 1);
    EXPECT_EQ(a->IsActive, 0);
    EXPECT_EQ(a->HeldTime, 2.5f);
    EXPECT_EQ(a->IsGranted, 1);
    EXPECT_GE(a->TitleTextId, 0);  // texts resolved again
    EXPECT_EQ(fresh.Records.Achievements[1]->IsActive, 1);
    EXPECT_EQ(fresh.Records.ObjectDescs[0]->Count, 3);
    ASSERT_EQ(fresh.Records.FoundObjects.count, 1);  // the stale one is gone
    EXPECT_EQ(fresh.Records.FoundObjects[0]->Key, "OBJECT_FOUND");
    EXPECT_EQ(fresh.Records.FoundObjects[0]->IconName, "data\\object\\found.png");
    EXPECT_EQ(fresh.Records.FoundObjects[0]->Count, 2);
    fresh.Reset();
    fresh.Clear();
}

TEST_F(AchivProgressTest, ShorterAndLongerListsAndExtraObjectCounts) {
    AddAchievements(3);
    for (int32_t k = 0; k < 3; ++k) map_.Records.Achievements[k]->IsMet = 1;
    for (const char* key : {"OBJECT_A", "OBJECT_B", "OBJECT_C"})
        map_.Records.ObjectDescs.Add(new CObjectDesc(key, "p.png"));
    // The counts are 4, 5 and 6. Only the 4 finds a kind to go to in the read below; the other two
    // must still be consumed, or the found objects behind them would be read from the wrong place.
    for (int32_t k = 0; k < 3; ++k) map_.Records.ObjectDescs[k]->Count = k + 4;
    map_.Records.GetOrAddObject("OBJECT_AFTER", "after.png")->Count = 1;
    SaveTo("three.dat");

    // Five achievements and one object kind read a file of three and three.
    map_.Reset();
    map_.Clear();
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_A", "p.png"));
    AddAchievements(5);
    // These values are set so that the load has something to clear: entries 3 and 4 lie beyond the
    // file's three and must return to their starting state.
    map_.Records.Achievements[3]->IsMet = 1;
    map_.Records.Achievements[3]->HeldTime = 9.0f;
    map_.Records.Achievements[4]->IsGranted = 1;
    ASSERT_EQ(LoadFrom("three.dat"), 1);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(map_.Records.Achievements[k]->IsMet, 1) << k;
    for (int32_t k = 3; k < 5; ++k) {
        EXPECT_EQ(map_.Records.Achievements[k]->IsMet, 0) << k;
        EXPECT_EQ(map_.Records.Achievements[k]->IsGranted, 0) << k;
        EXPECT_EQ(map_.Records.Achievements[k]->HeldTime, 0.0f) << k;
        // Entry 3 starts active and entry 4 inactive, so both fallbacks are checked.
        EXPECT_EQ(map_.Records.Achievements[k]->IsActive, map_.Records.Achievements[k]->InitiallyActive) << k;
    }
    EXPECT_EQ(map_.Records.ObjectDescs[0]->Count, 4);
    ASSERT_EQ(map_.Records.FoundObjects.count, 1);
    EXPECT_EQ(map_.Records.FoundObjects[0]->Key, "OBJECT_AFTER");

    // Two achievements read the same file: the third entry is read through and dropped.
    map_.Records.RemoveAchivmentAt(4);
    // Removal runs from the end down, so the indexes still to be removed do not shift.
    map_.Records.RemoveAchivmentAt(3);
    map_.Records.RemoveAchivmentAt(2);
    ASSERT_EQ(LoadFrom("three.dat"), 1);
    // The found object is stored behind the achievements, so it is read properly only if the
    // surplus third entry was consumed in full. A count of 1 also shows that a second load
    // replaces the list rather than adding to it.
    EXPECT_EQ(map_.Records.FoundObjects.count, 1);
}

// Population and RepairedCount saturate at the signed 16-bit limits, RevoltActive at the signed
// 8-bit one: 40000 becomes 32767, -40000 becomes -32768 and 300 becomes 127.
TEST_F(AchivProgressTest, OutOfRangeValuesSaturateAndLongListsKeep127) {
    map_.Economy.Population = 40000;
    map_.Stats.RepairedCount = -40000;
    map_.Stats.RevoltActive = 300;
    for (int32_t k = 0; k < 128; ++k) map_.Records.AddAchivmentDesc(ProgressAchievement(k + 1, 0));
    for (int32_t k = 0; k < 128; ++k) map_.Records.Achievements[k]->IsMet = 1;
    SaveTo("big.dat");
    EXPECT_TRUE(Logged("population 40000 kept as 32767"));
    EXPECT_TRUE(Logged("only the first 127 of 128 achievements"));
    const std::string bytes = Read("big.dat");
    // The population and statistics take 30 bytes, then come one count byte, 7 bytes for each of
    // 127 achievements and two single bytes, as there are no objects: 922 in all.
    ASSERT_EQ(bytes.size(), 30u + 1 + 127 * 7 + 1 + 1);
    EXPECT_EQ(static_cast<uint8_t>(bytes[30]), 127);

    // Cleared first, so a 1 can only come from the file. Index 126 is the last one saved; index
    // 127 has no entry and stays 0.
    for (int32_t k = 0; k < 128; ++k) map_.Records.Achievements[k]->IsMet = 0;
    ASSERT_EQ(LoadFrom("big.dat"), 1);
    EXPECT_EQ(map_.Economy.Population, 32767);
    EXPECT_EQ(map_.Stats.RepairedCount, -32768);
    EXPECT_EQ(map_.Stats.RevoltActive, 127);
    EXPECT_EQ(map_.Records.Achievements[126]->IsMet, 1);
    EXPECT_EQ(map_.Records.Achievements[127]->IsMet, 0);
}

// A hold time that is not a number, or below 0, reads as 0; the 10 s the goal holds passed by the
// step that met it reads unchanged, and one beyond that step as its end.
TEST_F(AchivProgressTest, AHoldTimeLiesBetweenZeroAndTheTimeItAsksForAndItsLastStep) {
    AddAchievements(1);
    // The upper limit is the goal's 10 s plus one longest world step. The 10.04 case needs that
    // step to be at least 0.04, the 12.0 case needs it below 2.
    const float end = 10.0f + kSceneLongestWorldStep;
    const struct {
        // Infinity counts as not a number and reads as 0, while the finite 3.0e38 is cut to the
        // upper limit.
        float saved, loaded;
    } cases[] = {{std::nanf(""), 0.0f}, {INFINITY, 0.0f}, {-INFINITY, 0.0f}, {-3.0f, 0.0f}, {7.5f, 7.5f},
                 {10.0f, 10.0f},        {10.04f, 10.04f}, {end, end},        {12.0f, end},  {3.0e38f, end}};
    for (const auto& c : cases) {
        map_.Records.Achievements[0]->HeldTime = c.saved;
        SaveTo("held.dat");
        // 1.0 is none of the expected results, so a load that left the field alone would fail.
        map_.Records.Achievements[0]->HeldTime = 1.0f;
        ASSERT_EQ(LoadFrom("held.dat"), 1);
        EXPECT_EQ(map_.Records.Achievements[0]->HeldTime, c.loaded) << c.saved;
    }
}

TEST_F(AchivProgressTest, ATruncatedFileKeepsWhatWasReadAndNoHandleDoesNothing) {
    map_.Economy.Population = 50;
    map_.Stats.QuestsCompletedCount = 6;
    AddAchievements(1);
    map_.Records.Achievements[0]->IsMet = 1;
    SaveTo("whole.dat");
    Write("cut.dat", Read("whole.dat").substr(0, 3));  // population and half of the next field

    // Both fields are changed after saving: 50 then proves a read, and 9 proves that the half-read
    // field was left as it was.
    map_.Economy.Population = 7;
    map_.Stats.QuestsCompletedCount = 9;
    ASSERT_EQ(LoadFrom("cut.dat"), 1);
    EXPECT_EQ(map_.Economy.Population, 50);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 9);
    EXPECT_TRUE(Logged("ends early"));

    map_.Economy.Population = 8;
    // Without a usable handle the load returns 0, and neither call touches the population.
    EXPECT_EQ(map_.LoadAchivProgress(0), 0);
    map_.SaveAchivProgress(-1);
    EXPECT_EQ(map_.Economy.Population, 8);
}

TEST_F(AchivProgressTest, ARunningNoticeIsSavedWithThePopulationItStartedFrom) {
    map_.Economy.Population = 10;
    scene_->AddProgressScreen(10, 15, 0, -1);
    scene_->ProgressScreenAt(0)->Update(0.0f);  // started: the population is raised at once
    EXPECT_EQ(map_.Economy.Population, 15);
    // The file takes 10, not the 15 in play, because the notice is saved too and makes its rise
    // again after loading.
    EXPECT_EQ(map_.Economy.GetSavedPopulation(), 10);
    SaveTo("running.dat");
    const int32_t handle = scene_->OpenFile("notices.dat", 0, 0);
    scene_->SaveProgressScreens(handle);
    scene_->CloseFile(handle);

    // The running notice is dropped first, so the one updated below is the one read from
    // notices.dat.
    scene_->ClearProgressScreens();
    ASSERT_EQ(LoadFrom("running.dat"), 1);
    const int32_t read = scene_->OpenFile("notices.dat", 1, 0);
    scene_->LoadProgressScreens(read);
    scene_->CloseFile(read);
    EXPECT_EQ(map_.Economy.Population, 10);
    scene_->ProgressScreenAt(0)->Update(0.05f);
    EXPECT_EQ(map_.Economy.Population, 15);  // risen once
}
