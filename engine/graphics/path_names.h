#pragma once
#include <string>

// Path pieces for picture file names; "/" and "\" both separate folders. The functions that
// can fail return false for a null or empty path or one ending in a separator.
bool PathFileName(const char* path, std::string* out);
bool PathDirectory(const char* path, std::string* out);
// The path without its last extension; the last "." anywhere in the path counts, and a path
// with no "." after its first character comes back whole.
std::string PathStripExtension(const char* path);
// The last "." of the file name part and what follows, or an empty text.
std::string PathExtension(const char* path);
// Replaces what follows the file name's last "." by ext (null: the path stays; empty: a bare
// "."), or appends "." and ext when the file name has none. At most 255 characters are kept.
std::string ChangeExtension(const char* path, const char* ext);
// The extension of a file name (without the dot) compared ignoring ASCII case.
bool HasExtension(const char* path, const char* ext);
