#pragma once
#include <cstdint>

#include "particlekit/pyro_interfaces.h"

// A particle file opened by the particle kit: its emitters and the live instances made of them.
// An instance keeps its emitter's data, so it stays valid after the file is released.
class PyroFile {
public:
    virtual ~PyroFile() = default;
    // Makes the file ready to play.
    virtual void Prepare() = 0;
    // Gives the file's graphics back; the owner deletes the object afterwards.
    virtual void Release() = 0;
    virtual int32_t GetNumEmitters() const = 0;
    // The file's emitter i, or null.
    virtual PyroParticles::IPyroFileEmitter* GetFileEmitter(int32_t index) = 0;
    // A new instance of the named emitter, owned by the caller, or null.
    virtual PyroParticles::IPyroEmitter* CreateEmitter(const char* name) = 0;
};

// Opens a particle file by path through the kit's library object; null when it cannot be opened
// or while the kit is not loaded.
PyroFile* pyroLoadFile(const char* path);
