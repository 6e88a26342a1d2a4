// The world replayed: the demo start save loaded as the game loads it, with the host clock faked
// (a fixed start, +25 ms a step, so that the level seed and the path search budget never depend
// on the machine), then 24,000 frames of the game screen of 25 ms each, each updated and drawn as
// the game does: ten minutes of play. The drawing matters to the play: it enables the HUD buttons
// the player earned and lays out the map's hit areas that a click on a building needs. A simple
// player (tests/e2e/replay_player.h) answers everything the game shows through the root's input,
// as the mouse would, once it has stood for half a second: it clicks a tip in what it lights (its
// box or zone, from the centre outwards, or anywhere), sweeps the pointer over the map for a
// tip that waits for the pointer and leaves such a tip waiting when no spot does, turns a quest's
// dialog pages, presses the window's Done button or the one Esc would press, and clicks the
// journal icon of a started quest whose goods are in stock. Two runs must do the same things and
// save the same bytes, and the saved state must equal the reference tests/golden/world_replay.dat.
//
// When a change to the rules moves the simulation on purpose (villagers walking, a new work
// step), run this test once with KH_UPDATE_GOLDEN=1: it rewrites the reference and its text dump
// tests/golden/world_replay.txt. Commit both and say in the message which rule changed; the dump's
// diff shows what moved. `build/tools/kh_savedump <reference> <save>` names the first differing
// field of any two saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/replay_player.h"
#include "tests/engine/graphics/golden_image.h"
#include "tools/save_dump/save_layout.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
constexpr uint64_t kReplayStartMs = 5000000;
constexpr uint64_t kReplayStepMs = 25;
constexpr int32_t kReplaySteps = 24000;  // ten minutes
constexpr int32_t kReplayAutosavesAtMost = 5;
// The goal kinds whose quest state carries its goods (a caravan, a ship).
constexpr int32_t kReplayGoalCaravan = 14, kReplayGoalShip = 15;

std::vector<uint8_t> ReadReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteReplayFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

class WorldReplayTest : public DemoLevelTest {
protected:
    WorldReplayTest() : DemoLevelTest(u"world replay", kReplayStartMs) {}

    // Loads the start save from the clock's start and runs the world with the player answering;
    // the state it then saves.
    std::string Run(int32_t* autosaves, std::vector<std::string>* actions) {
        RewindClock();
        // A fresh game screen: no window, notice or tip of an earlier run is left.
        StopGameScreen();
        StartGameScreen();
        EXPECT_EQ(g_pScene->MenuCount(), 0);
        EXPECT_TRUE(!g_pTips || !g_pTips->GetActiveTip());
        *autosaves = 0;
        ReplayPlayer player(actions);
        for (int32_t step = 0; step < kReplaySteps; ++step) {
            const float before = WorldUpkeep().AutosaveTimer;
            // The game screen's frame: one step of 25 ms, then its drawing.
            g_pScene->undrawnTime = 0.0f;
            g_pScene->stepMs = static_cast<int32_t>(kReplayStepMs);
            GetAppRoot()->Update(static_cast<int32_t>(kReplayStepMs));
            GetAppRoot()->Draw();
            player.Act(step);
            AdvanceClock(kReplayStepMs);
            if (WorldUpkeep().AutosaveTimer < before) ++*autosaves;
        }
        const int32_t handle = g_pScene->OpenFile("replay_state.dat", 2, 0);
        EXPECT_GT(handle, 0);
        EXPECT_EQ(g_pMap->SaveState(handle), 1);
        g_pScene->CloseFile(handle);
        const std::vector<uint8_t> bytes = ReadReplayFile("replay_state.dat");
        return {bytes.begin(), bytes.end()};
    }

    static savedump::SaveLayoutContext Layout() {
        savedump::SaveLayoutContext context;
        for (int32_t k = 0; k < WorldQuestLog().Quests.count; ++k) {
            const CQuest* quest = WorldQuestLog().Quests[k];
            if (quest && (quest->GoalKind == kReplayGoalCaravan || quest->GoalKind == kReplayGoalShip))
                context.questsWithGoods.insert(k);
        }
        return context;
    }
};

TEST_F(WorldReplayTest, TwoRunsSaveTheSameStateAndItMatchesTheReference) {
    int32_t autosaves = 0, autosavesAgain = 0;
    std::vector<std::string> actions, actionsAgain;
    const std::string first = Run(&autosaves, &actions);
    const CMap& map = *g_pMap;
    const int32_t completed = map.Stats.QuestsCompletedCount, felled = map.Stats.TreesGrownCount,
                  putOut = map.Stats.FiresPutOutCount;
    const std::string second = Run(&autosavesAgain, &actionsAgain);
    EXPECT_EQ(actions, actionsAgain);
    std::string played;
    for (const std::string& line : actions) played += line + "\n";
    // The player clicks through the whole tutorial and hands in the first quest; the woodcutters
    // fell trees and the village puts its fires out.
    EXPECT_EQ(played.find("left waiting"), std::string::npos) << played;
    EXPECT_GE(completed, 1) << played;
    EXPECT_GT(felled, 0) << played;
    EXPECT_GT(putOut, 0) << played;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(autosaves, autosavesAgain);
    EXPECT_LE(autosaves, kReplayAutosavesAtMost);  // one every 120 s of world time

    const savedump::SaveLayoutContext layout = Layout();
    const savedump::SaveReadResult run = savedump::ReadSaveFields({first.begin(), first.end()}, layout);
    ASSERT_TRUE(run.complete) << run.error;
    // The dump tool, told nothing of the quests, finds which of them carry goods.
    EXPECT_FALSE(layout.questsWithGoods.empty());
    savedump::SaveLayoutContext guess;
    guess.guessQuestGoods = true;
    EXPECT_EQ(
        savedump::CompareSaveFields(run.fields, savedump::ReadSaveFields({first.begin(), first.end()}, guess).fields)
            .count,
        0);
    if (first != second) {
        const savedump::SaveReadResult again = savedump::ReadSaveFields({second.begin(), second.end()}, layout);
        const savedump::SaveDifference d = savedump::CompareSaveFields(run.fields, again.fields);
        ADD_FAILURE() << "two runs part: " << d.first << " (" << d.count << " field(s) differ)";
    }

    golden::KeepOutput("world_replay.dat", first);
    const std::string reference = std::string(KH_SOURCE_DIR) + "/tests/golden/world_replay.dat";
    const char* update = std::getenv("KH_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(WriteReplayFile(reference, first));
        ASSERT_TRUE(WriteReplayFile(std::string(KH_SOURCE_DIR) + "/tests/golden/world_replay.txt",
                                    savedump::DumpSaveFields(run.fields)));
        return;
    }
    const std::vector<uint8_t> expected = ReadReplayFile(reference);
    ASSERT_FALSE(expected.empty()) << "no reference " << reference << " (KH_UPDATE_GOLDEN=1 records it)";
    if (std::string(expected.begin(), expected.end()) == first) return;
    const savedump::SaveReadResult want = savedump::ReadSaveFields(expected, layout);
    const savedump::SaveDifference d = savedump::CompareSaveFields(want.fields, run.fields);
    const std::string actual = std::string(KH_BINARY_DIR) + "/golden-actual/world_replay.dat";
    std::error_code ec;
    std::filesystem::create_directories(std::string(KH_BINARY_DIR) + "/golden-actual", ec);
    WriteReplayFile(actual, first);
    ADD_FAILURE() << "the replayed world parts from the reference: " << d.first << " (" << d.count
                  << " field(s) differ; the state is in " << actual
                  << "; KH_UPDATE_GOLDEN=1 records it when the change is meant); the player did:\n"
                  << played;
}

}  // namespace
