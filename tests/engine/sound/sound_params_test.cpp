/*
 * Checks the sound parameters at their limits: conversion to and from buffer units, clamping, and
 * the answers given for a null sound or one without data. The conversions are tested as plain
 * functions, the rest on the shared SoundTest fixture under an alias that names the suite. Tests
 * of volume, pan and frequency load a WAV, set a value and mostly read it back from the buffer,
 * which covers range, master and conversion together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/sound/sound_fixture.h"

namespace {

using SoundParams = SoundTest;

TEST(SoundConversions, VolumeAndPanUnits) {
    EXPECT_EQ(sndVolumeToDS(1.0f), 0);
    EXPECT_EQ(sndVolumeToDS(0.0f), -10000);
    // Out-of-range volumes (a negative script minvolume) are taken at the nearest end, never a
    // logarithm of a number at or below zero.
    EXPECT_EQ(sndVolumeToDS(-0.5f), -10000);
    EXPECT_EQ(sndVolumeToDS(std::nanf("")), -10000);
    EXPECT_EQ(sndVolumeToDS(3.0f), 0);
    for (float v : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.9f, 1.0f}) {
        const int32_t ds = sndVolumeToDS(v);
        EXPECT_GE(ds, -10000);
        EXPECT_LE(ds, 0);
        // Rounding to the nearest step may lose half of 1/255; 0.51 adds a little room for float
        // error, about 0.002 in all.
        EXPECT_NEAR(sndVolumeFromDS(ds), v, 0.51f / 255.0f) << v;  // 255 steps
    }
    EXPECT_LT(sndVolumeToDS(0.2f), sndVolumeToDS(0.3f));
    EXPECT_EQ(sndPanToDS(0.0f), 0);
    EXPECT_EQ(sndPanToDS(1.0f), 10000);
    EXPECT_EQ(sndPanToDS(-1.0f), -10000);
    EXPECT_EQ(sndPanToDS(-4.0f), -10000);  // clamped, like the volume
    // At 0.5 the values p and 1 - p coincide. The ends tell them apart: pan 1 gives 10000, the
    // attenuation of volume 0, so a pan has the size of volume 1 - |p|.
    EXPECT_EQ(sndPanToDS(0.5f), -sndVolumeToDS(0.5f));
    EXPECT_EQ(sndPanFromDS(0), 0.0f);
    EXPECT_NEAR(sndPanFromDS(sndPanToDS(-0.6f)), -0.6f, 0.01f);
    EXPECT_FLOAT_EQ(sndPanFromDS(10000), 1.0f);
}

TEST_F(SoundParams, VolumeRangeAndMasterVolume) {
    WriteCountingWav("a.wav", 4000);
    SoundObject* s = sndLoad("a.wav", 0);
    ASSERT_NE(sndGetBuffer(s), nullptr);
    s->Current().minVolume = 0.2f;
    s->Current().maxVolume = 0.8f;
    sndSetMasterVolume(0.5f, 0);
    sndSetVolume(s, 1.0f);
    // Volume 1 is the top of the range, 0.8, and the master scales the result to 0.4. Applied
    // before the range it would give 0.2 + 0.6 x 0.5 = 0.5.
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.4f));
    sndSetVolume(s, 2.0f);
    EXPECT_EQ(s->volume, 1.0f);
    sndSetMasterVolume(1.5f, 0);
    EXPECT_EQ(sndGetMasterVolume(0), 1.0f);
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.8f));  // the new master reaches the sounds
}

TEST_F(SoundParams, VolumeAtMasterZeroIsTheStoredOne) {
    WriteCountingWav("a.wav", 4000);
    SoundObject* s = sndLoad("a.wav", 0);
    sndSetVolume(s, 0.3f);
    sndSetMasterVolume(0.0f, 0);
    // Dividing the buffer's volume by the master would be 0 / 0 here, a NaN, so the 0.3 has to
    // come from the sound's own field.
    const float v = sndGetVolume(s);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_FLOAT_EQ(v, 0.3f);
    EXPECT_EQ(BufferVolume(s), -10000);
    EXPECT_EQ(sndGetVolume(nullptr), 1.0f);
}

TEST_F(SoundParams, FrequencyPanAndFadeTime) {
    WriteCountingWav("a.wav", 4000);
    SoundObject* s = sndLoad("a.wav", 0);
    uint32_t hz = 0;
    sndSetFrequency(s, 0.0f);
    sndGetBuffer(s)->GetFrequency(&hz);
    EXPECT_EQ(hz, 100u);
    sndSetFrequency(s, 10.0f);
    sndGetBuffer(s)->GetFrequency(&hz);
    EXPECT_EQ(hz, 200000u);
    sndSetFrequency(s, 0.5f);
    EXPECT_FLOAT_EQ(sndGetFrequency(s), 0.5f);

    sndSetPan(s, 1.0f);  // a variant pan of 0 keeps the sound centred
    EXPECT_EQ(sndGetPan(s), 0.0f);
    s->Current().pan = 0.5f;
    sndSetPan(s, -1.0f);
    int32_t pan = 0;
    sndGetBuffer(s)->GetPan(&pan);
    EXPECT_EQ(pan, sndPanToDS(-0.5f));

    // Fade times come out in steps of 100 ms, the time one stream refill adds to a fade. Both 120
    // and 149 give 100; 30, 0 and -200 hold no whole step and give 1000.
    struct {
        int32_t ms, expected;
    } times[] = {{120, 100}, {30, 1000}, {1000, 1000}, {149, 100}, {0, 1000}, {-200, 1000}};
    for (auto t : times) {
        sndSetFadeTime(t.ms);
        EXPECT_EQ(sndGetFadeTime(), t.expected) << t.ms;
    }
}

TEST_F(SoundParams, NullSoundIsAccepted) {
    sndPlay(nullptr, 1);
    sndStop(nullptr);
    sndPause(nullptr);
    sndSetVolume(nullptr, 1);
    sndSetPan(nullptr, 1);
    sndSetFrequency(nullptr, 1);
    sndSetFade(nullptr, 8, nullptr);
    sndFree(nullptr);
    sndRelease(nullptr);
    sndPlayVarying(nullptr, 1, 1);
    EXPECT_EQ(sndIsPlaying(nullptr), 0);
    EXPECT_EQ(sndGetPan(nullptr), 0.0f);
    EXPECT_EQ(sndGetFrequency(nullptr), 0.0f);
    EXPECT_EQ(sndGetFadeMode(nullptr), 0);
    EXPECT_EQ(sndGetStreamLength(nullptr), 0.0f);
    void* p = nullptr;
    uint32_t n = 0;
    EXPECT_EQ(sndLock(nullptr, &p, &n, nullptr, nullptr), 1);
}

TEST_F(SoundParams, PcmSoundIsFilledThroughALock) {
    SoundObject* s = sndCreatePCM("beep", 0, 400, 1, 44100);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    // ASSERT stops the test before the loop writes through a null p1. Lengths are in bytes, so 400
    // of them hold 200 samples of 16 bits.
    ASSERT_EQ(sndLock(s, &p1, &n1, &p2, &n2), 0);
    ASSERT_EQ(n1, 400u);
    auto* samples = static_cast<int16_t*>(p1);
    for (uint32_t i = 0; i < n1 / 2; ++i) samples[i] = 5000;
    sndUnlock(s, p1, n1, p2, n2);
    sndPlay(s, 0);
    std::vector<int16_t> out = Mix(4);
    EXPECT_EQ(out[0], 5000);
    EXPECT_EQ(out[1], 5000);
    EXPECT_EQ(sndCreatePCM("beep", 0, 400, 1, 44100)->name, "beep");  // a known name gives an instance
    SoundObject* none = sndNewSound("silent", 0);
    EXPECT_EQ(sndLock(none, &p1, &n1, &p2, &n2), 2);
}

}  // namespace
