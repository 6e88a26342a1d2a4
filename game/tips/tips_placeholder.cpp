// Stand-in until the tutorial tips land: no tip is ever shown, so nothing stops or is swallowed.
#include "game/tips/tips.h"

cTips* g_pTips = nullptr;

namespace {
cTips g_tips;
}

cTips::cTips() {
    if (!g_pTips) g_pTips = this;
}

cTips::~cTips() {
    if (g_pTips == this) g_pTips = nullptr;
}

void cTips::Update(float) {}
void cTips::Draw(float) {}
int32_t cTips::IsWorldStopped() { return 0; }
int32_t cTips::FilterInput(int32_t, int32_t) { return 0; }
int32_t cTips::FilterInputUp(int32_t, int32_t) { return 0; }
