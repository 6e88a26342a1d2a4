#pragma once
#include "tests/engine/files/files_fixture.h"

#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "host/gfx_recording.h"
#include "tools/picture_encode/picture_encode.h"

// The scene's registries in a fresh current folder, with the recording graphics device started
// and the pointer at the screen's corner.
class RegistryTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        scene_ = g_pScene;
        scene_->Clear();
        // The pointer stands where a new process has it, wherever an earlier test left it.
        scene_->mouseX = scene_->mouseY = scene_->prevMouseX = scene_->prevMouseY = 0;
        host::UseRecordingGfx();
        static int window;
        ASSERT_EQ(grInit(1024, 768, 32, 0, 0, &window), 0);
    }
    void TearDown() override {
        scene_->ReleaseResources();
        scene_->Clear();
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        FilesTest::TearDown();
    }
    // An RGBA picture of w x h whose alpha is 255 on the left half and 0 on the right.
    static void WritePicture(const std::string& path, int32_t w, int32_t h) {
        std::vector<uint8_t> rows;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                rows.insert(rows.end(), {200, 100, 50, static_cast<uint8_t>(x < w / 2 ? 255 : 0)});
        const std::vector<uint8_t> png = picture_encode::EncodePng(w, h, 6, 8, rows);
        Write(path, std::string(png.begin(), png.end()));
    }
    CScene* scene_ = nullptr;
};
