// The game's own save after real play: the opening and the tutorial played through the game's input,
// then half a minute of the village at work. Read back, every saved float keeps its value and none
// is reported out of its range: villagers whose reaction ended one step past its length, an
// achievement met one step past the time it asks for, and buildings whose levels have no animation
// period among them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/diag/log.h"
#include "game/scene/scene.h"
#include "settlement/units/unit.h"
#include "tests/e2e/story_player.h"
#include "tools/save_dump/save_layout.h"
#include "world/map.h"
#include "world/map_units.h"
#include "world/records/achivment_desc.h"

namespace {

class SavedAfterPlayTest : public StoryPlayer {
protected:
    static std::vector<std::string>& Warnings() {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::vector<uint8_t> SaveWorld(const char* path) {
        const int32_t handle = g_pScene->OpenFile(path, 2, 0);
        EXPECT_GT(handle, 0);
        EXPECT_EQ(g_pMap->SaveState(handle), 1);
        g_pScene->CloseFile(handle);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The world read back from the file, every warning of the load kept.
    static void LoadWorld(const char* path) {
        Warnings().clear();
        diagSetWarningSink([](const char* line) { Warnings().emplace_back(line); });
        const int32_t handle = g_pScene->OpenFile(path, 1, 0);
        EXPECT_GT(handle, 0);
        g_pMap->LoadState(handle);
        g_pScene->CloseFile(handle);
        diagSetWarningSink(nullptr);
    }
    static std::vector<savedump::SaveField> Floats(const std::vector<uint8_t>& bytes) {
        savedump::SaveLayoutContext guess;
        guess.guessQuestGoods = true;
        const savedump::SaveReadResult read = savedump::ReadSaveFields(bytes, guess);
        EXPECT_TRUE(read.complete) << read.error;
        std::vector<savedump::SaveField> floats;
        for (const savedump::SaveField& f : read.fields)
            if (f.isFloat) floats.push_back(f);
        return floats;
    }
};

TEST_F(SavedAfterPlayTest, AfterTheTutorialEverySavedFloatLoadsUnchangedAndSilently) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    PlayTutorial();
    if (HasFatalFailure()) return;
    PlayUntil([] { return false; }, 600);
    // The states the ranges must take in are there: a reaction ended one step past its length, an
    // achievement met one step past the time it asks for.
    bool overlayPassed = false, holdPassed = false;
    for (int32_t k = 0; k < WorldUnitReg().Units.count; ++k)
        if (const CUnit* u = WorldUnitReg().Units[k]) overlayPassed |= u->OverlayTime > u->OverlayLength;
    for (int32_t k = 0; k < g_pMap->Records.Achievements.count; ++k)
        if (const CAchivmentDesc* a = g_pMap->Records.Achievements[k])
            holdPassed |= a->HoldTime > 0.0f && a->HeldTime > a->HoldTime;
    EXPECT_TRUE(overlayPassed);
    EXPECT_TRUE(holdPassed);

    const std::vector<uint8_t> saved = SaveWorld("after_play.dat");
    LoadWorld("after_play.dat");
    std::string reported;
    for (const std::string& line : Warnings())
        if (line.find("saved game") != std::string::npos) reported += line + "\n";
    EXPECT_EQ(reported, "");
    const std::vector<savedump::SaveField> before = Floats(saved), after = Floats(SaveWorld("after_load.dat"));
    ASSERT_EQ(before.size(), after.size());
    ASSERT_FALSE(before.empty());
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(before[k].value, after[k].value) << before[k].record << " " << before[k].field;
}

}  // namespace
