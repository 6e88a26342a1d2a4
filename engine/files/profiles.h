#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Player profiles in "profile.ini": one section per player, named by the player; each setting
// under the key first + "_" + second (the game passes the player's name as the first part), and
// the player's name under main_name. Plus whole-file access inside the user data folder.

constexpr size_t kMaxPlayerName = 31;

// A player name reaches section names, key prefixes and file names, so it must be 1 to 31 bytes
// with no control character (below 32, or 127), none of "/", "\", "]", "=", no "..", no blank
// at either end and no "[" at the start. Returns 1 when the name may be used.
int32_t profIsValidPlayerName(const char* name);

int32_t profGetPlayerCount();
void profGetPlayerName(int32_t index, char* buffer, size_t size);
int32_t profPlayerExists(const char* name);
void profDeletePlayer(const char* name);
// Makes the name the current player and writes its main_name key; 0 for an empty or refused name.
int32_t profSetPlayer(const char* name);
// The current player (empty when none).
const char* profCurrentPlayer();

// Without a current player the getters leave out untouched and the setters write nothing.
void profGetInt(const char* first, const char* second, int32_t* out, int32_t minimum, int32_t maximum, int32_t def);
void profGetFloat(const char* first, const char* second, float* out, float minimum, float maximum, float def);
void profGetString(const char* first, const char* second, char* out, size_t size);
void profGetStringW(const char* first, const char* second, char16_t* out, size_t count);
int32_t profSetInt(const char* first, const char* second, int32_t value);
int32_t profSetFloat(const char* first, const char* second, float value);
int32_t profSetString(const char* first, const char* second, const char* value);
int32_t profSetStringW(const char* first, const char* second, const char16_t* value);

// Files directly inside the user data folder. A name with a separator or ".." is refused.
std::FILE* profOpenFile(const char* name, int32_t mode);
int32_t profFileSize(const char* name);
int32_t profReadFile(void* buffer, int32_t size, const char* name);
// The name a file directly inside the user data folder is read under: the name itself, or for a
// file an earlier version wrote under the Latin-1 bytes of a UTF-8 name, that file renamed to the
// name (kept under its old name, and found there, when it cannot be renamed).
std::string profFoundFileName(const char* name);
// Replaces the file (temporary file, then rename); 1 when written, 0 with a log line otherwise.
int32_t profWriteFile(const void* buffer, int32_t size, const char* name);
