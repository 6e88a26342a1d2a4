#pragma once
// The particle kit's contract with its host program. The kit computes particles; the host hands it
// a graphics device (PyroGraphics) through which every texture is made and every particle drawn,
// and a table of functions through which every file and picture is read. Both sides are built by
// the same compiler from this header: the classes are plain C++ interfaces, and the library is
// reached through two C entry points found by name at run time.
#include <cstdint>

namespace PyroParticles {
namespace PyroGraphics {

// Every object the device makes.
class IDeviceObject {
public:
    virtual int32_t OnDeviceLost() { return 0; }
    virtual int32_t OnDeviceReset() { return 0; }

protected:
    ~IDeviceObject() = default;
};

class IVertexBuffer : public IDeviceObject {
public:
    virtual int32_t Lock() = 0;
    virtual int32_t Unlock() = 0;
    virtual void* GetData() = 0;
    virtual ~IVertexBuffer() = default;
};

// A vertex buffer the kit fills by copying bytes into it.
class IVertexBuffer2 : public IDeviceObject {
public:
    virtual int32_t Write(const void* source, uint32_t offset, uint32_t bytes) = 0;
    virtual ~IVertexBuffer2() = default;
};

class ITexture : public IDeviceObject {
public:
    virtual ~ITexture() = default;
};

// Pixels handed to the device to make a texture: width x height pixels of red, green, blue and
// alpha bytes, and one value passed through. The device makes it; the kit deletes it.
class CBitmap {
public:
    CBitmap(const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t extra)
        : pixels_(pixels), width_(width), height_(height), extra_(extra) {}
    virtual ~CBitmap() = default;
    const uint8_t* GetPixels() const { return pixels_; }
    uint32_t GetWidth() const { return width_; }
    uint32_t GetHeight() const { return height_; }
    uint32_t GetExtra() const { return extra_; }

private:
    const uint8_t* pixels_;
    uint32_t width_, height_, extra_;
};

// One particle is four vertices of this layout: corner 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left; u and v run 0..1 over the texture.
struct Vertex {
    float x, y;
    float unused;
    uint32_t colour;  // 0xAARRGGBB
    float u, v;
};
static_assert(sizeof(Vertex) == 24);
constexpr uint32_t kVertexBufferBytes = 49152;
constexpr uint32_t kParticlesPerDraw = kVertexBufferBytes / (4 * sizeof(Vertex));

class IDevice {
public:
    virtual int32_t AttachObject(int32_t flags, IDeviceObject* object) = 0;
    // Blend numbers of the kit: one less than the Direct3D blend numbers.
    virtual int32_t SetBlend(int32_t source, int32_t destination) = 0;
    virtual int32_t CreateVertexBuffer(IVertexBuffer** out, uint32_t bytes, uint32_t usage, uint32_t format,
                                       uint32_t pool) = 0;
    virtual int32_t CreateVertexBuffer2(IVertexBuffer2** out, uint32_t bytes, uint32_t usage, uint32_t format,
                                        uint32_t pool) = 0;
    virtual int32_t CreateIndexBuffer(uint32_t bytes, uint32_t usage, uint32_t format, uint32_t pool) = 0;
    virtual int32_t CreateTexture(ITexture** out, const CBitmap* bitmap, uint32_t flags) = 0;
    virtual int32_t CreateBitmap(CBitmap** out, const uint8_t* pixels, uint32_t width, uint32_t height,
                                 uint32_t extra) = 0;
    virtual int32_t SetShadeMode(int32_t mode) = 0;
    virtual int32_t SetTexture(int32_t stage, ITexture* texture) = 0;
    virtual int32_t DrawVertexBuffer(IVertexBuffer* buffer, int32_t firstParticle, int32_t particleCount,
                                     uint32_t flags) = 0;
    virtual int32_t DrawVertexBuffer2(IVertexBuffer2* buffer, int32_t firstParticle, int32_t particleCount,
                                      uint32_t flags) = 0;
    virtual int32_t Flush() = 0;
    virtual ~IDevice() = default;
};

}  // namespace PyroGraphics

// An emitter as a particle file defines it.
class IPyroFileEmitter {
public:
    virtual const char* GetName() const = 0;

protected:
    ~IPyroFileEmitter() = default;
};

// A live emitter: its own particles, position, scale and tint. It keeps its emitter's data alive,
// so it outlives the file it was made from. Time comes only from the dt values given.
class IPyroEmitter {
public:
    virtual void GetTint(float& r, float& g, float& b, float& a) const = 0;
    virtual void SetTint(float r, float g, float b, float a) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void Move(float x, float y, float z) = 0;
    virtual void Prepare(float time, float dt) = 0;
    virtual void Update(float time, float dt, float extra1, float extra2, float z, int32_t emit) = 0;
    virtual bool HasParticles() const = 0;
    virtual void Render() = 0;
    // The seed of the emitter's random draws (each instance starts with one of its own).
    virtual void SetSeed(uint32_t seed) = 0;
    virtual int32_t ParticleCount() const = 0;
    virtual ~IPyroEmitter() = default;
};

// A loaded particle file.
class IPyroFile {
public:
    // Makes the textures of its emitters through the device; 0 on success.
    virtual int32_t CreateTextures() = 0;
    virtual void DestroyTextures() = 0;
    virtual int32_t GetNumEmitters() const = 0;
    virtual IPyroFileEmitter* GetFileEmitter(int32_t index) = 0;
    // A new instance of the named emitter (owned by the caller), or null.
    virtual IPyroEmitter* CreateEmitter(const char* name) = 0;
    virtual ~IPyroFile() = default;
};

class IPyroParticleLibrary {
public:
    virtual uint32_t GetVersion() const = 0;
    // Opens a particle file by path; null when it cannot be read or is broken.
    virtual IPyroFile* LoadPyroFile(const char* path) = 0;
    virtual void SetDevice(PyroGraphics::IDevice* device) = 0;
    virtual ~IPyroParticleLibrary() = default;
};

}  // namespace PyroParticles

// What the host lends the kit: file and picture reading (so packed and Windows-named data work)
// and a line of trace for bad input.
struct PyroHostTable {
    uint32_t size;  // sizeof(PyroHostTable)
    // The whole file; its length with the bytes in *out, or 0 when unreadable.
    int32_t (*readFile)(const char* path, uint8_t** out);
    void (*freeFile)(uint8_t* bytes);
    // A picture decoded to rows of red, green, blue, alpha bytes, top row first; 1 on success.
    int32_t (*readPicture)(const char* path, int32_t* width, int32_t* height, uint8_t** rgba);
    void (*freePicture)(uint8_t* rgba);
    void (*log)(const char* line);
};

constexpr uint32_t kPyroKitVersion = 0x1010E;
constexpr uint32_t kPyroKitFlags = 2;

// The library's two entry points (found by these names at run time).
extern "C" {
using PyroCreateLibraryFn = PyroParticles::IPyroParticleLibrary* (*)(uint32_t version, uint32_t flags,
                                                                     const PyroHostTable* host);
using PyroDestroyLibraryFn = void (*)(PyroParticles::IPyroParticleLibrary* library);
}
constexpr const char* kPyroCreateLibraryName = "PyroCreateLibrary";
constexpr const char* kPyroDestroyLibraryName = "PyroDestroyLibrary";
