/*
 * Keeps each player's settings in a section of one ini file, and reads and writes files in the
 * user data folder. profSetPlayer chooses the current player; the typed getters and setters then
 * work on that player's section, under a key joined from two parts, and do nothing while no player
 * is set. The file functions do not depend on the player: they take a bare file name, check it and
 * put the folder in front.
 */
#include "engine/files/profiles.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"

namespace {

struct Profiles {
    // Empty when no player is set; also the name of the ini section in use.
    std::string current;
    int32_t count = 0;
};
Profiles g_profiles;

// Steps from name to name over the zero bytes until the empty name that ends the list. Names that
// do not fit in the 16384 bytes are absent from the result.
std::vector<std::string> SectionNames() {
    std::vector<char> list(16384);
    iniGetSectionNames(ProfileIniPath().c_str(), list.data(), list.size());
    std::vector<std::string> names;
    for (const char* p = list.data(); *p; p += std::strlen(p) + 1) names.emplace_back(p);
    return names;
}

// "main" and "name" give "main_name"; a null part counts as empty, but the underscore stays.
std::string KeyOf(const char* first, const char* second) {
    std::string key = first ? first : "";
    key += '_';
    if (second) key += second;
    return key;
}

// The value text of a per-player key; false without a current player.
bool ReadValue(const char* first, const char* second, std::string* value) {
    if (g_profiles.current.empty()) return false;
    const char* v =
        iniGetString(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), "");
    *value = v ? v : "";
    return true;
}

// Refusing separators and ".." keeps the path directly inside the user data folder. The test for
// ".." covers the whole name, so "a..b" is refused too.
bool IsSafeFileName(const char* name) {
    if (!name || !*name) return false;
    if (std::strpbrk(name, "/\\") || std::strstr(name, "..")) {
        filesLog("refused the file name \"%s\" in the user data folder", name);
        return false;
    }
    return true;
}

std::string UserFilePath(const char* name) { return UserDataFolder() + "/" + name; }

}  // namespace

int32_t profIsValidPlayerName(const char* name) {
    if (!name) return 0;
    size_t n = std::strlen(name);
    if (n == 0 || n > kMaxPlayerName) return 0;
    // A leading "[" would start a header line where the player's keys are written.
    if (name[0] == ' ' || name[n - 1] == ' ' || name[0] == '[') return 0;
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that the bytes of UTF-8 letters pass: "é" is 195 and 169, which a signed
        // char would make negative and the test below 32 would refuse.
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ']' || c == '=') return 0;
    }
    return std::strstr(name, "..") ? 0 : 1;
}

int32_t profGetPlayerCount() {
    g_profiles.count = static_cast<int32_t>(SectionNames().size());
    return g_profiles.count;
}

void profGetPlayerName(int32_t index, char* buffer, size_t size) {
    std::vector<std::string> names = SectionNames();
    if (index < 0 || static_cast<size_t>(index) >= names.size() || !buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", names[static_cast<size_t>(index)].c_str());
}

// Ignores case, as profDeletePlayer does when it compares with the current player.
int32_t profPlayerExists(const char* name) {
    if (!profIsValidPlayerName(name)) return 0;
    for (const std::string& s : SectionNames())
        if (CompareNoCase(s.c_str(), name) == 0) return 1;
    return 0;
}

void profDeletePlayer(const char* name) {
    if (!name || !*name) return;
    if (!profIsValidPlayerName(name)) {
        filesLog("refused the player name \"%s\"", name);
        return;
    }
    iniDeleteSection(ProfileIniPath().c_str(), name);
    // Without this, later setters would go on writing to the section just deleted.
    if (CompareNoCase(g_profiles.current.c_str(), name) == 0) g_profiles.current.clear();
}

int32_t profSetPlayer(const char* name) {
    if (!name || !*name) return 0;
    if (!profIsValidPlayerName(name)) {
        filesLog("refused the player name \"%s\"", name);
        return 0;
    }
    // Set before the write, because profSetString writes to the section of the current player and
    // returns 0 without one.
    g_profiles.current = name;
    profSetString("main", "name", name);
    return 1;
}

const char* profCurrentPlayer() { return g_profiles.current.c_str(); }

// Without a current player *out keeps its old value, so callers should set it beforehand. A number
// outside the range gives def, not the nearest limit: with 0 to 10 and def 5, "12" reads as 5.
// Text without a number reads as 0, which gives def only if 0 is out of range.
void profGetInt(const char* first, const char* second, int32_t* out, int32_t minimum, int32_t maximum, int32_t def) {
    std::string v;
    if (!ReadValue(first, second, &v)) return;
    if (v.empty()) {
        *out = def;
        return;
    }
    // Leading blanks, an optional sign, digits; the number is clamped rather than overflowing.
    long long n = std::strtoll(v.c_str(), nullptr, 10);
    *out = n >= minimum && n <= maximum ? static_cast<int32_t>(n) : def;
}

// Works as profGetInt does; "nan" fails both comparisons and so gives def.
void profGetFloat(const char* first, const char* second, float* out, float minimum, float maximum, float def) {
    std::string v;
    if (!ReadValue(first, second, &v)) return;
    if (v.empty()) {
        *out = def;
        return;
    }
    auto f = static_cast<float>(std::strtod(v.c_str(), nullptr));
    *out = f >= minimum && f <= maximum ? f : def;
}

void profGetString(const char* first, const char* second, char* out, size_t size) {
    std::string v;
    if (!ReadValue(first, second, &v) || !out || size == 0) return;
    std::snprintf(out, size, "%s", v.c_str());
}

void profGetStringW(const char* first, const char* second, char16_t* out, size_t count) {
    if (g_profiles.current.empty() || !out || count == 0) return;
    const char16_t* v =
        iniGetStringW(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), u"");
    size_t n = 0;
    // Stops one short of count to leave room for the zero: with count 4, "abcde" is stored as
    // "abc".
    for (; v[n] && n + 1 < count; ++n) out[n] = v[n];
    out[n] = 0;
}

// As in the other setters, 0 means either that no player is set or that the ini write failed.
int32_t profSetInt(const char* first, const char* second, int32_t value) {
    if (g_profiles.current.empty()) return 0;
    return iniSetInt(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), value);
}

int32_t profSetFloat(const char* first, const char* second, float value) {
    if (g_profiles.current.empty()) return 0;
    return iniSetFloat(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), value);
}

int32_t profSetString(const char* first, const char* second, const char* value) {
    if (g_profiles.current.empty()) return 0;
    return iniSetString(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), value);
}

int32_t profSetStringW(const char* first, const char* second, const char16_t* value) {
    if (g_profiles.current.empty()) return 0;
    return iniSetStringW(ProfileIniPath().c_str(), g_profiles.current.c_str(), KeyOf(first, second).c_str(), value);
}

std::FILE* profOpenFile(const char* name, int32_t mode) {
    if (!IsSafeFileName(name)) return nullptr;
    return fileOpen(UserFilePath(name).c_str(), mode);
}

// 0 stands for a refused name, a file that did not open and an empty file alike.
int32_t profFileSize(const char* name) {
    std::FILE* f = profOpenFile(name, 1);
    if (!f) return 0;
    int32_t n = fileSize(f);
    fileClose(f);
    return n;
}

int32_t profReadFile(void* buffer, int32_t size, const char* name) {
    if (!buffer) return 0;
    std::FILE* f = profOpenFile(name, 1);
    if (!f) return 0;
    int32_t n = fileSize(f);
    // Reads the smaller of file and buffer: 200 bytes of a 500-byte file when size is 200. No zero
    // is added after the data.
    int32_t got = n > 0 ? fileRead(f, buffer, n < size ? n : size) : 0;
    fileClose(f);
    return got;
}

// Returns the name to open the file by. Where only the Latin-1 spelling exists, "é" as the single
// byte E9 instead of C3 A9, the file is renamed; if that fails the old spelling is returned, so
// the caller still reaches the file. When neither exists, name comes back unchanged.
std::string profFoundFileName(const char* name) {
    if (!IsSafeFileName(name) || fileExists(UserFilePath(name).c_str())) return name ? name : "";
    const std::string older = Utf8ToLatin1(name);
    if (older.empty() || !fileExists(UserFilePath(older.c_str()).c_str())) return name;
    if (fileRename(UserFilePath(older.c_str()).c_str(), UserFilePath(name).c_str())) {
        filesLog("%s: renamed from its Latin-1 name of an earlier version", name);
        return name;
    }
    filesLog("%s: found under its Latin-1 name of an earlier version, which could not be renamed", name);
    return older;
}

// Returns 1 only when the whole size was written; a size of 0 is refused, so this cannot create an
// empty file.
int32_t profWriteFile(const void* buffer, int32_t size, const char* name) {
    if (!buffer || size <= 0 || !IsSafeFileName(name)) return 0;
    return fileWriteAll(UserFilePath(name).c_str(), buffer, size) == size ? 1 : 0;
}
