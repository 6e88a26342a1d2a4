// Stand-in until the sound system lands: no device, nothing plays.
#include "engine/sound/sound_system.h"

namespace {
int32_t g_inited = 0;
}

void sndInit(void*) { g_inited = 1; }
void sndDone() { g_inited = 0; }
int32_t sndIsInited() { return g_inited; }
void sndUpdate(int32_t) {}
void sndSetActive(int32_t) {}
void sndUnloadScripts(const char*) {}
void sndFreeMusic() {}
void sndDBGOut() {}
