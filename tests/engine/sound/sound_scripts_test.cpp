#include <gtest/gtest.h>

#include <string>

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

// Every variant value is kept to its range on both sides. Pan and maxVolume open a warning box
// (once a run for each fault); the other values are logged. The script reader knows no exponents:
// a long run of digits is how an infinity or a NaN gets in. Text that holds no number (a word,
// "nan", nothing) is told like a value out of range and the key's default is used; text after a
// number ("1e3") is said in a line and the number before it is used.
TEST_F(SoundTest, ScriptValuesAreKeptToTheirRange) {
    WriteCountingWav("a.wav", 4000);
    const std::string huge(50, '9');
    const std::string inf = huge, minusInf = "-" + huge;
    const std::string nan = std::string(400, '9') + "." + std::string(400, '9');
    const float top = 200000.0f / 44100.0f;
    struct Case {
        std::string line;  // the key's line in the sound's section
        float SoundVariant::*field;
        float expected;
        bool reported;    // out of range: a log line names the file, section and key
        const char* box;  // the warning box, or null when only the log line tells
    } cases[] = {
        {"pan=0.5", &SoundVariant::pan, 0.5f, false, nullptr},
        {"pan=-1", &SoundVariant::pan, -1.0f, false, nullptr},
        {"pan=-9", &SoundVariant::pan, -1.0f, true, "Sounds script: pan<-1"},
        {"pan=2", &SoundVariant::pan, 1.0f, true, "Sounds script: pan>1"},
        {"pan=" + minusInf, &SoundVariant::pan, -1.0f, true, "Sounds script: pan<-1"},
        {"pan=" + nan, &SoundVariant::pan, 0.0f, true, "Sounds script: pan is not a number"},
        {"maxvolume=0.7", &SoundVariant::maxVolume, 0.7f, false, nullptr},
        {"maxvolume=-0.5", &SoundVariant::maxVolume, 0.0f, true, "Sounds script: maxVolume<0"},
        {"maxvolume=" + inf, &SoundVariant::maxVolume, 1.0f, true, "Sounds script: maxVolume>1"},
        {"maxvolume=" + nan, &SoundVariant::maxVolume, 1.0f, true, "Sounds script: maxVolume is not a number"},
        {"maxvolume=nan", &SoundVariant::maxVolume, 1.0f, true, "Sounds script: maxVolume is not a number"},
        {"maxvolume=loud", &SoundVariant::maxVolume, 1.0f, true, "Sounds script: maxVolume is not a number"},
        {"maxvolume=", &SoundVariant::maxVolume, 1.0f, true, "Sounds script: maxVolume is not a number"},
        {"maxvolume=1e3", &SoundVariant::maxVolume, 1.0f, true, nullptr},
        {"maxvolume=0.5 ", &SoundVariant::maxVolume, 0.5f, false, nullptr},
        {"pan=left", &SoundVariant::pan, 0.0f, true, "Sounds script: pan is not a number"},
        {"pan=-", &SoundVariant::pan, 0.0f, true, "Sounds script: pan is not a number"},
        {"pan=5e-1", &SoundVariant::pan, 1.0f, true, "Sounds script: pan>1"},
        {"minvolume=nan", &SoundVariant::minVolume, 0.0f, true, nullptr},
        {"minvolume=0.5e1", &SoundVariant::minVolume, 0.5f, true, nullptr},
        {"minvolume=0.25", &SoundVariant::minVolume, 0.25f, false, nullptr},
        {"minvolume=-1", &SoundVariant::minVolume, 0.0f, true, nullptr},
        {"minvolume=2", &SoundVariant::minVolume, 1.0f, true, nullptr},
        {"minvolume=" + nan, &SoundVariant::minVolume, 0.0f, true, nullptr},
        {"maxfrq=1.5", &SoundVariant::maxFrequency, 1.5f, false, nullptr},
        {"maxfrq=-2", &SoundVariant::maxFrequency, 1.0f, true, nullptr},  // cut to 0, the unchanged pitch
        {"maxfrq=" + inf, &SoundVariant::maxFrequency, top, true, nullptr},
        {"maxfrq=" + nan, &SoundVariant::maxFrequency, 1.0f, true, nullptr},
        {"maxfrq=high", &SoundVariant::maxFrequency, 1.0f, true, nullptr},  // no number: the unchanged pitch
        {"minfrq=0.5", &SoundVariant::minFrequency, 0.5f, false, nullptr},
        {"minfrq=-0.5", &SoundVariant::minFrequency, 0.0f, true, nullptr},
        {"minfrq=" + minusInf, &SoundVariant::minFrequency, 0.0f, true, nullptr},
        {"minfrq=" + nan, &SoundVariant::minFrequency, 0.0f, true, nullptr},
        {"minfrq=.5x", &SoundVariant::minFrequency, 0.5f, true, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const std::string file = "range" + std::to_string(n++) + ".ini";
        // maxfrq is set so that a minfrq is not overruled by the unchanged pitch.
        Write(file, "[main]\r\nmaxvolume=1\r\nmaxfrq=2\r\n[s]\r\nname=a.wav\r\n" + c.line + "\r\n");
        wndResetForTests();
        Logs().clear();
        const int before = host::MessageBoxCount();
        testing::internal::CaptureStderr();
        sndLoadScripts(file.c_str());
        const std::string err = testing::internal::GetCapturedStderr();
        SoundObject* s = sndFind("s");
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->Current().*c.field, c.expected);
        // One line a fault; the box's own line on stderr comes beside it.
        EXPECT_EQ(Logs().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(Logged("[s]: " + c.line.substr(0, c.line.find('=') + 1)), c.reported);
        if (c.box) {
            EXPECT_EQ(host::MessageBoxCount() - before, 1);
            EXPECT_NE(err.find(c.box), std::string::npos) << err;
        } else {
            EXPECT_EQ(host::MessageBoxCount() - before, 0);
        }
        sndUnloadScripts(file.c_str());
    }
    wndResetForTests();
}

// A pan out of range or no number in [main] is every sound's default: each sound is warned and cut
// (or given the centre), with one box.
TEST_F(SoundTest, APanInMainOpensOneBox) {
    for (const char* f : {"a.wav", "b.wav", "c.wav"}) WriteCountingWav(f, 4000);
    const struct {
        const char* file;
        const char* pan;
        float cut;
    } cases[] = {{"above.ini", "2", 1.0f}, {"below.ini", "-9", -1.0f}, {"word.ini", "left", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, std::string("[main]\r\npan=") + c.pan +
                          "\r\n[one]\r\nname=a.wav\r\n[two]\r\nname=b.wav\r\n[three]\r\nname=c.wav\r\n");
        wndResetForTests();
        const int before = host::MessageBoxCount();
        sndLoadScripts(c.file);
        EXPECT_EQ(host::MessageBoxCount() - before, 1);
        for (const char* name : {"one", "two", "three"}) {
            ASSERT_NE(sndFind(name), nullptr) << name;
            EXPECT_EQ(sndFind(name)->Current().pan, c.cut) << name;
        }
        sndUnloadScripts(c.file);
    }
    wndResetForTests();
}

}  // namespace
