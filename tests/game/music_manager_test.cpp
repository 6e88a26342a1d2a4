#include "game/music_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/music_sound_layer.h"
#include "tests/game/scene/registry_fixture.h"

namespace {

// A sound layer that records every call and plays nothing: the music channel plays while the
// test says so, and each named sound is a distinct handle with a volume.
struct MusicFakeSoundLayer {
    // The play entry sets this to 1 and only a test sets it back to 0. The stop entry leaves it
    // alone, so a fade-out lasts until the test says the track has ended.
    int32_t musicPlaying = 0;
    std::vector<std::string> calls;
    struct Sound {
        std::string name;
        float volume = 1.0f;
        float pan = 0.0f;
    };
    // Owned here until the recorder dies. A released sound is only noted in the calls and not
    // deleted, so a handle a test still holds stays readable.
    std::vector<Sound*> sounds;
    ~MusicFakeSoundLayer() {
        for (Sound* s : sounds) delete s;
    }
};
MusicFakeSoundLayer* g_musicFakeSounds = nullptr;

// A handle is the address of a Sound under another pointer type, so this holds only for handles
// that MusicFakeNew made.
MusicFakeSoundLayer::Sound* MusicFakeOf(SoundObject* s) { return reinterpret_cast<MusicFakeSoundLayer::Sound*>(s); }
SoundObject* MusicFakeNew(const char* name, float volume, float pan) {
    auto* s = new MusicFakeSoundLayer::Sound{name, volume, pan};
    g_musicFakeSounds->sounds.push_back(s);
    return reinterpret_cast<SoundObject*>(s);
}

// The entries are matched to the layer's fields by position, so their order must follow the
// struct. The lambdas capture nothing, which is what lets them become plain function pointers.
const MusicSoundLayer kMusicFakeLayer = {
    [] { return g_musicFakeSounds->musicPlaying; },
    [](const char* slot, int32_t mode, int32_t loop, SoundFadeCallback) {
        // The text holds slot, mode and loop in that order, as in "play ingame_slot 3 0".
        g_musicFakeSounds->calls.push_back("play " + std::string(slot) + " " + std::to_string(mode) + " " +
                                           std::to_string(loop));
        g_musicFakeSounds->musicPlaying = 1;
    },
    [](int32_t fade) { g_musicFakeSounds->calls.push_back("stopmusic " + std::to_string(fade)); },
    [](const char* name, int32_t) {
        g_musicFakeSounds->calls.push_back(std::string("load ") + name);
        return MusicFakeNew(name, 1.0f, 0.0f);
    },
    [](SoundObject* s, int32_t loop) {
        g_musicFakeSounds->calls.push_back("start " + MusicFakeOf(s)->name + " " + std::to_string(loop));
        return 0;
    },
    [](SoundObject* s) { g_musicFakeSounds->calls.push_back("stop " + MusicFakeOf(s)->name); },
    [](SoundObject*) { return 1; },
    [](SoundObject* s) { g_musicFakeSounds->calls.push_back("release " + MusicFakeOf(s)->name); },
    [](SoundObject* s) { return s ? MusicFakeOf(s)->volume : 0.0f; },
    [](SoundObject* s, float v) {
        // Setting the volume of a null handle is ignored, as reading it gives 0.
        if (s) MusicFakeOf(s)->volume = v;
    },
    [](SoundObject* s, float pan) {
        if (s) MusicFakeOf(s)->pan = pan;
    },
    [](const char* name, int32_t) {
        g_musicFakeSounds->calls.push_back(std::string("once ") + name);
        return MusicFakeNew(name, 1.0f, 0.0f);
    },
    [](const char* name, int32_t, float volume, float pan, float) {
        // Volume and pan go into the handle rather than the call text, so tests read them through
        // MusicFakeOf.
        g_musicFakeSounds->calls.push_back(std::string("placed ") + name);
        return MusicFakeNew(name, volume, pan);
    },
};

// Each test gets a fresh recorder and a fresh manager over the registry fixture's files.
class MusicManagerTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        g_musicFakeSounds = &fake_;
        SetMusicSoundLayer(&kMusicFakeLayer);
        // With both pauses at zero, a track that ends starts again on the next update instead of
        // after a random wait.
        Write("data/music.ini", "[main]\r\npause1=0\r\npause2=0\r\n");
        music_.Load();
        fake_.calls.clear();
    }
    void TearDown() override {
        // The manager is emptied while the recorder is still installed: a sound call made after
        // the pointer is null would crash.
        music_.Clear();
        SetMusicSoundLayer(nullptr);
        g_musicFakeSounds = nullptr;
        RegistryTest::TearDown();
    }
    // The manager as the game has it, with the menu music playing.
    void StartMenu() {
        // A requested kind is taken up by an update, so one is run here, and its play call is then
        // dropped from the record.
        music_.SetMusicKind(MUSIC_MENU);
        music_.Update(25);
        fake_.calls.clear();
    }
    MusicFakeSoundLayer fake_;
    CMusicManager music_;
};

// Kinds 0 to 5 exist and 6 gives null, as does every lookup tried after Clear. The fade modes 1
// and 3 seen here come back as the mode in the play calls of the tests below, and the two
// MayInterrupt answers decide when the in-game music may cut in.
TEST_F(MusicManagerTest, LoadBuildsTheSixKinds) {
    ASSERT_NE(music_.GetKind(5), nullptr);
    EXPECT_EQ(music_.GetKind(6), nullptr);
    EXPECT_EQ(music_.GetKind(0)->silent, 1);
    EXPECT_EQ(music_.GetKind(1)->slot, "menu_slot");
    EXPECT_EQ(music_.GetKind(1)->FadeMode(), 1);
    EXPECT_EQ(music_.GetKind(2)->FadeMode(), 3);
    EXPECT_EQ(music_.GetKind(4)->slot, "comics_fight");
    EXPECT_TRUE(music_.GetKind(2)->MayInterrupt(1));
    EXPECT_FALSE(music_.GetKind(2)->MayInterrupt(4));
    music_.Clear();
    EXPECT_EQ(music_.GetKind(0), nullptr);
}

TEST_F(MusicManagerTest, InGameWaitsForTheFightMusicButCutsIntoTheMenu) {
    StartMenu();
    EXPECT_EQ(fake_.calls, std::vector<std::string>{});
    music_.SetMusicKind(MUSIC_INGAME);
    music_.Update(25);
    EXPECT_EQ(fake_.calls, std::vector<std::string>{"play ingame_slot 3 0"});
    EXPECT_EQ(music_.CurrentKind(), MUSIC_INGAME);

    music_.SetMusicKind(MUSIC_COMICS_FIGHT);
    music_.Update(25);
    fake_.calls.clear();
    music_.SetMusicKind(MUSIC_INGAME);
    // The request is held, not dropped: three updates pass without a call while the fight track
    // plays, and the in-game music starts later without being asked for again.
    for (int i = 0; i < 3; ++i) music_.Update(25);
    EXPECT_TRUE(fake_.calls.empty());
    EXPECT_EQ(music_.CurrentKind(), MUSIC_COMICS_FIGHT);
    fake_.musicPlaying = 0;  // the fight track ends
    music_.Update(25);
    EXPECT_EQ(fake_.calls, std::vector<std::string>{"play ingame_slot 3 0"});
    EXPECT_EQ(music_.CurrentKind(), MUSIC_INGAME);
}

TEST_F(MusicManagerTest, ATrackThatEndsStartsItsSlotAgain) {
    StartMenu();
    fake_.musicPlaying = 0;
    music_.Update(25);
    EXPECT_EQ(fake_.calls, std::vector<std::string>{"play menu_slot 1 0"});
}

TEST_F(MusicManagerTest, SilenceFadesOutOnceAndStaysOff) {
    StartMenu();
    music_.SetMusicKind(MUSIC_SILENCE);
    // The channel still counts as playing during these four updates, yet the fade may be ordered
    // only once. After it ends, four more updates must not start a track again.
    for (int i = 0; i < 4; ++i) music_.Update(25);
    fake_.musicPlaying = 0;
    for (int i = 0; i < 4; ++i) music_.Update(25);
    EXPECT_EQ(fake_.calls, std::vector<std::string>{"stopmusic 1"});
}

TEST_F(MusicManagerTest, AnUnknownKindChangesNothing) {
    StartMenu();
    // 9 and -1 lie beyond either end of the six kinds; the menu music must stay current and
    // undisturbed.
    music_.SetMusicKind(9);
    music_.Update(25);
    music_.SetMusicKind(-1);
    music_.Update(25);
    EXPECT_TRUE(fake_.calls.empty());
    EXPECT_EQ(music_.CurrentKind(), MUSIC_MENU);
}

TEST_F(MusicManagerTest, AmbientCrossFadesAndComesBackWithoutARestart) {
    music_.SetAmbientSound("loop_a");
    music_.Update(100);
    SoundObject* a = music_.AmbientSound();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"load loop_a", "start loop_a 1"}));
    EXPECT_FLOAT_EQ(MusicFakeOf(a)->volume, 0.001f);
    // From 0.001, five steps of 0.2 would reach 1.001, so the fifth is where the limit of 1 takes
    // hold and the sixth must stay there.
    for (int i = 0; i < 6; ++i) music_.Update(100);  // up by 0.2 a step, at most 1
    EXPECT_FLOAT_EQ(MusicFakeOf(a)->volume, 1.0f);

    fake_.calls.clear();
    // The old loop has to fade out first: the handle is still loop_a, now down from 1.0 to 0.8,
    // and loop_b is not loaded yet.
    music_.SetAmbientSound("loop_b");
    music_.Update(100);
    EXPECT_NEAR(MusicFakeOf(a)->volume, 0.8f, 1e-6f);
    music_.SetAmbientSound("loop_a");  // back before it faded out
    music_.Update(100);
    EXPECT_NEAR(MusicFakeOf(a)->volume, 1.0f, 1e-6f);
    EXPECT_EQ(music_.AmbientSound(), a);
    EXPECT_TRUE(fake_.calls.empty());

    music_.SetAmbientSound("loop_b");
    // Five steps of 0.2 bring loop_a from 1.0 down to nothing, and the remaining updates leave
    // time for the change. The release comes before the load, so the two loops are never held
    // together.
    for (int i = 0; i < 7; ++i) music_.Update(100);
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"release loop_a", "load loop_b", "start loop_b 1"}));
    EXPECT_STREQ(music_.PlayingAmbient(), "loop_b");

    fake_.calls.clear();
    // A null name asks for no ambient sound. loop_b began only after loop_a had faded, so it is
    // still quiet and a single update ends it.
    music_.SetAmbientSound(nullptr);
    music_.Update(100);
    EXPECT_EQ(fake_.calls, std::vector<std::string>{"release loop_b"});
    EXPECT_EQ(music_.AmbientSound(), nullptr);
}

TEST_F(MusicManagerTest, PlacedSoundsPanAndFadeWithTheDistanceFromTheCentre) {
    const int32_t w = 1024, h = 768;
    // On a 1024 by 768 screen the centre is (512, 384). Full volume holds out to 76.8 pixels and
    // fades to nothing at 512.
    SoundObject* centre = music_.PlaySoundAtPoint("crack", w / 2, h / 2);
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(MusicFakeOf(centre)->volume, 1.0f);
    EXPECT_FLOAT_EQ(MusicFakeOf(centre)->pan, 0.0f);

    // Halfway between near (h / 10) and far (h / 1.5) straight above the centre.
    const float mid = (h / 10.0f + h / 1.5f) / 2.0f;
    // mid is 294.4, rounded to 294, so the sound sits at y = 90 and its volume is (512 - 294) /
    // 435.2, about 0.501.
    SoundObject* halfway = music_.PlaySoundAtPoint("crack", w / 2, h / 2 - static_cast<int32_t>(std::lround(mid)));
    ASSERT_NE(halfway, nullptr);
    EXPECT_NEAR(MusicFakeOf(halfway)->volume, 0.5f, 0.01f);

    // Here x sets the pan and the height does not weaken the sound: y = 700 is 316 pixels below
    // the centre, yet the volume stays 1.
    SoundObject* left = music_.PlaySoundAtX("crack", 0, 700);
    ASSERT_NE(left, nullptr);
    EXPECT_FLOAT_EQ(MusicFakeOf(left)->pan, -1.0f);
    EXPECT_FLOAT_EQ(MusicFakeOf(left)->volume, 1.0f);

    fake_.calls.clear();
    // This point is exactly 512 pixels from the centre, so the far limit itself is already silent.
    EXPECT_EQ(music_.PlaySoundAtPoint("crack", w / 2 - static_cast<int32_t>(h / 1.5f), h / 2), nullptr);
    EXPECT_EQ(music_.PlaySoundAtPoint("crack", 0, 0), nullptr);
    // Only 384 pixels from the centre, so it is refused for lying off the screen: valid rows end
    // at h - 1, just as valid columns end at w - 1.
    EXPECT_EQ(music_.PlaySoundAtPoint("crack", w / 2, h), nullptr);
    EXPECT_EQ(music_.PlaySoundAtPoint("crack", -1, h / 2), nullptr);
    EXPECT_EQ(music_.PlaySoundAtX("crack", w, h / 2), nullptr);
    EXPECT_EQ(music_.PlaySoundAtX("", w / 2, h / 2), nullptr);
    EXPECT_EQ(music_.PlaySoundAtPoint(nullptr, w / 2, h / 2), nullptr);
    EXPECT_EQ(music_.PlaySoundByName(nullptr), nullptr);
    // A refused sound must not reach the layer at all, not even to be started at zero volume.
    EXPECT_TRUE(fake_.calls.empty());
}

TEST_F(MusicManagerTest, PauseRanges) {
    music_.SetSeed(7);
    music_.SetPauseRange(5000, 2000);  // minimum above maximum: exactly the minimum
    for (int i = 0; i < 5; ++i) EXPECT_EQ(music_.RandomPause(), 5000);

    Write("data/music.ini", "[main]\r\npause1=5\r\npause2=2\r\n");
    // The file was rewritten, so the ini contents held from SetUp's load are dropped; otherwise
    // the old pauses of 0 could be read again.
    iniFreeAll();
    music_.Load();
    // The file gives seconds and the manager keeps milliseconds, so 5 becomes 5000. The minimum is
    // above the maximum, which makes the first countdown exactly 5000 too.
    EXPECT_EQ(music_.PauseMin(), 5000);
    EXPECT_EQ(music_.Countdown(), 5000);

    // Within 32 bits the draw is the classic one; beyond, the 64-bit product keeps it in range.
    music_.SetSeed(7);
    // A second generator with the same seed predicts the draw: the minimum plus a number drawn for
    // the span, 3000 - 1000 = 2000.
    RandomSource same;
    same.SetSeed(7);
    music_.SetPauseRange(1000, 3000);
    EXPECT_EQ(music_.RandomPause(), 1000 + RandomNext(same, 2000));
    music_.SetPauseRange(0, 2000000000LL * 1000);
    for (int i = 0; i < 20; ++i) {
        const int64_t pause = music_.RandomPause();
        EXPECT_GE(pause, 0);
        EXPECT_LT(pause, 2000000000LL * 1000);
    }
}

}  // namespace
