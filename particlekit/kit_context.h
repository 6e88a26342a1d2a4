#pragma once
// State the kit's objects share: the host's functions, the device and the one vertex buffer all
// draws go through, and the pictures of emitters.
#include <memory>
#include <vector>

#include "particlekit/effect_format.h"
#include "particlekit/pyro_interfaces.h"

namespace pyrokit {

struct KitContext {
    PyroHostTable host{};
    PyroParticles::PyroGraphics::IDevice* device = nullptr;
    PyroParticles::PyroGraphics::IVertexBuffer2* vertices = nullptr;
    uint32_t instancesMade = 0;

    void Log(const char* line) const {
        if (host.log) host.log(line);
    }
};

// A picture in memory and the device texture made from it while the device lends one.
class KitTexture {
public:
    KitTexture(std::shared_ptr<KitContext> context, std::vector<uint8_t> rgba, uint32_t width, uint32_t height)
        : context_(std::move(context)), rgba_(std::move(rgba)), width_(width), height_(height) {}
    KitTexture(const KitTexture&) = delete;
    KitTexture& operator=(const KitTexture&) = delete;
    ~KitTexture() { Release(); }

    // The device texture, made on first use; null without a device.
    PyroParticles::PyroGraphics::ITexture* Get();
    void Release();
    bool IsMade() const { return texture_ != nullptr; }

private:
    std::shared_ptr<KitContext> context_;
    std::vector<uint8_t> rgba_;
    uint32_t width_, height_;
    PyroParticles::PyroGraphics::ITexture* texture_ = nullptr;
};

// An emitter of a loaded file; instances share it, so it lives as long as the last of them.
struct EmitterData final : PyroParticles::IPyroFileEmitter {
    EmitterSettings settings;
    std::shared_ptr<KitTexture> texture;
    const char* GetName() const override { return settings.name.c_str(); }
};

// A soft white dot, the picture of emitters without a texture (or whose texture is unreadable).
std::vector<uint8_t> SoftDotPicture(uint32_t side);

}  // namespace pyrokit
