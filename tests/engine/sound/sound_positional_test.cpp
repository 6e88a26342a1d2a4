/*
 * Places sounds at a point, with the listener at another, and checks that volume, pan and pitch
 * follow from the distance and the section's radius. The volume is 1 - (distance / radius)^2, and
 * a sound at or beyond the radius is not played. Expected values rest on the script that SetUp
 * loads.
 */
#include <gtest/gtest.h>

#include "tests/engine/sound/sound_fixture.h"

namespace {

class SoundPositional : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteCountingWav("a.wav", 40000);
        // Both sections inherit pan=1; a variant pan of 0 would hold the sounds centred. [flat]
        // has no r, hence no radius.
        Write("s.ini",
              "[main]\r\nmaxvolume=1\r\npan=1\r\n[near]\r\nname=a.wav\r\nr=100\r\nmaxfrq=2\r\nminfrq=1\r\n"
              "[flat]\r\nname=a.wav\r\n");
        sndLoadScripts("s.ini");
    }
};

TEST_F(SoundPositional, VolumeAndPanFromTheDistance) {
    SoundObject* s = sndPlayPositional(60.0f, 0.0f, "near", 0.0f, 0.0f, 1.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sndIsPlaying(s), 1);
    EXPECT_FLOAT_EQ(s->volume, 0.64f);
    int32_t pan = 0;
    sndGetBuffer(s)->GetPan(&pan);
    EXPECT_EQ(pan, sndPanToDS(0.6f));
    SoundObject* half = sndPlayPositional(0.0f, -60.0f, "near", 0.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(half->volume, 0.32f);
    EXPECT_EQ(sndPlayPositional(100.0f, 0.0f, "near", 0.0f, 0.0f, 1.0f), nullptr);
}

TEST_F(SoundPositional, NoRadiusIsHeardNowhere) {
    EXPECT_EQ(sndPlayPositional(0.0f, 0.0f, "flat", 0.0f, 0.0f, 1.0f), nullptr);
    SoundObject* s = sndLoad("flat", 0);
    sndPlay(s, 1);
    sndUpdatePositional(0.0f, 0.0f, s, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(sndIsPlaying(s), 0);
    sndUpdateVolumeByDistance(0.0f, 0.0f, s, 0.0f, 0.0f);
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 0);
}

TEST_F(SoundPositional, UpdatesFollowTheListener) {
    SoundObject* s = sndLoad("near", 0);
    sndUpdatePositional(50.0f, 0.0f, s, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(sndIsPlaying(s), 1);
    EXPECT_FLOAT_EQ(s->volume, 0.75f);
    // The pitch uses the same falloff as the volume: 1 - 0.5^2 = 0.75, so 1 + 0.75 x (2 - 1) =
    // 1.75.
    EXPECT_FLOAT_EQ(sndGetFrequency(s), 1.75f);
    sndUpdatePositional(50.0f, 0.0f, s, 0.0f, 0.0f, -1.0f, 1.0f);
    EXPECT_EQ(sndIsPlaying(s), 0);
    sndUpdatePositional(0.0f, 0.0f, s, 200.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(sndIsPlaying(s), 0);

    // This call can start a stopped sound: 1 - 0.9^2 = 0.19. At 95 the result is 0.0975, lower
    // than 0.19, so it changes nothing.
    sndUpdateVolumeByDistance(0.0f, 90.0f, s, 0.0f, 0.0f);
    EXPECT_EQ(sndIsPlaying(s), 1);
    EXPECT_NEAR(s->volume, 0.19f, 1e-6f);
    sndUpdateVolumeByDistance(0.0f, 95.0f, s, 0.0f, 0.0f);  // quieter than it plays: kept
    EXPECT_NEAR(s->volume, 0.19f, 1e-6f);
    sndUpdateVolumeByDistance(0.0f, 0.0f, s, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(s->volume, 1.0f);
}

}  // namespace
