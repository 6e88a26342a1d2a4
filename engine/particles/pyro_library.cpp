#include "engine/particles/pyro_library.h"

#include "engine/particles/pyro_adapter.h"

void PyroFile::Prepare() { file_->CreateTextures(); }

void PyroFile::Release() { file_->DestroyTextures(); }

int32_t PyroFile::EmitterCount() const { return file_->GetNumEmitters(); }

const char* PyroFile::EmitterName(int32_t index) const {
    PyroParticles::IPyroFileEmitter* e = file_->GetFileEmitter(index);
    return e ? e->GetName() : nullptr;
}

PyroParticles::IPyroEmitter* PyroFile::CreateEmitter(const char* name) const { return file_->CreateEmitter(name); }

PyroFile* pyroLoadFile(const char* path) {
    PyroParticles::IPyroParticleLibrary* kit = pyroLibrary();
    if (!kit || !path) return nullptr;
    PyroParticles::IPyroFile* file = kit->LoadPyroFile(path);
    return file ? new PyroFile(file) : nullptr;
}
