#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "host/gfx_recording.h"

namespace gfx_test {

// One piece of a picture made in a test: its place in the frame and in its own device texture.
struct PieceSpec {
    int16_t x = 0, y = 0;
    uint16_t width = 0, height = 0;
    uint16_t texWidth = 0, texHeight = 0;
    uint16_t texLeft = 0, texTop = 0;
    uint8_t mirrorX = 0, mirrorY = 0;
};

// A picture record with one frame of the given pieces, each in a device texture of the recording
// (or OpenGL) device; registered in the record list so grDone releases it. `into` fills a record
// made by the caller (a font) in place of a new plain one.
inline TextureRecord* MakePicture(int16_t width, int16_t height, const std::vector<PieceSpec>& pieces,
                                  int32_t frames = 1, uint16_t periodMs = 0, TextureRecord* into = nullptr) {
    TextureRecord* r = into ? into : new TextureRecord();
    r->width = r->rectRight = width;
    r->height = r->rectBottom = height;
    r->periodMs = periodMs;
    for (int32_t f = 0; f < frames; ++f) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const PieceSpec& s = pieces[i];
            auto* t = new DeviceTexture();
            t->texWidth = s.texWidth;
            t->texHeight = s.texHeight;
            t->format = &grState().alphaFormat;
            t->object =
                grState().device->CreateTexture(s.texWidth, s.texHeight, 1, 0, d3d::kFmtA8R8G8B8, d3d::kPoolManaged);
            grDeviceTextures().Add(t);
            TexturePiece& p = r->PieceAt(f, static_cast<int32_t>(i));
            p.SetTexture(t);
            p.x = s.x;
            p.y = s.y;
            p.texLeft = s.texLeft;
            p.texTop = s.texTop;
            p.texRight = static_cast<uint16_t>(s.texLeft + s.width);
            p.texBottom = static_cast<uint16_t>(s.texTop + s.height);
            p.mirrorX = s.mirrorX;
            p.mirrorY = s.mirrorY;
        }
    }
    grTextureRecords().Add(r);
    return r;
}

// A picture of one piece filling a texture of its own size.
inline TextureRecord* MakePicture(int16_t width, int16_t height, TextureRecord* into = nullptr) {
    return MakePicture(width, height,
                       {{0, 0, uint16_t(width), uint16_t(height), uint16_t(width), uint16_t(height), 0, 0}}, 1, 0,
                       into);
}

inline host::GfxTexture* ObjectOf(const TextureRecord* r, int32_t piece = 0) {
    return static_cast<host::GfxTexture*>(r->frames[0][static_cast<size_t>(piece)].texture->object);
}

// Vertices of every draw the recording device kept since its log was last cleared.
inline std::vector<host::RecordedVertex> RecordedVertices() {
    std::vector<host::RecordedVertex> out;
    for (const auto& d : host::RecordingGfxDevice()->draws) {
        auto v = host::RecordingDevice::Vertices(d);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

// A drawn quad as the box its four vertices span, with the colour of its first vertex.
struct RecordedQuad {
    float x1, y1, x2, y2;
    uint32_t colour;
};

// The quads of the recorded vertices, four vertices each.
inline std::vector<RecordedQuad> RecordedQuads() {
    const std::vector<host::RecordedVertex> v = RecordedVertices();
    std::vector<RecordedQuad> out;
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        RecordedQuad q{v[i].x, v[i].y, v[i].x, v[i].y, v[i].diffuse};
        for (size_t k = i + 1; k < i + 4; ++k) {
            q.x1 = std::min(q.x1, v[k].x);
            q.y1 = std::min(q.y1, v[k].y);
            q.x2 = std::max(q.x2, v[k].x);
            q.y2 = std::max(q.y2, v[k].y);
        }
        out.push_back(q);
    }
    return out;
}

// Engine graphics on the recording device. grInit gets a window handle of its own, so no real
// window is needed.
class RecordingGraphics : public ::testing::Test {
protected:
    void SetUp() override {
        grResetForTests();
        host::UseRecordingGfx();
    }
    void TearDown() override {
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        grTextureRecords().Reset(200);
    }
    static void* Window() {
        static int window;
        return &window;
    }
    static host::RecordingDevice* Dev() { return host::RecordingGfxDevice(); }
    static int32_t Init(int32_t w = 1024, int32_t h = 768, int32_t fullScreen = 0, int32_t bpp = 16, int32_t sync = 0) {
        return grInit(w, h, bpp, fullScreen, sync, Window());
    }
    // Starts a frame with an empty call log.
    static void Frame() {
        grBeginFrame();
        Dev()->ClearLog();
    }
    // Vertices of every draw so far, after ending the scene.
    static std::vector<host::RecordedVertex> Drawn() {
        grEndScene();
        return RecordedVertices();
    }
};

}  // namespace gfx_test
