// The population notice's run through its states, alone and queued, and after a save and load.
#include <vector>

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

// Three notices queued at once (a building finished, a quest's reward, an achievement): the banner
// comes in once and shows the latest increase, every notice still raising the population and the
// achievement granted; the run is over in about one notice's time, and the banner never fades out
// and in between them.
TEST_F(ProgressScreenTest, ALaterNoticeTakesTheBannerOverRatherThanWaitingItsTurn) {
    map_.Economy.Population = 10;
    auto* achievement = new CAchivmentDesc();
    achievement->Id = 7;
    achievement->PopulationBonus = 2;
    map_.Records.AddAchivmentDesc(achievement);
    scene_->AddProgressScreen(10, 15, 0, -1);
    scene_->AddProgressScreen(10, 13, 1, 4);
    scene_->AddProgressScreen(10, 12, 3, 7);
    float seconds = 0.0f;
    bool shown = false, dipped = false;
    std::vector<int32_t> increases;
    for (int32_t frame = 0; frame < 1000 && scene_->ProgressScreenAt(0); ++frame) {
        scene_->stepMs = 40;
        scene_->Update();
        seconds += 0.04f;
        const CProgressScreen* head = scene_->ProgressScreenAt(0);
        if (!head) break;
        if (head->Alpha >= 1.0f) shown = true;
        if (shown && head->State < 2 && head->Alpha < 1.0f) dipped = true;
        const int32_t increase = head->ToPopulation - head->FromPopulation;
        if (increases.empty() || increases.back() != increase) increases.push_back(increase);
    }
    EXPECT_EQ(map_.Economy.Population, 20);
    EXPECT_EQ(map_.Economy.ShownPopulation, 20.0f);
    EXPECT_EQ(achievement->IsGranted, 1);
    EXPECT_FALSE(dipped) << "the banner faded between two notices";
    EXPECT_LT(seconds, 7.0f) << "the notices waited their turns";
    ASSERT_FALSE(increases.empty());
    EXPECT_EQ(increases.back(), 2) << "the banner ends on the latest increase";
}
