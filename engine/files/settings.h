#pragma once
#include <cstdint>
#include <string>

// Settings: "game.ini" in the current folder, overridden by "profgame.ini" in the user data folder.
void InitProfilePaths();
void cfgGetInt(const char* section, const char* key, int32_t* out);
void cfgSetInt(const char* section, const char* key, int32_t value);
// Paths made by InitProfilePaths (empty before).
const std::string& UserDataFolder();
const std::string& ProfGameIniPath();
const std::string& ProfileIniPath();
