#include "host/user_dir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

std::string AppDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        // The system makes the application-data folder when it is missing, with every level above.
        MakeFolders(xdg);
        return xdg;
    }
    const char* home = std::getenv("HOME");
    std::string base;
    if (home && *home) {
        base = home;
    } else if (const passwd* pw = getpwuid(getuid())) {
        base = pw->pw_dir;
    } else {
        base = ".";
    }
    std::string folder = base + "/.local/share";
    // The parents may be missing on a fresh account.
    MakeFolders(folder);
    return folder;
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0) return true;
    struct stat st {};
    return errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    // Each level from the top down; a level that exists already (or that cannot be made while a
    // later one can, such as "/") does not stop the walk: the answer is whether the whole exists.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (slash > 0 && path[slash - 1] != '/') MakeFolder(path.substr(0, slash));
    return MakeFolder(path);
}

std::string CurrentFolder() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool SetCurrentFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> args;
    FILE* f = std::fopen("/proc/self/cmdline", "rb");
    if (!f) return args;
    std::string current;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(c);
        }
    }
    std::fclose(f);
    return args;
}

}  // namespace host
