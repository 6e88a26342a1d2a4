#pragma once
// The engine's side of the particle kit's graphics contract: the device the kit draws through,
// its one vertex buffer, the textures it makes from its bitmaps and the adaptor of the buffer.
#include <cstdint>

#include "engine/graphics/render_state.h"
#include "particlekit/pyro_interfaces.h"

struct TextureRecord;

namespace PyroParticles {

class CPyroVertexBuffer final : public PyroGraphics::IVertexBuffer {
public:
    int32_t Lock() override { return 0; }
    int32_t Unlock() override { return 0; }
    void* GetData() override { return storage_; }

private:
    alignas(4) uint8_t storage_[PyroGraphics::kVertexBufferBytes] = {};
};

// A kit texture: one private picture record made from the kit's bitmap.
class CPyroTexture final : public PyroGraphics::ITexture {
public:
    explicit CPyroTexture(const PyroGraphics::CBitmap* bitmap);
    // Takes over a record made elsewhere (its reference is released with the texture).
    explicit CPyroTexture(TextureRecord* record) : record_(record) {}
    ~CPyroTexture() override;
    CPyroTexture(const CPyroTexture&) = delete;
    CPyroTexture& operator=(const CPyroTexture&) = delete;
    TextureRecord* Record() const { return record_; }

private:
    TextureRecord* record_ = nullptr;
};

class CPyroGraphics final : public PyroGraphics::IDevice {
public:
    static constexpr uint32_t kStartWord = 0x65010404;

    int32_t AttachObject(int32_t, PyroGraphics::IDeviceObject*) override { return 0; }
    int32_t SetBlend(int32_t source, int32_t destination) override;
    int32_t CreateVertexBuffer(PyroGraphics::IVertexBuffer** out, uint32_t, uint32_t, uint32_t, uint32_t) override;
    int32_t CreateVertexBuffer2(PyroGraphics::IVertexBuffer2** out, uint32_t a, uint32_t b, uint32_t c,
                                uint32_t d) override;
    int32_t CreateIndexBuffer(uint32_t, uint32_t, uint32_t, uint32_t) override { return -1; }
    int32_t CreateTexture(PyroGraphics::ITexture** out, const PyroGraphics::CBitmap* bitmap, uint32_t) override;
    int32_t CreateBitmap(PyroGraphics::CBitmap** out, const uint8_t* pixels, uint32_t width, uint32_t height,
                         uint32_t extra) override;
    int32_t SetShadeMode(int32_t) override { return 0; }
    int32_t SetTexture(int32_t, PyroGraphics::ITexture* texture) override;
    int32_t DrawVertexBuffer(PyroGraphics::IVertexBuffer* buffer, int32_t first, int32_t count, uint32_t) override;
    int32_t DrawVertexBuffer2(PyroGraphics::IVertexBuffer2* buffer, int32_t first, int32_t count,
                              uint32_t flags) override;
    int32_t Flush() override { return 0; }

    uint32_t StateWord() const { return word_.value; }
    CPyroTexture* CurrentTexture() const { return texture_; }
    PyroGraphics::IVertexBuffer* EmbeddedBuffer() { return &vertexBuffer_; }

private:
    CPyroVertexBuffer vertexBuffer_;
    CPyroTexture* texture_ = nullptr;
    RenderStateWord word_{kStartWord};
};

namespace PyroGraphics {

// Gives a plain vertex buffer the kit's copying interface. The wrapped buffer is the device's own
// and stays with the device when the adaptor goes.
class CVertexBuffer2Adaptor final : public IVertexBuffer2 {
public:
    explicit CVertexBuffer2Adaptor(IVertexBuffer* wrapped) : wrapped_(wrapped) {}
    int32_t Write(const void* source, uint32_t offset, uint32_t bytes) override;
    IVertexBuffer* Wrapped() const { return wrapped_; }

private:
    IVertexBuffer* wrapped_;
};

}  // namespace PyroGraphics
}  // namespace PyroParticles
