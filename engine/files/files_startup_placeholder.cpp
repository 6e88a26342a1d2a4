// Minimal settings reader used until the real ini cache lands: reads "key=value" lines of a
// section, ignoring case, with no caching and no UTF-16 support.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>

#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/files/settings.h"
#include "host/user_dir.h"

namespace {
std::string g_userFolder, g_profGame, g_profile;
// Returned texts live in four buffers used in turn, so the fifth iniGetString that finds its key
// overwrites the first result. A value is cut at 2047 bytes plus its zero.
char g_values[4][2048];
int g_nextValue = 0;

std::string Narrow(TextRef r) {
    std::string s;
    if (!r.ptr) return s;
    if (r.wide) {
        // Wide names keep the low byte of each unit, so characters above 255 lose their identity
        // here.
        for (auto p = static_cast<const char16_t*>(r.ptr); *p; ++p) s += static_cast<char>(*p & 0xFF);
    } else {
        s = static_cast<const char*>(r.ptr);
    }
    for (auto& c : s) if (c == '\\') c = '/';
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool Lookup(const std::string& path, const char* section, const char* key, std::string& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line, current;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty()) continue;
        if (line[0] == '[') {
            // For "[main]" the bracket is found at 5 and 4 characters are taken. Without a "]" the
            // count becomes huge and substr takes the rest of the line.
            current = Trim(line.substr(1, line.find(']') - 1));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Lines above the first header belong to the section named "". The first match wins, and
        // the value starts after the first "=", so "a=b=c" gives "b=c" for key "a".
        if (strcasecmp(current.c_str(), section) == 0 && strcasecmp(Trim(line.substr(0, eq)).c_str(), key) == 0) {
            out = Trim(line.substr(eq + 1));
            return true;
        }
    }
    return false;
}

// Copies the file line by line, putting the new value in place of the first matching key. Other
// lines keep their own spacing, because the trimmed copy is used for matching alone. A file that
// does not open counts as empty and is created.
void WriteKey(const std::string& path, const char* section, const char* key, const std::string& value) {
    std::ifstream in(path);
    std::stringstream outText;
    std::string line, current;
    bool done = false, inSection = false, seenSection = false;
    while (in && std::getline(in, line)) {
        std::string t = Trim(line);
        if (!t.empty() && t[0] == '[') {
            // The section ended without the key, so the key goes in just before the next header.
            if (inSection && !done) { outText << key << "=" << value << "\n"; done = true; }
            current = Trim(t.substr(1, t.find(']') - 1));
            inSection = strcasecmp(current.c_str(), section) == 0;
            seenSection |= inSection;
        } else if (inSection && !done) {
            size_t eq = t.find('=');
            if (eq != std::string::npos && strcasecmp(Trim(t.substr(0, eq)).c_str(), key) == 0) {
                outText << key << "=" << value << "\n";
                done = true;
                continue;
            }
        }
        outText << line << "\n";
    }
    // Reached with done false when the section is absent or is the last one; seenSection tells the
    // two apart, so a header is added just for an absent one.
    if (!done) {
        if (!seenSection) outText << "[" << section << "]\n";
        outText << key << "=" << value << "\n";
    }
    std::string tmp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename. A failed flush returns early,
        // leaving the existing file as it was.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << outText.str();
        if (!out.flush()) { std::fprintf(stderr, "cannot write %s\n", tmp.c_str()); return; }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}
}  // namespace

const char* iniGetString(TextRef file, const char* section, const char* key, const char* def) {
    std::string v;
    // The caller's own pointer comes back, so a null default can signal a missing key.
    if (!Lookup(Narrow(file), section, key, v)) return def;
    char* buf = g_values[g_nextValue];
    g_nextValue = (g_nextValue + 1) % 4;
    std::snprintf(buf, sizeof g_values[0], "%s", v.c_str());
    return buf;
}

int32_t iniGetInt(TextRef file, const char* section, const char* key, int32_t def) {
    std::string v;
    if (!Lookup(Narrow(file), section, key, v)) return def;
    // A key that is present but holds no leading number gives 0, not the default.
    return static_cast<int32_t>(std::atoi(v.c_str()));
}

void iniSetInt(TextRef file, const char* section, const char* key, int32_t value) {
    WriteKey(Narrow(file), section, key, std::to_string(value));
}

void iniFreeAll() {}
int32_t IsUnicodeTranslation() { return 1; }

// Must run before the profile paths are used: until then they are empty, cfgSetInt drops its value
// and cfgGetInt reads game.ini alone.
void InitProfilePaths() {
    std::string name = iniGetString("game.ini", "main", "path", "");
    if (name.empty()) name = iniGetString("game.ini", "main", "name", "");
    // Characters other than letters and digits become spaces, which also keeps separators out of
    // the folder name: "My_Game-2" becomes "My Game 2".
    for (auto& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = ' ';
    g_userFolder = host::AppDataFolder() + "/" + name;
    host::MakeFolder(g_userFolder);
    g_profGame = g_userFolder + "/profgame.ini";
    g_profile = g_userFolder + "/profile.ini";
}

void cfgGetInt(const char* section, const char* key, int32_t* out) {
    int32_t v = iniGetInt("game.ini", section, key, 0);
    // The value from game.ini serves as the default for the user's file, so a user setting wins; a
    // key in neither gives 0.
    if (!g_profGame.empty()) v = iniGetInt(g_profGame.c_str(), section, key, v);
    *out = v;
}

void cfgSetInt(const char* section, const char* key, int32_t value) {
    if (!g_profGame.empty()) iniSetInt(g_profGame.c_str(), section, key, value);
}

const std::string& UserDataFolder() { return g_userFolder; }
const std::string& ProfGameIniPath() { return g_profGame; }
const std::string& ProfileIniPath() { return g_profile; }

void packInit() {}
void packFreeAll() {}
void fileDbgOut() {}
