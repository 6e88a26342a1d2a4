// The start-up loader's stages: the first whose limit lies above the progress runs, and the
// progress becomes that limit, so each runs exactly once.
#include <algorithm>

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/sound/sound_system.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/menu_load.h"
#include "menus/frontend/ui_app_root.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/records/tree_desc.h"
#include "world/scenery/water.h"

namespace {

// The current player's name as the settings hold it (at most 31 bytes).
void LoaderCurrentPlayer(char (&player)[32]) {
    player[0] = 0;
    cfgGetString("main", "cur_player", player, sizeof player);
    player[sizeof player - 1] = 0;
}

// "game.ini"'s volumes first, then the current player's own (a value outside 0..1 keeps the
// "game.ini" one).
void LoaderSetVolumes() {
    const float sound = iniGetFloat("game.ini", "main", "SoundVolume", 0.0f);
    const float music = iniGetFloat("game.ini", "main", "MusicVolume", 0.0f);
    sndSetMasterVolume(sound, 0);
    sndSetMasterVolume(music, 1);
    char player[32];
    LoaderCurrentPlayer(player);
    profSetPlayer(player);
    float playerSound = sound, playerMusic = music;
    profGetFloat(player, "SoundVolume", &playerSound, 0.0f, 1.0f, sound);
    profGetFloat(player, "MusicVolume", &playerMusic, 0.0f, 1.0f, music);
    sndSetMasterVolume(playerSound, 0);
    sndSetMasterVolume(playerMusic, 1);
}

}  // namespace

void UIMenuLoad::LoadGameData() {
    if (progress < 0.05f) {
        progress = 0.05f;  // the bar shows at 0 first
    } else if (progress < 0.1f) {
        progress = 0.1f;
        UIAppRoot* root = GetAppRoot();
        if (UIWnd* logo = root ? root->FindChild("MAIN_LOGO") : nullptr) root->RemoveScreen(logo);
        if (g_pScene) g_pScene->LoadFastLoad();
    } else if (progress < 0.15f) {
        progress = 0.15f;
        sndLoadScripts("data\\music.ini");
        sndLoadScripts("data\\sound.ini");
    } else if (progress < 0.2f) {
        progress = 0.2f;
        if (g_pScene) g_pScene->LoadResourceLists();
        if (g_pMusicManager) g_pMusicManager->Load();
    } else if (progress < 0.3f) {
        progress = 0.3f;
        LoaderSetVolumes();
    } else if (progress < 0.4f) {
        progress = 0.4f;
        if (g_pMap) g_pMap->Init();
    } else if (progress < 0.5f) {
        progress = 0.5f;
        if (CMapHud* hud = g_pMap ? FindMapHud(*g_pMap) : nullptr) hud->PreloadInterface();
    } else if (progress < 0.6f) {
        progress = 0.6f;
        if (g_pMap)
            for (int32_t i = 0; i < WorldTreeKinds().TreeDescs.Count(); ++i)
                if (CTreeDesc* tree = WorldTreeKinds().TreeDescs[i]) tree->PreloadSprites();
    } else if (progress < 0.7f) {
        progress = 0.7f;
        if (g_pMap)
            for (int32_t i = 0; i < WorldScenery().WaterWaves.Count(); ++i)
                if (CWaterWave* wave = WorldScenery().WaterWaves[i]) wave->PrepareAnimation();
    } else if (progress < 0.8f) {
        // The map view's pictures come in parts; the bar moves with each.
        const float done = g_pMap ? PreloadViewLayersPart(stagePart++) : 1.0f;
        stageUnfinished = done < 1.0f;
        progress = stageUnfinished ? std::min(0.7f + 0.1f * done, 0.799f) : 0.8f;
        if (!stageUnfinished) stagePart = 0;
    } else if (progress < 0.9f) {
        progress = 0.9f;
    } else if (progress < 1.0f) {
        progress = 1.0f;
        char player[32];
        LoaderCurrentPlayer(player);
        if (g_pScene) {
            g_pScene->gameLoaded = 0;
            g_pScene->levelReloadNeeded = 1;
        }
        LoadAchievements(player);
    } else {
        progress = 1.1f;
    }
}
