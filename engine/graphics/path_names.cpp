/*
 * Takes file names apart and changes their extensions purely as text, without looking at the disk.
 * The functions search from the end of the name and accept both kinds of slash.
 */
#include "engine/graphics/path_names.h"

#include <cstring>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Index of the last separator, or -1.
long LastSeparator(const std::string& s) {
    for (long i = static_cast<long>(s.size()) - 1; i >= 0; --i)
        if (IsSeparator(s[static_cast<size_t>(i)])) return i;
    return -1;
}

bool Usable(const char* path) { return path && *path && !IsSeparator(path[std::strlen(path) - 1]); }

}  // namespace

bool PathFileName(const char* path, std::string* out) {
    if (!Usable(path)) return false;
    // Without a separator the index is -1, and adding 1 makes it 0: the whole path is the file
    // name.
    const std::string s(path);
    *out = s.substr(static_cast<size_t>(LastSeparator(s) + 1));
    return true;
}

bool PathDirectory(const char* path, std::string* out) {
    if (!Usable(path)) return false;
    const std::string s(path);
    // The folder comes back without its closing separator, and "a.png" and "/a.png" both give an
    // empty one.
    const long sep = LastSeparator(s);
    *out = sep < 0 ? std::string() : s.substr(0, static_cast<size_t>(sep));
    return true;
}

std::string PathStripExtension(const char* path) {
    if (!path) return {};
    std::string s(path, strnlen(path, 271));
    const size_t dot = s.rfind('.');
    if (dot == std::string::npos || dot == 0) return s;
    return s.substr(0, dot);
}

std::string PathExtension(const char* path) {
    if (!path) return {};
    const std::string s(path);
    const size_t dot = s.rfind('.');
    const long sep = LastSeparator(s);
    // A dot before the last separator belongs to a folder: "v1.2/wall" has no extension.
    if (dot == std::string::npos || static_cast<long>(dot) < sep) return {};
    return s.substr(dot);
}

std::string ChangeExtension(const char* path, const char* ext) {
    std::string s = path ? std::string(path, strnlen(path, 255)) : std::string();
    // Stopping at a separator protects dots in folder names: "v1.2/wall" with "tga" becomes
    // "v1.2/wall.tga".
    long i = static_cast<long>(s.size()) - 1;
    while (i >= 0 && s[static_cast<size_t>(i)] != '.' && !IsSeparator(s[static_cast<size_t>(i)])) --i;
    if (i >= 0 && s[static_cast<size_t>(i)] == '.') {
        if (!ext) return s;
        s.resize(static_cast<size_t>(i) + 1);
    } else {
        s += '.';
    }
    if (ext) s += ext;
    if (s.size() > 255) s.resize(255);
    return s;
}

bool HasExtension(const char* path, const char* ext) {
    const std::string e = PathExtension(path);
    // The extra 1 is the dot. Equal lengths also keep e[i + 1] inside the text.
    if (e.size() != std::strlen(ext) + 1) return false;
    for (size_t i = 0; ext[i]; ++i) {
        char a = e[i + 1], b = ext[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}
