// A player at a point of the game (in the middle of the tutorial, a quest running, a science being
// researched, a building carried by the hand) over each file of the game's data that the level's
// start, the player's load and ten seconds of play read, missing and cut in turn: the player starts,
// plays ten seconds with a click on the map and leaves. Either the game says in its window that its
// data is at fault and the player's two files stay byte for byte, or every value the load resolves
// against the game's files (the tutorial's step, the kinds and levels of buildings and villagers,
// the quests, sciences, achievements and the research under way) that ten seconds of play with the
// data whole leave as they were is saved unchanged. The pictures are taken together, all missing or
// all cut: measured one by one they change only where villagers walk and how buildings animate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/platform/window.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "tests/support/user_data_home.h"
#include "tools/save_dump/save_layout.h"
#include "world/map.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace fs = std::filesystem;

namespace {
constexpr int32_t kPlayFrames = 200;  // ten seconds of 50 ms frames
constexpr int32_t kFrameMs = 50;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using SavedValues = std::map<std::string, std::string>;

// The values a load resolves against the game's files, by record and field.
SavedValues ResolvedValues(const std::string& bytes) {
    static const std::set<std::string> kFields = {"TutorialStep", "DescIndex",  "Level",     "Id",    "IsActive",
                                                  "IsStarted",    "IsFinished", "IsRemoved", "IsMet", "IsGranted"};
    static const std::set<std::string> kRecords = {"sciences", "resources", "achievements", "quests",
                                                   "found-object kinds"};
    savedump::SaveLayoutContext guess;
    guess.guessQuestGoods = true;
    const savedump::SaveReadResult read = savedump::ReadSaveFields({bytes.begin(), bytes.end()}, guess);
    SavedValues values;
    for (const savedump::SaveField& f : read.fields) {
        const std::string list = f.record.substr(0, f.record.find('['));
        const bool research = f.field == "researched science" || f.field == "second researched science";
        const bool listed =
            kRecords.count(list) && (f.field == "count" || (list == "sciences" && f.field == "Progress"));
        if (kFields.count(f.field) || research || listed) values[f.record + " " + f.field] = f.value;
    }
    return values;
}

bool IsPicture(const std::string& file) {
    const std::string ext = fs::path(file).extension().string();
    return ext == ".png" || ext == ".jpg" || ext == ".raw";
}

// The files below the run folder that the game opens for reading while the observer is set.
std::set<std::string>& OpenedFiles() {
    static std::set<std::string> files;
    return files;
}

// Whether one of the values is the field with that value (any but -1 when null).
bool Holds(const SavedValues& values, const char* field, const char* value) {
    const std::string named = std::string(" ") + field;
    for (const auto& [key, v] : values) {
        const size_t at = key.rfind(named);
        if (at != std::string::npos && at + named.size() == key.size() && (value ? v == value : v != "-1")) return true;
    }
    return false;
}

struct PlayerPoint {
    const char* what;
    void (*reach)(CMap& map);
    // The saved value that marks the point: ten seconds of play with the data whole keep it.
    const char* field;
    const char* value;
};

const PlayerPoint kPoints[] = {
    {"in the middle of the tutorial", [](CMap&) { g_pTips->ShowTip("BUILD_MENU_1", -1.0f); }, "TutorialStep",
     "\"BUILD_MENU_1\""},
    {"with a quest running",
     [](CMap& map) {
         int32_t position = -1;
         CQuest* quest = map.QuestLog.FindQuestById(0, &position);
         ASSERT_NE(quest, nullptr);
         quest->IsActive = 1;
         quest->SetStarted();
         map.QuestLog.AddQuestRef(0, position);
     },
     "IsStarted", "1"},
    {"researching a science",
     [](CMap& map) {
         for (int32_t k = 0; k < map.Research.Sciences.count; ++k)
             if (const CScience* s = map.Research.Sciences[k]; s && s->Progress == 0) {
                 map.Research.ResearchScienceId = s->Id;
                 map.Research.ResearchTimer = 20.0f;
                 return;
             }
         FAIL() << "no science left to research";
     },
     "researched science", nullptr},
    {"carrying a building",
     [](CMap& map) {
         for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
             if (const CBuilding* b = map.BuildingReg.Buildings[k]) {
                 map.Placement.MovedBuildingId = b->Id;
                 map.Placement.PlacementDesc = b->DescIndex;
                 return;
             }
         FAIL() << "no building to carry";
     },
     "DescIndex", nullptr},
};

class SavedValuesOverDataTest : public DemoWindowTest, public ::testing::WithParamInterface<int> {
protected:
    SavedValuesOverDataTest() : DemoWindowTest(u"saved values over data") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        home_.Set(run_.userDataHome);
        InitProfilePaths();
        fs::create_directories(UserDataFolder());
    }
    void TearDown() override {
        fileSetOpenObserver(nullptr);
        if (g_pMap) {
            g_pMap->Reset();
            g_pMap->Clear();
        }
        StopGameScreen();
        packFreeAll();
        home_.Restore();
        InitProfilePaths();
        DemoWindowTest::TearDown();
    }
    // The run folder's files as the game finds them afresh, then the world's start-up, from the
    // same moment of the clock each time.
    void StartAfresh() const {
        if (g_pMap) {
            g_pMap->Reset();
            g_pMap->Clear();
        }
        StopGameScreen();
        packFreeAll();
        iniFreeAll();
        fileForgetListings();
        RewindClock();
        packInit();
        StartGameScreen();
    }
    // The start, the player's load, ten seconds of play with a click on the middle of the map half
    // way, the save and the way out.
    void PlayAndLeave() {
        StartAfresh();
        LoadAchievements("bob");
        g_pScene->LoadGameSave("bob", 1);
        noticed_ = NoticeSaysNotSaved();
        for (int32_t frame = 0; frame < kPlayFrames; ++frame) {
            if (frame == kPlayFrames / 2) e2e::ClickAt(512, 384);
            e2e::StepGameScreen(1, kFrameMs);
            AdvanceClock(kFrameMs);
        }
        g_pScene->SaveGameFiles("bob");
        g_pScene->TellUnsavedOnLeaving();
    }
    static bool NoticeSaysNotSaved() {
        const char16_t* listed = g_pScene->GetTextByKey("DATA_FAULT_MESSAGE_TEXT", "GlobalText");
        for (int32_t k = 0; k < g_pScene->EffectCount(); ++k) {
            const auto* notice = dynamic_cast<const CNoticeTextEffect*>(g_pScene->EffectAt(k));
            const std::u16string words = notice && notice->Text() ? notice->Text() : u"";
            if (notice && !words.empty() &&
                ((listed && words == listed) || words.find(u"not saved") != std::u16string::npos))
                return true;
        }
        return false;
    }

    UserDataHome home_;
    bool noticed_ = false;  // a notice of the last play said that the game is not saved
};

TEST_P(SavedValuesOverDataTest, EachFileMissingOrCutKeepsWhatThePlayersSaveHolds) {
    const PlayerPoint& point = kPoints[GetParam()];
    const fs::path village = fs::path(UserDataFolder()) / "bob_save.dat",
                   achievements = fs::path(UserDataFolder()) / "bob_save_achiv.dat";
    // The player's files at that point.
    StartAfresh();
    LoadAchievements("bob");
    g_pScene->LoadGameSave("bob", 1);
    point.reach(*g_pMap);
    if (HasFatalFailure()) return;
    ASSERT_EQ(g_pScene->SaveGameFiles("bob"), 1);
    const std::string savedVillage = ReadBytes(village), savedAchievements = ReadBytes(achievements);
    const SavedValues saved = ResolvedValues(savedVillage);
    ASSERT_FALSE(saved.empty());

    // What ten seconds of play with the data whole leave as it was, and the files it reads.
    OpenedFiles().clear();
    fileSetOpenObserver([](const char* path, int32_t mode) {
        const std::string p = fs::absolute(path).lexically_normal().string(), root = fs::current_path().string() + "/";
        if (mode == 1 && p.rfind(root, 0) == 0) OpenedFiles().insert(p.substr(root.size()));
    });
    PlayAndLeave();
    fileSetOpenObserver(nullptr);
    SavedValues kept;
    const SavedValues played = ResolvedValues(ReadBytes(village));
    for (const auto& [key, value] : saved)
        if (auto it = played.find(key); it != played.end() && it->second == value) kept[key] = value;
    ASSERT_TRUE(Holds(kept, point.field, point.value)) << point.what;
    // Each file but the settings alone; the pictures together.
    std::vector<std::vector<std::string>> cases;
    std::vector<std::string> pictures;
    for (const std::string& file : OpenedFiles()) {
        if (IsPicture(file))
            pictures.push_back(file);
        else if (file != "game.ini")
            cases.push_back({file});
    }
    cases.push_back(pictures);
    ASSERT_GT(cases.size(), 10u);
    ASSERT_GT(pictures.size(), 20u);

    for (const std::vector<std::string>& files : cases)
        for (const bool cut : {false, true}) {
            const std::string what = (files.size() > 1 ? "every picture" : files[0]) + (cut ? " cut" : " missing");
            WriteBytes(village, savedVillage);
            WriteBytes(achievements, savedAchievements);
            for (const std::string& file : files) {
                fs::rename(file, file + ".aside");
                const std::string whole = ReadBytes(file + ".aside");
                if (cut) WriteBytes(file, whole.substr(0, whole.size() / 2));
            }
            ForgetShownMessages();
            testing::internal::CaptureStderr();
            PlayAndLeave();
            const std::string told = testing::internal::GetCapturedStderr();
            for (const std::string& file : files) {
                fs::remove(file);
                fs::rename(file + ".aside", file);
            }
            if (ReadBytes(village) == savedVillage) {
                // Nothing saved: the data was at fault, and the window said so.
                EXPECT_EQ(ReadBytes(achievements), savedAchievements) << what;
                EXPECT_NE(told.find("[Game data damaged]"), std::string::npos) << what << ": the box at start\n"
                                                                               << told;
                EXPECT_NE(told.find("[Game not saved]"), std::string::npos) << what << ": the box on leaving\n" << told;
                EXPECT_TRUE(noticed_) << what << ": the notice in the game";
                continue;
            }
            const SavedValues after = ResolvedValues(ReadBytes(village));
            std::string changed;
            for (const auto& [key, value] : kept)
                if (auto it = after.find(key); it == after.end() || it->second != value)
                    changed += "\n  " + key + " " + value + " -> " + (it == after.end() ? "(gone)" : it->second);
            EXPECT_EQ(changed, "") << point.what << ", " << what << ": saved with values changed";
        }
}

std::string PointName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"MidTutorial", "QuestRunning", "Researching", "CarryingABuilding"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(PlayerPoints, SavedValuesOverDataTest, ::testing::Range(0, 4), PointName);

}  // namespace
