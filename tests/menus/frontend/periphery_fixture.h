#pragma once
#include "tests/menus/frontend/frontend_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/resource_descs.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "tools/picture_encode/picture_encode.h"

namespace frontend_test {

// A screen beneath that notes its update steps as well as its drawings.
class UpdatedProbe : public ProbeScreen {
public:
    explicit UpdatedProbe(const char* screenName) : ProbeScreen(screenName) {}
    int32_t Update(int32_t ms) override {
        Note(std::string(name) + ".update " + std::to_string(ms));
        return 1;
    }
};

using DrawnQuad = gfx_test::RecordedQuad;

// The front end with a root holding one probe screen, the scene's font 0 a font whose glyphs
// (the blank and A to Z) are 10 wide and 20 high, and a frame begun on the recording device.
class PeripheryTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        auto* record = new FontRecord();
        gfx_test::MakePicture(270, 40, record);
        std::string metrics = "0 20 27\n32 0 0 10\n";
        for (int32_t c = 0; c < 26; ++c)
            metrics += std::to_string(65 + c) + " " + std::to_string(10 + 10 * c) + " 0 10\n";
        fontParseMetrics(record, reinterpret_cast<const uint8_t*>(metrics.data()),
                         static_cast<int32_t>(metrics.size()));
        const int32_t font = g_pScene->AddFont("fake", nullptr, 0);
        g_pScene->GetFontDesc(font)->font = record;
        ASSERT_EQ(font, 0);
        root_ = InstallRoot();
        root_->RemoveScreen(root_->FindChild("MAIN_LOGO"));
        root_->AddScreen(new UpdatedProbe("BENEATH"));
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
    }
    void TearDown() override {
        grEndScene();
        FrontendTest::TearDown();
    }
    // A picture and its hit-test mask; with `hole` its middle quarter is transparent.
    static void WritePictureWithMask(const std::string& path, int32_t w, int32_t h, bool hole = false) {
        std::vector<uint8_t> rows, mask;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const bool clear = hole && x >= w * 3 / 8 && x < w * 5 / 8 && y >= h * 3 / 8 && y < h * 5 / 8;
                const uint8_t a = clear ? 0 : 255;
                rows.insert(rows.end(), {200, 100, 50, a});
                mask.push_back(a);
            }
        const std::vector<uint8_t> png = picture_encode::EncodePng(w, h, 6, 8, rows);
        Write(path + ".png", std::string(png.begin(), png.end()));
        Write(path + ".raw", std::string(mask.begin(), mask.end()));
    }
    // The quads drawn since the last call.
    static std::vector<DrawnQuad> Quads() {
        grEndScene();
        std::vector<DrawnQuad> out = gfx_test::RecordedQuads();
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        return out;
    }
    static std::vector<DrawnQuad> QuadsOfWidth(const std::vector<DrawnQuad>& quads, float width) {
        std::vector<DrawnQuad> out;
        for (const DrawnQuad& q : quads)
            if (q.x2 - q.x1 == width) out.push_back(q);
        return out;
    }
    static int32_t At(int32_t x, int32_t y) { return y << 16 | (x & 0xFFFF); }

    UIAppRoot* root_ = nullptr;
};

}  // namespace frontend_test
