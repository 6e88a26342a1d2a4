/*
 * Wraps the dynamic loader with null checks and finds the running program's folder through the
 * proc file system.
 */
#include "host/dynamic_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace host {

void* LoadLibrary(const std::string& path, std::string* error) {
    // Unresolved symbols make the load fail here, not at a later call.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library && error) {
        const char* reason = dlerror();
        *error = reason ? reason : "unknown";
    }
    return library;
}

void* LibrarySymbol(void* library, const char* name) { return library && name ? dlsym(library, name) : nullptr; }

void FreeLibrary(void* library) {
    if (library) dlclose(library);
}

std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    // readlink adds no terminating zero, so the length it returned bounds the string.
    std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return ".";
    // A program directly in the root keeps the slash; "/opt/app/run" gives "/opt/app".
    return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace host
