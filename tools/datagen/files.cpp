/*
 * Writes generated files, swaps a staged folder into the run folder and reads results back.
 * StagingTarget gives the normalized path from which StagingFolder derives a sibling work folder;
 * that folder then ends in either MoveStagingIn, which renames its entries into place, or
 * DropStaging, which deletes it. The text writers funnel into WriteTextFile, which creates the
 * parent folders through MakeFolders. RunFolderScope changes the current folder of the whole
 * process, so relative names resolve below the run folder while it lives.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "tools/datagen/datagen.h"

namespace datagen {

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), ec.message().c_str());
    // The error code decides, not the return value of create_directories, which is also false when
    // the folder already exists.
    return !ec;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    MakeFolders(std::filesystem::path(path).parent_path().string());
    // The text goes to a neighbouring temporary file first, so a failed write leaves an existing
    // file at the path untouched. The inner block closes the stream before the rename.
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
    // The byte order mark for little-endian UTF-16; each code unit follows low byte first, so u"A"
    // becomes 41 00.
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
    // A file that cannot be opened never counts as equal, not even to another missing one.
    if (!first || !second) return false;
    const std::string x((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    const std::string y((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
    return x == y;
}

}  // namespace datagen

namespace datagen {

std::string StagingTarget(const std::string& runFolder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(runFolder, ec).lexically_normal();
    // A trailing separator leaves an empty file name: "out/run/" becomes "out/run", so the suffix
    // added later gives "out/run.partial" beside the folder and not ".partial" inside it.
    if (!p.has_filename()) p = p.parent_path();
    return p.string();
}

// Starts from an empty folder, clearing what an earlier run left. An empty string means failure.
std::string StagingFolder(const std::string& runDir) {
    const std::string staging = runDir + ".partial";
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    if (ec) {
        std::fprintf(stderr, "cannot clear %s: %s\n", staging.c_str(), ec.message().c_str());
        return std::string();
    }
    return MakeFolders(staging + "/data") ? staging : std::string();
}

int DropStaging(const std::string& staging, const std::string& runDir) {
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    std::fprintf(stderr, "kh_datagen: stopped; %s left as it was\n", runDir.c_str());
    return 1;
}

bool MoveStagingIn(const std::string& staging, const std::string& runDir) {
    if (!MakeFolders(runDir)) return false;
    std::error_code ec;
    std::vector<std::filesystem::path> made;
    // The paths are collected before any rename, because the loop below changes the folder being
    // listed.
    for (const auto& entry : std::filesystem::directory_iterator(staging, ec)) made.push_back(entry.path());
    // Each entry replaces the one of its name: the old one is moved aside first, since a folder
    // cannot be renamed over a folder that holds files. What else the run folder holds stays.
    for (const std::filesystem::path& from : made) {
        const std::filesystem::path to = std::filesystem::path(runDir) / from.filename();
        // The replaced entry waits inside the staging folder, "data" as ".old-data", and goes with
        // it in the final remove_all.
        const std::filesystem::path old = std::filesystem::path(staging) / (".old-" + from.filename().string());
        if (std::filesystem::exists(to, ec)) std::filesystem::rename(to, old, ec);
        if (!ec) std::filesystem::rename(from, to, ec);
        if (ec) {
            std::fprintf(stderr, "cannot move %s into %s: %s\n", from.string().c_str(), runDir.c_str(),
                         ec.message().c_str());
            return false;
        }
    }
    std::filesystem::remove_all(staging, ec);
    return true;
}

}  // namespace datagen

namespace datagen {

RunFolderScope::RunFolderScope(const std::string& dir) {
    // Files cached below another folder would answer for this one.
    iniFreeAll();
    std::error_code ec;
    // Taken before the change of folder, since the destructor returns to it.
    previous_ = std::filesystem::current_path(ec).string();
    std::filesystem::current_path(dir, ec);
    entered_ = !ec;
    if (!entered_) std::fprintf(stderr, "cannot enter %s\n", dir.c_str());
}

RunFolderScope::~RunFolderScope() {
    // The ini cache keeps files by their names below the current folder.
    iniFreeAll();
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

// An unreadable file gives an empty string, the same as an empty file.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string DataFileBytes(const std::string& name) {
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(name.c_str(), &bytes);
    std::string out;
    if (bytes && size > 0) out.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    memFree(bytes);
    return out;
}

bool DataFileExists(const std::string& name) {
    std::FILE* f = fileOpen(name.c_str(), 1);
    if (f) fileClose(f);
    return f != nullptr;
}

}  // namespace datagen
