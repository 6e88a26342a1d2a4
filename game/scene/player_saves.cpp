#include <cstring>
#include <string>

#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"

namespace {

constexpr const char* kStartSave = "data\\start_save.dat";
constexpr const char* kStartAchivSave = "data\\start_save_achiv.dat";
constexpr const char* kSaveSuffix = "_save.dat";
constexpr const char* kAchivSaveSuffix = "_save_achiv.dat";
// The current player's setting is read into a field of this size: names keep at most 31 bytes.
constexpr size_t kPlayerField = 32;

// The player's name as the start of a save file's name; empty for no name or a name that could
// leave the user data folder or break the file name, which acts as no name.
std::string SaveFilePrefix(const char* player) {
    if (!player || !*player) return std::string();
    if (!profIsValidPlayerName(player) || std::strcmp(player, ".") == 0) {
        filesLog("saves: refused a player name of %zu bytes; acting as no player", std::strlen(player));
        return std::string();
    }
    return player;
}

// A read past the file's end, or a count the file cannot hold, means the save is damaged.
bool SaveReadFailed(CScene* scene, int32_t handle, bool damagedCount) {
    const c_File* file = scene->FindFile(handle);
    return damagedCount || (file && file->HasError());
}

// Keeps a damaged player file beside itself as its name plus ".bad" and closes it.
void KeepDamagedSave(CScene* scene, int32_t handle, const std::string& fileName) {
    filesLog("%s: the save ends early or is damaged; kept as %s.bad", fileName.c_str(), fileName.c_str());
    if (c_File* file = scene->FindFile(handle)) file->SaveAs((fileName + ".bad").c_str(), 1);
    scene->CloseFile(handle);
}

}  // namespace

int32_t CScene::LoadGameSave(const char* player, int32_t allowStart) {
    const std::string prefix = SaveFilePrefix(player);
    if (!prefix.empty()) {
        gameLoaded = 1;
        const std::string fileName = prefix + kSaveSuffix;
        const int32_t handle = OpenFile(fileName.c_str(), 1, 1);
        if (handle > 0) {
            damagedRead_ = false;
            if (SceneWorld()) SceneWorld()->LoadState(handle);
            if (!SaveReadFailed(this, handle, damagedRead_)) {
                CloseFile(handle);
                return 1;
            }
            KeepDamagedSave(this, handle, fileName);
            // No half-read world stays behind to be saved over the player's file.
            if (SceneWorld()) SceneWorld()->Clear();
            ClearProgressScreens();
        }
    }
    if (!allowStart) return 1;
    const int32_t handle = OpenFile(kStartSave, 1, 0);
    if (handle > 0) {
        damagedRead_ = false;
        if (SceneWorld()) SceneWorld()->LoadState(handle);
        if (SaveReadFailed(this, handle, damagedRead_))
            filesLog("%s: the start save ends early or is damaged", kStartSave);
        CloseFile(handle);
    }
    return 1;
}

int32_t CScene::SaveGameFiles(const char* player) {
    if (gameLoaded != 1) return 1;
    const std::string prefix = SaveFilePrefix(player);
    if (prefix.empty()) return 1;
    // Each file reaches the disk whole when it is closed (a temporary file, then a rename). A world
    // its save cannot hold leaves the player's last save as it is.
    int32_t handle = SceneWorld() && !SceneWorld()->CanSaveState() ? 0 : OpenFile((prefix + kSaveSuffix).c_str(), 2, 1);
    if (handle > 0) {
        if (SceneWorld()) SceneWorld()->SaveState(handle);
        CloseFile(handle);
    }
    handle = OpenFile((prefix + kAchivSaveSuffix).c_str(), 2, 1);
    if (handle > 0) {
        if (SceneWorld()) SceneWorld()->SaveAchivProgress(handle);
        CloseFile(handle);
    }
    return 1;
}

namespace {
std::string CurrentPlayerName() {
    char name[kPlayerField] = {};
    cfgGetString("main", "cur_player", name, sizeof name);
    name[kPlayerField - 1] = 0;
    return name;
}
}  // namespace

int32_t CScene::LoadCurrentGame(int32_t allowStart) { return LoadGameSave(CurrentPlayerName().c_str(), allowStart); }

int32_t CScene::SaveCurrentGame() { return SaveGameFiles(CurrentPlayerName().c_str()); }

int32_t LoadAchievements(const char* player) {
    CScene* scene = g_pScene;
    if (!scene || !SceneWorld()) return 1;
    const std::string prefix = SaveFilePrefix(player);
    if (!prefix.empty()) {
        const std::string fileName = prefix + kAchivSaveSuffix;
        const int32_t handle = scene->OpenFile(fileName.c_str(), 1, 1);
        if (handle > 0) {
            SceneWorld()->LoadAchivProgress(handle);
            if (!SaveReadFailed(scene, handle, false)) {
                scene->CloseFile(handle);
                return 1;
            }
            KeepDamagedSave(scene, handle, fileName);
        }
    }
    const int32_t handle = scene->OpenFile(kStartAchivSave, 1, 0);
    if (handle > 0) {
        SceneWorld()->LoadAchivProgress(handle);
        if (SaveReadFailed(scene, handle, false)) filesLog("%s: the start file ends early", kStartAchivSave);
        scene->CloseFile(handle);
    }
    return 1;
}

int32_t CreatePlayerSaves(const char* player) {
    const std::string prefix = SaveFilePrefix(player);
    if (prefix.empty()) return 1;
    c_File world;
    if (world.Open(kStartSave, 1, 0)) world.SaveAs((prefix + kSaveSuffix).c_str(), 1);
    c_File achievements;
    if (achievements.Open(kStartAchivSave, 1, 0)) achievements.SaveAs((prefix + kAchivSaveSuffix).c_str(), 1);
    return 1;
}
