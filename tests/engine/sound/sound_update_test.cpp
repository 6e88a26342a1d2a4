/*
 * Drives the periodic sound update by hand and checks what it does for streams, fades,
 * deactivation and changes to the sound list. Mix plays frames out of the buffers and UpdateAfter
 * moves the clock before updating, so a test repeats the two to imitate running time without
 * waiting. At 44100 Hz, 2205 frames are 50 ms, or 4410 bytes of 16-bit mono. Fade callbacks run
 * inside the update and report through file-level variables.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/sound/sound_file.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

using SoundUpdate = SoundTest;

TEST_F(SoundUpdate, MainLoopAndThreadTiming) {
    struct {
        int32_t fromThread, ms;
        bool acts;
    } cases[] = {{0, 30, false}, {0, 49, false}, {0, 50, true}, {0, 60, true},
                 {1, 60, false}, {1, 99, false}, {1, 100, true}};
    for (auto c : cases) {
        // Clock and last update start equal, so lastUpdate reaches the new time only if the call
        // acted. The main loop needs 50 ms between updates, the thread 100.
        ClockMs() = 1000;
        Snd().lastUpdate = 1000;
        ClockMs() += c.ms;
        sndUpdate(c.fromThread);
        EXPECT_EQ(Snd().lastUpdate == 1000 + c.ms, c.acts) << c.fromThread << " after " << c.ms;
    }
}

// A clock past 2^31 ms (about 25 days of running) wraps the tick count; the updates go on across
// the wrap, 50 ms apart as before.
TEST_F(SoundUpdate, UpdatesGoOnAcrossTheWrapOfTheTickCount) {
    ClockMs() = 2147483520;  // 2^31 - 128, exact in a float
    Snd().lastUpdate = 2147483520;
    // The count goes from 0x7FFFFF80 to 0x80000080, which is negative as an int32_t. The wrapped
    // difference is still 256, enough for both callers, while a signed comparison of the two times
    // would see the clock run backwards.
    ClockMs() += 256;
    sndUpdate(0);
    EXPECT_EQ(Snd().lastUpdate, static_cast<int32_t>(0x80000080u));
    ClockMs() += 256;
    sndUpdate(1);
    EXPECT_EQ(Snd().lastUpdate, static_cast<int32_t>(0x80000180u));
}

TEST_F(SoundUpdate, StreamPlaysItsFileThenStops) {
    WriteCountingWav("song.wav", 20000);
    SoundObject* s = sndLoad("song.wav", 1);
    ASSERT_NE(sndGetReader(s), nullptr);
    sndPlay(s, 0);
    EXPECT_TRUE(s->Has(snd_flag::kUpdate));
    std::vector<int16_t> first = Mix(2);
    EXPECT_EQ(static_cast<uint16_t>(first[0]), 0x0100);  // bytes 0 and 1 of the file
    // The file's 20000 bytes last 4.5 rounds of 4410, so the stream has run dry by the fifth; the
    // limit of six keeps a stream that fails to stop from hanging the test.
    for (int i = 0; i < 6 && sndIsPlaying(s); ++i) {
        Mix(2205);
        UpdateAfter(50);
    }
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_FALSE(s->Has(snd_flag::kUpdate));
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 0);
}

TEST_F(SoundUpdate, LoopingStreamKeepsTheRingFed) {
    // Three seconds through a ring of less than one: the refill must keep up.
    WriteCountingWav("long.wav", 3 * 88200);
    SoundObject* s = sndLoad("long.wav", 1);
    sndPlay(s, 1);
    for (int i = 0; i < 60; ++i) {
        Mix(2205);
        UpdateAfter(50);
    }
    EXPECT_EQ(sndIsPlaying(s), 1);
    EXPECT_EQ(s->Current().played, 60 * 4410);
    std::vector<int16_t> now = Mix(1);
    // 60 x 4410 is 264600, exactly the file's length, so this is 0 and the next sample must be the
    // file's first again. The byte pattern repeats every 251, a prime, so a block copied to a
    // wrong power-of-two offset would not match.
    const uint32_t at = (60 * 4410) % (3 * 88200);  // the file's byte under the play cursor
    EXPECT_EQ(static_cast<uint16_t>(now[0]), static_cast<uint16_t>((at % 251) | (((at + 1) % 251) << 8)));
}

TEST_F(SoundUpdate, LoopingMultiVariantStreamDrawsANewVariant) {
    WriteCountingWav("t0.wav", 4000);
    WriteCountingWav("t1.wav", 6000);
    Write("music.ini",
          "[main]\r\nmode=1\r\nmaxvolume=1\r\n[tracks]\r\nloop=1\r\nname0=t0\r\nname1=t1\r\n"
          "[t0]\r\nname=t0.wav\r\n[t1]\r\nname=t1.wav\r\n");
    sndLoadScripts("music.ini");
    SoundObject* s = sndLoad("tracks", 1);
    ASSERT_EQ(s->VariantCount(), 2);
    sndPlay(s, 1);
    for (int round = 0; round < 4; ++round) {
        // A copy of the seed is stepped to predict the draw: a step of 20000 gives 40000 >> 15 =
        // 1, one of 10000 gives 0. The seeds agreeing afterwards shows that the update drew
        // exactly once.
        int32_t seed = Snd().seed;
        const int32_t expected = (RandomStep(seed) * 2) >> 15;
        const int32_t old = s->VariantIndex();
        // Half the data size is its length in 16-bit mono frames; the 10 extra carry play past the
        // end, which makes the update draw.
        Mix(static_cast<uint32_t>(s->Current().reader->dataSize / 2 + 10));
        UpdateAfter(50);
        EXPECT_EQ(s->VariantIndex(), expected) << round;
        EXPECT_EQ(Snd().seed, seed);
        EXPECT_EQ(sndIsPlaying(s), 1);
        EXPECT_EQ(s->Current().played, 0);
        if (expected != old) {
            EXPECT_EQ(s->variants[static_cast<size_t>(old)].played, 0);  // the old one was rewound
        }
    }
}

// Each end of a track draws the next one; tracks without data must not keep drawing for ever.
TEST_F(SoundUpdate, LoopingStreamOfEmptyFilesIsSilentWithoutAHang) {
    WriteBytes("e0.wav", audio_encode::EncodeWav({}, 1, 44100, 16));
    WriteBytes("e1.wav", audio_encode::EncodeWav({}, 1, 44100, 16));
    Write("music.ini",
          "[main]\r\nmode=1\r\nmaxvolume=1\r\n[empty]\r\nloop=1\r\nname0=e0\r\nname1=e1\r\n"
          "[e0]\r\nname=e0.wav\r\n[e1]\r\nname=e1.wav\r\n");
    sndLoadScripts("music.ini");
    SoundObject* s = sndLoad("empty", 1);
    ASSERT_NE(sndGetReader(s), nullptr);
    sndPlay(s, 1);
    for (int i = 0; i < 3; ++i) {
        for (int16_t v : Mix(2205)) ASSERT_EQ(v, 0);
        UpdateAfter(50);
    }
}

TEST_F(SoundUpdate, DeactivationPausesAndResumes) {
    WriteCountingWav("a.wav", 8000);
    SoundObject* s = sndPlayName("a.wav", 0);
    Mix(100);
    sndSetActive(0);
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 0);
    EXPECT_TRUE(s->Has(snd_flag::kPausedByDeactivation));
    Mix(100);
    sndSetActive(1);
    EXPECT_FALSE(s->Has(snd_flag::kPausedByDeactivation));
    EXPECT_EQ(sndIsPlaying(s), 1);
    uint32_t play = 0;
    // 100 frames of 16-bit mono are 200 bytes. The 100 mixed while inactive must not count, or
    // this would be 400.
    sndGetBuffer(s)->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 200u);  // from where it was
    EXPECT_FALSE(s->Has(snd_flag::kLoop));
}

// Shared by the fade tests and kept between them, so each test zeroes it before the updates it
// counts.
int g_fadeEnds = 0;
void CountFadeEnd(SoundObject*) { ++g_fadeEnds; }

TEST_F(SoundUpdate, TimedFadeOutStopsAndCallsBackOnce) {
    WriteCountingWav("a.wav", 200000);
    SoundObject* s = sndLoad("a.wav", 1);
    sndPlay(s, 1);
    g_fadeEnds = 0;
    sndSetFadeTime(200);
    sndSetFade(s, snd_fade::kOutByTimer | snd_fade::kEndOnTimer, CountFadeEnd);
    UpdateAfter(50);  // each refill counts 100 ms
    // 100 of 200 ms are done, hence 0.5. The second update ends the fade: the sound stops and its
    // volume goes back to full, so a later play is not silent.
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.5f));
    EXPECT_EQ(sndIsPlaying(s), 1);
    UpdateAfter(50);
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_EQ(BufferVolume(s), 0);
    EXPECT_EQ(g_fadeEnds, 1);
    EXPECT_EQ(sndGetFadeMode(s), 0);
    UpdateAfter(50);
    EXPECT_EQ(g_fadeEnds, 1);
}

TEST_F(SoundUpdate, FadeInByTimer) {
    WriteCountingWav("a.wav", 200000);
    SoundObject* s = sndLoad("a.wav", 1);
    s->Current().minVolume = 0.2f;
    sndSetFadeTime(400);
    sndSetFade(s, snd_fade::kInByTimer, CountFadeEnd);
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.2f));  // the variant's minimum at once
    sndPlay(s, 1);
    g_fadeEnds = 0;
    UpdateAfter(50);
    // One refill is 100 of 400 ms, a quarter of the way from the minimum 0.2 to 1, which gives
    // 0.4.
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.2f + 0.8f * 0.25f));
    for (int i = 0; i < 3; ++i) UpdateAfter(50);
    EXPECT_EQ(BufferVolume(s), 0);
    EXPECT_EQ(g_fadeEnds, 1);
    EXPECT_TRUE(s->Has(snd_flag::kUpdate));  // a stream stays visited
}

TEST_F(SoundUpdate, FadeInAndOutByPlayPosition) {
    WriteCountingWav("four.wav", 4 * 88200);  // four seconds of 16-bit mono
    SoundObject* s = sndLoad("four.wav", 1);
    sndSetFade(s, snd_fade::kInByPosition | snd_fade::kOutByPosition, nullptr);
    sndPlay(s, 0);
    EXPECT_EQ(BufferVolume(s), -10000);
    for (int step = 1; step <= 70; ++step) {  // 50 ms of play per update
        Mix(2205);
        UpdateAfter(50);
        if (step == 10) {
            EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.5f));  // half a second into a 1 s fade
        }
        if (step == 40) {
            // The fade in covers the first second and last sets the volume at step 19, 950 ms in.
            // Nothing changes it until the fade out begins, one second before the end.
            EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.95f));  // the last step of the fade in holds
        }
    }
    EXPECT_EQ(BufferVolume(s), sndVolumeToDS(0.5f));  // half a second before the end
    EXPECT_EQ(sndGetFadeMode(s), 3);
}

TEST_F(SoundUpdate, FadeOnAStaticSoundIsLoggedAndNeverAdvances) {
    WriteCountingWav("a.wav", 8000);
    SoundObject* s = sndLoad("a.wav", 0);
    sndPlay(s, 1);
    g_fadeEnds = 0;
    sndSetFade(s, snd_fade::kOutByTimer | snd_fade::kEndOnTimer, CountFadeEnd);
    EXPECT_TRUE(Logged("never advances"));
    // Three seconds of updates pass, but fade time is counted in a stream's refills and a static
    // sound has none.
    for (int i = 0; i < 30; ++i) UpdateAfter(100);
    EXPECT_EQ(g_fadeEnds, 0);
    EXPECT_EQ(sndGetFadeMode(s), 24);
    EXPECT_EQ(sndIsPlaying(s), 1);
}

SoundObject* g_victim = nullptr;
// Runs in the middle of the update's walk over the list. It empties a slot the walk has yet to
// reach, then adds enough sounds to refill that slot and make the list grow, so the walk cannot
// rely on an earlier pointer or count.
void FreeOthersAndGrow(SoundObject*) {
    ++g_fadeEnds;
    sndFree(g_victim);
    for (int i = 0; i < 700; ++i) sndNewSound("filler", 0);
}

TEST_F(SoundUpdate, WalkSurvivesSlotsEmptiedAndTheListGrown) {
    WriteCountingWav("a.wav", 200000);
    SoundObject* first = sndLoad("a.wav", 1);
    g_victim = sndLoad("a.wav", 1);
    sndPlay(first, 1);
    sndPlay(g_victim, 1);
    g_fadeEnds = 0;
    sndSetFadeTime(100);
    // Without kOutByTimer the end of the time calls back but leaves the sound playing, as the last
    // check shows.
    sndSetFade(first, snd_fade::kEndOnTimer, FreeOthersAndGrow);
    const int32_t victimSlot = Snd().list.IndexOf(g_victim);
    UpdateAfter(50);
    UpdateAfter(50);
    EXPECT_EQ(g_fadeEnds, 1);
    EXPECT_EQ(Snd().list.items[victimSlot]->name, "filler");  // freed, its slot taken again
    EXPECT_GT(Snd().list.count, 700);
    UpdateAfter(50);
    EXPECT_EQ(sndIsPlaying(first), 1);
}

}  // namespace
