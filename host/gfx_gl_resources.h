#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "host/gfx_device.h"
#include "host/gfx_gl_api.h"

// The OpenGL objects behind the device's textures and buffers. Each keeps a copy of its contents
// in memory: locks write there, unlocks upload, and a managed texture can be read back at will.
namespace host::gl {

// Shared by a context and everything made on it; GL objects are deleted only while it is alive.
class BufferStore;

struct ContextLife {
    bool alive = true;
    uint32_t windowId = 0;
    // Buffers written since the last draw; their bytes go to the GPU together before it.
    std::vector<BufferStore*> dirty;
    // False once the context is gone or its window was destroyed (GL calls would fail then).
    bool Usable() const;
    void UploadDirty();
};
using Life = std::shared_ptr<ContextLife>;

// How a Direct3D format is stored in OpenGL.
struct FormatInfo {
    uint32_t bytes = 0;
    GLenum internalFormat = 0;
    GLenum format = 0;
    GLenum type = 0;
    bool alphaIsOne = false;  // X formats: the unused bits never reach the blend
};
FormatInfo FormatOf(uint32_t d3dFormat);

class Texture final : public GfxTexture {
public:
    Texture(Life life, uint32_t width, uint32_t height, uint32_t format);
    ~Texture() override;
    uint32_t Width() const override { return width_; }
    uint32_t Height() const override { return height_; }
    uint32_t Format() const override { return format_; }
    bool IsSurface() const override { return false; }
    void* Lock(const GfxRect* rect, int32_t* pitch, uint32_t flags) override;
    void Unlock() override;
    GLuint Name() const { return name_; }

private:
    Life life_;
    uint32_t width_, height_, format_;
    FormatInfo info_;
    GLuint name_ = 0;
    std::vector<uint8_t> texels_;
    GfxRect locked_{};
    bool isLocked_ = false;
};

// The back buffer seen as a surface: a lock reads the frame's pixels (top row first) in the
// back buffer's format.
class Surface final : public GfxTexture {
public:
    Surface(Life life, std::shared_ptr<int32_t> live, GLuint framebuffer, uint32_t width, uint32_t height,
            uint32_t format);
    ~Surface() override;
    uint32_t Width() const override { return width_; }
    uint32_t Height() const override { return height_; }
    uint32_t Format() const override { return format_; }
    bool IsSurface() const override { return true; }
    void* Lock(const GfxRect* rect, int32_t* pitch, uint32_t flags) override;
    void Unlock() override {}

private:
    Life life_;
    std::shared_ptr<int32_t> live_;
    GLuint framebuffer_;
    uint32_t width_, height_, format_;
    std::vector<uint8_t> pixels_;
};

// A vertex or index buffer: the GL buffer and its memory copy. Default-pool buffers count
// themselves in `live`, which a reset must find at zero.
class BufferStore {
public:
    BufferStore(Life life, uint32_t length, std::shared_ptr<int32_t> live);
    ~BufferStore();
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags);
    void Unlock();
    // Sends the bytes written since the last upload.
    void Upload();
    GLuint Name() const { return name_; }
    uint32_t Length() const { return static_cast<uint32_t>(bytes_.size()); }

private:
    Life life_;
    GLuint name_ = 0;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<int32_t> live_;
    uint32_t lockOffset_ = 0, lockSize_ = 0, lockFlags_ = 0;
    bool locked_ = false;
    // The written range not yet uploaded, and whether the old contents may be dropped.
    uint32_t dirtyBegin_ = 0, dirtyEnd_ = 0;
    bool discard_ = false;
};

class VertexBuffer final : public GfxVertexBuffer {
public:
    VertexBuffer(Life life, uint32_t length, std::shared_ptr<int32_t> live)
        : store(std::move(life), length, std::move(live)) {}
    uint32_t Length() const override { return store.Length(); }
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags) override { return store.Lock(offset, size, flags); }
    void Unlock() override { store.Unlock(); }
    BufferStore store;
};

class IndexBuffer final : public GfxIndexBuffer {
public:
    IndexBuffer(Life life, uint32_t length, std::shared_ptr<int32_t> live)
        : store(std::move(life), length, std::move(live)) {}
    uint32_t Length() const override { return store.Length(); }
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags) override { return store.Lock(offset, size, flags); }
    void Unlock() override { store.Unlock(); }
    BufferStore store;
};

}  // namespace host::gl
