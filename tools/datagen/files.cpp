#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/datagen/datagen.h"

namespace datagen {

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), ec.message().c_str());
    return !ec;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    MakeFolders(std::filesystem::path(path).parent_path().string());
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), ec.message().c_str());
    return !ec;
}

bool WriteUtf16TextFile(const std::string& path, const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return WriteTextFile(path, bytes);
}

}  // namespace datagen

namespace datagen {

bool SameFileBytes(const std::string& a, const std::string& b) {
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    if (!first || !second) return false;
    const std::string x((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    const std::string y((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
    return x == y;
}

}  // namespace datagen
