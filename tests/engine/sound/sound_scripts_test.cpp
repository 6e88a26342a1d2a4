#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "host/message_box.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

class SoundScripts : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (const char* f : {"a.wav", "b.wav", "c.wav"}) WriteCountingWav(f, 4000);
        Write("sounds.ini",
              "[main]\r\nloop=1\r\nmaxvolume=1\r\n"
              "[looping]\r\nname=a.wav\r\n"
              "[single]\r\nname=A.wav\r\nloop=0\r\n"
              "[multi]\r\nloop=0\r\nname0=v0\r\nname1=v1\r\nname3=v3\r\n"
              "[v0]\r\nname=a.wav\r\nminvolume=0.5\r\n"
              "[v1]\r\nname=b.wav\r\npan=2\r\nmaxvolume=3\r\nr=10\r\nmaxfrq=1.5\r\nminfrq=0.5\r\n"
              "[v3]\r\nname=c.wav\r\n"
              "[odd]\r\nname=b.wav\r\nmode=3\r\n"
              "[negative]\r\nname=c.wav\r\nminvolume=-0.5\r\npan=-3\r\n"
              "[absent]\r\nname=missing.ogg\r\n");
        sndLoadScripts("sounds.ini");
    }
};

TEST_F(SoundScripts, MainGivesTheDefaults) {
    SoundObject* looping = sndFind("looping");
    SoundObject* single = sndFind("single");
    ASSERT_NE(looping, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(looping->Has(snd_flag::kLoop));
    EXPECT_FALSE(single->Has(snd_flag::kLoop));
    // maxfrq missing in the section and in [main]: the range 1 … 1.
    EXPECT_EQ(looping->Current().minFrequency, 1.0f);
    EXPECT_EQ(looping->Current().maxFrequency, 1.0f);
    EXPECT_EQ(looping->Current().maxVolume, 1.0f);
    EXPECT_EQ(looping->Category(), 0);
    // A section naming a file another sound already plays shares its decoded bytes.
    ASSERT_NE(sndGetBuffer(single), nullptr);
    EXPECT_NE(sndGetBuffer(single), sndGetBuffer(looping));
    EXPECT_EQ(sndFind("main"), nullptr);
}

TEST_F(SoundScripts, VariantListEndsAtTheFirstGap) {
    SoundObject* multi = sndFind("multi");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->VariantCount(), 2);
    EXPECT_EQ(sndIsMulti(multi), 1);
    EXPECT_LT(multi->VariantIndex(), 2);
    EXPECT_EQ(multi->variants[0].minVolume, 0.5f);
    EXPECT_EQ(multi->variants[1].file, "b.wav");
    EXPECT_EQ(multi->variants[1].pan, 1.0f);        // pan>1 warned and cut
    EXPECT_EQ(multi->variants[1].maxVolume, 1.0f);  // maxVolume>1 warned and cut
    EXPECT_EQ(multi->variants[1].radiusSq, 100);
    EXPECT_EQ(multi->variants[1].minFrequency, 0.5f);
    EXPECT_EQ(multi->variants[2].file, "");
    // Instances draw their own current variant.
    SoundObject* a = sndLoad("multi", 0);
    EXPECT_EQ(a->VariantCount(), 2);
    EXPECT_NE(a->variants[1].buffer, nullptr);
}

TEST_F(SoundScripts, OutOfRangeValuesStayHarmless) {
    SoundObject* odd = sndFind("odd");
    EXPECT_EQ(odd->Category(), 0);
    EXPECT_TRUE(Logged("mode 3"));
    SoundObject* negative = sndFind("negative");
    sndSetVolume(negative, 0.0f);
    EXPECT_EQ(BufferVolume(negative), -10000);
    sndSetPan(negative, 1.0f);  // -3 x 1 is taken as full left
    int32_t pan = 0;
    sndGetBuffer(negative)->GetPan(&pan);
    EXPECT_EQ(pan, -10000);
    SoundObject* absent = sndFind("absent");
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(sndGetBuffer(absent), nullptr);
    EXPECT_TRUE(Logged("missing.ogg"));
}

TEST_F(SoundScripts, UnloadFreesEverySection) {
    sndUnloadScripts("sounds.ini");
    for (const char* name : {"looping", "single", "multi", "odd", "negative", "absent"})
        EXPECT_EQ(sndFind(name), nullptr) << name;
    sndLoadScripts(nullptr);
    sndLoadScripts("missing.ini");
    sndUnloadScripts("");
}

// A pan above 1 in [main] is every sound's default: each sound is warned and cut, with one box.
TEST_F(SoundTest, APanInMainOpensOneBox) {
    for (const char* f : {"a.wav", "b.wav", "c.wav"}) WriteCountingWav(f, 4000);
    Write("pans.ini", "[main]\r\npan=2\r\n[one]\r\nname=a.wav\r\n[two]\r\nname=b.wav\r\n[three]\r\nname=c.wav\r\n");
    wndResetForTests();
    const int before = host::MessageBoxCount();
    sndLoadScripts("pans.ini");
    EXPECT_EQ(host::MessageBoxCount() - before, 1);
    for (const char* name : {"one", "two", "three"}) {
        ASSERT_NE(sndFind(name), nullptr) << name;
        EXPECT_EQ(sndFind(name)->Current().pan, 1.0f) << name;
    }
    sndUnloadScripts("pans.ini");
    wndResetForTests();
}

}  // namespace
