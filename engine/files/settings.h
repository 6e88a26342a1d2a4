#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Settings: "game.ini" in the current folder (section main), overridden by "profgame.ini" in the
// user data folder, which receives every settings write; "scores.ini" beside it.

// Builds the paths once: the user data folder (created when missing) and the files in it. Lines of
// "profile.ini" and "profgame.ini" in Latin-1 (player names of earlier versions) become UTF-8.
void InitProfilePaths();
// The user data folder's own name for a [main] path or name value: every character other than a
// letter or a digit becomes a blank (at most 1023 characters).
std::string UserFolderName(const char* value);

void GetUserDataFolder(char16_t* buffer, size_t count);
void GetUserDataFolderA(char* buffer, size_t size);
// Paths made by InitProfilePaths (empty before).
const std::string& UserDataFolder();
const std::string& ProfGameIniPath();
const std::string& ProfileIniPath();
const std::string& ScoresIniPath();
const std::string& GameIniPath();

// out = the "profgame.ini" value, with the "game.ini" value (0, 0.0 or empty when missing) as the
// default: a key present in "profgame.ini" always wins.
void cfgGetInt(const char* section, const char* key, int32_t* out);
void cfgGetFloat(const char* section, const char* key, float* out);
void cfgGetString(const char* section, const char* key, char* out, size_t size);
void cfgGetStringW(const char* section, const char* key, char16_t* out, size_t count);
// Write into "profgame.ini" only; 1 when the file was written.
int32_t cfgSetInt(const char* section, const char* key, int32_t value);
int32_t cfgSetFloat(const char* section, const char* key, float value);
int32_t cfgSetString(const char* section, const char* key, const char* value);
int32_t cfgSetStringW(const char* section, const char* key, const char16_t* value);

int32_t scoresSetString(const char* section, const char* key, const char* value);
int32_t scoresSetStringW(const char* section, const char* key, const char16_t* value);
int32_t scoresSetInt(const char* section, const char* key, int32_t value);
void scoresGetString(const char* section, const char* key, char* out, size_t size, const char* def);
void scoresGetStringW(const char* section, const char* key, char16_t* out, size_t count, const char16_t* def);
int32_t scoresGetInt(const char* section, const char* key, int32_t* out, int32_t def);
