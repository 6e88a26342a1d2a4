// The library's two entry points, found by name when the program loads the kit.
#include "particlekit/kit_library.h"

extern "C" __attribute__((visibility("default"))) PyroParticles::IPyroParticleLibrary* PyroCreateLibrary(
    uint32_t version, uint32_t flags, const PyroHostTable* host) {
    return pyrokit::CreateKitLibrary(version, flags, host);
}

extern "C" __attribute__((visibility("default"))) void PyroDestroyLibrary(
    PyroParticles::IPyroParticleLibrary* library) {
    pyrokit::DestroyKitLibrary(library);
}
