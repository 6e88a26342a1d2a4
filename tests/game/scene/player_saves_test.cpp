/*
 * Exercises how the scene loads and saves a player's two files, the world save and the achievement
 * file. The test map keeps one number for each, so worldMarker and achivMarker tell which file was
 * read: 111 comes from the start save, 222 from the start achievement file. LoadGameSave settles
 * through gameLoaded whether a later SaveGameFiles writes anything, so the tests load first and
 * save after. Damage, faults in the game's own data and failed writes are judged by the bytes left
 * on disk, the log, the effect count and the box at leaving.
 */
#include "tests/game/scene/player_saves_fixture.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include "engine/platform/window.h"
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "world/map.h"

namespace {

using namespace player_saves_test;

TEST_F(PlayerSaves, HandlesAreIndependentAndUnknownOnesDoNothing) {
    Write("a.dat", "AAAA");
    Write("b.dat", "BBBB");
    const int32_t a = scene_->OpenFile("a.dat", 1, 0);
    const int32_t b = scene_->OpenFile("b.dat", 1, 0);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    char x[2] = {}, y[2] = {};
    scene_->ReadFile(a, x, 2);
    scene_->ReadFile(b, y, 2);
    scene_->CloseFile(a);
    // Closing a must not disturb b, which goes on from its own position and still has two bytes
    // left.
    scene_->ReadFile(b, y, 2);
    EXPECT_EQ(std::string(x, 2), "AA");
    EXPECT_EQ(std::string(y, 2), "BB");
    // Neither a closed handle nor handle 0 touches the buffer. Zero is also what OpenFile returns
    // for a file it cannot find, so a caller that reads without checking the result gets no bytes.
    char untouched[2] = {'u', 'u'};
    scene_->ReadFile(a, untouched, 2);
    scene_->ReadFile(0, untouched, 2);
    EXPECT_EQ(untouched[0], 'u');
    scene_->WriteFile(a, "zz", 2);
    scene_->CloseFile(12345);
    // Only b is left: writing to the closed a and closing a number that was never handed out do
    // not change the count.
    EXPECT_EQ(scene_->OpenFileCount(), 1);

    EXPECT_EQ(scene_->OpenFile("absent.dat", 1, 0), 0);
    EXPECT_EQ(scene_->OpenFileCount(), 1);

    // A file written by handle reaches the disk when closed, or when the scene is cleared.
    const int32_t w = scene_->OpenFile("out.dat", 2, 0);
    scene_->WriteFile(w, "hello", 5);
    EXPECT_FALSE(std::filesystem::exists("out.dat"));
    // Clear closes w and also b, which no test line closed, so the count drops from 2 to 0.
    scene_->Clear();
    EXPECT_EQ(Read("out.dat"), "hello");
    EXPECT_EQ(scene_->OpenFileCount(), 0);
}

TEST_F(PlayerSaves, LoadingAndSavingFollowThePlayerAndTheStartSave) {
    // Nothing is saved before a game was loaded.
    scene_->SaveGameFiles("bob");
    EXPECT_FALSE(UserHas("bob_save.dat"));

    // No name: the start save, and no game to save.
    EXPECT_EQ(scene_->LoadGameSave("", 1), 1);
    // The start save fills the map, but gameLoaded stays 0 because there is no player whose files
    // a later save could write.
    EXPECT_EQ(map_.worldMarker, 111);
    EXPECT_EQ(scene_->gameLoaded, 0);

    // A player without a save and no start allowed: nothing loaded, but the game now saves.
    map_.worldMarker = 5;
    // The result is 1 even though no save was read; the untouched marker 5 shows that the map was
    // left alone.
    EXPECT_EQ(scene_->LoadGameSave("bob", 0), 1);
    EXPECT_EQ(map_.worldMarker, 5);
    EXPECT_EQ(scene_->gameLoaded, 1);
    scene_->AddProgressScreen(10, 20, 1, 3);
    map_.achivMarker = 6;
    scene_->SaveGameFiles("bob");
    // The first 8 bytes are the marker 5 and the notice count 1. The notice's own bytes follow and
    // are checked below by loading them back.
    EXPECT_EQ(Read(User("bob_save.dat")).substr(0, 8), SaveBytes(5, 1, 0));
    EXPECT_EQ(Read(User("bob_save_achiv.dat")), SaveBytes(6, 0, 0).substr(0, 4));

    // Loaded back, the notice comes back too.
    scene_->ClearProgressScreens();
    // Marker and notices are wiped first, so that the 5 and the single notice found afterwards can
    // only have come from the file.
    map_.worldMarker = 0;
    scene_->LoadGameSave("bob", 1);
    EXPECT_EQ(map_.worldMarker, 5);
    ASSERT_EQ(scene_->ProgressScreenCount(), 1);
    EXPECT_EQ(scene_->ProgressScreenAt(0)->ToPopulation, 20);
    EXPECT_EQ(scene_->ProgressScreenAt(0)->Index, 3);
    EXPECT_EQ(scene_->OpenFileCount(), 0);

    // A player without a save, start allowed: the start save.
    scene_->LoadGameSave("ann", 1);
    EXPECT_EQ(map_.worldMarker, 111);
}

TEST_F(PlayerSaves, UnsafeNamesActAsNoName) {
    // One byte more than the 31 that a player name may have; the next test covers a name of
    // exactly 31.
    const std::string longName(32, 'n');
    const char* names[] = {"../evil", "a/b", "a\\b", ".", "..", "x..y", "ctl\x01", longName.c_str()};
    for (const char* name : names) {
        Logs().clear();
        // Both values are reset for each name, or the result of the name before could pass for
        // this one's.
        scene_->gameLoaded = 0;
        map_.worldMarker = 0;
        scene_->LoadGameSave(name, 1);
        EXPECT_EQ(map_.worldMarker, 111) << name;
        EXPECT_EQ(scene_->gameLoaded, 0) << name;
        EXPECT_TRUE(Logged("refused")) << name;
        // Setting gameLoaded by hand takes away the other reason for not saving, so only the name
        // can keep SaveGameFiles from writing here.
        scene_->gameLoaded = 1;
        scene_->SaveGameFiles(name);
        CreatePlayerSaves(name);
        map_.achivMarker = 0;
        LoadAchievements(name);
        EXPECT_EQ(map_.achivMarker, 222) << name;
    }
    EXPECT_EQ(UserFileCount(), 0);
    // Joined to the user folder, "../evil" would lead one folder up, so that place is looked at by
    // itself.
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/appdata/evil_save.dat"));
}

TEST_F(PlayerSaves, AnOverlongCurrentPlayerIsCutToThirtyOneBytes) {
    const std::string kept(31, 'p');
    // The profile names a player of 35 bytes, 31 times p and four times q. iniFreeAll follows the
    // write, so that the next read takes the name from the new file.
    Write(ProfGameIniPath(), "[main]\r\ncur_player=" + kept + "qqqq\r\n");
    iniFreeAll();
    // The save lies under the cut name. An uncut name would find no file and a refused one would
    // count as no name, and both would give marker 111 in place of 333.
    Write(User(kept + "_save.dat"), SaveBytes(333, 0, 0));
    scene_->LoadCurrentGame(1);
    EXPECT_EQ(map_.worldMarker, 333);
    EXPECT_EQ(scene_->gameLoaded, 1);
    map_.worldMarker = 334;
    scene_->SaveCurrentGame();
    EXPECT_EQ(Read(User(kept + "_save.dat")).substr(0, 4), SaveBytes(334, 0, 0).substr(0, 4));
}

TEST_F(PlayerSaves, ADamagedSaveIsKeptAsBadAndTheStartSaveTakesItsPlace) {
    // A save is a 4-byte marker, a 4-byte notice count and then 7 bytes a notice. So 6 bytes stop
    // inside the count, 5 bytes after the header stop inside the first notice, and a count of 3
    // needs 21 bytes where only 14 follow.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"ends inside the count", SaveBytes(444, 2, 0).substr(0, 6)},
        {"ends inside a notice", SaveBytes(444, 1, 5)},
        {"counts more than it holds", SaveBytes(444, 3, 14)},
        {"counts below zero", SaveBytes(444, -1, 7)},
    };
    for (const auto& c : cases) {
        Logs().clear();
        Write(User("bob_save.dat"), c.bytes);
        // Without this the copy of the case before would still hold the name, and the new one
        // would have to go to another.
        std::filesystem::remove(User("bob_save.dat.bad"));
        const int32_t clearsBefore = map_.clears;
        scene_->LoadGameSave("bob", 1);
        EXPECT_EQ(map_.worldMarker, 111) << c.what;
        EXPECT_EQ(scene_->ProgressScreenCount(), 0) << c.what;
        // The marker of a damaged save can be read before the damage shows, so the map has to be
        // cleared and must not keep a half-read village.
        EXPECT_GT(map_.clears, clearsBefore) << c.what;
        EXPECT_EQ(Read(User("bob_save.dat.bad")), c.bytes) << c.what;
        EXPECT_TRUE(Logged("bob_save.dat")) << c.what;
        // The player goes on from the start save as a loaded game, so later saves are written
        // under their name again.
        EXPECT_EQ(scene_->gameLoaded, 1);
        EXPECT_EQ(scene_->OpenFileCount(), 0);
    }
    // A sound save with notices is not damaged.
    std::filesystem::remove(User("bob_save.dat.bad"));
    // Two notices of 7 bytes fill the 14 bytes exactly, the case just inside the limit that the
    // damaged ones overstep.
    Write(User("bob_save.dat"), SaveBytes(555, 2, 14));
    scene_->LoadGameSave("bob", 1);
    EXPECT_EQ(map_.worldMarker, 555);
    EXPECT_EQ(scene_->ProgressScreenCount(), 2);
    EXPECT_FALSE(UserHas("bob_save.dat.bad"));
}

TEST_F(PlayerSaves, AchievementsComeFromThePlayerOrTheStartFile) {
    Write(User("bob_save_achiv.dat"), SaveBytes(777, 0, 0).substr(0, 4));
    LoadAchievements("bob");
    EXPECT_EQ(map_.achivMarker, 777);
    LoadAchievements("ann");
    EXPECT_EQ(map_.achivMarker, 222);
    LoadAchievements("");
    EXPECT_EQ(map_.achivMarker, 222);
    // Too short for what the world reads: kept as ".bad", the start file instead.
    Write(User("bob_save_achiv.dat"), "\x01\x02");
    // The marker already holds 222 from the load before; zero makes sure that the next 222 was
    // read anew.
    map_.achivMarker = 0;
    LoadAchievements("bob");
    EXPECT_EQ(map_.achivMarker, 222);
    EXPECT_EQ(Read(User("bob_save_achiv.dat.bad")), "\x01\x02");
}

TEST_F(PlayerSaves, NewPlayersGetCopiesOfTheStartFiles) {
    CreatePlayerSaves("cy");
    EXPECT_EQ(Read(User("cy_save.dat")), Read("data/start_save.dat"));
    EXPECT_EQ(Read(User("cy_save_achiv.dat")), Read("data/start_save_achiv.dat"));
    CreatePlayerSaves("");
    // Two files are cy's pair, so the call without a name added none.
    EXPECT_EQ(UserFileCount(), 2);
}

TEST_F(PlayerSaves, TheGamesOwnDataAtFaultLeavesThePlayersFilesAsTheyAre) {
    // A fault can be marked at start-up or come to light when a short player's save sends the load
    // on to a start save that is short too. Six bytes cut the save inside its count, eight are a
    // whole save without notices.
    const struct {
        const char* what;
        bool faultAtStartUp;  // the description file or the start save did not read at start-up
        int32_t playerBytes;  // of the player's world save (a marker and an empty notice list: 8)
    } cases[] = {
        {"the data failed at start-up", true, 8},
        {"the data failed at start-up, the save reads short with it", true, 6},
        {"neither the player's save nor the start save reads", false, 6},
    };
    for (const auto& c : cases) {
        scene_->Clear();
        Logs().clear();
        // Messages are shown once in a run, so each case has to begin as a new run would.
        ForgetShownMessages();
        const std::string world = SaveBytes(888, 0, 0).substr(0, c.playerBytes);
        const std::string achievements = SaveBytes(999, 0, 0).substr(0, 4);
        Write(User("bob_save.dat"), world);
        Write(User("bob_save_achiv.dat"), achievements);
        Write("data/start_save.dat", SaveBytes(111, 0, 0).substr(0, 6));
        if (c.faultAtStartUp) scene_->MarkGameDataFault("data\\description.dat");

        // A start of the game: the achievement progress, Play, an autosave, the way out.
        LoadAchievements("bob");
        // Counted after the achievements were loaded, so that the one added effect is the notice
        // from LoadGameSave.
        const int32_t effects = scene_->EffectCount();
        scene_->LoadGameSave("bob", 1);
        EXPECT_EQ(scene_->gameLoaded, 0) << c.what;
        EXPECT_EQ(scene_->EffectCount(), effects + 1) << c.what << ": the notice in the game";
        // These differ from the 888 and 999 on disk, so a save that did write would show in the
        // bytes compared below.
        map_.worldMarker = 5;
        map_.achivMarker = 6;
        // Holding back the save because of faulty data counts as success, not as a failed write,
        // although neither file changes.
        EXPECT_EQ(scene_->SaveGameFiles("bob"), 1) << c.what;
        EXPECT_NE(BoxAtLeaving(scene_).find("data"), std::string::npos) << c.what;
        EXPECT_TRUE(BoxAtLeaving(scene_).empty()) << c.what << ": one box in a run";

        EXPECT_EQ(Read(User("bob_save.dat")), world) << c.what;
        EXPECT_EQ(Read(User("bob_save_achiv.dat")), achievements) << c.what;
        EXPECT_EQ(UserFileCount(), 2) << c.what << ": no copy kept aside";
        EXPECT_TRUE(Logged("at fault")) << c.what;

        // With the data whole again the same save loads as before.
        scene_->Clear();
        Write("data/start_save.dat", SaveBytes(111, 0, 0));
        // The saves of 6 bytes are left out: they stay short even with the data whole, and loading
        // one would treat it as damaged.
        if (c.playerBytes == 8) {
            scene_->LoadGameSave("bob", 1);
            EXPECT_EQ(map_.worldMarker, 888) << c.what;
            EXPECT_EQ(scene_->gameLoaded, 1) << c.what;
        }
    }
}

TEST_F(PlayerSaves, DamagedFilesAreKeptAsideWithoutWritingOverEarlierCopies) {
    const std::string damaged = SaveBytes(444, 2, 0).substr(0, 6);
    // The first free name takes the copy: ".bad", or ".bad2" when ".bad" holds other bytes. If
    // ".bad" already holds the same bytes, no second copy is needed. An empty save counts as
    // damaged as well.
    const struct {
        const char* what;
        std::string save;         // the player's world save
        std::string earlierCopy;  // what "bob_save.dat.bad" holds before ("-" for nothing)
        const char* keptAs;       // the copy of the save afterwards
    } cases[] = {
        {"a first damaged save", damaged, "-", "bob_save.dat.bad"},
        {"an earlier copy of other bytes", damaged, "older", "bob_save.dat.bad2"},
        {"an earlier copy of the same bytes", damaged, damaged, "bob_save.dat.bad"},
        {"an empty save", "", "-", "bob_save.dat.bad"},
        {"an empty save and an earlier copy", "", "older", "bob_save.dat.bad2"},
    };
    for (const auto& c : cases) {
        for (const char* aside : {"bob_save.dat.bad", "bob_save.dat.bad2"}) std::filesystem::remove(User(aside));
        Logs().clear();
        Write(User("bob_save.dat"), c.save);
        if (c.earlierCopy != "-") Write(User("bob_save.dat.bad"), c.earlierCopy);
        scene_->LoadGameSave("bob", 1);
        EXPECT_EQ(map_.worldMarker, 111) << c.what;
        EXPECT_EQ(scene_->gameLoaded, 1) << c.what;
        ASSERT_TRUE(UserHas(c.keptAs)) << c.what;
        EXPECT_EQ(Read(User(c.keptAs)), c.save) << c.what;
        if (c.earlierCopy != "-") {
            EXPECT_EQ(Read(User("bob_save.dat.bad")), c.earlierCopy) << c.what;
        }
        // One line tells of it (a read past the end may add its own).
        EXPECT_EQ(std::count_if(Logs().begin(), Logs().end(),
                                [](const std::string& l) { return l.find("bob_save.dat: the save") == 0; }),
                  1)
            << c.what;
        EXPECT_TRUE(Logged(std::string("kept as ") + c.keptAs)) << c.what;
    }
}

TEST_F(PlayerSaves, AFolderInPlaceOfTheSaveIsNoEmptySave) {
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
    // away.
    std::filesystem::create_directories(User("bob_save.dat") + "/kept");
    scene_->LoadGameSave("bob", 1);
    EXPECT_EQ(map_.worldMarker, 111);
    EXPECT_FALSE(UserHas("bob_save.dat.bad"));
    EXPECT_FALSE(Logged("is empty"));
}

TEST_F(PlayerSaves, ADamagedWorldSaveLeavesTheAchievementFileWhole) {
    const std::string achievements = SaveBytes(777, 0, 0).substr(0, 4);
    Write(User("bob_save_achiv.dat"), achievements);
    // The achievements are read before the damaged village, in the order of a game's start.
    // Falling back to the start save must leave 777 in the map, or the save that follows would
    // write the loss to disk.
    for (const std::string& save : {SaveBytes(444, 2, 0).substr(0, 6), std::string()}) {
        Write(User("bob_save.dat"), save);
        LoadAchievements("bob");
        scene_->LoadGameSave("bob", 1);
        EXPECT_EQ(map_.worldMarker, 111);
        EXPECT_EQ(map_.achivMarker, 777);
        scene_->SaveGameFiles("bob");
        EXPECT_EQ(Read(User("bob_save_achiv.dat")), achievements) << save.size();
        EXPECT_EQ(Read(User("bob_save.dat")).substr(0, 4), SaveBytes(111, 0, 0).substr(0, 4));
    }
}

// The process's limit on the size of the files it writes, kept while a test lowers it.
rlimit& FileSizeLimit() {
    // The limit lives in a static because the lambdas below become plain function pointers and so
    // cannot capture anything.
    static rlimit limit{};
    return limit;
}

TEST_F(PlayerSaves, ASaveThatCannotBeWrittenIsShownAndKeepsTheLastOne) {
    const struct {
        const char* what;
        void (*fail)(const std::string& folder);
        void (*undo)(const std::string& folder);
    } cases[] = {
        // A folder standing where the achievement file goes cannot be replaced by a file.
        {"a folder in the way",
         [](const std::string& folder) { std::filesystem::create_directories(folder + "/bob_save_achiv.dat/kept"); },
         [](const std::string& folder) { std::filesystem::remove_all(folder + "/bob_save_achiv.dat"); }},
        // No byte more fits on the disk (a limit on the size of files the process writes).
        {"a full disk",
         [](const std::string&) {
             // By default SIGXFSZ ends the process; once ignored, a write beyond the limit fails
             // with an error that the save code can report.
             std::signal(SIGXFSZ, SIG_IGN);
             getrlimit(RLIMIT_FSIZE, &FileSizeLimit());
             rlimit none = FileSizeLimit();
             // Only the soft limit goes down. The hard limit stays, so the undo step may raise the
             // soft one again without special rights.
             none.rlim_cur = 0;
             setrlimit(RLIMIT_FSIZE, &none);
         },
         [](const std::string&) {
             // The limit is restored before the signal, so no write can meet the zero limit while
             // the signal is deadly again.
             setrlimit(RLIMIT_FSIZE, &FileSizeLimit());
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& c : cases) {
        scene_->Clear();
        Logs().clear();
        ForgetShownMessages();
        const std::string lastWorld = SaveBytes(7, 0, 0);
        Write(User("bob_save.dat"), lastWorld);
        std::filesystem::remove_all(User("bob_save_achiv.dat"));
        scene_->LoadGameSave("bob", 0);
        map_.worldMarker = 9;
        c.fail(UserDataFolder());
        const int32_t effects = scene_->EffectCount();
        // The result is stored and checked only after undo, since under the zero limit the test's
        // own output to a file would fail too.
        const int32_t saved = scene_->SaveGameFiles("bob");
        c.undo(UserDataFolder());
        EXPECT_EQ(saved, 0) << c.what;
        EXPECT_TRUE(scene_->LastSaveFailed()) << c.what;
        EXPECT_EQ(scene_->EffectCount(), effects + 1) << c.what << ": the notice in the game";
        EXPECT_TRUE(Logged("bob_save_achiv.dat")) << c.what;
        EXPECT_EQ(scene_->OpenFileCount(), 0) << c.what;
        // With a folder in the way only the achievement file is blocked and the village may still
        // be written, so its old bytes are expected just for the full disk. The std::string makes
        // this compare text and not pointers.
        if (std::string(c.what) == "a full disk") {
            EXPECT_EQ(Read(User("bob_save.dat")), lastWorld) << c.what;
        }
        // Leaving the game shows one box naming the folder.
        EXPECT_NE(BoxAtLeaving(scene_).find(UserDataFolder()), std::string::npos) << c.what;
        EXPECT_TRUE(BoxAtLeaving(scene_).empty()) << c.what;
    }
    // A save that goes through again ends the failure: no box at leaving.
    scene_->Clear();
    scene_->LoadGameSave("bob", 0);
    std::filesystem::create_directories(User("bob_save_achiv.dat") + "/kept");
    EXPECT_EQ(scene_->SaveGameFiles("bob"), 0);
    std::filesystem::remove_all(User("bob_save_achiv.dat"));
    EXPECT_EQ(scene_->SaveGameFiles("bob"), 1);
    EXPECT_FALSE(scene_->LastSaveFailed());
    EXPECT_TRUE(BoxAtLeaving(scene_).empty());
}

}  // namespace
