#pragma once
#include <string>
#include <vector>

namespace host {
// The per-user application-data root: $XDG_DATA_HOME, else ~/.local/share.
std::string AppDataFolder();
// Creates the last level of a folder; true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Creates every missing level of a folder; true when the whole path is a folder afterwards.
bool MakeFolders(const std::string& path);
std::string CurrentFolder();
bool SetCurrentFolder(const std::string& path);
// The process's command-line arguments, the program name first.
std::vector<std::string> CommandLineArguments();
}  // namespace host
