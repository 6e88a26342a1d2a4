#include <cstring>
#include <string>

#include "engine/core/format_args.h"
#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/platform/window.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"

namespace {

constexpr const char* kStartSave = "data\\start_save.dat";
constexpr const char* kStartAchivSave = "data\\start_save_achiv.dat";
constexpr const char* kSaveSuffix = "_save.dat";
constexpr const char* kAchivSaveSuffix = "_save_achiv.dat";
// The current player's setting is read into a field of this size: names keep at most 31 bytes.
constexpr size_t kPlayerField = 32;
// Copies of damaged files kept beside a player's file: ".bad", then ".bad2" up to this number.
constexpr int32_t kKeptCopies = 20;
constexpr const char* kUnsavedCaption = "Game not saved";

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

// The bytes of a file directly in the user data folder; false when it does not open.
bool ReadUserFile(const std::string& name, std::string* bytes) {
    std::FILE* f = profOpenFile(name.c_str(), 1);
    if (!f) return false;
    const int32_t n = fileSize(f);
    bytes->assign(static_cast<size_t>(n > 0 ? n : 0), '\0');
    const int32_t got = n > 0 ? fileRead(f, bytes->data(), n) : 0;
    fileClose(f);
    return got == static_cast<int32_t>(bytes->size());
}

// A player file that is there but holds no byte: damaged, not missing.
bool UserFileIsEmpty(const std::string& name) {
    std::string bytes;
    return ReadUserFile(name, &bytes) && bytes.empty();
}

bool WriteUserFile(const std::string& name, const std::string& bytes) {
    if (!bytes.empty()) return profWriteFile(bytes.data(), static_cast<int32_t>(bytes.size()), name.c_str()) != 0;
    std::FILE* f = profOpenFile(name.c_str(), 2);
    return f && fileClose(f) != 0;
}

// Keeps the bytes of a damaged player file beside it as its name plus ".bad" (".bad2", ".bad3"
// ... when an earlier copy holds other bytes: no copy is ever written over). An earlier copy of
// the same bytes is enough. The name kept under; empty when no copy could be written.
std::string KeepAside(const std::string& fileName, const std::string& bytes) {
    for (int32_t k = 1; k <= kKeptCopies; ++k) {
        const std::string aside = fileName + ".bad" + (k > 1 ? std::to_string(k) : std::string());
        std::string earlier;
        if (ReadUserFile(aside, &earlier)) {
            if (earlier == bytes) return aside;
            continue;
        }
        return WriteUserFile(aside, bytes) ? aside : std::string();
    }
    return std::string();
}

// One log line for a damaged player file and the copy kept of it; the name of the copy, empty
// when none could be kept.
std::string KeepDamagedFile(const std::string& fileName, const std::string& bytes) {
    const std::string aside = KeepAside(fileName, bytes);
    const char* how = bytes.empty() ? "is empty" : "ends early or is damaged";
    if (aside.empty()) {
        filesLog("%s: the save %s; no copy of it could be kept", fileName.c_str(), how);
        return aside;
    }
    filesLog("%s: the save %s; kept as %s", fileName.c_str(), how, aside.c_str());
    return aside;
}

constexpr const char* kDataFaultCaption = "Game data damaged";
constexpr int32_t kNoticeLength = 512;
constexpr const char* kDataFaultTitle = " - game data damaged, nothing is saved";

std::string FileBytes(const c_File* file) {
    if (!file || !file->Data() || file->Size() <= 0) return std::string();
    return std::string(reinterpret_cast<const char*>(file->Data()), static_cast<size_t>(file->Size()));
}

}  // namespace

int32_t CScene::ReadWhole(int32_t handle) {
    const c_File* file = FindFile(handle);
    return file && !file->HasError() && !damagedRead_ ? 1 : 0;
}

void CScene::MarkGameDataFault(const char* file) {
    const std::string name = file && *file ? file : "the game's data";
    // Each file at fault is named once, however often it is found.
    if (dataFault_ && ("; " + dataFaultFiles_ + ";").find("; " + name + ";") != std::string::npos) return;
    filesLog(
        "%s cannot be read whole: the game's data is at fault; the players' saves are left as they are "
        "and nothing is saved in this run",
        name.c_str());
    dataFault_ = true;
    dataFaultFiles_ += (dataFaultFiles_.empty() ? "" : "; ") + name;
}

void CScene::ClearGameDataFault() {
    dataFault_ = false;
    dataFaultFiles_.clear();
    dataFaultTold_.clear();
}

void CScene::TellGameDataFaultAtStart() {
    if (!dataFault_ || dataFaultFiles_ == dataFaultTold_) return;
    // The files are only ever added at the end of the list: what follows the part told is new.
    const std::string news =
        dataFaultTold_.empty() ? dataFaultFiles_ : dataFaultFiles_.substr(dataFaultTold_.size() + 2);
    dataFaultTold_ = dataFaultFiles_;
    const std::string text = "The game's data could not be read whole:\n" + news +
                             "\n\nThis game saves nothing while it is so,\nand your saved game is left as it is.\n"
                             "Put the game's files back whole\n(reinstall it) to play your village.";
    ShowMessage(text.c_str(), kDataFaultCaption, 0, ("game data at fault: " + news).c_str());
    // The title bar says it too, where no font is left to draw it with.
    const std::string title = NarrowText(WindowTitle().c_str());
    if (title.find(kDataFaultTitle) == std::string::npos) SetWindowTitle((title + kDataFaultTitle).c_str());
}

bool CScene::LoadStartSave() {
    const int32_t handle = OpenFile(kStartSave, 1, 0);
    if (handle <= 0) return false;
    if (SceneWorld()) SceneWorld()->LoadState(handle);
    const bool whole = ReadWhole(handle) != 0;
    // With the game's data at fault the start save may well be whole: what is at fault was named.
    if (!whole && !dataFault_) filesLog("%s: the start save ends early or is damaged", kStartSave);
    CloseFile(handle);
    return whole;
}

void CScene::ShowUnsavedNotice(const char* key, const std::string& name) {
    // The notices in their own words, for a game whose text list is missing or cut (the game's
    // data at fault can be that list).
    static constexpr struct {
        const char* key;
        const char16_t* words;
    } kOwnWords[] = {
        {"DATA_FAULT_MESSAGE_TEXT", u"Game data damaged: this game is not saved"},
        {"SAVE_FAILED_MESSAGE_TEXT", u"Your game could not be saved"},
        {"ACHIV_SAVE_FAILED_MESSAGE_TEXT", u"Your village was saved, your achievements were not"},
        {"VILLAGE_SAVE_FAILED_MESSAGE_TEXT", u"Your village could not be saved, your achievements were"},
        {"SAVE_DAMAGED_MESSAGE_TEXT", u"Your saved village could not be read: it is kept as %s"},
        {"ACHIV_DAMAGED_MESSAGE_TEXT", u"Your achievements could not be read: they are kept as %s"},
        {"SAVE_MENDED_MESSAGE_TEXT", u"Your saved village was mended as it loaded: the file as it was is kept as %s"},
        {"ACHIV_MENDED_MESSAGE_TEXT",
         u"Your achievements were mended as they loaded: the file as they were is kept as %s"},
    };
    PlaySoundOnce("effect_text_bad");
    const float x = GetScreenWidth() * 0.5f, y = GetScreenHeight() * 0.4f;
    const int32_t text = FindText(key, "GlobalText", 1);
    const char16_t* format = GetText(text);
    for (const auto& own : kOwnWords)
        if ((!format || !*format) && std::strcmp(own.key, key) == 0) format = own.words;
    if (!format || !*format) return;
    // The one "%s" a notice may hold takes the name it is given.
    char16_t line[kNoticeLength];
    const std::u16string wideName = WideFromUtf8(name.c_str());
    const TextFormatArg args[] = {TextFormatArg::Text(wideName.c_str())};
    FormatTextArgs(line, kNoticeLength, format, args, 1);
    AddEffect(new CNoticeTextEffect(x, y, std::u16string(line)));
}

void CScene::RefuseGameOnDataFault(const std::string& fileName, int32_t allowStart) {
    gameLoaded = 0;
    unsaved_ = Unsaved::DataFault;
    filesLog("%s: left as it is; this game is not saved while the game's data is at fault", fileName.c_str());
    if (allowStart) LoadStartSave();
    ShowUnsavedNotice("DATA_FAULT_MESSAGE_TEXT");
}

int32_t CScene::LoadDamagedGameSave(const char* player, const std::string& fileName, const std::string& bytes,
                                    int32_t allowStart) {
    // No half-read world stays behind to be saved over the player's file.
    if (SceneWorld()) SceneWorld()->Clear();
    ClearProgressScreens();
    // The player's file is only damaged when the game's own start save reads; otherwise the data
    // of the game does not fit the save, and the save is not touched.
    if (!LoadStartSave()) {
        MarkGameDataFault(kStartSave);
        RefuseGameOnDataFault(fileName, 0);
        return 1;
    }
    const std::string keptAs = KeepDamagedFile(fileName, bytes);
    if (keptAs.empty()) {
        // With no copy kept, the damaged file stays as it is: nothing is saved over it.
        KeepOnlyCopyUnsaved();
    } else {
        TellDamagedSaveKept(keptAs, allowStart);
    }
    if (!allowStart && SceneWorld()) SceneWorld()->Clear();
    // The achievement progress has its own file, untouched by the damage: it replaces the start
    // save's, so the next save writes it back as it was.
    LoadAchievements(player);
    return 1;
}

int32_t CScene::LoadGameSave(const char* player, int32_t allowStart) {
    const std::string prefix = SaveFilePrefix(player);
    if (!prefix.empty()) {
        const std::string fileName = profFoundFileName((prefix + kSaveSuffix).c_str());
        if (dataFault_) {
            RefuseGameOnDataFault(fileName, allowStart);
            return 1;
        }
        gameLoaded = 1;
        const int32_t handle = OpenFile(fileName.c_str(), 1, 1);
        if (handle > 0) {
            TakeReadMended();
            if (SceneWorld()) SceneWorld()->LoadState(handle);
            if (ReadWhole(handle)) {
                const bool mended = TakeReadMended();
                const std::string bytes = mended ? FileBytes(FindFile(handle)) : std::string();
                CloseFile(handle);
                if (mended) KeepMendedFile(fileName, bytes, true);
                return 1;
            }
            const std::string bytes = FileBytes(FindFile(handle));
            CloseFile(handle);
            return LoadDamagedGameSave(player, fileName, bytes, allowStart);
        }
        if (UserFileIsEmpty(fileName)) return LoadDamagedGameSave(player, fileName, std::string(), allowStart);
    }
    if (!allowStart) return 1;
    LoadStartSave();
    return 1;
}

void CScene::TellDamagedSaveKept(const std::string& keptAs, int32_t startLoaded) {
    ShowUnsavedNotice("SAVE_DAMAGED_MESSAGE_TEXT", keptAs);
    const std::string text = std::string("Your saved village could not be read") +
                             (startLoaded ? ",\nso the game starts anew in its place." : ".") +
                             "\n\nThe damaged save was kept as\n" + UserDataFolder() + "/" + keptAs;
    ShowMessage(text.c_str(), "Saved game damaged", 0);
}

void CScene::TellDamagedAchievementsKept(const std::string& keptAs) {
    ShowUnsavedNotice("ACHIV_DAMAGED_MESSAGE_TEXT", keptAs);
}

// The village file on disk is the player's only copy: this run saves nothing over it, and the
// leaving box speaks of it as the village's last save.
void CScene::KeepOnlyCopyUnsaved() {
    gameLoaded = 0;
    unsaved_ = Unsaved::WriteFailed;
    lastSaveFailed_ = true;
    lastWorldSaved_ = lastAchivSaved_ = false;
    earlierWorldSave_ = true;
    earlierAchivSave_ = false;
    ShowUnsavedNotice("SAVE_FAILED_MESSAGE_TEXT");
}

void CScene::KeepMendedFile(const std::string& fileName, const std::string& bytes, bool village) {
    const std::string keptAs = KeepAside(fileName, bytes);
    if (keptAs.empty()) {
        filesLog("%s: values were mended as it loaded and no copy of it could be kept", fileName.c_str());
        // The achievements are read before a game is loaded; a folder that takes no copy takes no
        // save either.
        if (!village) return;
        // Nothing is saved over the only copy of what the player had.
        KeepOnlyCopyUnsaved();
        return;
    }
    filesLog("%s: values were mended as it loaded; the file as it was is kept as %s", fileName.c_str(), keptAs.c_str());
    ShowUnsavedNotice(village ? "SAVE_MENDED_MESSAGE_TEXT" : "ACHIV_MENDED_MESSAGE_TEXT", keptAs);
    if (!village) return;
    const std::string text =
        "Some values of your saved village could not be read\n"
        "(numbers that were none, or out of their range)\n"
        "and were mended as it loaded.\n\nThe save as it was is kept as\n" +
        UserDataFolder() + "/" + keptAs;
    ShowMessage(text.c_str(), "Saved game mended", 0);
}

int32_t CScene::SaveGameFiles(const char* player) {
    if (gameLoaded != 1) return 1;
    const std::string prefix = SaveFilePrefix(player);
    if (prefix.empty()) return 1;
    // A grid the map data did not give is never saved over the player's village.
    if (SceneWorld() && !SceneWorld()->HasUsableGrid()) {
        MarkGameDataFault("data\\map.ini");
        RefuseGameOnDataFault(prefix + kSaveSuffix, 0);
        return 1;
    }
    // Each file reaches the disk whole when it is closed (a temporary file, then a rename), or not
    // at all. A world its save cannot hold leaves the player's last save as it is.
    bool worldSaved = !SceneWorld() || SceneWorld()->CanSaveState();
    if (worldSaved) {
        const int32_t handle = OpenFile((prefix + kSaveSuffix).c_str(), 2, 1);
        if (handle > 0 && SceneWorld()) SceneWorld()->SaveState(handle);
        worldSaved = handle > 0 && CloseFile(handle);
    }
    const int32_t handle = OpenFile((prefix + kAchivSaveSuffix).c_str(), 2, 1);
    if (handle > 0 && SceneWorld()) SceneWorld()->SaveAchivProgress(handle);
    const bool achivSaved = handle > 0 && CloseFile(handle);
    lastSaveFailed_ = !(worldSaved && achivSaved);
    if (!lastSaveFailed_) return 1;
    lastWorldSaved_ = worldSaved;
    lastAchivSaved_ = achivSaved;
    std::string earlier;
    earlierWorldSave_ = !worldSaved && ReadUserFile(prefix + kSaveSuffix, &earlier);
    earlierAchivSave_ = !achivSaved && ReadUserFile(prefix + kAchivSaveSuffix, &earlier);
    unsaved_ = Unsaved::WriteFailed;
    ShowUnsavedNotice(worldSaved   ? "ACHIV_SAVE_FAILED_MESSAGE_TEXT"
                      : achivSaved ? "VILLAGE_SAVE_FAILED_MESSAGE_TEXT"
                                   : "SAVE_FAILED_MESSAGE_TEXT");
    return 0;
}

void CScene::TellUnsavedOnLeaving() {
    if (unsavedTold_ || unsaved_ == Unsaved::None) return;
    // A later save that went through ends a write failure.
    if (unsaved_ == Unsaved::WriteFailed && !lastSaveFailed_) return;
    unsavedTold_ = true;
    // Short lines: a box does not wrap its text on every desktop.
    // The caption and the lines say which file was saved and which was not, and speak of a last
    // save only where there was one.
    std::string text;
    const char* caption = kUnsavedCaption;
    const std::string check = "Check that the folder can be written\nand that the disk has room.";
    if (unsaved_ == Unsaved::DataFault) {
        text = "The game's data could not be read whole\n(" + dataFaultFiles_ +
               "),\nso this game was not saved.\n\n"
               "Your saved game was left as it is:\nit loads again once the game's data is whole.";
    } else if (lastWorldSaved_) {
        caption = "Achievements not saved";
        text = "Your village was saved in\n" + UserDataFolder() + "\nbut your achievements could not be saved there" +
               (earlierAchivSave_ ? ":\ntheir last save was left as it is." : ".") + "\n\n" + check;
    } else if (lastAchivSaved_) {
        caption = "Village not saved";
        text = "Your village could not be saved in\n" + UserDataFolder() +
               (earlierWorldSave_ ? "\nIts last save there was left as it is;\nyour achievements were saved."
                                  : "\nYour achievements were saved.") +
               "\n\n" + check;
    } else {
        const char* earlier = earlierWorldSave_ && earlierAchivSave_ ? "Your last save there was left as it is.\n"
                              : earlierWorldSave_ ? "Your village's last save there was left as it is.\n"
                              : earlierAchivSave_ ? "Your achievements' last save there was left as it is.\n"
                                                  : "";
        text = "Your game could not be saved in\n" + UserDataFolder() + "\n\n" + earlier + check;
    }
    ShowMessage(text.c_str(), caption, 0);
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

namespace {
// A copy kept of a damaged achievement file is told; with none kept the file stays as it is.
void TellAchievementsKept(CScene* scene, const std::string& keptAs) {
    if (!keptAs.empty()) scene->TellDamagedAchievementsKept(keptAs);
}
}  // namespace

int32_t LoadAchievements(const char* player) {
    CScene* scene = g_pScene;
    if (!scene || !SceneWorld()) return 1;
    const std::string prefix = SaveFilePrefix(player);
    if (!prefix.empty()) {
        const std::string fileName = profFoundFileName((prefix + kAchivSaveSuffix).c_str());
        const int32_t handle = scene->OpenFile(fileName.c_str(), 1, 1);
        if (handle > 0) {
            scene->TakeReadMended();
            SceneWorld()->LoadAchivProgress(handle);
            const bool whole = scene->ReadWhole(handle) != 0;
            const bool mended = whole && scene->TakeReadMended();
            const std::string bytes = whole && !mended ? std::string() : FileBytes(scene->FindFile(handle));
            scene->CloseFile(handle);
            if (mended && !scene->GameDataFault()) scene->KeepMendedFile(fileName, bytes, false);
            if (whole) return 1;
            // With the game's data at fault the file may well be sound: it is left as it is.
            if (!scene->GameDataFault()) TellAchievementsKept(scene, KeepDamagedFile(fileName, bytes));
        } else if (UserFileIsEmpty(fileName) && !scene->GameDataFault()) {
            TellAchievementsKept(scene, KeepDamagedFile(fileName, std::string()));
        }
    }
    const int32_t handle = scene->OpenFile(kStartAchivSave, 1, 0);
    if (handle > 0) {
        SceneWorld()->LoadAchivProgress(handle);
        // Progress read in part would be saved as the player's: the game's data is at fault.
        if (!scene->ReadWhole(handle)) scene->MarkGameDataFault(kStartAchivSave);
        scene->CloseFile(handle);
    } else {
        scene->MarkGameDataFault(kStartAchivSave);
    }
    // Read after the level's files were told of: a fault found here is told the same way.
    scene->TellGameDataFaultAtStart();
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

int32_t DeletePlayerSaves(const char* player) {
    const std::string prefix = SaveFilePrefix(player);
    if (prefix.empty()) return 1;
    // The copies kept of damaged files (".bad" ...) stay: they are all that is left of them.
    for (const char* suffix : {kSaveSuffix, kAchivSaveSuffix}) {
        const std::string name = profFoundFileName((prefix + suffix).c_str());
        const std::string path = UserDataFolder() + "/" + name;
        std::FILE* f = profOpenFile(name.c_str(), 1);
        if (!f) continue;
        fileClose(f);
        if (fileDelete(path.c_str()) != 0) filesLog("%s could not be removed with its player", path.c_str());
    }
    return 1;
}
