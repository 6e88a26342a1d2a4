// Stand-in until the start-up loader screen lands: its sound stages, run at once, the menu music
// in place of the music manager's, the tip texts' font where the world's set-up will register it,
// and the first tip of the tutorial where the world's level start will show it.
#include "engine/files/ini_cache.h"
#include "engine/sound/sound_system.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "menus/frontend/menu_load.h"
#include "world/map.h"

void LoadGameData() {
    sndLoadScripts("data\\music.ini");
    sndLoadScripts("data\\sound.ini");
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "SoundVolume", 0.0f), 0);
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "MusicVolume", 0.0f), 1);
    sndPlayMusic("menu_slot", 0, 1, nullptr);
    if (g_pScene && g_pMap && g_pMap->FontIndexes.count == 0) {
        const int32_t font = g_pScene->AddFont("data\\hint\\font_tips.png", nullptr, 0);
        g_pMap->FontIndexes.Add(font);
        g_pMap->FontIndexes.Add(font);
    }
    if (g_pTips) g_pTips->ShowTip("WELCOME_1", -1.0f);
}
