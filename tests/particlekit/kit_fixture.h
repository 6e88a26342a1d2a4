/*
 * Lets the particle kit run without a graphics device or files on disk. KitTest creates the
 * library with TestHost, whose callbacks read from Files and write to Logs, and gives it a
 * FakeDevice that copies the vertices of each draw. Files and Logs are static and shared by all
 * tests, so SetUp empties them before the library is created. Textures count themselves in the
 * device, which lets tests check that they are released.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "particlekit/kit_library.h"

// The kit with a device and a host of its own: files come from a map, pictures are 2 x 2 when
// their name holds "good", and every draw is kept with its blend pair, texture and vertices.
namespace kit_test {

namespace gfx = PyroParticles::PyroGraphics;

// The texture pointer is only a record: the draw does not own it, and it may outlive the texture
// it names.
struct Draw {
    int32_t source, destination;
    gfx::ITexture* texture;
    std::vector<gfx::Vertex> vertices;
};

class FakeTexture final : public gfx::ITexture {
public:
    explicit FakeTexture(int* alive) : alive_(alive) { ++*alive_; }
    ~FakeTexture() override { --*alive_; }

private:
    // Points at texturesAlive in the device, so the device has to outlive every texture.
    int* alive_;
};

class FakeBuffer final : public gfx::IVertexBuffer2 {
public:
    // The bytes are kept in data, where DrawVertexBuffer2 reads the vertices back.
    int32_t Write(const void* source, uint32_t offset, uint32_t bytes) override {
        if (offset + bytes > sizeof data) return -1;
        std::memcpy(data + offset, source, bytes);
        return 0;
    }
    uint8_t data[gfx::kVertexBufferBytes] = {};
};

class FakeDevice final : public gfx::IDevice {
public:
    int32_t AttachObject(int32_t, gfx::IDeviceObject*) override { return 0; }
    // The pair stays set until the next call, and each draw records whatever is current at that
    // moment.
    int32_t SetBlend(int32_t s, int32_t d) override {
        source = s;
        destination = d;
        return 0;
    }
    // Failing here leaves CreateVertexBuffer2 as the one source of buffers, and those can be read
    // back.
    int32_t CreateVertexBuffer(gfx::IVertexBuffer**, uint32_t, uint32_t, uint32_t, uint32_t) override { return -1; }
    int32_t CreateVertexBuffer2(gfx::IVertexBuffer2** out, uint32_t, uint32_t, uint32_t, uint32_t) override {
        *out = new FakeBuffer();
        return 0;
    }
    int32_t CreateIndexBuffer(uint32_t, uint32_t, uint32_t, uint32_t) override { return -1; }
    int32_t CreateTexture(gfx::ITexture** out, const gfx::CBitmap* bitmap, uint32_t) override {
        // The width tells a test which picture a texture was made from: 2 means the host's
        // picture.
        bitmapSizes.push_back(bitmap->GetWidth());
        *out = new FakeTexture(&texturesAlive);
        return 0;
    }
    int32_t CreateBitmap(gfx::CBitmap** out, const uint8_t* pixels, uint32_t w, uint32_t h, uint32_t extra) override {
        *out = new gfx::CBitmap(pixels, w, h, extra);
        return 0;
    }
    int32_t SetShadeMode(int32_t) override { return 0; }
    int32_t SetTexture(int32_t, gfx::ITexture* t) override {
        texture = t;
        return 0;
    }
    int32_t DrawVertexBuffer(gfx::IVertexBuffer*, int32_t, int32_t, uint32_t) override { return 0; }
    // first and count are in squares of four vertices. The cast relies on every such buffer coming
    // from CreateVertexBuffer2 above.
    int32_t DrawVertexBuffer2(gfx::IVertexBuffer2* b, int32_t first, int32_t count, uint32_t) override {
        auto* buffer = static_cast<FakeBuffer*>(b);
        Draw d{source, destination, texture, std::vector<gfx::Vertex>(static_cast<size_t>(count) * 4)};
        // A vertex takes 24 bytes and a square 96, so first = 2 starts reading at byte 192.
        std::memcpy(d.vertices.data(), buffer->data + static_cast<size_t>(first) * 96, d.vertices.size() * 24);
        draws.push_back(std::move(d));
        return 0;
    }
    int32_t Flush() override { return 0; }

    // -1 shows that no blend pair was set before a draw.
    int32_t source = -1, destination = -1;
    gfx::ITexture* texture = nullptr;
    std::vector<Draw> draws;
    std::vector<uint32_t> bitmapSizes;
    int texturesAlive = 0;
};

// The host callbacks are plain functions without a context argument, so they can reach the files
// only through a static.
inline std::map<std::string, std::string>& Files() {
    static std::map<std::string, std::string> files;
    return files;
}
inline std::vector<std::string>& Logs() {
    static std::vector<std::string> logs;
    return logs;
}

// Returns the size, or 0 when the path is unknown. The kit gives the buffer back through the
// host's free callback, which matches this malloc; the extra byte keeps the request above zero for
// an empty file.
inline int32_t ReadTestFile(const char* path, uint8_t** out) {
    auto it = Files().find(path);
    if (it == Files().end()) return 0;
    *out = static_cast<uint8_t*>(std::malloc(it->second.size() + 1));
    std::memcpy(*out, it->second.data(), it->second.size());
    return static_cast<int32_t>(it->second.size());
}
// Returns 1 with a picture of 2 x 2 pixels at 4 bytes each, hence the 16 zeroed bytes, or 0 for
// any name without "good".
inline int32_t ReadTestPicture(const char* path, int32_t* w, int32_t* h, uint8_t** rgba) {
    if (!std::strstr(path, "good")) return 0;
    *w = *h = 2;
    *rgba = static_cast<uint8_t*>(std::calloc(16, 1));
    return 1;
}

inline const PyroHostTable& TestHost() {
    static const PyroHostTable host{sizeof(PyroHostTable),
                                    ReadTestFile,
                                    [](uint8_t* b) { std::free(b); },
                                    ReadTestPicture,
                                    [](uint8_t* b) { std::free(b); },
                                    [](const char* line) { Logs().emplace_back(line); }};
    return host;
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this, files and log lines of an earlier test would still be there.
        Files().clear();
        Logs().clear();
        library_.reset(pyrokit::CreateKitLibrary(kPyroKitVersion, kPyroKitFlags, &TestHost()));
        ASSERT_NE(library_, nullptr);
        library_->SetDevice(&device_);
    }
    // The library goes first, while the device it was given still exists.
    void TearDown() override { library_.reset(); }
    // Stores the text under the name and loads it in one go, so a second load under the same name
    // replaces the text. The caller owns the result, which is null when the text is refused.
    std::unique_ptr<PyroParticles::IPyroFile> Load(const std::string& text, const char* name = "fx.pyro") {
        Files()[name] = text;
        return std::unique_ptr<PyroParticles::IPyroFile>(library_->LoadPyroFile(name));
    }
    // Matches part of a line, so tests need not repeat the whole message.
    bool Logged(const std::string& part) const {
        for (const std::string& l : Logs())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Declared before library_ and therefore destroyed after it.
    FakeDevice device_;
    std::unique_ptr<PyroParticles::IPyroParticleLibrary> library_;
};

}  // namespace kit_test
