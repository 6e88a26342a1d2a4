/*
 * Keeps one loaded copy of the particle kit in g_pyro: pyroInit loads the library, asks it for its
 * object and gives that object a newly made device, and pyroDone takes all of it down again. The
 * accessors hand out the object and the device, both null until pyroInit succeeds. A path set with
 * pyroSetLibraryPath has to be there before pyroInit runs.
 */
#include "engine/particles/pyro_adapter.h"

#include "engine/diag/log.h"
#include "engine/particles/pyro_graphics.h"
#include "engine/platform/window.h"
#include "host/dynamic_library.h"

namespace {

struct PyroKit {
    void* library = nullptr;
    PyroParticles::IPyroParticleLibrary* object = nullptr;
    PyroParticles::CPyroGraphics* device = nullptr;
    PyroDestroyLibraryFn destroy = nullptr;
    std::string path;
};
PyroKit g_pyro;

}  // namespace

void pyroInit() {
    if (g_pyro.library) return;
    std::string error;
    g_pyro.library = host::LoadLibrary(pyroLibraryPath(), &error);
    if (!g_pyro.library) {
        diagWarning("particle kit not loaded: %s", error.c_str());
        ShowMessage(kPyroLibraryFile, "file not found", 1);
        return;
    }
    auto create = reinterpret_cast<PyroCreateLibraryFn>(host::LibrarySymbol(g_pyro.library, kPyroCreateLibraryName));
    g_pyro.destroy =
        reinterpret_cast<PyroDestroyLibraryFn>(host::LibrarySymbol(g_pyro.library, kPyroDestroyLibraryName));
    g_pyro.object = create ? create(kPyroKitVersion, kPyroKitFlags, &pyroHostTable()) : nullptr;
    // The library handle is kept here, so a later pyroInit returns at once; only pyroDone clears
    // it.
    if (!g_pyro.object) {
        diagWarning("particle kit %s has no library object", pyroLibraryPath().c_str());
        return;
    }
    g_pyro.device = new PyroParticles::CPyroGraphics();
    g_pyro.object->SetDevice(g_pyro.device);
}

void pyroDone() {
    if (!g_pyro.library) return;
    delete g_pyro.device;
    g_pyro.device = nullptr;
    if (g_pyro.object && g_pyro.destroy) g_pyro.destroy(g_pyro.object);
    g_pyro.object = nullptr;
    g_pyro.destroy = nullptr;
    // Unloaded after the object is destroyed, because destroy points at code inside the library.
    host::FreeLibrary(g_pyro.library);
    g_pyro.library = nullptr;
}

PyroParticles::IPyroParticleLibrary* pyroLibrary() { return g_pyro.object; }
PyroParticles::CPyroGraphics* pyroDevice() { return g_pyro.device; }

std::string pyroLibraryPath() {
    return g_pyro.path.empty() ? host::ExecutableFolder() + "/" + kPyroLibraryFile : g_pyro.path;
}

// An empty path brings back the default beside the executable.
void pyroSetLibraryPath(const std::string& path) { g_pyro.path = path; }
