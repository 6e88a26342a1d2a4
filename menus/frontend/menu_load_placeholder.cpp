// Stand-in until the start-up loader screen lands: its sound stages, run at once, and the menu
// music in place of the music manager's.
#include "engine/files/ini_cache.h"
#include "engine/sound/sound_system.h"
#include "menus/frontend/menu_load.h"

void LoadGameData() {
    sndLoadScripts("data\\music.ini");
    sndLoadScripts("data\\sound.ini");
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "SoundVolume", 0.0f), 0);
    sndSetMasterVolume(iniGetFloat("game.ini", "main", "MusicVolume", 0.0f), 1);
    sndPlayMusic("menu_slot", 0, 1, nullptr);
}
