// The files the level is built from (the grid's map file, the description file, the start saves and
// the pack archive the data comes from), each missing and cut in turn (the pack also exactly between
// two of its records), under a player with a saved village on the demo data: the player starts,
// plays and leaves. The game says in its window that its data is at fault, naming just the files at
// fault, the player's files stay byte for byte as they were, and with the file back the village
// loads as it did.
#include <gtest/gtest.h>

#include <cctype>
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
#include "host/window.h"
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

// Where the record of the named file starts in a pack archive's bytes ("/" and "\\" alike); the
// length of the archive when no record has that name.
size_t RecordStart(const std::string& pack, const std::string& name) {
    const auto same = [](std::string a, std::string b) {
        for (std::string* s : {&a, &b})
            for (char& ch : *s) ch = ch == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return a == b;
    };
    const int version = pack.empty() ? 0 : static_cast<unsigned char>(pack[0]);
    size_t p = 1;
    while (p + 4 < pack.size()) {
        const size_t start = p;
        uint32_t size = 0;
        for (int k = 3; k >= 0; --k) size = size << 8 | static_cast<unsigned char>(pack[p + static_cast<size_t>(k)]);
        p += 4;
        const size_t end = pack.find('\0', p);
        if (end == std::string::npos) break;
        const std::string stored = pack.substr(p, end - p);
        p = end + 1;
        if (version >= 2 && (p & 1)) ++p;
        if (same(stored, name)) return start;
        p += size;
    }
    return pack.size();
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
        const char* file;     // below the run folder
        bool cut;             // cut short, else removed
        const char* cutAt;    // the pack's record it is cut at the first byte of; null: half its length
        bool noAchievements;  // the player has no achievement file (it comes from the start file)
        bool packed;          // the data comes from a pack archive
        const char* faults;   // the files named at fault, and no other
    } cases[] = {
        {"data/map.ini", false, nullptr, false, false, "data\\map.ini"},
        {"data/map.ini", true, nullptr, false, false, "data\\map.ini"},
        // The start save cannot be read without the descriptions, yet it is whole.
        {"data/description.dat", false, nullptr, false, false, "data\\description.dat"},
        {"data/description.dat", true, nullptr, false, false, "data\\description.dat"},
        {"data/start_save.dat", false, nullptr, false, false, "data\\start_save.dat"},
        {"data/start_save.dat", true, nullptr, false, false, "data\\start_save.dat"},
        {"data/start_save_achiv.dat", false, nullptr, true, false, "data\\start_save_achiv.dat"},
        {"data/start_save_achiv.dat", true, nullptr, true, false, "data\\start_save_achiv.dat"},
        {"data.pak", false, nullptr, false, true, "data.pak"},
        {"data.pak", true, nullptr, false, true, "data.pak"},
        // Cut exactly between two records: the archive reads as a whole, shorter one.
        {"data.pak", true, "data\\tips.ini", false, true, "data.pak (without data\\tips.ini, data\\translation.ini)"},
        {"data.pak", true, "data\\translation.ini", false, true, "data.pak (without data\\translation.ini)"},
        {"data.pak", true, "data\\map.ini", false, true,
         "data.pak (without data\\map.ini, data\\tips.ini, data\\translation.ini)"},
    };
    bool packed = false;
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) +
                                 (!c.cut    ? " missing"
                                  : c.cutAt ? std::string(" cut at the record of ") + c.cutAt
                                            : " cut in half") +
                                 (c.noAchievements ? " (a player without achievements)" : "");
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
            const size_t end = c.cutAt ? RecordStart(whole, c.cutAt) : whole.size() / 2;
            ASSERT_LT(end, whole.size()) << what;
            WriteBytes(path, whole.substr(0, end));
        }
        if (c.noAchievements) fs::remove(user / "bob_save_achiv.dat");
        host::SetWindowTitle(u"level data fault");
        ForgetShownMessages();
        testing::internal::CaptureStderr();
        // The start-up, Play, a while of play and the autosave, and the way out.
        StartAfresh();
        LoadAchievements("bob");
        EXPECT_EQ(g_pScene->GameDataFaultFiles(), c.faults) << what;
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
        EXPECT_NE(host::ShownWindowTitle().find("game data damaged"), std::string::npos) << what << ": the title";

        EXPECT_EQ(ReadBytes(user / "bob_save.dat"), village) << what;
        if (c.noAchievements) {
            EXPECT_FALSE(fs::exists(user / "bob_save_achiv.dat")) << what;
            WriteBytes(user / "bob_save_achiv.dat", achievements);
        }
        EXPECT_EQ(ReadBytes(user / "bob_save_achiv.dat"), achievements) << what;
        for (const auto& e : fs::directory_iterator(user))
            EXPECT_EQ(e.path().filename().string().find(".bad"), std::string::npos) << what << ": " << e.path();

        fs::rename(kept, path);
        EXPECT_EQ(VillageLoaded(), loaded) << what << ": with the file back";
    }
}

}  // namespace
