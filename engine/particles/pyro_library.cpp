/*
 * Opens particle files through the loaded kit and wraps each in a PyroFile that checks arguments
 * before passing calls on. The wrapper calls into the kit's library, so it must be deleted before
 * pyroDone unloads that.
 */
#include "engine/particles/pyro_library.h"

#include <memory>

#include "engine/particles/pyro_adapter.h"

namespace {

// A file of the loaded kit.
class KitPyroFile final : public PyroFile {
public:
    explicit KitPyroFile(PyroParticles::IPyroFile* file) : file_(file) {}
    void Prepare() override { file_->CreateTextures(); }
    // Only the textures go here; the kit's file itself lives until the wrapper is deleted.
    void Release() override { file_->DestroyTextures(); }
    int32_t GetNumEmitters() const override { return file_->GetNumEmitters(); }
    PyroParticles::IPyroFileEmitter* GetFileEmitter(int32_t index) override {
        // Valid indices run from 0 to GetNumEmitters() - 1; others give null without asking the
        // kit.
        return index >= 0 && index < file_->GetNumEmitters() ? file_->GetFileEmitter(index) : nullptr;
    }
    PyroParticles::IPyroEmitter* CreateEmitter(const char* name) override {
        return name ? file_->CreateEmitter(name) : nullptr;
    }

private:
    std::unique_ptr<PyroParticles::IPyroFile> file_;
};

}  // namespace

PyroFile* pyroLoadFile(const char* path) {
    PyroParticles::IPyroParticleLibrary* library = pyroLibrary();
    if (!library || !path) return nullptr;
    PyroParticles::IPyroFile* file = library->LoadPyroFile(path);
    return file ? new KitPyroFile(file) : nullptr;
}
