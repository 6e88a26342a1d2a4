// Stand-ins until the world's update, drawing, input and save code lands. The saved world holds
// only the scene's progress notices so far, and the achievement progress only its statistics.
#include <cstdint>

#include "game/scene/scene.h"
#include "world/map.h"

void CMap::Update(float) {}
void CMap::Draw(float) {}
int32_t CMap::OnInput(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseButtonUp(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseMove(int32_t, int32_t) { return 0; }
void CMap::ClearSelection() {}

void CMap::LoadState(int32_t handle) {
    Clear();
    if (g_pScene) g_pScene->LoadProgressScreens(handle);
}

void CMap::SaveState(int32_t handle) {
    if (g_pScene) g_pScene->SaveProgressScreens(handle);
}

namespace {
// The statistics of the achievement progress file in file order: 1 for a byte, 2 for 16 bits,
// followed by the three list counts (achievements, object counts, found objects).
constexpr uint8_t kAchivFieldWidths[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1};
}  // namespace

int32_t CMap::LoadAchivProgress(int32_t handle) {
    if (handle < 1 || !g_pScene) return 0;
    uint8_t bytes[2];
    for (uint8_t width : kAchivFieldWidths) g_pScene->ReadFile(handle, bytes, width);
    return 1;
}

void CMap::SaveAchivProgress(int32_t handle) {
    if (handle < 1 || !g_pScene) return;
    const uint8_t zeros[2] = {0, 0};
    for (uint8_t width : kAchivFieldWidths) g_pScene->WriteFile(handle, zeros, width);
}

int32_t CMap::WriteDescriptionFile() { return 0; }
