#pragma once
// The engine's graphics on the recording device (vertices not kept) with 32 x 32 pictures, each in
// a device texture of its own: the setting of the drawing benchmarks.
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "host/gfx_recording.h"

struct RecordingScene {
    std::vector<TextureRecord*> pictures;

    explicit RecordingScene(int count) {
        static int window;
        grResetForTests();
        host::UseRecordingGfx();
        host::RecordingGfxConfig().keepVertices = false;
        grInit(1024, 768, 16, 0, 0, &window);
        for (int i = 0; i < count; ++i) {
            auto* r = new TextureRecord();
            r->width = r->rectRight = 32;
            r->height = r->rectBottom = 32;
            auto* t = new DeviceTexture();
            t->texWidth = t->texHeight = 32;
            t->format = &grState().alphaFormat;
            t->object = grState().device->CreateTexture(32, 32, 1, 0, d3d::kFmtA8R8G8B8, d3d::kPoolManaged);
            grDeviceTextures().Add(t);
            TexturePiece& p = r->PieceAt(0, 0);
            p.SetTexture(t);
            p.texRight = p.texBottom = 32;
            grTextureRecords().Add(r);
            pictures.push_back(r);
        }
    }
    ~RecordingScene() {
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
    }
};
