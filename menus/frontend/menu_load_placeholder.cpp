// Stand-in until the start-up loader screen lands: its stages run at once, in its order (the
// fast-load file, the sound scripts and music kinds, the resource lists, the volumes, the
// world's set-up, the interface pictures, the current player's achievement progress), then the
// menu music is asked for, and the first tip of the tutorial shows where the world's level start
// will show it.
#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "engine/sound/sound_system.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "menus/frontend/menu_load.h"
#include "world/map.h"

void LoadGameData() {
    if (g_pScene) g_pScene->LoadFastLoad();
    sndLoadScripts("data\\music.ini");
    sndLoadScripts("data\\sound.ini");
    if (g_pMusicManager) g_pMusicManager->Load();
    if (g_pScene) g_pScene->LoadResourceLists();
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "SoundVolume", 0.0f), 0);
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "MusicVolume", 0.0f), 1);
    if (g_pMap) g_pMap->Init();
    if (g_pMap) g_pMap->PreloadInterface();
    char player[32] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    player[sizeof player - 1] = 0;
    LoadAchievements(player);
    if (g_pMusicManager) g_pMusicManager->SetMusicKind(MUSIC_MENU);
    if (g_pTips) g_pTips->ShowTip("WELCOME_1", -1.0f);
}
