// A lava vent of the demo map drawn through OpenGL with the particle kit loaded: small orange
// sparks rising and fading over a glowing spot of the lava, with neither smoke nor flames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/particles/pyro_adapter.h"
#include "game/effects/particle_effect.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/engine/graphics/golden_image.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {

// The vent on cell (16, 28), its sub-cell 2, which the camera can bring to the middle of the screen.
constexpr int32_t kVentCol = 16, kVentRow = 28, kVentSub = 2;
constexpr int32_t kCropW = 240, kCropH = 200;

class LavaVentScreenTest : public DemoLevelTest {
protected:
    LavaVentScreenTest() : DemoLevelTest(u"lava vent") {}
    void SetUp() override {
        g_randomSeed = g_randomSeed2 = g_randomSeed3 = 1;
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        pyroSetLibraryPath(PyroBesideProgram());
        pyroInit();
    }
    void TearDown() override {
        // The world's effects and the scene's particle files go before the kit they came from.
        DemoLevelTest::TearDown();
        pyroDone();
        pyroSetLibraryPath("");
    }

    static const CParticleEffect* VentEffect() {
        const CMapEllement* cell = g_pMap->Grid.GetEllement(kVentCol, kVentRow);
        if (!cell || cell->InnerCells.count <= kVentSub || !cell->InnerCells[kVentSub]) return nullptr;
        const CMapInnerEllement* sub = cell->InnerCells[kVentSub];
        return sub->Effects.count > 0 ? dynamic_cast<const CParticleEffect*>(sub->Effects[0]) : nullptr;
    }

    // The part of the back buffer round a screen point.
    static golden::Image Crop(const golden::Image& frame, int32_t cx, int32_t cy) {
        golden::Image out;
        out.width = kCropW;
        out.height = kCropH;
        for (int32_t y = 0; y < kCropH; ++y)
            for (int32_t x = 0; x < kCropW; ++x) {
                const int32_t fx = cx - kCropW / 2 + x, fy = cy - kCropH / 2 + y;
                const bool inside = fx >= 0 && fy >= 0 && fx < static_cast<int32_t>(frame.width) &&
                                    fy < static_cast<int32_t>(frame.height);
                for (int32_t c = 0; c < 3; ++c)
                    out.rgb.push_back(inside ? frame.rgb[(static_cast<size_t>(fy) * frame.width + fx) * 3 + c] : 0);
            }
        return out;
    }
};

TEST_F(LavaVentScreenTest, SparksRiseOverTheGlowingVent) {
    ASSERT_NE(pyroLibrary(), nullptr);
    CMap& map = *g_pMap;
    map.Update(0.025f);
    const CParticleEffect* vent = VentEffect();
    ASSERT_NE(vent, nullptr);
    const float ventX = vent->x, ventY = vent->y;
    // A second and a half of the world with the vent in the middle of the screen.
    for (int32_t i = 0; i < 60; ++i) {
        map.Camera.CameraX = 512.0f - ventX;
        map.Camera.CameraY = 384.0f - ventY;
        map.Camera.CameraTargetX = map.Camera.CameraTargetY = 1.0f;
        map.Update(0.025f);
        e2e::DrawMapFrame(e2e::kBlackGround);
    }
    ASSERT_EQ(VentEffect(), vent);
    const int32_t cx = static_cast<int32_t>(ventX + map.Camera.CameraX);
    const int32_t cy = static_cast<int32_t>(ventY + map.Camera.CameraY);
    EXPECT_TRUE(golden::MatchesGolden(Crop(golden::BackBuffer(), cx, cy), "lava_vent", 12, 60));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
