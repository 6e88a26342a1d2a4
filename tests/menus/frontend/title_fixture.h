#pragma once
#include "tests/menus/frontend/frontend_fixture.h"

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/files/ini_cache.h"
#include "game/music_sound_layer.h"
#include "game/ui_game.h"
#include "tools/picture_encode/picture_encode.h"

namespace frontend_test {

// The names of the sounds played by name since the fixture began.
inline std::vector<std::string>& TitlePlayedSounds() {
    static std::vector<std::string> names;
    return names;
}

// The title screen's tests: the front-end fixture with a recording sound layer, seeded random
// numbers and small layouts of the title screen, its letters and the pause menu.
class TitleTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        layer_ = MusicSoundLayerDefault();
        layer_.playName = [](const char* name, int32_t) -> SoundObject* {
            TitlePlayedSounds().emplace_back(name);
            return nullptr;
        };
        SetMusicSoundLayer(&layer_);
        TitlePlayedSounds().clear();
        ResetRandomSeeds();
        Write("data/main.ini",
              "[back]\r\ntype=sprite\r\n[play]\r\ntype=sprite\r\nx=400\r\ny=450\r\nxs=100\r\nys=40\r\n"
              "[exit]\r\ntype=sprite\r\nx=400\r\ny=650\r\nxs=100\r\nys=40\r\n"
              "[more]\r\nx=800\r\ny=700\r\nxs=100\r\nys=40\r\ntextW=80\r\ntextH=20\r\ntextDX=10\r\ntextDY=5\r\n"
              "[player]\r\nx=400\r\ny=500\r\nxs=100\r\nys=40\r\ntextW=90\r\n"
              "[option]\r\ntype=sprite\r\n[scores]\r\ntype=sprite\r\n[help]\r\ntype=sprite\r\n");
        // One letter of 16 x 16 pixels at (100, 100) whose left half is solid.
        WritePicture("data/letter.png", 16, 16);
        std::string mask(16 * 16, '\0');
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 8; ++x) mask[static_cast<size_t>(y * 16 + x)] = static_cast<char>(255);
        Write("data/letter.raw", mask);
        Write("data/letters_set01.ini",
              "[main]\r\nCount=2\r\nhigh_index01=0\r\nhigh_index02=7\r\n"
              "[letter01]\r\nx=100\r\ny=100\r\nsprite=data\\letter.png\r\n[letter02]\r\nx=300\r\ny=100\r\n");
        // A current player: the title screen asks for a profile only without one.
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\nIS_GAME_ADVERT=1\r\n");
        iniFreeAll();
        Write("data/menu_game.ini",
              "[Resume]\r\ntype=sprite\r\nx=400\r\ny=300\r\nxs=100\r\nys=40\r\n"
              "[Exit]\r\ntype=sprite\r\nx=400\r\ny=400\r\nxs=100\r\nys=40\r\n"
              "[help]\r\ntype=sprite\r\n[Achiv]\r\ntype=sprite\r\n[Option]\r\ntype=sprite\r\n");
    }
    void TearDown() override {
        SetMusicSoundLayer(nullptr);
        FrontendTest::TearDown();
    }
    static void WritePicture(const std::string& path, int32_t w, int32_t h) {
        const std::vector<uint8_t> rows(static_cast<size_t>(w * h * 4), 200);
        const std::vector<uint8_t> png = picture_encode::EncodePng(w, h, 6, 8, rows);
        Write(path, std::string(png.begin(), png.end()));
    }
    // A root holding the given screens, bottom first: "GAME_WND" is the real game screen, hidden;
    // other names are probes.
    static UIAppRoot* InstallScreens(const std::vector<const char*>& names) {
        UIAppRoot* root = InstallRoot();
        root->RemoveScreen(root->FindChild("MAIN_LOGO"));
        for (const char* name : names) {
            if (std::string(name) == "GAME_WND") {
                auto* game = new UIGame();
                game->SetHidden(true);
                root->AddScreen(game);
            } else {
                root->AddScreen(new ProbeScreen(name));
            }
        }
        return root;
    }
    // Update steps of 25 ms, each in a frame of its own with the world's step allowed again.
    static void Steps(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            g_pScene->stepMs = 25;
            GetAppRoot()->Update(25);
            GetAppRoot()->Draw();
        }
    }

    MusicSoundLayer layer_{};
};

}  // namespace frontend_test
