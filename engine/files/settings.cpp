#include "engine/files/settings.h"

#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/files/ini_cache.h"
#include "host/user_dir.h"

namespace {

struct SettingsPaths {
    std::string userFolder, profile, scores, profGame, game;
};
SettingsPaths g;

void CopyOut(char* out, size_t size, const char* value) {
    if (size > 0) CopyText(out, value ? value : "", static_cast<int32_t>(size < INT32_MAX ? size : INT32_MAX));
}

void CopyOutW(char16_t* out, size_t count, const char16_t* value) {
    if (!out || count == 0) return;
    size_t n = 0;
    for (; value && value[n] && n + 1 < count; ++n) out[n] = value[n];
    out[n] = 0;
}

}  // namespace

std::string UserFolderName(const char* value) {
    std::string name = value ? value : "";
    if (name.size() > 1023) name.resize(1023);
    for (char& c : name) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) c = ' ';
    }
    return name;
}

void InitProfilePaths() {
    const char* value = iniGetString("game.ini", "main", "path", "");
    if (!value || !*value) value = iniGetString("game.ini", "main", "name", "");
    g.userFolder = host::AppDataFolder() + "/" + UserFolderName(value);
    host::MakeFolder(g.userFolder);
    g.profile = g.userFolder + "/profile.ini";
    g.scores = g.userFolder + "/scores.ini";
    g.profGame = g.userFolder + "/profgame.ini";
    g.game = host::CurrentFolder() + "/game.ini";
}

void GetUserDataFolder(char16_t* buffer, size_t count) {
    if (!buffer || count == 0) return;
    size_t n = 0;
    for (; n < g.userFolder.size() && n + 1 < count; ++n)
        buffer[n] = static_cast<char16_t>(static_cast<unsigned char>(g.userFolder[n]));
    buffer[n] = 0;
}

void GetUserDataFolderA(char* buffer, size_t size) { CopyOut(buffer, size, g.userFolder.c_str()); }

const std::string& UserDataFolder() { return g.userFolder; }
const std::string& ProfGameIniPath() { return g.profGame; }
const std::string& ProfileIniPath() { return g.profile; }
const std::string& ScoresIniPath() { return g.scores; }
const std::string& GameIniPath() { return g.game; }

void cfgGetInt(const char* section, const char* key, int32_t* out) {
    int32_t def = iniGetInt(g.game.c_str(), section, key, 0);
    *out = iniGetInt(g.profGame.c_str(), section, key, def);
}

void cfgGetFloat(const char* section, const char* key, float* out) {
    float def = iniGetFloat(g.game.c_str(), section, key, 0.0f);
    *out = iniGetFloat(g.profGame.c_str(), section, key, def);
}

void cfgGetString(const char* section, const char* key, char* out, size_t size) {
    // The game.ini value is copied first: the next reads may reuse its value buffer.
    std::string def = iniGetString(g.game.c_str(), section, key, "");
    CopyOut(out, size, iniGetString(g.profGame.c_str(), section, key, def.c_str()));
}

void cfgGetStringW(const char* section, const char* key, char16_t* out, size_t count) {
    std::u16string def = iniGetStringW(g.game.c_str(), section, key, u"");
    CopyOutW(out, count, iniGetStringW(g.profGame.c_str(), section, key, def.c_str()));
}

int32_t cfgSetInt(const char* section, const char* key, int32_t value) {
    return iniSetInt(g.profGame.c_str(), section, key, value);
}
int32_t cfgSetFloat(const char* section, const char* key, float value) {
    return iniSetFloat(g.profGame.c_str(), section, key, value);
}
int32_t cfgSetString(const char* section, const char* key, const char* value) {
    return iniSetString(g.profGame.c_str(), section, key, value);
}
int32_t cfgSetStringW(const char* section, const char* key, const char16_t* value) {
    return iniSetStringW(g.profGame.c_str(), section, key, value);
}

int32_t scoresSetString(const char* section, const char* key, const char* value) {
    return iniSetString(g.scores.c_str(), section, key, value);
}
int32_t scoresSetStringW(const char* section, const char* key, const char16_t* value) {
    return iniSetStringW(g.scores.c_str(), section, key, value);
}
int32_t scoresSetInt(const char* section, const char* key, int32_t value) {
    return iniSetInt(g.scores.c_str(), section, key, value);
}
void scoresGetString(const char* section, const char* key, char* out, size_t size, const char* def) {
    CopyOut(out, size, iniGetString(g.scores.c_str(), section, key, def));
}
void scoresGetStringW(const char* section, const char* key, char16_t* out, size_t count, const char16_t* def) {
    CopyOutW(out, count, iniGetStringW(g.scores.c_str(), section, key, def));
}
int32_t scoresGetInt(const char* section, const char* key, int32_t* out, int32_t def) {
    *out = iniGetInt(g.scores.c_str(), section, key, def);
    return *out;
}
