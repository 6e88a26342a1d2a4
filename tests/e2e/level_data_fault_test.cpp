// The files the level is built from (the grid's map file, the description file, the start save and
// the pack archive the data comes from), each missing and cut in turn, under a player with a saved
// village on the demo data: the player starts, plays and leaves. The game says in its window that
// its data is at fault, the player's two files stay byte for byte as they were, and with the file
// back the village loads as it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/platform/window.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/user_data_home.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {
constexpr int32_t kPlaySteps = 100;  // five seconds of world time
constexpr int32_t kStepMs = 50;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class LevelDataFaultTest : public DemoWindowTest {
protected:
    LevelDataFaultTest() : DemoWindowTest(u"level data fault") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        home_.Set(run_.userDataHome);
        InitProfilePaths();
        fs::create_directories(UserDataFolder());
    }
    void TearDown() override {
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
    // The run folder's files as the game finds them afresh, then the world's start-up.
    static void StartAfresh() {
        if (g_pMap) {
            g_pMap->Reset();
            g_pMap->Clear();
        }
        StopGameScreen();
        packFreeAll();
        iniFreeAll();
        fileForgetListings();
        packInit();
        StartGameScreen();
    }
    static void Play() {
        for (int32_t step = 0; step < kPlaySteps; ++step) {
            g_pMap->Update(static_cast<float>(kStepMs) / 1000.0f);
            AdvanceClock(kStepMs);
        }
    }
    // The village as a fresh start loads it, saved again at once.
    static std::string VillageLoaded() {
        StartAfresh();
        EXPECT_FALSE(g_pScene->GameDataFault()) << g_pScene->GameDataFaultFiles();
        LoadAchievements("bob");
        g_pScene->LoadGameSave("bob", 1);
        const int32_t h = g_pScene->OpenFile("village_again.dat", 2, 0);
        g_pMap->SaveState(h);
        g_pScene->CloseFile(h);
        return ReadBytes("village_again.dat");
    }
    // Whether a notice of the scene says, in words, that the game is not saved: the text of the
    // key, or the game's own words where the text list is missing too.
    static bool NoticeSaysNotSaved() {
        const char16_t* listed = g_pScene->GetTextByKey("DATA_FAULT_MESSAGE_TEXT", "GlobalText");
        for (int32_t k = 0; k < g_pScene->EffectCount(); ++k) {
            const auto* notice = dynamic_cast<const CNoticeTextEffect*>(g_pScene->EffectAt(k));
            const std::u16string words = notice && notice->Text() ? notice->Text() : u"";
            if (!notice || notice->finished || words.empty()) continue;
            if ((listed && words == listed) || words.find(u"not saved") != std::u16string::npos) return true;
        }
        return false;
    }

    UserDataHome home_;
};

TEST_F(LevelDataFaultTest, EachFileTheLevelIsBuiltFromMissingOrCutLeavesThePlayersFilesAndIsTold) {
    const fs::path user = UserDataFolder();
    // A player who played a while: their village and achievements.
    StartAfresh();
    g_pScene->LoadGameSave("bob", 1);
    Play();
    ASSERT_EQ(g_pScene->SaveGameFiles("bob"), 1);
    const std::string village = ReadBytes(user / "bob_save.dat"), achievements = ReadBytes(user / "bob_save_achiv.dat");
    ASSERT_GT(village.size(), 1000u);
    const std::string loaded = VillageLoaded();

    const struct {
        const char* file;  // below the run folder
        bool cut;          // cut to half its length, else removed
        bool packed;       // the data comes from a pack archive
    } cases[] = {
        {"data/map.ini", false, false},
        {"data/map.ini", true, false},
        {"data/description.dat", false, false},
        {"data/description.dat", true, false},
        {"data/start_save.dat", false, false},
        {"data/start_save.dat", true, false},
        {"data.pak", false, true},
        {"data.pak", true, true},
    };
    bool packed = false;
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) + (c.cut ? " cut in half" : " missing");
        if (c.packed && !packed) {
            std::string error;
            ASSERT_TRUE(MoveDataIntoPack(run_, &error)) << error;
            run_.SetGameIni(PlayerGameIni("bob") + "pack=data.pak\r\n");
            packed = true;
            ASSERT_EQ(VillageLoaded(), loaded) << "the village from the pack";
        }
        const fs::path path = run_.RunDir() / c.file, kept = path.string() + ".kept";
        fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        fs::remove(path);
        if (c.cut) {
            const std::string whole = ReadBytes(kept);
            WriteBytes(path, whole.substr(0, whole.size() / 2));
        }
        ForgetShownMessages();
        testing::internal::CaptureStderr();
        // The start-up, Play, a while of play and the autosave, and the way out.
        StartAfresh();
        EXPECT_TRUE(g_pScene->GameDataFault()) << what;
        LoadAchievements("bob");
        g_pScene->LoadGameSave("bob", 1);
        EXPECT_TRUE(NoticeSaysNotSaved()) << what << ": the notice in the game";
        if (g_pMap->HasUsableGrid()) Play();
        g_pScene->SaveGameFiles("bob");
        g_pScene->TellUnsavedOnLeaving();
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string named = fs::path(c.file).filename().string();
        EXPECT_NE(told.find("[Game data damaged]"), std::string::npos) << what << ": the box at start\n" << told;
        EXPECT_NE(told.find("[Game not saved]"), std::string::npos) << what << ": the box on leaving\n" << told;
        EXPECT_NE(told.find(named), std::string::npos) << what << ": the file named\n" << told;

        EXPECT_EQ(ReadBytes(user / "bob_save.dat"), village) << what;
        EXPECT_EQ(ReadBytes(user / "bob_save_achiv.dat"), achievements) << what;
        for (const auto& e : fs::directory_iterator(user))
            EXPECT_EQ(e.path().filename().string().find(".bad"), std::string::npos) << what << ": " << e.path();

        fs::rename(kept, path);
        EXPECT_EQ(VillageLoaded(), loaded) << what << ": with the file back";
    }
}

}  // namespace
