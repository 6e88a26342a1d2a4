#pragma once
#include <cstdint>

// Sound start-up, the update pass and pausing with the window.
void sndInit(void* window);
void sndDone();
int32_t sndIsInited();
void sndUpdate(int32_t fromThread);
void sndSetActive(int32_t active);
void sndUnloadScripts(const char* file);
void sndFreeMusic();
// The sound list, written to the log.
void sndDBGOut();
