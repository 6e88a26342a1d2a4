/*
 * Checks three global random seeds, a generator object with a seed of its own, and the scaling of
 * lengths to the screen size. Every expected draw follows from the one recurrence noted below, so
 * a known start seed gives a list that several tests share; the integer and float functions differ
 * only in how they convert a draw. Seeds and screen size are global: the fixture resets the seeds
 * around its tests, and the scaling test puts 1024 by 768 back at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"

namespace {

// Values drawn from seed 125423 with seed = seed * 214013 + 2531011, v = (seed >> 16) & 0x7FFF.
const std::vector<int32_t> kDrawsFromStart = {16401, 29573, 21679, 31563, 13082, 10998, 16123, 17359, 6038, 18089};

// The reset before a test makes it start at the first draw whatever ran earlier; the one after it
// keeps a half-used sequence from reaching later tests.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRandomSeeds(); }
    void TearDown() override { ResetRandomSeeds(); }
};

TEST_F(RandomTest, MainSeedSequenceFromStart) {
    std::vector<int32_t> ints;
    for (int i = 0; i < 10; ++i) ints.push_back(RandomInt(100));
    // Each value is draw * 100 / 32768 cut to a whole number: 16401 gives 50.05, so 50.
    EXPECT_EQ(ints, (std::vector<int32_t>{50, 90, 66, 96, 39, 33, 49, 52, 18, 55}));

    ResetRandomSeeds();
    for (int32_t v : kDrawsFromStart) EXPECT_EQ(RandomFloat(2.0f), static_cast<float>(v) * 2.0f / 32768.0f);
}

TEST_F(RandomTest, ThreeSeedsStepIndependently) {
    // A range of 32768 cancels the division, so the raw draw comes back.
    EXPECT_EQ(RandomInt2(32768), kDrawsFromStart[0]);
    EXPECT_EQ(RandomInt2(32768), kDrawsFromStart[1]);
    EXPECT_EQ(RandomInt3(32768), kDrawsFromStart[0]);
    EXPECT_EQ(RandomInt(32768), kDrawsFromStart[0]);
    g_randomSeed2 = 456209;  // the world's food seed
    EXPECT_EQ(RandomInt2(32768), 15265);
    EXPECT_EQ(RandomFloat2(1.0f), 25625.0f / 32768.0f);
    EXPECT_EQ(RandomFloat3(1.0f), kDrawsFromStart[1] / 32768.0f);
    // Shifted right by 16 bits this is 16401, the first draw: the main seed has moved one step,
    // untouched by the draws from the other two.
    EXPECT_EQ(g_randomSeed, static_cast<int32_t>(1074879734));
}

TEST_F(RandomTest, RangesAndIntegerRules) {
    g_randomSeed = 0;
    EXPECT_EQ(RandomInt(0), 0);
    // Draw values at the ends of the range, through the conversions the draws use.
    EXPECT_EQ(RandomValueToInt(32767, 100), 99);
    EXPECT_EQ(RandomValueToInt(0, 100), 0);
    EXPECT_EQ(RandomValueToInt(32767, -10), -9);                                               // truncates toward zero
    // 70000 * 32767 = 2293690000 does not fit 32 signed bits and wraps to -2001277296, so such a
    // large range can give negative numbers, here -61074.
    EXPECT_EQ(RandomValueToInt(32767, 70000), static_cast<int32_t>(70000u * 32767u) / 32768);  // 32-bit product
    EXPECT_EQ(RandomValueToFloat(32767, 1.0f), 32767.0f / 32768.0f);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(RandomInt(7), 7);
        EXPECT_LT(RandomFloat(1.0f), 1.0f);
    }
}

TEST_F(RandomTest, RandomSourceHasItsOwnSeed) {
    RandomSource source;
    EXPECT_EQ(source.seed, 125423);
    EXPECT_EQ(source.Next(), kDrawsFromStart[0]);
    // Takes the source's second draw: 29573 * 100 / 32768 = 90.
    EXPECT_EQ(RandomNext(source, 100), 90);
    EXPECT_EQ(g_randomSeed, kRandomStartSeed);  // the globals are untouched
    source.SetSeed(456209);
    EXPECT_EQ(source.Next(), 15265);
}

TEST(ScreenScaleTest, FloatAndWholeFactorScaling) {
    struct Case {
        int32_t w, h;
        float x100, y100;
        int32_t xi100, yi100;
    };
    // The float factor is the size divided by 1024 or 768; the whole factor is that quotient cut
    // to an integer. So 2047 still scales by 1, and 800 by 600 has factor 0, which turns every
    // whole-scaled length into 0.
    const Case cases[] = {
        {1024, 768, 100.0f, 100.0f, 100, 100},
        {1280, 960, 125.0f, 125.0f, 100, 100},
        {2047, 1535, 100.0f * 2047 / 1024, 100.0f * 1535 / 768, 100, 100},
        {2048, 1536, 200.0f, 200.0f, 200, 200},
        {800, 600, 78.125f, 78.125f, 0, 0},
    };
    for (const Case& c : cases) {
        SetScreenScaleSize(c.w, c.h);
        EXPECT_EQ(ScreenScaleWidth(), c.w);
        EXPECT_FLOAT_EQ(ScaleX(100.0f), c.x100) << c.w;
        EXPECT_FLOAT_EQ(ScaleY(100.0f), c.y100) << c.h;
        EXPECT_EQ(ScaleXInt(100), c.xi100) << c.w;
        EXPECT_EQ(ScaleYInt(100), c.yi100) << c.h;
    }
    SetScreenScaleSize(1024, 768);
}

TEST_F(RandomTest, ClockSeedsNeverOverflow) {
    EXPECT_EQ(SeedFromClock(0.0f), 0);
    EXPECT_EQ(SeedFromClock(1.5f), 1500);
    // A clock that has run for hours: the thousandfold passes the 32-bit range.
    EXPECT_EQ(SeedFromClock(19747500.0f), INT32_MIN);
    // Converting a float outside the integer's range is undefined in C++, so these inputs need a
    // fixed result. It is INT32_MIN for both signs.
    EXPECT_EQ(SeedFromClock(-19747500.0f), INT32_MIN);
}

}  // namespace
