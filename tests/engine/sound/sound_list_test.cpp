/*
 * Exercises the sound list: loading by name, copies that share decoded bytes, sounds limited to
 * one instance, playing by name, collecting finished sounds and the text dump. A test creates a
 * sound by loading a file or by filling in a new entry, then plays it on the null device. Playback
 * advances only when Mix is called, so a sound ends exactly when the test lets it. Snd().list is
 * the shared state behind these calls, and the fixture resets it between tests.
 */
#include <gtest/gtest.h>

#include "engine/diag/log.h"
#include "engine/sound/sound_file.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

using SoundList = SoundTest;

TEST_F(SoundList, SmallFilesAreStaticLargeOnesAndMusicStream) {
    WriteCountingWav("small.wav", 900 * 1024);
    WriteCountingWav("tune.wav", 900 * 1024);
    WriteCountingWav("large.wav", 1024 * 1024 + 4);
    SoundObject* effect = sndLoad("small.wav", 0);
    SoundObject* music = sndLoad("tune.wav", 1);
    SoundObject* large = sndLoad("large.wav", 0);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_NE(effect, music);
    // A null reader marks a sound decoded whole into its buffer; a sound that streams keeps its
    // reader for later refills.
    EXPECT_EQ(sndGetReader(effect), nullptr);
    EXPECT_EQ(sndGetBuffer(effect)->Bytes(), 900u * 1024u);
    ASSERT_NE(sndGetReader(music), nullptr);
    // A streamed sound gets a fixed buffer of 0x20000 bytes, 128 KiB, however long the file is.
    EXPECT_EQ(sndGetBuffer(music)->Bytes(), 0x20000u);
    EXPECT_NE(sndGetReader(large), nullptr);
    // The length in seconds is the data size over the byte rate, 921600 / 88200, about 10.4. A
    // static sound reports 0.
    EXPECT_FLOAT_EQ(sndGetStreamLength(music), 900.0f * 1024.0f / 88200.0f);
    EXPECT_EQ(sndGetStreamLength(effect), 0.0f);
    // Found again ignoring case: an instance sharing the decoded bytes.
    SoundObject* again = sndLoad("Small.WAV", 0);
    EXPECT_NE(again, effect);
    EXPECT_EQ(sndGetBuffer(again)->Bytes(), 900u * 1024u);
    // An unsupported extension or an empty name gives null, unlike a missing file with a known
    // extension, which gives a silent sound object.
    EXPECT_EQ(sndLoad("tune.mp3", 0), nullptr);
    EXPECT_EQ(sndLoad("", 0), nullptr);
}

TEST_F(SoundList, MissingFileGivesASilentSound) {
    SoundObject* s = sndLoad("nowhere.wav", 0);
    ASSERT_NE(s, nullptr);
    // The object exists without a buffer, so code that uses sndGetBuffer has to check for null.
    EXPECT_EQ(sndGetBuffer(s), nullptr);
    EXPECT_TRUE(Logged("nowhere.wav"));
    EXPECT_EQ(sndPlay(s, 0), 0);
    EXPECT_EQ(sndIsPlaying(s), 0);
    sndStop(s);
    sndFree(s);
    sndFree(s);  // not in the list any more: nothing happens
    EXPECT_EQ(sndFind("nowhere.wav"), nullptr);
}

TEST_F(SoundList, InstancesAndSingleInstanceSounds) {
    WriteCountingWav("a.wav", 8000);
    SoundObject* shared = sndLoad("a.wav", 0);
    SoundObject* one = sndLoad("a.wav", 0);
    SoundObject* two = sndLoad("a.wav", 0);
    EXPECT_NE(one, two);
    EXPECT_NE(sndGetBuffer(one), sndGetBuffer(two));
    sndFree(shared);  // the instances keep the decoded bytes
    sndPlay(one, 0);
    // The file's first sample is made of bytes 0 and 1, which is 0x0100 or 256. A non-zero output
    // therefore shows that the data outlived the sound it was loaded with.
    EXPECT_NE(Mix(4)[0], 0);

    SoundObject* once = sndNewSound("solo", 0);
    once->Set(snd_flag::kOnce, true);
    // The file name has to be set before SndLoadVariant, which loads the variant from it.
    once->Current().file = "a.wav";
    SndLoadVariant(once, once->Current());
    // While idle, a single-instance sound is handed out itself instead of a copy. While it plays,
    // a further load gets null.
    EXPECT_EQ(sndLoad("solo", 0), once);
    sndPlay(once, 0);
    EXPECT_EQ(sndLoad("solo", 0), nullptr);
    // Released, a single-instance sound is only stopped.
    sndRelease(once);
    EXPECT_FALSE(once->Has(snd_flag::kAutoFree));
    EXPECT_EQ(sndLoad("solo", 0), once);
}

TEST_F(SoundList, PlayedByNameOnceThenCollected) {
    WriteCountingWav("click.wav", 400);
    SoundObject* tmpl = sndNewSound("click", 0);
    tmpl->Set(snd_flag::kLoop, true);
    tmpl->Current().file = "click.wav";
    SndLoadVariant(tmpl, tmpl->Current());
    SoundObject* s = sndPlayName("click", 0);
    ASSERT_NE(s, nullptr);
    // The template loops, but the copy was asked to play once, so the flag must not carry over.
    // The auto-free flag is what lets the copy be collected after it ends.
    EXPECT_FALSE(s->Has(snd_flag::kLoop));
    EXPECT_TRUE(s->Has(snd_flag::kAutoFree));
    EXPECT_EQ(sndIsPlaying(s), 1);
    Mix(300);  // 200 frames: played to the end
    EXPECT_EQ(sndIsPlaying(s), 0);
    // The slot is noted beforehand because the sound cannot be looked up once it is collected.
    // Collecting empties the slot and does not close the gap, so the indices of other sounds stay
    // valid.
    const int32_t slot = Snd().list.IndexOf(s);
    sndCollectFinished();
    EXPECT_EQ(Snd().list.items[slot], nullptr);
    EXPECT_EQ(Snd().list.IndexOf(tmpl), 0);  // templates are never collected

    sndSetMasterVolume(0.005f, 0);
    EXPECT_EQ(sndPlayName("click", 0), nullptr);  // nothing below a master volume of 0.01
}

TEST_F(SoundList, PlayIfIdleAndStopCategory) {
    WriteCountingWav("hum.wav", 40000);
    sndNewSound("hum", 0)->Current().file = "hum.wav";
    SndLoadVariant(sndFind("hum"), sndFind("hum")->Current());
    sndPlayIfIdle("hum");
    sndPlayIfIdle("hum");
    // The second call finds the sound still playing and starts nothing, so one buffer is active.
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 1);
    SoundObject* m = sndLoad("hum", 1);
    sndPlay(m, 1);
    sndStopCategory(0);
    // Two sounds were playing, one of each category. Stopping category 0 leaves the music, as the
    // next line confirms.
    EXPECT_EQ(sndGetDevice()->PlayingCount(), 1);
    EXPECT_EQ(sndIsPlaying(m), 1);
}

TEST_F(SoundList, PlayedByNameWithVolumePanAndFrequency) {
    WriteCountingWav("a.wav", 4000);
    SoundObject* tmpl = sndLoad("a.wav", 0);
    tmpl->Current().pan = 1.0f;
    SoundObject* s = sndPlayNameEx("a.wav", 0, 0.5f, -0.25f, -1.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sndIsPlaying(s), 1);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_FLOAT_EQ(sndGetFrequency(s), 1.0f);  // a negative frequency leaves the file's own
    int32_t pan = 0;
    sndGetBuffer(s)->GetPan(&pan);
    // The pan given in the call wins over the 1.0 set on the template.
    EXPECT_EQ(pan, sndPanToDS(-0.25f));
    SoundObject* t = sndPlayNameEx("a.wav", 0, -1.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(t->volume, 1.0f);  // a negative volume keeps the template's
    EXPECT_FLOAT_EQ(sndGetFrequency(t), 2.0f);
}

TEST_F(SoundList, VaryingFrequencyFromTheRange) {
    WriteCountingWav("a.wav", 4000);
    SoundObject* s = sndLoad("a.wav", 0);
    s->Current().minFrequency = 0.5f;
    s->Current().maxFrequency = 1.5f;
    // The last argument picks a point within the range: 0.5 + 0.25 * (1.5 - 0.5) = 0.75.
    sndPlayVarying(s, 0.7f, 0.25f);
    EXPECT_FLOAT_EQ(sndGetFrequency(s), 0.75f);
    EXPECT_FLOAT_EQ(s->volume, 0.7f);
    EXPECT_EQ(sndIsPlaying(s), 1);
}

}  // namespace

namespace {

TEST_F(SoundList, DumpGoesToTheErrorLog) {
    errResetForTests();
    WriteCountingWav("a.wav", 4000);
    sndLoad("a.wav", 0);
    // Adds the second entry, a playing copy marked auto-free, next to the idle template in slot 0.
    // The load in category 1 that follows makes the MUSIC line.
    sndPlayName("a.wav", 0);
    sndLoad("a.wav", 1);
    sndDBGOut();
    errResetForTests();  // closes the file, which stays in the test's folder
    const std::string log = Read("gerr.log");
    const char* lines[] = {
        "--------------- sndDBGOut() - START -------------\n",
        "SoundLib[0]: SOUND name=a.wav bQuant=0 bAuto=0 IsPlay=0\n",
        "SoundLib[1]: SOUND name=a.wav bQuant=0 bAuto=1 IsPlay=1\n",
        "SoundLib[2]: MUSIC name=a.wav bQuant=0 bAuto=0 IsPlay=0\n",
        "--------------- sndDBGOut() - FINISH -------------\n",
    };
    size_t at = 0;
    for (const char* line : lines) {
        // Searching on from the previous match checks the order of the lines and allows other text
        // between them.
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "in\n" << log;
    }
}

}  // namespace
