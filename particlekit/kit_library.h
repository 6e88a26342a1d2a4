#pragma once
#include <memory>
#include <vector>

#include "particlekit/kit_context.h"

namespace pyrokit {

// A loaded particle file: its emitters, whose textures it makes and releases on request.
class KitFile final : public PyroParticles::IPyroFile {
public:
    KitFile(std::shared_ptr<KitContext> context, std::vector<std::shared_ptr<EmitterData>> emitters)
        : context_(std::move(context)), emitters_(std::move(emitters)) {}

    int32_t CreateTextures() override;
    void DestroyTextures() override;
    int32_t GetNumEmitters() const override { return static_cast<int32_t>(emitters_.size()); }
    PyroParticles::IPyroFileEmitter* GetFileEmitter(int32_t index) override;
    PyroParticles::IPyroEmitter* CreateEmitter(const char* name) override;

private:
    std::shared_ptr<KitContext> context_;
    std::vector<std::shared_ptr<EmitterData>> emitters_;
};

class KitLibrary final : public PyroParticles::IPyroParticleLibrary {
public:
    explicit KitLibrary(const PyroHostTable& host);
    ~KitLibrary() override;

    uint32_t GetVersion() const override { return kPyroKitVersion; }
    PyroParticles::IPyroFile* LoadPyroFile(const char* path) override;
    void SetDevice(PyroParticles::PyroGraphics::IDevice* device) override;

private:
    std::shared_ptr<KitTexture> LoadPicture(const std::string& path, const char* fileName);

    std::shared_ptr<KitContext> context_;
};

// The library for a host, or null for another version or an incomplete host table.
PyroParticles::IPyroParticleLibrary* CreateKitLibrary(uint32_t version, uint32_t flags, const PyroHostTable* host);
void DestroyKitLibrary(PyroParticles::IPyroParticleLibrary* library);

}  // namespace pyrokit
