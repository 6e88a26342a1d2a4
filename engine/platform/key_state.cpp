/*
 * Tells whether Shift is held, from a fixed override when one is set, else from the host.
 */
#include "engine/platform/key_state.h"

#include "host/window.h"

namespace {
int32_t g_shiftOverride = -1;
}

int32_t IsShiftHeld() {
    if (g_shiftOverride >= 0) return g_shiftOverride;
    return host::IsShiftHeld() ? 1 : 0;
}

void SetShiftHeldForTests(int32_t held) { g_shiftOverride = held; }
