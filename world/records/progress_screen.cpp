#include "world/records/progress_screen.h"

#include "game/scene/scene.h"

void CProgressScreen::Load(int32_t handle) {
    uint8_t b[kProgressScreenRecordSize] = {};
    g_pScene->ReadFile(handle, b, kProgressScreenRecordSize);
    populationFrom = static_cast<int16_t>(b[0] | b[1] << 8);
    populationTo = static_cast<int16_t>(b[2] | b[3] << 8);
    reasonKind = static_cast<int8_t>(b[4]);
    reasonValue = static_cast<int8_t>(b[5]);
    finished = static_cast<int8_t>(b[6]);
    timer = 0.0f;
    state = 0;
    opacity = 0.0f;
}

void CProgressScreen::Save(int32_t handle) {
    const uint8_t b[kProgressScreenRecordSize] = {
        static_cast<uint8_t>(populationFrom), static_cast<uint8_t>(populationFrom >> 8),
        static_cast<uint8_t>(populationTo),   static_cast<uint8_t>(populationTo >> 8),
        static_cast<uint8_t>(reasonKind),     static_cast<uint8_t>(reasonValue),
        static_cast<uint8_t>(finished)};
    g_pScene->WriteFile(handle, b, kProgressScreenRecordSize);
}
