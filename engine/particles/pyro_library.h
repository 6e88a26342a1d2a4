#pragma once
#include <cstdint>
#include <memory>

#include "particlekit/pyro_interfaces.h"

// A particle file opened by the particle kit, as the scene keeps it: prepared once loaded,
// released before it is deleted, and asked for its emitters by the particle effects.
class PyroFile {
public:
    explicit PyroFile(PyroParticles::IPyroFile* file) : file_(file) {}
    PyroFile(const PyroFile&) = delete;
    PyroFile& operator=(const PyroFile&) = delete;

    // Makes the file ready to play: the kit makes its textures through the device.
    void Prepare();
    // Gives the file's textures back; the owner deletes the object afterwards.
    void Release();
    int32_t EmitterCount() const;
    // The name of emitter i, null outside 0 ... count - 1.
    const char* EmitterName(int32_t index) const;
    // A new instance of the named emitter, owned by the caller (it stays valid after the file
    // goes); null for an unknown name.
    PyroParticles::IPyroEmitter* CreateEmitter(const char* name) const;
    PyroParticles::IPyroFile* Kit() const { return file_.get(); }

private:
    std::unique_ptr<PyroParticles::IPyroFile> file_;
};

// Opens a particle file by path through the kit's library object; null when it cannot be opened
// or while the kit is not loaded.
PyroFile* pyroLoadFile(const char* path);
