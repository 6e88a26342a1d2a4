#pragma once
// The player-save tests' world, save bytes and fixture: a world whose saved state is a marker, in a
// user data folder of the test's own, over the real scene and its files.
#include <filesystem>
#include <string>

#include "engine/platform/window.h"
#include "game/scene/scene.h"
#include "tests/engine/files/user_folder_fixture.h"
#include "world/map.h"

namespace player_saves_test {

// A marker that stands for a file whose load had to mend values (a number that was none).
constexpr int32_t kMendedMarker = 666;

// A world whose saved state is a 32-bit marker followed by the scene's progress notices; the
// achievement progress is a marker alone.
class MarkerMap : public CMap {
public:
    void Clear() override { ++clears; }
    // Like the world's, a loaded state puts the achievement progress back to what the file holds.
    void LoadState(int32_t handle) override {
        achivMarker = 0;
        worldMarker = ReadMarker(handle);
        if (worldMarker == kMendedMarker) g_pScene->MarkReadMended();
        g_pScene->LoadProgressScreens(handle);
    }
    int32_t SaveState(int32_t handle) override {
        WriteMarker(handle, worldMarker);
        g_pScene->SaveProgressScreens(handle);
        return 1;
    }
    int32_t LoadAchivProgress(int32_t handle) override {
        achivMarker = ReadMarker(handle);
        if (achivMarker == kMendedMarker) g_pScene->MarkReadMended();
        return 1;
    }
    void SaveAchivProgress(int32_t handle) override { WriteMarker(handle, achivMarker); }
    // The marker stands for a whole village: its grid is as usable as the map data makes it.
    int32_t HasUsableGrid() override { return gridUsable; }
    // A village its save cannot hold is not written.
    int32_t CanSaveState() override { return saveable; }
    int32_t gridUsable = 1, saveable = 1;
    int32_t worldMarker = 0, achivMarker = 0, clears = 0;

private:
    static int32_t ReadMarker(int32_t handle) {
        uint8_t b[4] = {};
        g_pScene->ReadFile(handle, b, 4);
        return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24;
    }
    static void WriteMarker(int32_t handle, int32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        g_pScene->WriteFile(handle, b, 4);
    }
};

// A save file: a marker, a notice count and that many 7-byte notices (`noticeBytes` of them kept).
inline std::string SaveBytes(int32_t marker, int32_t count, int32_t noticeBytes) {
    std::string s;
    for (int32_t v : {marker, count})
        for (int k = 0; k < 4; ++k) s += static_cast<char>(v >> (8 * k));
    for (int32_t i = 0; i < noticeBytes; ++i) s += static_cast<char>(i + 1);
    return s;
}

class PlayerSaves : public UserFolderTest {
protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        Write("data/start_save.dat", SaveBytes(111, 0, 0));
        Write("data/start_save_achiv.dat", SaveBytes(222, 0, 0));
        savedMap_ = g_pMap;
        g_pMap = &map_;
        scene_ = g_pScene;
        scene_->Clear();
        scene_->gameLoaded = 0;
    }
    void TearDown() override {
        scene_->Clear();
        scene_->gameLoaded = 0;
        g_pMap = savedMap_;
        UserFolderTest::TearDown();
    }
    bool UserHas(const std::string& name) const { return std::filesystem::exists(User(name)); }
    int32_t UserFileCount() const {
        int32_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(UserDataFolder()))
            n += e.path().filename().string().find("_save") != std::string::npos;
        return n;
    }

    MarkerMap map_;
    CMap* savedMap_ = nullptr;
    CScene* scene_ = nullptr;
};

// What the player is told in a message box when leaving the game: the box's text, empty for none.
inline std::string BoxAtLeaving(CScene* scene) {
    testing::internal::CaptureStderr();
    scene->TellUnsavedOnLeaving();
    const std::string out = testing::internal::GetCapturedStderr();
    // "[Game not saved]", "[Village not saved]" or "[Achievements not saved]".
    return out.find(" not saved]") != std::string::npos ? out : std::string();
}

}  // namespace player_saves_test
