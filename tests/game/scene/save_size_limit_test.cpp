// A save under a limit on the size of the files the process writes (ulimit -f): the write fails as on
// a full disk. The save runs in a forked copy of the test, since the limit belongs to the process.
#include "tests/engine/files/user_folder_fixture.h"

#include <cstdlib>
#include <sys/resource.h>

#include "engine/platform/window.h"
#include "game/scene/scene.h"
#include "host/process.h"
#include "host/signals.h"
#include "world/map.h"

namespace {

constexpr int32_t kWorldSaveBytes = 64;
// Below the world save's size: the first bytes are written, then the write fails.
constexpr rlim_t kFileSizeLimit = 20;

// A world whose save is kWorldSaveBytes bytes of its marker and whose achievement progress is one
// byte.
class SizedSaveMap : public CMap {
public:
    void Clear() override {}
    void LoadState(int32_t) override {}
    int32_t SaveState(int32_t handle) override {
        const std::string bytes(kWorldSaveBytes, 'n');
        g_pScene->WriteFile(handle, bytes.data(), kWorldSaveBytes);
        return 1;
    }
    int32_t LoadAchivProgress(int32_t) override { return 1; }
    void SaveAchivProgress(int32_t handle) override { g_pScene->WriteFile(handle, "a", 1); }
    // A sound level stands behind it: only the limit keeps its save from the disk.
    int32_t HasUsableGrid() override { return 1; }
};

// What the forked save saw, as its exit code: 0 when it failed the way a full disk fails.
enum SaveUnderLimit : int {
    kFailedCleanly = 0,
    kLimitRefused = 1,
    kReportedSaved = 2,
    kNoNoticeInGame = 3,
    kNotLogged = 4,
    kNoBoxAtLeaving = 5,
};
std::vector<std::string>* g_logs = nullptr;

int SaveUnderTheLimit() {
    // As the program does at start-up.
    host::IgnoreWriteSignals();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kFileSizeLimit;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kLimitRefused;
    CScene* scene = g_pScene;
    const int32_t effects = scene->EffectCount();
    if (scene->SaveGameFiles("bob") != 0 || !scene->LastSaveFailed()) return kReportedSaved;
    if (scene->EffectCount() != effects + 1) return kNoNoticeInGame;
    bool logged = false;
    for (const std::string& line : *g_logs) logged = logged || line.find("File too large") != std::string::npos;
    if (!logged) return kNotLogged;
    // The one byte of achievements goes through: the box says the village alone was not saved.
    // (What the capture of stderr can hold under the limit is its caption.)
    testing::internal::CaptureStderr();
    scene->TellUnsavedOnLeaving();
    if (testing::internal::GetCapturedStderr().find("[Village not saved]") == std::string::npos) return kNoBoxAtLeaving;
    return kFailedCleanly;
}

class SaveSizeLimit : public UserFolderTest {
protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        savedMap_ = g_pMap;
        g_pMap = &map_;
        g_pScene->Clear();
        g_pScene->gameLoaded = 0;
    }
    void TearDown() override {
        g_pScene->Clear();
        g_pScene->gameLoaded = 0;
        g_pMap = savedMap_;
        UserFolderTest::TearDown();
    }
    SizedSaveMap map_;
    CMap* savedMap_ = nullptr;
};

TEST_F(SaveSizeLimit, AWritePastTheLimitKeepsTheLastSaveAndTellsThePlayer) {
    const std::string lastWorld = "the last world save", lastAchievements = "the last progress";
    Write(User("bob_save.dat"), lastWorld);
    Write(User("bob_save_achiv.dat"), lastAchievements);
    g_pScene->gameLoaded = 1;
    ForgetShownMessages();
    g_logs = &Logs();
    const int pid = host::ForkProcess([] { std::_Exit(SaveUnderTheLimit()); });
    ASSERT_GT(pid, 0);
    int code = -1;
    ASSERT_TRUE(host::WaitProcess(pid, 30000, &code));
    EXPECT_EQ(code, kFailedCleanly) << "128 + " << code - 128 << " is a death by that signal";
    EXPECT_EQ(Read(User("bob_save.dat")), lastWorld);
    for (const auto& e : std::filesystem::directory_iterator(UserDataFolder()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
