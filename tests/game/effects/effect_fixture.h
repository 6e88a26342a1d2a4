/*
 * Sets up a scene in which effects can be drawn and measured without real game data. It swaps in a
 * fake map that records meteor impacts, builds a font with known glyph sizes, fills the interface
 * text table and leaves a frame open on the recording device. Tests draw into that frame and
 * collect the result with Drawn or Quads, which also open the next one.
 */
#pragma once
#include "tests/game/scene/registry_fixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture_record.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "world/map.h"

namespace effect_test {

// A world that records the meteor impacts.
class EffectMap : public CMap {
public:
    // Replaces the map's own handling, so an impact leaves only its column and row here, in order
    // of arrival.
    void MeteorImpact(int32_t col, int32_t row) override { impacts.emplace_back(col, row); }
    std::vector<std::pair<int32_t, int32_t>> impacts;
};

using EffectQuad = gfx_test::RecordedQuad;

// The scene on the recording device with a fake world: a font whose glyphs (A to Z, the blank,
// "+" and "-") are 10 wide and 20 high, interface texts at their positions, seeded random draws.
class EffectTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // Random sequences start from the same point in each test, so expected positions can be
        // fixed numbers.
        ResetRandomSeeds();
        // Put back in TearDown, because map_ dies with the fixture and the global must not keep
        // pointing to it.
        savedMap_ = g_pMap;
        g_pMap = &map_;
        auto* record = new FontRecord();
        gfx_test::MakePicture(300, 20, record);
        // The first line gives the height 20 and 29 glyphs: the blank, plus, minus and 26 letters.
        // A glyph line starts with the character code and its x in the picture, and ends with the
        // width 10. The blank is at 0, A at 10, Z at 260, then "+" at 270 and "-" at 280.
        std::string metrics = "0 20 29\n32 0 0 10\n43 270 0 10\n45 280 0 10\n";
        for (int32_t c = 0; c < 26; ++c)
            metrics += std::to_string(65 + c) + " " + std::to_string(10 + 10 * c) + " 0 10\n";
        fontParseMetrics(record, reinterpret_cast<const uint8_t*>(metrics.data()),
                         static_cast<int32_t>(metrics.size()));
        font_ = scene_->AddFont("fake", nullptr, 0);
        scene_->GetFontDesc(font_)->font = record;
        map_.Fonts.MainTextFont = map_.Fonts.ResourceFont = font_;
        // Several texts differ from their keys, such as SOLD for SALE, so a drawn key is not
        // mistaken for its text.
        Write("data/translation.ini",
              "[GlobalText]\r\nPLUS=+\r\nMINUS=-\r\nWARN=AB\r\nSALE=SOLD\r\nLACK=NEED\r\nFOUND=FOUND\r\n"
              "ARTIFACT=ARTIFACT\r\nSCIENCE=NEW SCIENCE\r\n"
              "[Object]\r\nOBJECT_PORT_NAME=PORT\r\nOBJECT_PORT_DESC=Ship brings %d gold, 100%% sure\r\n"
              "OBJECT_PORTAL_NAME=PORTAL\r\nOBJECT_PORTAL_DESC=Ship brings %d gold\r\n"
              "[Science]\r\nFIRE_NAME=FIRE\r\n");
        // The table must reach past position 450 before entries are set by index. Positions not
        // assigned below stay at -1.
        for (int32_t i = 0; i < 500; ++i) map_.Records.MapIdTable.Add(-1);
        const std::pair<int32_t, const char*> interfaceTexts[] = {{37, "PLUS"},    {38, "MINUS"},  {397, "SALE"},
                                                                  {323, "LACK"},   {450, "FOUND"}, {201, "ARTIFACT"},
                                                                  {398, "SCIENCE"}};
        for (const auto& [position, key] : interfaceTexts)
            map_.Records.MapIdTable[position] = scene_->AddText(key, "GlobalText");
        warn_ = scene_->AddText("WARN", "GlobalText");
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
    }
    void TearDown() override {
        grEndScene();
        g_pMap = savedMap_;
        RegistryTest::TearDown();
    }
    // A registered picture of w x h per frame, frames stacked vertically.
    int32_t Picture(const char* name, int32_t w, int32_t h, int32_t frames = 1) {
        // The file is h times frames high, so two frames of 8 need 16 rows. It is then registered
        // under the same name with a backslash.
        WritePicture(std::string("data/") + name, w, h * frames);
        return scene_->FindOrAddTexture((std::string("data\\") + name).c_str(), frames);
    }
    // Opens a new frame with an empty log afterwards, so each call returns only what was drawn
    // since the last collection, whether that was by Drawn or Quads.
    static std::vector<host::RecordedVertex> Drawn() {
        grEndScene();
        std::vector<host::RecordedVertex> out = gfx_test::RecordedVertices();
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        return out;
    }
    static std::vector<EffectQuad> Quads() {
        grEndScene();
        std::vector<EffectQuad> out = gfx_test::RecordedQuads();
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        return out;
    }

    EffectMap map_;
    CMap* savedMap_ = nullptr;
    int32_t font_ = -1;
    int32_t warn_ = -1;
};

}  // namespace effect_test
