#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_system.h"
#include "game/music_manager.h"
#include "host/audio_device.h"
#include "tests/e2e/e2e_support.h"

namespace {

// The demo data's sound scripts load without a complaint and the menu music starts on SDL's
// dummy device; every sound is freed before the engine ends.
TEST(SoundRun, ScriptsLoadAndMusicPlaysOnTheDummyDevice) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    const std::string log = run.ReadLog();
    EXPECT_NE(log.find("audio device (dummy): 44100 Hz, 2 channels"), std::string::npos) << log;
    for (const char* complaint : {"sound is off", "cannot be read", "is not a WAV", "no buffer", "Sounds script",
                                  "never advances", "Program inited sound"})
        EXPECT_EQ(log.find(complaint), std::string::npos) << complaint << "\n" << log;
}

TEST(SoundRun, WithoutADeviceTheGameRunsSilent) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    run.audioDriver = "no-such-driver";
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    const std::string log = run.ReadLog();
    EXPECT_NE(log.find("sound is off"), std::string::npos) << log;
    EXPECT_EQ(log.find("Program inited sound"), std::string::npos) << log;
}

float g_demoClock = 0.0f;
float DemoClock() { return g_demoClock; }

// The generated data on the null device: the music manager asks for the menu music, which streams
// for longer than its tracks, the manager starting the slot again at the end of each; every named
// sound loads.
TEST(SoundRun, DemoMusicKeepsPlayingAcrossItsTracks) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(KH_BINARY_DIR) / "run");
    host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
    sndSetThreadEnabled(false);
    sndSetClock(DemoClock);
    sndResetForTests();
    sndInit(nullptr);
    // The loader's sound stages, then the main menu's request.
    sndLoadScripts("data\\music.ini");
    sndLoadScripts("data\\sound.ini");
    ASSERT_NE(g_pMusicManager, nullptr);
    g_pMusicManager->Load();
    g_pMusicManager->SetMusicKind(MUSIC_MENU);
    EXPECT_EQ(sndGetMusic(), nullptr);  // asked for, started by the first update
    g_pMusicManager->Update(25);
    SoundObject* music = sndGetMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name, "menu_slot");
    EXPECT_EQ(music->VariantCount(), 2);
    for (const char* name : {"ambient_default", "effect_resource", "select_Obelisk"}) {
        SoundObject* s = sndFind(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_NE(sndGetBuffer(s), nullptr) << name;
    }
    EXPECT_NE(sndGetReader(sndFind("ambient_default")), nullptr);  // over 1 MiB: streamed
    EXPECT_EQ(sndFind("effect_resource")->VariantCount(), 3);
    // Every state sound a window layout names plays from the scripts.
    int layoutSounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator("data")) {
        if (entry.path().extension() != ".ini") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("sndNormalActive=", 0) != 0 && line.rfind("sndActivePress=", 0) != 0) continue;
            std::string name = line.substr(line.find('=') + 1);
            if (!name.empty() && name.back() == '\r') name.pop_back();
            ++layoutSounds;
            EXPECT_LE(name.size(), 15u) << name;
            SoundObject* s = sndFind(name.c_str());
            ASSERT_NE(s, nullptr) << entry.path() << ": " << name;
            EXPECT_NE(sndGetBuffer(s), nullptr) << name;
        }
    }
    EXPECT_GT(layoutSounds, 0);
    std::vector<int16_t> out(2205 * 2);
    int64_t energy = 0;
    for (int step = 0; step < 40 * 20; ++step) {  // 40 seconds in 50 ms steps
        sndGetDevice()->Mix(out.data(), 2205);
        for (int16_t v : out) energy += v < 0 ? -v : v;
        g_demoClock += 50.0f;
        sndUpdate(0);
        g_pMusicManager->Update(50);
    }
    EXPECT_EQ(sndIsMusicPlaying(), 1);
    EXPECT_EQ(g_pMusicManager->CurrentKind(), MUSIC_MENU);
    g_pMusicManager->Clear();
    EXPECT_GT(energy, 0);
    sndResetForTests();
    sndSetClock(nullptr);
    sndSetThreadEnabled(true);
    host::SetAudioDeviceFactory(nullptr);
    iniFreeAll();
    std::filesystem::current_path(previous);
}

std::vector<std::string> g_soundComplaints;

// Sounds are read from the disk only: from a pack archive with the files that stay on the disk
// beside it, every script loads its sounds without a complaint, as from the folder.
TEST(SoundRun, FromAPackTheSoundsBesideItLoad) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    std::string error;
    ASSERT_TRUE(MoveDataIntoPack(run, &error)) << error;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(run.RunDir());
    iniFreeAll();
    packOpen("data.pak");
    g_soundComplaints.clear();
    filesSetLogSink([](const char* line) { g_soundComplaints.emplace_back(line); });
    host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
    sndSetThreadEnabled(false);
    sndResetForTests();
    sndInit(nullptr);
    sndLoadScripts("data\\music.ini");
    sndLoadScripts("data\\sound.ini");
    for (const char* name : {"menu_slot", "ambient_default", "effect_resource", "select_Obelisk", "ui_press"}) {
        SoundObject* s = sndFind(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(sndGetBuffer(s) || sndGetReader(s)) << name;
    }
    for (const std::string& line : g_soundComplaints) ADD_FAILURE() << line;
    sndResetForTests();
    sndSetThreadEnabled(true);
    host::SetAudioDeviceFactory(nullptr);
    filesSetLogSink(nullptr);
    packFreeAll();
    iniFreeAll();
    std::filesystem::current_path(previous);
}

}  // namespace
