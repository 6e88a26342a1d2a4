#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/sound/sound_fixture.h"

namespace {

class SoundThread : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteCountingWav("click.wav", 2000);
        WriteCountingWav("song.wav", 4 * 88200);
        Write("s.ini",
              "[main]\r\nmaxvolume=1\r\n[click]\r\nname=click.wav\r\n"
              "[one]\r\nname=song.wav\r\nmode=1\r\nloop=1\r\n[two]\r\nname=song.wav\r\nmode=1\r\n");
        sndLoadScripts("s.ini");
    }

    // The main thread's share: plays, stops, frees and switches music while the update runs.
    void Churn(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            sndPlayName("click", 0);
            SoundObject* stream = sndLoad("song.wav", 1);
            sndPlay(stream, 1);
            sndSetFade(stream, snd_fade::kOutByTimer | snd_fade::kEndOnTimer, sndStop);
            Mix(512);
            if (i % 3 == 0)
                sndFree(stream);
            else
                sndRelease(stream);
            sndPlayMusic(i % 2 ? "one" : "two", i % 4 < 2 ? snd_fade::kOutByTimer : 0, 1, nullptr);
            if (i % 7 == 0) sndStopMusic(1);
            if (i % 11 == 0) {
                sndSetActive(0);
                sndSetActive(1);
            }
            sndCollectFinished();
        }
    }
};

TEST_F(SoundThread, UpdateOnASecondThreadAgainstTheMainThread) {
    sndSetFadeTime(100);
    std::atomic<bool> done{false};
    std::thread updater([&done] {
        while (!done.load()) {
            // The clock stops short of the integer range's end however long the churn takes (a
            // slow checked build runs many millions of updates); the updates go on at that time.
            if (ClockMs().load() < (1 << 30)) ClockMs() += 100;
            sndUpdate(1);
        }
    });
    Churn(300);
    done = true;
    updater.join();
    sndFreeMusic();
    sndCollectFinished();
}

TEST_F(SoundThread, SoundThreadStartsWithTheSystemAndStopsWithIt) {
    sndResetForTests();
    sndSetThreadEnabled(true);
    sndInit(nullptr);
    ASSERT_EQ(sndIsInitialised(), 1);
    sndLoadScripts("s.ini");
    ClockMs() = 100000;  // the thread updates at once
    Churn(50);
    sndDone();  // stops the thread with a flag and waits for it
    EXPECT_EQ(sndIsInitialised(), 0);
    EXPECT_EQ(sndFind("click"), nullptr);
}

}  // namespace
