/*
 * Checks the one current piece of music and the one queued behind it: starting, cross-fading,
 * stopping, resuming and freeing. A request either switches at once or starts a fade and waits in
 * the queue until updates have finished the fade. Fades progress by the fixture's clock, so
 * UpdateAfter drives them in steps of 50 ms.
 */
#include <gtest/gtest.h>

#include "tests/engine/sound/sound_fixture.h"

namespace {

class SoundMusic : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Each file lasts 4 seconds at 88200 bytes per second. The files and both scripts must
        // exist before sndLoadScripts runs, and the base SetUp comes first because it prepares the
        // folder and the sound system.
        for (const char* f : {"one.wav", "two.wav", "three.wav", "theme.wav"}) WriteCountingWav(f, 4 * 88200);
        Write("music.ini",
              "[main]\r\nmode=1\r\nmaxvolume=1\r\n"
              "[one]\r\nname=one.wav\r\n[two]\r\nname=two.wav\r\n[three]\r\nname=three.wav\r\n");
        Write("data/snd/music.ini", "[theme]\r\nname=theme.wav\r\nmaxvolume=0.6\r\n");
        sndLoadScripts("music.ini");
    }
};

TEST_F(SoundMusic, SameNameChangesNothing) {
    sndPlayMusic("one", 0, 1, nullptr);
    SoundObject* m = sndGetMusic();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Category(), 1);
    EXPECT_EQ(sndIsMusicPlaying(), 1);
    sndPlayMusic("ONE", snd_fade::kOutByTimer, 1, nullptr);
    // A null name is also no request: the music plays on without a fade.
    sndPlayMusic(nullptr, snd_fade::kOutByTimer, 1, nullptr);
    EXPECT_EQ(sndGetMusic(), m);
    EXPECT_EQ(sndGetFadeMode(m), 0);
    EXPECT_EQ(sndGetQueuedMusic(), nullptr);
}

TEST_F(SoundMusic, CrossFadeWaitsForTheFadeAndTakesTheLastRequest) {
    sndPlayMusic("one", 0, 1, nullptr);
    SoundObject* one = sndGetMusic();
    sndPlayMusic("two", snd_fade::kOutByTimer, 1, nullptr);
    EXPECT_EQ(sndGetMusic(), one);
    EXPECT_EQ(sndGetFadeMode(one), 24);
    ASSERT_NE(sndGetQueuedMusic(), nullptr);
    EXPECT_EQ(sndGetQueuedMusic()->name, "two");
    UpdateAfter(50);
    sndPlayMusic("three", snd_fade::kOutByTimer, 0, nullptr);  // replaces the queued one
    EXPECT_EQ(sndGetQueuedMusic()->name, "three");
    sndPlayMusic("three", snd_fade::kOutByTimer, 0, nullptr);
    EXPECT_EQ(sndGetQueuedMusic()->name, "three");
    // With the update above this makes ten, 500 ms in all, and the old music is still current. The
    // eleventh update completes the switch.
    for (int i = 0; i < 9; ++i) UpdateAfter(50);
    EXPECT_EQ(sndGetMusic(), one);  // still fading out
    EXPECT_LT(BufferVolume(one), 0);
    UpdateAfter(50);
    SoundObject* now = sndGetMusic();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->name, "three");
    EXPECT_EQ(sndIsPlaying(now), 1);
    EXPECT_FALSE(now->Has(snd_flag::kLoop));
    EXPECT_EQ(sndGetQueuedMusic(), nullptr);
    // A count of one shows that the old music was stopped, not left playing silently.
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 1);
    sndCollectFinished();  // the old music was released
    EXPECT_EQ(Snd().list.IndexOf(one), -1);
}

TEST_F(SoundMusic, WithoutAFadeTheSwitchIsImmediate) {
    sndPlayMusic("one", 0, 1, nullptr);
    sndPlayMusic("two", 0, 1, nullptr);
    EXPECT_EQ(sndGetMusic()->name, "two");
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 1);
}

TEST_F(SoundMusic, StopWithFadeStartsOnce) {
    sndPlayMusic("one", 0, 1, nullptr);
    SoundObject* one = sndGetMusic();
    sndStopMusic(1);
    EXPECT_EQ(one->fadeTimer, 1000);
    UpdateAfter(50);
    sndStopMusic(1);
    // One update of 50 ms takes 100 off the timer. Had the second stop restarted the fade, it
    // would read 1000 again.
    EXPECT_EQ(one->fadeTimer, 900);
    for (int i = 0; i < 9; ++i) UpdateAfter(50);
    EXPECT_EQ(sndIsMusicPlaying(), 0);
    // A stopped piece stays the current music, which is what lets sndResumeMusic start it again.
    EXPECT_EQ(sndGetMusic(), one);
    sndResumeMusic(1);
    EXPECT_EQ(sndIsMusicPlaying(), 1);
    sndPauseMusic();
    EXPECT_EQ(sndIsMusicPlaying(), 0);
    sndStopMusic(0);
    sndFreeMusic();
    EXPECT_EQ(sndGetMusic(), nullptr);
}

TEST_F(SoundMusic, MusicTableAndUnknownNames) {
    SoundObject* theme = sndLoadMusic("theme");
    ASSERT_NE(theme, nullptr);
    // The name "theme" is looked up in the table, and the sound takes the file name and the volume
    // 0.6 from the entry. A plain file name such as song.ogg loads without an entry.
    EXPECT_EQ(theme->name, "theme.wav");
    EXPECT_FLOAT_EQ(theme->volume, 0.6f);
    EXPECT_NE(sndGetReader(theme), nullptr);
    EXPECT_EQ(sndLoadMusic("nothing"), nullptr);
    sndPlayMusic("nothing", 3, 1, nullptr);
    EXPECT_EQ(sndGetMusic(), nullptr);
    EXPECT_EQ(sndIsMusicPlaying(), 0);
    // With no current music, stop, pause and resume have to be harmless.
    sndStopMusic(1);
    sndPauseMusic();
    sndResumeMusic(0);
    WriteToneOgg("song.ogg", 0.5);
    SoundObject* song = sndLoadMusic("song.ogg");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->Category(), 1);
}

TEST_F(SoundMusic, FreedMusicIsForgotten) {
    sndPlayMusic("one", 0, 1, nullptr);
    sndFree(sndGetMusic());
    // The general sndFree must clear the music pointer too, or the next sndPlayMusic would try to
    // fade out a freed sound.
    EXPECT_EQ(sndGetMusic(), nullptr);
    sndPlayMusic("two", snd_fade::kInByPosition | snd_fade::kOutByPosition, 1, nullptr);
    // Nothing is left to fade out, so despite the fade-out flag the new music becomes current at
    // once.
    EXPECT_EQ(sndGetMusic()->name, "two");
    EXPECT_EQ(BufferVolume(sndGetMusic()), -10000);  // fading in from its start
}

}  // namespace
