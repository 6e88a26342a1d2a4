#include "host/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

bool ListFolder(const std::string& path, std::vector<std::string>* names) {
    names->clear();
    DIR* dir = opendir(path.empty() ? "." : path.c_str());
    if (!dir) return false;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names->emplace_back(e->d_name);
    }
    closedir(dir);
    return true;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
// A temporary file is "<path>.tmp" and the six letters or digits mkstemp puts in place of XXXXXX.
constexpr std::string_view kTemporaryTag = ".tmp";
constexpr size_t kTemporaryLetters = 6;

std::string Folder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = std::string(what) + ": " + std::strerror(err);
        return false;
    };
    std::string tmp = path + std::string(kTemporaryTag) + std::string(kTemporaryLetters, 'X');
    int fd = mkstemp(tmp.data());
    if (fd < 0) return fail("cannot create a temporary file", errno);
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            close(fd);
            unlink(tmp.c_str());
            return fail("cannot write", err);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // mkstemp makes the file private; a settings or save file is an ordinary user file.
    fchmod(fd, 0644);
    if (fsync(fd) != 0 || close(fd) != 0) {
        int err = errno;
        unlink(tmp.c_str());
        return fail("cannot flush", err);
    }
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        unlink(tmp.c_str());
        return fail("cannot rename", err);
    }
    SyncFolder(Folder(path));
    return true;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
    // A second name first, so that nothing already there is replaced; then the first goes.
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0) return true;
        unlink(to.c_str());
        return false;
    }
    // A file system without hard links: a plain rename where nothing is in the way.
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    struct stat st {};
    if (lstat(to.c_str(), &st) == 0) return false;
    return rename(from.c_str(), to.c_str()) == 0;
}

namespace {
bool IsTemporaryName(const std::string& name) {
    // A name before the tag, then the tag, then the letters.
    if (name.size() <= kTemporaryTag.size() + kTemporaryLetters) return false;
    const size_t tag = name.size() - kTemporaryLetters - kTemporaryTag.size();
    if (name.compare(tag, kTemporaryTag.size(), kTemporaryTag) != 0) return false;
    return std::all_of(name.end() - kTemporaryLetters, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}
}  // namespace

int RemoveStaleTemporaryFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!ListFolder(folder, &names)) return 0;
    int removed = 0;
    for (const std::string& name : names)
        if (IsTemporaryName(name) && RemoveFile(folder + "/" + name)) ++removed;  // a folder is not removed
    return removed;
}

}  // namespace host
