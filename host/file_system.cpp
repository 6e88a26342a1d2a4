#include "host/file_system.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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
    std::string tmp = path + ".tmpXXXXXX";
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

namespace {
// The name mkstemp makes of "<path>.tmpXXXXXX".
bool IsTemporaryName(const std::string& name) {
    constexpr size_t kSuffix = 6;
    const size_t dot = name.size() >= kSuffix + 4 ? name.size() - kSuffix - 4 : std::string::npos;
    if (dot == std::string::npos || dot == 0 || name.compare(dot, 4, ".tmp") != 0) return false;
    for (size_t k = dot + 4; k < name.size(); ++k) {
        const char c = name[k];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}
}  // namespace

int RemoveStaleTemporaryFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!ListFolder(folder, &names)) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsTemporaryName(name)) continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace host
