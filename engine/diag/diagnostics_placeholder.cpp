// Stand-in until the diagnostics land: no memory debugging, no crash handler.
#include "engine/diag/diagnostics.h"

void memInitDebug() {}
int32_t crashInit(const char*, const char*, const char*) { return 0; }
