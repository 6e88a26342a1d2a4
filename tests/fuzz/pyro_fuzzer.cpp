// Feeds arbitrary bytes to the particle kit as a particle file, then runs and draws what it made.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "particlekit/kit_library.h"

namespace {

namespace gfx = PyroParticles::PyroGraphics;

// The input of the current run, kept here because the file callback has no argument through which
// it could be passed. Both are set before the kit is created.
const uint8_t* g_fuzzData = nullptr;
size_t g_fuzzSize = 0;

// Answers every file name with a fresh copy of the input, which the host table's matching callback
// releases with free. The extra byte keeps the allocation from being of size zero for an empty
// input; it is not counted in the returned length.
int32_t FuzzReadFile(const char*, uint8_t** out) {
    *out = static_cast<uint8_t*>(std::malloc(g_fuzzSize + 1));
    if (g_fuzzSize) std::memcpy(*out, g_fuzzData, g_fuzzSize);
    return static_cast<int32_t>(g_fuzzSize);
}
// Returns 0 and leaves the outputs untouched, so no picture ever comes from the host.
int32_t FuzzReadPicture(const char*, int32_t*, int32_t*, uint8_t**) { return 0; }

// A device that takes every call and draws nothing.
class FuzzBuffer final : public gfx::IVertexBuffer2 {
public:
    int32_t Write(const void* source, uint32_t offset, uint32_t bytes) override {
        // Compares by subtraction because the sum of two 32-bit values can wrap: offset 16 with
        // 0xFFFFFFF8 bytes would add up to 8 and pass. The first test keeps the subtraction from
        // going below zero.
        if (offset > sizeof data || bytes > sizeof data - offset) std::abort();
        std::memcpy(data + offset, source, bytes);
        return 0;
    }
    uint8_t data[gfx::kVertexBufferBytes];
};
class FuzzTexture final : public gfx::ITexture {};
class FuzzDevice final : public gfx::IDevice {
public:
    int32_t AttachObject(int32_t, gfx::IDeviceObject*) override { return 0; }
    int32_t SetBlend(int32_t, int32_t) override { return 0; }
    // Refused, as are index buffers, which leaves CreateVertexBuffer2 as the one way to get a
    // buffer from this device.
    int32_t CreateVertexBuffer(gfx::IVertexBuffer**, uint32_t, uint32_t, uint32_t, uint32_t) override { return -1; }
    int32_t CreateVertexBuffer2(gfx::IVertexBuffer2** out, uint32_t, uint32_t, uint32_t, uint32_t) override {
        *out = new FuzzBuffer();
        return 0;
    }
    int32_t CreateIndexBuffer(uint32_t, uint32_t, uint32_t, uint32_t) override { return -1; }
    int32_t CreateTexture(gfx::ITexture** out, const gfx::CBitmap*, uint32_t) override {
        *out = new FuzzTexture();
        return 0;
    }
    int32_t CreateBitmap(gfx::CBitmap** out, const uint8_t* p, uint32_t w, uint32_t h, uint32_t e) override {
        *out = new gfx::CBitmap(p, w, h, e);
        return 0;
    }
    int32_t SetShadeMode(int32_t) override { return 0; }
    int32_t SetTexture(int32_t, gfx::ITexture*) override { return 0; }
    int32_t DrawVertexBuffer(gfx::IVertexBuffer*, int32_t, int32_t, uint32_t) override { return 0; }
    int32_t DrawVertexBuffer2(gfx::IVertexBuffer2*, int32_t first, int32_t count, uint32_t) override {
        // A draw must stay within the particles that one buffer holds for a draw; a range outside
        // it ends the run as a failure.
        if (first < 0 || count < 0 || first + count > static_cast<int32_t>(gfx::kParticlesPerDraw)) std::abort();
        return 0;
    }
    int32_t Flush() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzData = data;
    g_fuzzSize = size;
    // The entries are matched by position: the table's own size, then reading and releasing a
    // file, reading and releasing a picture, and the message callback.
    static const PyroHostTable host{sizeof(PyroHostTable),
                                    FuzzReadFile,
                                    [](uint8_t* b) { std::free(b); },
                                    FuzzReadPicture,
                                    [](uint8_t* b) { std::free(b); },
                                    [](const char*) {}};
    // Declared before the kit, so that it is still alive when the kit that points to it goes.
    FuzzDevice device;
    std::unique_ptr<PyroParticles::IPyroParticleLibrary> kit(
        pyrokit::CreateKitLibrary(kPyroKitVersion, kPyroKitFlags, &host));
    kit->SetDevice(&device);
    std::unique_ptr<PyroParticles::IPyroFile> file(kit->LoadPyroFile("fuzz.pyro"));
    if (file) {
        file->CreateTextures();
        // At most four emitters are run, which bounds the time spent on a file that declares a
        // great many.
        for (int32_t i = 0; i < file->GetNumEmitters() && i < 4; ++i) {
            std::unique_ptr<PyroParticles::IPyroEmitter> e(file->CreateEmitter(file->GetFileEmitter(i)->GetName()));
            if (!e) std::abort();  // every emitter of a loaded file is found by its name
            e->SetScale(1.5f);
            for (int step = 0; step < 3; ++step) {
                e->Move(10.0f * step, 5.0f, 0.0f);
                // Three steps of 0.1 at x 0, 10 and 20; the last argument is true for the first
                // two and false for the third, so both of its values are exercised.
                e->Update(0.0f, 0.1f, 0, 0, 0, step < 2);
                e->Render();
            }
        }
    }
    // The file goes before the kit that loaded it; the emitters are already gone, each at the end
    // of its own pass.
    file.reset();
    kit.reset();
    return 0;
}
