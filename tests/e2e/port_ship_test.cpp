// The sea port's ship as the map view draws it on the sea south of the land: where it stands and
// sails, and that it looks like a ship that rocks on the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/engine/graphics/golden_image.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"

namespace {

// The view a player has after scrolling south past the land: the ship's anchorage lies in the
// middle of the screen.
constexpr float kCameraX = -1024.0f, kCameraY = -1142.0f;

class PortShipTest : public DemoLevelTest {
protected:
    PortShipTest() : DemoLevelTest(u"port ship") {}

    // The frame with the ship in the given state, and the same frame without it.
    void DrawWithAndWithoutShip(float timer, float phase) {
        CMap& map = *g_pMap;
        map.Camera.CameraX = kCameraX;
        map.Camera.CameraY = kCameraY;
        g_pScene->mouseX = 5;
        g_pScene->mouseY = 380;
        map.Trade.ShipTimer = timer;
        map.Trade.ShipPhase = phase;
        map.Trade.ShipFade = 0.0f;
        without_ = Frame();
        map.Trade.ShipFade = 1.0f;
        with_ = Frame();
    }

    static golden::Image Frame() {
        e2e::DrawMapFrame(e2e::kBlackGround);
        return golden::BackBuffer();
    }

    // What the ship changed on the screen: the box around it and its pixels by look.
    struct ShipPixels {
        int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        int32_t count = 0, wood = 0, sailcloth = 0;
        int32_t Width() const { return right - left + 1; }
        int32_t Height() const { return bottom - top + 1; }
    };
    ShipPixels Changed() const {
        ShipPixels s;
        for (uint32_t y = 0; y < with_.height; ++y)
            for (uint32_t x = 0; x < with_.width; ++x) {
                const uint8_t* a = &with_.rgb[(size_t(y) * with_.width + x) * 3];
                const uint8_t* b = &without_.rgb[(size_t(y) * with_.width + x) * 3];
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
                ++s.count;
                s.left = std::min(s.left, static_cast<int32_t>(x));
                s.right = std::max(s.right, static_cast<int32_t>(x));
                s.top = std::min(s.top, static_cast<int32_t>(y));
                s.bottom = std::max(s.bottom, static_cast<int32_t>(y));
                const int32_t r = a[0], g = a[1], bl = a[2];
                if (r > g && g > bl && r < 170 && r - bl > 30) ++s.wood;
                if (r > 200 && g > 200 && bl > 170 && r >= bl) ++s.sailcloth;
            }
        return s;
    }

    golden::Image with_, without_;
};

// The ship waits at its anchorage while no voyage runs and sails off to the south-east when one
// starts: its picture hangs from its bottom centre, which follows the voyage's path.
TEST_F(PortShipTest, TheShipStandsAtItsAnchorageAndSailsAlongItsPath) {
    struct Case {
        float timer;
        float x, y;  // the bottom centre on the map
    };
    // u = 0 at anchor and when the voyage starts; u = 0.1 after a fifth of it; an eighth of the way
    // on along the rest u = 0.2125.
    const Case cases[] = {
        {0.0f, 1400.0f, 1586.0f},
        {5.0f, 1400.0f, 1586.0f},
        {4.0f, 1400.0f + 0.1f * 707.0f, 1586.0f + 0.1f * 642.0f},
        {3.5f, 1400.0f + 0.2125f * 707.0f, 1586.0f + 0.2125f * 642.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer);
        DrawWithAndWithoutShip(c.timer, 0.25f);
        const ShipPixels s = Changed();
        ASSERT_GT(s.count, 0);
        const float cx = kCameraX + c.x, bottom = kCameraY + c.y;
        EXPECT_LE(s.bottom, bottom);
        EXPECT_GE(s.bottom, bottom - 8.0f) << "the ripples lie under the hull, at the picture's foot";
        EXPECT_LT(std::abs((s.left + s.right) / 2.0f - cx), 10.0f);
    }
}

// At anchor the ship is a hull of dark wood under a mast with its sails furled; under sail the
// sails are full. It is no flat block: the sea shows between its masts and rigging, and it tilts
// from one frame to the next as the view runs its animation forth and back.
TEST_F(PortShipTest, TheShipLooksLikeAShipAndRocks) {
    DrawWithAndWithoutShip(0.0f, 0.0f);
    const ShipPixels moored = Changed();
    EXPECT_GT(moored.Height(), 60) << "a mast stands over the hull";
    EXPECT_GT(moored.Width(), 60);
    EXPECT_LT(moored.count, moored.Width() * moored.Height() * 6 / 10) << "a filled block";
    EXPECT_GT(moored.wood, 300) << "the hull";
    EXPECT_GT(moored.sailcloth, 60) << "the furled sails";
    EXPECT_TRUE(golden::MatchesGolden(with_, "port_ship", 12, 400));
    const golden::Image firstFrame = with_;

    // Half a swing later the view shows the last frame: the ship leans the other way.
    DrawWithAndWithoutShip(0.0f, 0.5f);
    int32_t moved = 0;
    for (size_t k = 0; k < with_.rgb.size(); ++k) moved += std::abs(with_.rgb[k] - firstFrame.rgb[k]) > 40 ? 1 : 0;
    EXPECT_GT(moved, 200) << "the ship does not rock";

    DrawWithAndWithoutShip(5.0f, 0.0f);
    const ShipPixels sailing = Changed();
    EXPECT_GT(sailing.sailcloth, moored.sailcloth * 3) << "the sails are not set for the voyage";
    EXPECT_GT(sailing.wood, 300);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
