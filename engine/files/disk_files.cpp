/*
 * Disk file access with names matched regardless of letter case, on top of stdio and the host
 * layer. fileResolveName turns a requested name into the spelling found on disk, using folder
 * listings cached in g_listings, and the open, read, replace and delete functions pass their names
 * through it. Whole-file reads and existence checks ask the pack archive first and the disk
 * second. Functions that create names drop the affected listing so that later lookups see them.
 */
#include "engine/files/disk_files.h"

#include <map>
#include <vector>

#include "engine/files/file_log.h"
#include "engine/files/file_names.h"
#include "engine/files/pack_archive.h"
#include "host/file_system.h"

namespace {

// Listings of the folders met while resolving names, by the folder's resolved path.
std::map<std::string, std::vector<std::string>> g_listings;
// Told of each successful open by fileOpen and ReadDiskWhole, with the resolved path and the mode;
// null means nobody is told.
FileOpenObserver g_diskOpenObserver = nullptr;

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldNameChar(static_cast<unsigned char>(a[i])) != FoldNameChar(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The result points into names and is valid only while that list is unchanged.
const std::string* FindInListing(const std::vector<std::string>& names, const std::string& want) {
    for (const std::string& n : names)
        if (SameNoCase(n, want)) return &n;
    return nullptr;
}

// The real spelling of one entry of a folder, or the wanted spelling when none matches.
std::string MatchEntry(const std::string& folder, const std::string& want) {
    // Folders arrive with their trailing slash ("data/"), and the current folder as an empty text,
    // listed as ".". fileReplace and fileRename build the same form of key when they drop a
    // listing.
    std::string key = folder.empty() ? "." : folder;
    auto it = g_listings.find(key);
    if (it != g_listings.end()) {
        const std::string* hit = FindInListing(it->second, want);
        // A cached entry counts only while it still exists on disk, so a deleted or renamed file
        // leads to a new listing instead of a stale name.
        if (hit && host::PathExists(folder + *hit)) return *hit;
    }
    // The folder may have changed since it was listed: list it again once.
    std::vector<std::string> names;
    if (!host::ListFolder(key, &names)) return want;
    const std::string* hit = FindInListing(names, want);
    // hit points into names, so the spelling is copied out before the list moves into the cache.
    std::string result = hit ? *hit : want;
    g_listings[key] = std::move(names);
    return result;
}

// Returns the byte count, or 0 when the file is missing, empty, a folder or cannot be read in
// full. On success the block in out belongs to the caller; on a failed read it is released here.
int32_t ReadDiskWhole(const std::string& path, const std::string& name, uint8_t** out) {
    if (host::IsFolder(path)) return 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    if (g_diskOpenObserver) g_diskOpenObserver(path.c_str(), 1);
    int32_t size = fileSize(f);
    if (size <= 0) {
        std::fclose(f);
        return 0;
    }
    auto* block = static_cast<uint8_t*>(memAlloc(static_cast<size_t>(size)));
    if (!block) {
        std::fclose(f);
        filesLog("%s: no memory for %d bytes", name.c_str(), size);
        return 0;
    }
    int32_t got = fileRead(f, block, size);
    std::fclose(f);
    if (got != size) {
        filesLog("%s: read %d of %d bytes", name.c_str(), got, size);
        memFree(block);
        return 0;
    }
    // The test uses the requested name, not the resolved path, and is case-sensitive: a file asked
    // for as "map.Z" is returned as stored. The packed block is freed here, and only the unpacked
    // one goes to the caller.
    if (!name.empty() && name.back() == 'z') {
        uint8_t* unpacked = nullptr;
        int32_t n = unpackZ(block, got, &unpacked, name.c_str());
        memFree(block);
        *out = unpacked;
        return n;
    }
    *out = block;
    return got;
}

}  // namespace

// Rebuilds the path folder by folder, since each part can be matched only inside a parent already
// resolved. If the disk holds "data/Maps/a.txt", the name "DATA\maps\A.txt" first gets forward
// slashes, then becomes "data/", "data/Maps/" and finally the stored spelling. A path that exists
// as written is returned at once, without any listing.
std::string fileResolveName(TextRef name) {
    std::string path = DiskNameBytes(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || host::PathExists(path)) return path;
    std::string resolved;
    size_t pos = 0;
    if (path[0] == '/') {
        resolved.push_back('/');
        pos = 1;
    }
    // The bound includes path.size() so that a trailing slash ends in one empty part; pos then
    // passes the size and the loop stops.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        if (part.empty() || part == "." || part == "..") {
            resolved += part;
        } else if (host::PathExists(resolved + part)) {
            resolved += part;
        } else {
            // A part without a match keeps the wanted spelling, which lets a new file be created
            // inside an existing folder.
            resolved += MatchEntry(resolved, part);
        }
        if (slash < path.size()) resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

void fileForgetListings() { g_listings.clear(); }

std::FILE* fileOpen(TextRef name, int32_t mode) {
    if (name.IsEmpty()) return nullptr;
    // Mode 1 reads, mode 2 creates or empties the file, and any other value opens an existing file
    // for reading and writing. Since the name is resolved for writing too, mode 2 on "SAVE.dat"
    // reuses an existing "save.dat".
    const char* how = mode == 1 ? "rb" : mode == 2 ? "wb" : "r+b";
    std::string path = fileResolveName(name);
    // A folder opens for reading on this system but holds no bytes.
    if (host::IsFolder(path)) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), how);
    if (file && g_diskOpenObserver) g_diskOpenObserver(path.c_str(), mode);
    return file;
}

void fileSetOpenObserver(FileOpenObserver observer) { g_diskOpenObserver = observer; }

int32_t fileClose(std::FILE* file) {
    if (!file) return 0;
    std::fclose(file);
    return 1;
}

int32_t fileSize(std::FILE* file) {
    if (!file) return 0;
    // The position is remembered and restored, so the size can be asked for in the middle of a
    // read. Sizes beyond INT32_MAX give 0, the same as a failure.
    long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    if (end < 0 || end > INT32_MAX) return 0;
    return static_cast<int32_t>(end);
}

// Here 0 means success and 1 failure, the reverse of fileClose.
int32_t fileSeek(std::FILE* file, int32_t offset) {
    if (!file) return 1;
    return std::fseek(file, offset, SEEK_SET) == 0 ? 0 : 1;
}

int32_t fileRead(std::FILE* file, void* buffer, int32_t count) {
    if (!file || !buffer || count <= 0) return 0;
    // The result may be below count at the end of the file or on an error, so callers compare the
    // two, as ReadDiskWhole does.
    return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), file));
}

int32_t fileWrite(std::FILE* file, const void* buffer, int32_t count) {
    if (!file || !buffer || count <= 0) return 0;
    auto n = static_cast<int32_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), file));
    std::fflush(file);
    return n;
}

// feof turns true only after a read has run into the end, not when the last byte has just been
// read. A null file counts as ended, which stops a read loop.
int32_t fileEof(std::FILE* file) { return file ? std::feof(file) : 1; }

int32_t fileExists(TextRef name) {
    if (name.IsEmpty()) return 0;
    // A packed name counts as existing without any disk access. On the disk, a folder does not
    // count, because fileOpen refuses it.
    if (packFind(name) >= 0) return 1;
    std::FILE* f = fileOpen(name, 1);
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

int32_t fileReadAll(TextRef name, uint8_t** out) {
    *out = nullptr;
    if (name.IsEmpty()) return 0;
    int32_t n = packRead(name, out);
    // Anything below 1 from the archive falls through to the disk, so a packed file hides a disk
    // file of the same name.
    if (n >= 1) return n;
    return ReadDiskWhole(fileResolveName(name), DiskNameBytes(name), out);
}

int32_t fileWriteAll(TextRef name, const void* buffer, int32_t count) {
    // Writing 0 bytes returns 0 even on success; fileReplace tells that apart from a failure.
    return fileReplace(name, buffer, count) ? count : 0;
}

bool fileReplace(TextRef name, const void* buffer, int32_t count) {
    if (name.IsEmpty() || count < 0 || (count > 0 && !buffer)) return false;
    std::string path = fileResolveName(name);
    std::string error;
    if (!host::WriteFileAtomic(path, buffer, static_cast<size_t>(count), &error)) {
        filesLog("%s: not written (%s)", path.c_str(), error.c_str());
        return false;
    }
    // The folder may hold a new name now.
    size_t slash = path.find_last_of('/');
    // For "data/a.txt" this drops the listing "data/", and for a name without a slash the one kept
    // under ".".
    g_listings.erase(slash == std::string::npos ? "." : path.substr(0, slash + 1));
    return true;
}

int32_t fileRename(TextRef from, TextRef to) {
    const std::string source = fileResolveName(from);
    // Only the source is resolved. Resolving the target would undo a rename that changes just the
    // case, because "A.txt" would be matched back to the existing "a.txt".
    std::string target = DiskNameBytes(to);
    for (char& c : target)
        if (c == '\\') c = '/';
    if (!host::RenameFile(source, target)) return 0;
    const size_t slash = target.find_last_of('/');
    // Only the target folder's listing is dropped; an old entry left in the source folder's
    // listing is harmless, as MatchEntry checks that a hit still exists.
    g_listings.erase(slash == std::string::npos ? "." : target.substr(0, slash + 1));
    return 1;
}

int32_t fileDelete(TextRef name) {
    std::string path = fileResolveName(name);
    // No listing needs dropping here, for the same check in MatchEntry.
    return host::RemoveFile(path) ? 0 : -1;
}

void ConvertSlashes(char* text) {
    if (!text) return;
    for (; *text; ++text)
        if (*text == '\\') *text = '/';
}
