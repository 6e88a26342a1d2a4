// The cloud noise and cover, the water wave's pauses and the bird's flight.
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"
#include "world/scenery/water.h"

TEST(CloudNoiseTest, GoldenValuesStayInRange) {
    struct Case {
        int32_t x, y, z;
        float value;
    } cases[] = {{0, 0, 0, -0.28179097f},
                 {1, 0, 0, -0.22637305f},
                 {0, 1, 0, 0.20434399f},
                 {3, 7, 4999, 0.38458988f},
                 {-5, 2, 1, -0.81414121f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Noise(c.x, c.y, c.z), c.value) << c.x << "," << c.y << "," << c.z;
    for (int32_t k = 0; k < 2000; ++k) {
        const float v = Noise(k * 7919, -k, k * 31);
        EXPECT_GT(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(CloudNoiseTest, StageBlendsItsGridsAndRepeats) {
    g_randomSeed = 7;
    CCloudStage stage(8, 4);
    for (int32_t k = 0; k < 64; ++k) {
        EXPECT_GT(stage.current[k], 0.0f);
        EXPECT_LE(stage.current[k], 1.0f);
    }
    stage.phase = 0.0f;
    const float fromPrevious = stage.Sample(2, 3);
    for (int32_t k = 0; k < 64; ++k) stage.current[k] = 5.0f;  // unseen at phase 0
    EXPECT_EQ(stage.Sample(2, 3), fromPrevious);
    EXPECT_EQ(stage.Value(5, 9), stage.Value(5 + 32, 9 + 64));
    const int32_t before = stage.stage;
    stage.speed = 0.5f;
    stage.Advance(2.0f);  // one whole phase: a fresh grid
    EXPECT_EQ(stage.stage, before % 5000 + 1);
    EXPECT_EQ(stage.previous[0], 5.0f);
    ResetRandomSeeds();
}

// A stage's value at a point is the bilinear blend of the smoothed nodes around it, for the phase
// and the grids it stands at now: as the phase runs and fresh grids come, never one worked out for
// an earlier phase.
TEST(CloudNoiseTest, AStagesValueFollowsItsPhaseAndFreshGrids) {
    g_randomSeed = 11;
    CCloudStage stage(8, 4);
    stage.speed = 0.3f;
    const auto blend = [&stage](int32_t x, int32_t y) {
        const float u = static_cast<float>(x % 32) / 4.0f, v = static_cast<float>(y % 32) / 4.0f;
        const auto a = static_cast<int32_t>(u), b = static_cast<int32_t>(v);
        const float fu = u - static_cast<float>(a), fv = v - static_cast<float>(b);
        const float top = stage.Sample(a, b) * (1.0f - fu) + stage.Sample((a + 1) % 8, b) * fu;
        const float bottom = stage.Sample(a, (b + 1) % 8) * (1.0f - fu) + stage.Sample((a + 1) % 8, (b + 1) % 8) * fu;
        return top * (1.0f - fv) + bottom * fv;
    };
    for (int32_t step = 0; step < 12; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (int32_t x = 0; x < 40; x += 3)
            for (int32_t y = 0; y < 40; y += 5) EXPECT_EQ(stage.Value(x, y), blend(x, y)) << x << ", " << y;
        stage.Advance(0.7f);
    }
    ResetRandomSeeds();
}

TEST(CloudCoverTest, CoverFormsAnEllipseAndClearingEmptiesTheRectangle) {
    CCloud cloud(20, 20, 10.0f, 10.0f);
    cloud.ApplyCover(1, 100.0f, 105.0f, 20.0f, 10.0f);  // centre (100, 100)
    EXPECT_EQ(cloud.PointAt(10, 10)->target, 1.0f);
    EXPECT_EQ(cloud.PointAt(12, 10)->target, 1.0f);     // 20 across is the edge of the inner ellipse
    const float outer = cloud.PointAt(10, 12)->target;  // 20 down: r = 4h², c = 5/8
    EXPECT_NEAR(outer, 0.390625f, 1e-5f);
    EXPECT_EQ(cloud.PointAt(10, 14)->target, 0.0f);
    cloud.ApplyCover(1, 100.0f, 105.0f, 20.0f, 10.0f);
    EXPECT_EQ(cloud.PointAt(10, 10)->target, 1.0f);
    EXPECT_NEAR(cloud.PointAt(10, 12)->target, outer, 1e-6f);
    cloud.PointAt(10, 13)->target = 0.9f;
    cloud.ApplyCover(1, 100.0f, 105.0f, 20.0f, 10.0f);
    EXPECT_EQ(cloud.PointAt(10, 13)->target, 0.9f);  // a stronger cover stays

    // The cover jumps up to its target and falls at 2 per second of undrawn time.
    CCloudPoint* p = cloud.PointAt(10, 10);
    ColorARGB colour;
    g_pScene->undrawnTime = 0.0f;
    p->GetColour(&colour, 1.0f);
    EXPECT_EQ(p->cover, 1.0f);
    EXPECT_EQ(colour.a, 255);
    EXPECT_EQ(cloud.GetDensity(100.0f, 100.0f), 1.0f);
    cloud.ApplyCover(0, 100.0f, 105.0f, 20.0f, 10.0f);
    EXPECT_EQ(p->target, 0.0f);
    g_pScene->undrawnTime = 0.25f;
    p->GetColour(&colour, 1.0f);
    EXPECT_FLOAT_EQ(p->cover, 0.5f);
    g_pScene->undrawnTime = 0.0f;
    EXPECT_NEAR(cloud.GetDensity(105.0f, 100.0f), 0.25f, 1e-6f);  // half way to an empty point
}

class SceneryTest : public WorldTest {};

TEST_F(SceneryTest, AWaveWithEqualPausesWaitsExactlyAndOneWithoutAnimationNeverPlays) {
    CWaterWave wave;
    wave.minPause = wave.maxPause = 3.0f;
    wave.pause = 3.0f;
    int32_t steps = 0;
    while (wave.pause >= 0.0f && steps < 1000) {
        wave.Update(0.125f);
        ++steps;
    }
    EXPECT_EQ(steps, 25);  // 3 s, then below 0
    wave.Update(0.125f);   // no animation: a new pause at once
    EXPECT_EQ(wave.pause, 3.0f);
    EXPECT_EQ(wave.time, 0.0f);

    CWaterCaustic caustic;
    caustic.Update(1.0f);
    caustic.Update(1.0f);
    EXPECT_NEAR(caustic.phase, 0.4f, 1e-6f);
}

TEST_F(SceneryTest, BirdsLeaveOnTheFarSide) {
    CMapBird bird;
    bird.x = ScaleX(2063.0f);
    bird.velocityX = -70.0f;
    int32_t steps = 0;
    while (!bird.finished && steps < 10000) {
        bird.Update(0.05f);
        ++steps;
    }
    EXPECT_NEAR(steps * 0.05f, (ScaleX(2063.0f) + ScaleX(50.0f)) / 70.0f, 0.06f);
    EXPECT_GT(steps * 0.05f, 30.0f);
    CMapBird up;
    up.velocityX = 0.0f;
    up.velocityY = -10.0f;
    up.x = ScaleX(2098.0f) + 1.0f;
    up.Update(0.0f);
    EXPECT_EQ(up.finished, 1);  // straight up counts as flying right
}

class GeneratedWaveTest : public SceneWorldTest {};

TEST_F(GeneratedWaveTest, AWavePlaysItsAnimationOnceBetweenPauses) {
    CWaterWave wave;
    wave.animationName = KH_BINARY_DIR "/run/data/wave/wave1.anm";
    wave.ResolveAnimation();
    ASSERT_GE(wave.animation, 0);
    wave.minPause = wave.maxPause = 0.5f;
    wave.pause = 0.0f;
    wave.Update(0.25f);  // the pause runs out
    EXPECT_LT(wave.pause, 0.0f);
    int32_t steps = 0;
    while (wave.pause < 0.0f && steps < 100) {
        wave.Update(0.25f);
        ++steps;
    }
    EXPECT_EQ(steps, 8);  // a 2 s play
    EXPECT_EQ(wave.pause, 0.5f);
    EXPECT_EQ(wave.time, 0.0f);
}
