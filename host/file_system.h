#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The few things the engine's file layer needs of the operating system beyond standard C files:
// folder listings (for case-insensitive name lookup), existence tests and atomic replacement.
namespace host {
// The names in a folder ("." and ".." left out); false when it cannot be read.
bool ListFolder(const std::string& path, std::vector<std::string>* names);
// True when something exists at the path.
bool PathExists(const std::string& path);
// True when the path is a folder.
bool IsFolder(const std::string& path);
// Writes the bytes to a temporary file in the same folder, flushes it to the disk and renames it
// over the path, so a crash leaves either the old file or the new one. On failure the temporary
// file is removed, the old file is untouched and *error (when given) says why.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* error);
// Removes a file; false when it could not be removed.
bool RemoveFile(const std::string& path);
// Gives a file another name in the same folder; false, with the file as it was, when that name is
// taken or the folder refuses.
bool RenameFile(const std::string& from, const std::string& to);
// Removes the temporary files WriteFileAtomic leaves in the folder when the process is killed
// mid-write ("<name>.tmp" and six letters or digits); returns how many went. Call it only while
// no other writer can be at work there (the game holds its single-instance lock).
int RemoveStaleTemporaryFiles(const std::string& folder);
}  // namespace host
