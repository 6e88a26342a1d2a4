#pragma once
#include "tests/menus/ingame/ingame_menu_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "game/animation/animation.h"
#include "game/animation/animation_keys.h"
#include "game/animation/animation_object.h"
#include "game/music_manager.h"
#include "game/music_sound_layer.h"
#include "tests/support/user_data_home.h"

namespace ingame_test {

// One object of an animation file a test writes: its name, its place and its opacity.
struct AnimationObjectPlan {
    const char* name;
    float x, y, opacity;
};

// Writes an animation of one key per track for each object through the game's own writer.
inline void SaveAnimation(const std::string& path, const std::vector<AnimationObjectPlan>& objects) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    C_Animation anm(path.c_str());
    for (const AnimationObjectPlan& plan : objects) {
        C_AnimationObject* o = anm.CreateObject();
        o->name = plan.name;
        auto* place = new C_VectorKey();
        place->x = plan.x;
        place->y = plan.y;
        o->positionKeys.Add(place);
        auto* opacity = new C_FloatKey();
        opacity->value = plan.opacity;
        o->opacityKeys.Add(opacity);
        anm.AddObject(o);
    }
    anm.Save();
}

// The in-game window world with a music manager whose sounds by name are recorded too, and the
// player Ada's profiles in a user folder inside the test folder.
class PlayedWindowTest : public InGameMenuTest {
protected:
    void SetUp() override {
        InGameMenuTest::SetUp();
        std::filesystem::create_directory(dir_ + "/appdata");
        userDataHome_.Set(dir_ + "/appdata");
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
        iniFreeAll();
        InitProfilePaths();
        static MusicSoundLayer layer = hud_test::RecordingSoundLayer();
        layer.playName = [](const char* name, int32_t) -> SoundObject* {
            hud_test::PlayedSounds().push_back(name);
            return nullptr;
        };
        SetMusicSoundLayer(&layer);
        previousMusic_ = g_pMusicManager;
        g_pMusicManager = &music_;
    }
    void TearDown() override {
        InGameMenuTest::TearDown();
        g_pMusicManager = previousMusic_;
        userDataHome_.Restore();
    }
    static int32_t Played(const std::string& sound) {
        return static_cast<int32_t>(
            std::count(hud_test::PlayedSounds().begin(), hud_test::PlayedSounds().end(), sound));
    }

    CMusicManager music_;
    CMusicManager* previousMusic_ = nullptr;
    UserDataHome userDataHome_;
};

}  // namespace ingame_test
