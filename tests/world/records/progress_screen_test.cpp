// The population notice's run through its states, alone and queued, and after a save and load.
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "tests/world/scene_world_fixture.h"
#include "world/records/achivment_desc.h"

class ProgressScreenTest : public SceneWorldTest {
protected:
    // Runs the notice for a number of 0.05 s steps.
    static void RunTo(CProgressScreen& notice, int32_t steps) {
        for (int32_t k = 0; k < steps; ++k) notice.Update(0.05f);
    }
};

TEST_F(ProgressScreenTest, ShowsCountsHoldsAndFadesAtAnEvenPace) {
    map_.Economy.Population = 100;
    CProgressScreen notice;
    notice.FromPopulation = 100;
    notice.ToPopulation = 120;
    RunTo(notice, 1);
    EXPECT_EQ(map_.Economy.Population, 120);  // raised at once
    EXPECT_EQ(map_.Economy.ShownPopulation, 100.0f);
    RunTo(notice, 9);  // 0.5 s: fully shown
    EXPECT_EQ(notice.State, 1);
    EXPECT_EQ(notice.Alpha, 1.0f);
    RunTo(notice, 19);  // a second later the count has not begun
    EXPECT_EQ(map_.Economy.ShownPopulation, 100.0f);
    RunTo(notice, 11);  // half way through the count
    EXPECT_NEAR(map_.Economy.ShownPopulation, 110.0f, 1.1f);
    RunTo(notice, 12);  // counted up
    EXPECT_EQ(map_.Economy.ShownPopulation, 120.0f);
    RunTo(notice, 56);
    EXPECT_EQ(notice.State, 1);  // holding until the fifth second of the count state
    int32_t steps = 0;
    for (; notice.State == 1 && steps < 200; ++steps) notice.Update(0.05f);
    EXPECT_LE(steps, 3);
    for (steps = 0; notice.State == 2 && steps < 200; ++steps) notice.Update(0.05f);
    EXPECT_NEAR(steps, 10, 1);  // faded out in 0.5 s
    EXPECT_EQ(notice.State, 3);
    EXPECT_EQ(notice.Finished, 0);
    RunTo(notice, 1);
    EXPECT_EQ(notice.Finished, 1);
    EXPECT_EQ(map_.Economy.Population, 120);
}

TEST_F(ProgressScreenTest, AQueuedNoticeMovesItsRangeUpAndAFirstStepAtZeroCountsOnce) {
    map_.Economy.Population = 10;
    scene_->AddProgressScreen(10, 15, 0, -1);
    scene_->AddProgressScreen(10, 13, 1, 4);  // queued while the first had not run
    CProgressScreen* first = scene_->ProgressScreenAt(0);
    first->Update(0.0f);  // a frame with a window open over the game
    first->Update(0.0f);
    EXPECT_EQ(map_.Economy.Population, 15);
    first->Update(0.05f);
    EXPECT_EQ(map_.Economy.Population, 15);
    scene_->ProgressScreenAt(1)->Update(0.05f);
    EXPECT_EQ(map_.Economy.Population, 18);
    EXPECT_EQ(scene_->ProgressScreenAt(1)->FromPopulation, 15);
    scene_->ProgressScreenAt(1)->Update(0.05f);
    EXPECT_EQ(map_.Economy.Population, 18);
}

TEST_F(ProgressScreenTest, AnAchievementNoticeGrantsWhenFullyShown) {
    auto* a = new CAchivmentDesc;
    a->Id = 9;
    map_.Records.AddAchivmentDesc(a);
    CProgressScreen notice;
    notice.Kind = 3;
    notice.Index = 9;
    RunTo(notice, 9);
    EXPECT_EQ(a->IsGranted, 0);
    RunTo(notice, 1);
    EXPECT_EQ(a->IsGranted, 1);

    CProgressScreen odd;
    odd.State = 7;  // any other state ends as done
    odd.ToPopulation = 4;
    odd.Update(0.05f);
    EXPECT_EQ(odd.Finished, 1);
    EXPECT_EQ(map_.Economy.Population, 4);
}

TEST_F(ProgressScreenTest, ALoadedNoticeStartsAgainWithItsRecord) {
    CProgressScreen notice;
    notice.FromPopulation = 3;
    notice.ToPopulation = 40000;
    notice.Kind = 3;
    notice.Index = 21;
    RunTo(notice, 30);
    const int32_t handle = scene_->OpenFile("notice.dat", 0, 0);
    notice.Save(handle);
    scene_->CloseFile(handle);
    EXPECT_EQ(Read("notice.dat"), std::string("\x03\x00\x40\x9C\x03\x15\x00", 7));

    CProgressScreen loaded;
    const int32_t read = scene_->OpenFile("notice.dat", 1, 0);
    loaded.Load(read);
    scene_->CloseFile(read);
    EXPECT_EQ(loaded.State, 0);
    EXPECT_EQ(loaded.Time, 0.0f);
    EXPECT_FALSE(loaded.HasStarted());
    EXPECT_EQ(loaded.FromPopulation, 3);
    EXPECT_EQ(loaded.ToPopulation, -25536);
    EXPECT_EQ(loaded.Index, 21);
}
