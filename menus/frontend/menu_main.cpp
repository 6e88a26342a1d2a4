// The title screen's making and unmaking, its buttons and its letters under the pointer.
#include "menus/frontend/menu_main.h"

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/texture_record.h"
#include "engine/sound/sound_system.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "menus/frontend/level_loading.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/menu_help.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/menu_options.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/more_game.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/frontend/ui_button_ie_scale.h"

namespace {

constexpr const char* kMainIni = "data/main.ini";
constexpr const char* kMainLetters = "data/letters_set01.ini";
constexpr int32_t kMainCloudCount = 15;
constexpr float kMainEffectEmitTime = 2.0f;

// The player's own volumes, each defaulting to the master volume now set.
void MainMenuSetVolumes() {
    // Zero-filled, so the name is an empty string if nothing is written to it.
    char player[64] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    profSetPlayer(player);
    float sound = sndGetMasterVolume(0), music = sndGetMasterVolume(1);
    profGetFloat(player, "SoundVolume", &sound, 0.0f, 1.0f, sndGetMasterVolume(0));
    profGetFloat(player, "MusicVolume", &music, 0.0f, 1.0f, sndGetMasterVolume(1));
    sndSetMasterVolume(sound, 0);
    sndSetMasterVolume(music, 1);
}

// Gives null when the slot holds no effect (a negative index), so callers test the result before
// adding it to `effects`. The new effect belongs to the caller.
CParticleEffect* MainMenuEffect(int32_t slot, int32_t x, int32_t y) {
    const int32_t index = g_particleSlots[slot];
    if (index < 0) return nullptr;
    return new CParticleEffect(0, static_cast<float>(x), static_cast<float>(y), kMainEffectEmitTime, index);
}

// A picture that fails to load comes back as null. With a frame count of 1 the picture stays still
// and the period is not used.
TextureRecord* MainMenuPicture(const char* file, int32_t periodMs, int32_t frames) {
    TextureRecord* picture = grLoadTexture(file, nullptr);
    if (picture && frames > 1) grSetFrames(picture, periodMs, frames);
    return picture;
}

}  // namespace

UIMenuMain::UIMenuMain() {
    effects.Reserve(5);
    clouds.Reserve(20);
    SetName("MENU_MAIN");
    if (g_pScene) defaultPlayerName = g_pScene->GetTextByKey("DEFAULT_PLAYER_NAME", "GlobalText");
    CreateChildFromIni(kMainIni, "back", 0, -1);
    CreateChildFromIni(kMainIni, "window", 0, -1);
    CreateChildFromIni(kMainIni, "gora", 0, -1);
    CreateChildFromIni(kMainIni, "interfais", 0, -1);
    CreateChildFromIni(kMainIni, "exit", 1, 0);
    CreateChildFromIni(kMainIni, "option", 1, 0);
    int32_t advert = 0;
    // Starts at 0, so without the setting the `more` button is not made.
    cfgGetInt("main", "IS_GAME_ADVERT", &advert);
    if (advert) {
        auto* more = new UIWndButtonIEScale();
        // When the child could not be added the window still belongs to this code and has to be
        // deleted here; the `player` button below follows the same rule.
        if (!AddChildFromIni(more, kMainIni, "more", 1, 0)) delete more;
    }
    CreateChildFromIni(kMainIni, "help", 1, 0);
    auto* player = new UIWndButtonIEScale();
    if (!AddChildFromIni(player, kMainIni, "player", 1, 0)) delete player;
    CreateChildFromIni(kMainIni, "scores", 1, 0);
    CreateChildFromIni(kMainIni, "play", 1, 0);
    LoadMenuLetters(kMainLetters, &letters, &shineOrder);
    // The positions are in the 1024 by 768 reference screen and are scaled to the real one.
    if (CParticleEffect* volcano = MainMenuEffect(kPyroMenuVolcano, ScaleXInt(683), ScaleYInt(417)))
        effects.Add(volcano);
    if (CParticleEffect* torch = MainMenuEffect(kPyroMenuTorch, ScaleXInt(708), ScaleYInt(204))) effects.Add(torch);
    if (g_pScene) {
        welcomeText = g_pScene->GetTextByKey("MENU_MAIN_WELCOME", "GlobalText");
        menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
    }
    MainMenuSetVolumes();
    for (int32_t i = 0; i < kMainCloudCount; ++i) {
        auto* cloud = new CCloudUIMainMenu();
        cloud->Reset(1);
        clouds.Add(cloud);
    }
    LoadPictures();
    // Each timer gets its own random start, so the perched bird and the flock are not tied to each
    // other.
    perchedBirdTimer = RandomFloat(3.0f) + 1.0f;
    flockTimer = RandomFloat(3.0f) + 1.0f;
    birds.Reserve(20);
    SetColor(ScreenFadeColour(0.0f));
}

// Each picture loaded here is freed by the destructor through its own list of members, so a
// picture added here must be added there as well.
void UIMenuMain::LoadPictures() {
    fountains[0] = MainMenuPicture("data/animation/fontain1.png", 900, 3);
    fountains[1] = MainMenuPicture("data/animation/fontain2.png", 1500, 5);
    fountains[2] = MainMenuPicture("data/animation/fontain3.png", 900, 3);
    leftWater = MainMenuPicture("data/animation/left_water.png", 2000, 3);
    upperLeftWater = MainMenuPicture("data/animation/leftup_water.png", 2000, 3);
    rightWater = MainMenuPicture("data/animation/right_water.png", 2000, 3);
    waterfall = MainMenuPicture("data/animation/waterfall.png", 1000, 3);
    // The perched bird has two pictures, a still one and an animated one with three frames.
    perchedBird = MainMenuPicture("data/menu_main/Menu_bird_1.png", 0, 1);
    perchedBirdAnimation = MainMenuPicture("data/menu_main/Menu_bird_2.png", 1000, 3);
    flyingBird = MainMenuPicture("data/menu_main/Menu_bird_fly.png", 1000, 12);
    beams[0] = MainMenuPicture("data/effect/Lighthouse1.jpg", 0, 1);
    beams[1] = MainMenuPicture("data/effect/Lighthouse2.jpg", 0, 1);
    beams[2] = MainMenuPicture("data/effect/Lighthouse3.jpg", 0, 1);
    cloudPictures[0] = MainMenuPicture("data/menu_main/obl_1.png", 0, 1);
    cloudPictures[1] = MainMenuPicture("data/menu_main/obl_2.png", 0, 1);
    cloudPictures[2] = MainMenuPicture("data/menu_main/obl_3.png", 0, 1);
}

UIMenuMain::~UIMenuMain() {
    TextureRecord* pictures[] = {waterfall,       beams[0],         beams[1],
                                 beams[2],        leftWater,        upperLeftWater,
                                 rightWater,      perchedBird,      perchedBirdAnimation,
                                 flyingBird,      fountains[0],     fountains[1],
                                 fountains[2],    cloudPictures[0], cloudPictures[1],
                                 cloudPictures[2]};
    for (TextureRecord* picture : pictures) grFreeTexture(picture);
    // The pause menu may share the letters' pictures; they stay while it is there.
    // Read as a plain window: when the root itself is being destroyed it is no longer a UI root.
    const UIWnd* root = GetRootWindow();
    // UIMenuGame's destructor makes the mirror check for "MENU_MAIN". Of two menus on the same
    // root, the first to go leaves the shared pictures loaded and the second unloads them.
    const bool pauseMenuThere = root && root->FindChild("MENU_GAME");
    for (int32_t i = 0; i < letters.Count(); ++i) {
        if (letters[i] && g_pScene && !pauseMenuThere) g_pScene->UnloadTexture(letters[i]->picture);
        // The letter objects belong to this menu alone, so they are deleted even when their
        // pictures stay loaded.
        delete letters[i];
    }
    letters.Free();
    // These lists hold plain pointers to objects this menu owns, so the objects are deleted along
    // with the entries.
    DeleteAllAndClear(birds);
    DeleteAllAndClear(effects);
    DeleteAllAndClear(clouds);
}

// Picks the action by the sender's name, ignoring case. Handled buttons return 1, and other
// senders go on to the base class. Only `play` looks at the fade state; the other buttons put a
// new screen on the root while this menu stays there.
int32_t UIMenuMain::OnCommand(UIWnd* sender) {
    UIAppRoot* root = GetAppRoot();
    if (!sender || !root) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "play") == 0) {
        // Until the fade-in has ended the loader and the pause menu beneath are still to be taken
        // away; a level loader added now would remove this screen before that happens.
        if (fadeState == 0) return 1;
        // The loader's last working stage sets this flag, so the first `play` after start-up goes
        // through the level loader. Clearing it here lets a later `play` return straight to the
        // game, unless the flag has been set again.
        if (g_pScene && g_pScene->levelReloadNeeded) {
            g_pScene->levelReloadNeeded = 0;
            root->AddScreen(new UILevelLoading());
        } else {
            // No loading is needed: the menu fades out, and the game screen is unhidden at once so
            // that it can be seen during the fade.
            fadeState = 2;
            if (UIWnd* game = root->FindChild("GAME_WND")) game->SetHidden(false);
        }
        return 1;
    }
    if (CompareNoCase(sender->name, "exit") == 0) {
        root->AddScreen(new UIMenuExit());
        return 1;
    }
    if (CompareNoCase(sender->name, "option") == 0) {
        root->AddScreen(new UIMenuOptions());
        return 1;
    }
    if (CompareNoCase(sender->name, "scores") == 0) {
        root->AddScreen(new UIMenuArtifact());
        return 1;
    }
    if (CompareNoCase(sender->name, "help") == 0) {
        root->AddScreen(new UIMenuHelp());
        return 1;
    }
    if (CompareNoCase(sender->name, "player") == 0) {
        root->AddScreen(new UIMenuPlayer());
        return 1;
    }
    if (CompareNoCase(sender->name, "more") == 0) {
        root->AddScreen(new UIMoreGame());
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuMain::OnMouseMove(int32_t buttons, int32_t param) {
    // Forgotten on each move and found anew below, so it stays -1 when no letter is hit and
    // whenever the menu is not fully shown.
    hoveredLetter = -1;
    if (fadeState == 1 && g_pScene) {
        const float px = static_cast<float>(UIPackedX(param)), py = static_cast<float>(UIPackedY(param));
        // Runs from the last letter to the first, so where two letters overlap the one with the
        // higher index wins.
        for (int32_t i = letters.Count() - 1; i >= 0; --i) {
            CLetter* letter = letters[i];
            TextureRecord* image = letter ? g_pScene->GetTextureImage(letter->picture) : nullptr;
            if (!image) continue;
            const float lx = letter->DrawnX(), ly = letter->DrawnY();
            // The right and lower edges are outside: a letter drawn at x 100 with a width of 40
            // takes pointer positions from 100 up to, but not including, 140.
            if (px < lx || px >= lx + image->width || py < ly || py >= ly + image->height) continue;
            // The rectangle is only a first test; the picture itself is then asked at the point
            // relative to its corner. On a miss the search goes on, so a letter behind can still
            // be hit.
            if (!g_pScene->HitTestTexture(letter->picture, static_cast<int32_t>(px - lx), static_cast<int32_t>(py - ly),
                                          0))
                continue;
            hoveredLetter = i;
            // A letter that is still bouncing is left alone, so moving the pointer across it
            // neither restarts the bounce nor repeats the sound. Adding 1 keeps what the last
            // bounce ran below zero: -0.05 becomes 0.95.
            if (letter->bounce <= 0.0f) {
                letter->bounce += 1.0f;
                if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_letter");
            }
            // At most one letter is hovered, so the search ends at the first hit.
            break;
        }
    }
    // The base class gets the move whether or not a letter was hit.
    return UIBaseMenu::OnMouseMove(buttons, param);
}
