/*
 * Works out where the game's ini files live, then reads and writes settings and scores through the
 * ini cache. InitProfilePaths fills one shared set of paths that the cfg and scores functions pass
 * on, so it has to run before them. Settings are read in two layers but written to one file, while
 * scores live in a single file and take their default from the caller. Text results are copied
 * into the caller's buffer, so they do not depend on the cache's own storage afterwards.
 */
#include "engine/files/settings.h"

#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "host/user_dir.h"

namespace {

// Full paths, with no separator at the end of the file paths. The path functions below return
// references into this one object.
struct SettingsPaths {
    std::string userFolder, profile, scores, profGame, game;
};
SettingsPaths g_settings;

// A size of 0 writes nothing and a null value is copied as empty text. The size is capped because
// CopyText takes an int32_t, where a larger size_t would not fit.
void CopyOut(char* out, size_t size, const char* value) {
    if (size > 0) CopyText(out, value ? value : "", static_cast<int32_t>(size < INT32_MAX ? size : INT32_MAX));
}

// Copies at most count - 1 units and then writes the terminator: with count 4, "HELLO" becomes
// "HEL". A null value gives empty text.
void CopyOutW(char16_t* out, size_t count, const char16_t* value) {
    if (!out || count == 0) return;
    size_t n = 0;
    for (; value && value[n] && n + 1 < count; ++n) out[n] = value[n];
    out[n] = 0;
}

}  // namespace

// Replacing rather than dropping characters keeps the length: "My_Game-2" becomes "My Game 2".
// Separators and dots turn into blanks too, so the value can only name one folder level. Null
// gives an empty name.
std::string UserFolderName(const char* value) {
    std::string name = value ? value : "";
    // The cut counts bytes. A UTF-8 sequence split here leaves no broken text, since its remaining
    // bytes become blanks below.
    if (name.size() > 1023) name.resize(1023);
    for (char& c : name) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) c = ' ';
    }
    return name;
}

void InitProfilePaths() {
    // The bare file name is used because g_settings.game is filled only further down.
    const char* value = iniGetString("game.ini", "main", "path", "");
    if (!value || !*value) value = iniGetString("game.ini", "main", "name", "");
    g_settings.userFolder = host::AppDataFolder() + "/" + UserFolderName(value);
    // Every missing level is made; a folder that cannot be made shows when a save fails.
    if (!host::MakeFolders(g_settings.userFolder))
        filesLog("%s: the user data folder cannot be made; saves and settings cannot be kept",
                 g_settings.userFolder.c_str());
    // These paths are built from userFolder, so it must be set first.
    g_settings.profile = g_settings.userFolder + "/profile.ini";
    g_settings.scores = g_settings.userFolder + "/scores.ini";
    g_settings.profGame = g_settings.userFolder + "/profgame.ini";
    // The current folder is stored once; changing it later does not move the game.ini that the cfg
    // getters read.
    g_settings.game = host::CurrentFolder() + "/game.ini";
    // Player names are kept in UTF-8; the Latin-1 ones of earlier versions are rewritten once.
    iniUpgradeLatin1Lines(g_settings.profile.c_str());
    iniUpgradeLatin1Lines(g_settings.profGame.c_str());
}

// Each byte becomes one unit of the same value. The step through unsigned char keeps 0xE9 at
// 0x00E9, where a signed char would widen it to 0xFFE9.
void GetUserDataFolder(char16_t* buffer, size_t count) {
    if (!buffer || count == 0) return;
    size_t n = 0;
    for (; n < g_settings.userFolder.size() && n + 1 < count; ++n)
        buffer[n] = static_cast<char16_t>(static_cast<unsigned char>(g_settings.userFolder[n]));
    buffer[n] = 0;
}

void GetUserDataFolderA(char* buffer, size_t size) { CopyOut(buffer, size, g_settings.userFolder.c_str()); }

const std::string& UserDataFolder() { return g_settings.userFolder; }
const std::string& ProfGameIniPath() { return g_settings.profGame; }
const std::string& ProfileIniPath() { return g_settings.profile; }
const std::string& ScoresIniPath() { return g_settings.scores; }
const std::string& GameIniPath() { return g_settings.game; }

// With 5 in game.ini and 8 in profgame.ini the result is 8; without the second it is 5, and
// without both 0. out is written in each case, so a value the caller put there beforehand does not
// survive a missing key.
void cfgGetInt(const char* section, const char* key, int32_t* out) {
    int32_t def = iniGetInt(g_settings.game.c_str(), section, key, 0);
    *out = iniGetInt(g_settings.profGame.c_str(), section, key, def);
}

void cfgGetFloat(const char* section, const char* key, float* out) {
    float def = iniGetFloat(g_settings.game.c_str(), section, key, 0.0f);
    *out = iniGetFloat(g_settings.profGame.c_str(), section, key, def);
}

void cfgGetString(const char* section, const char* key, char* out, size_t size) {
    // The game.ini value is copied first: the next reads may reuse its value buffer.
    std::string def = iniGetString(g_settings.game.c_str(), section, key, "");
    // def must outlive this call, as the text handed back may be the default itself.
    CopyOut(out, size, iniGetString(g_settings.profGame.c_str(), section, key, def.c_str()));
}

void cfgGetStringW(const char* section, const char* key, char16_t* out, size_t count) {
    // Held in its own string for the same reason as in cfgGetString.
    std::u16string def = iniGetStringW(g_settings.game.c_str(), section, key, u"");
    CopyOutW(out, count, iniGetStringW(g_settings.profGame.c_str(), section, key, def.c_str()));
}

int32_t cfgSetInt(const char* section, const char* key, int32_t value) {
    return iniSetInt(g_settings.profGame.c_str(), section, key, value);
}
int32_t cfgSetFloat(const char* section, const char* key, float value) {
    return iniSetFloat(g_settings.profGame.c_str(), section, key, value);
}
int32_t cfgSetString(const char* section, const char* key, const char* value) {
    return iniSetString(g_settings.profGame.c_str(), section, key, value);
}
int32_t cfgSetStringW(const char* section, const char* key, const char16_t* value) {
    return iniSetStringW(g_settings.profGame.c_str(), section, key, value);
}

int32_t scoresSetString(const char* section, const char* key, const char* value) {
    return iniSetString(g_settings.scores.c_str(), section, key, value);
}
int32_t scoresSetStringW(const char* section, const char* key, const char16_t* value) {
    return iniSetStringW(g_settings.scores.c_str(), section, key, value);
}
int32_t scoresSetInt(const char* section, const char* key, int32_t value) {
    return iniSetInt(g_settings.scores.c_str(), section, key, value);
}
void scoresGetString(const char* section, const char* key, char* out, size_t size, const char* def) {
    CopyOut(out, size, iniGetString(g_settings.scores.c_str(), section, key, def));
}
void scoresGetStringW(const char* section, const char* key, char16_t* out, size_t count, const char16_t* def) {
    CopyOutW(out, count, iniGetStringW(g_settings.scores.c_str(), section, key, def));
}
// The value comes back both ways, so out must be valid even when only the result is wanted.
int32_t scoresGetInt(const char* section, const char* key, int32_t* out, int32_t def) {
    *out = iniGetInt(g_settings.scores.c_str(), section, key, def);
    return *out;
}
