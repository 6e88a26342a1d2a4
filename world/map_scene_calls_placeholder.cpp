// Stand-ins until the world's update, drawing, input and save code lands. The saved world holds
// only the scene's progress notices so far (a load lays out a blank grid), the achievement
// progress only its statistics, and the map view shows each cell's debug number.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/map_ellement.h"

void CMap::Update(float) {}

void CMap::Draw(float alpha) {
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    const float marginX = static_cast<float>(CellWidth), marginY = static_cast<float>(CellHeight);
    for (int32_t k = 0; k < Cells.count; ++k) {
        CMapEllement* cell = Cells[k];
        if (!cell || cell->TerrainType == 0) continue;
        const float x = CameraX + cell->X, y = CameraY + cell->Y;
        if (x < -marginX || y < -marginY || x > w + marginX || y > h + marginY) continue;
        cell->DrawDebugNumber(alpha);
    }
}
int32_t CMap::OnInput(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseButtonUp(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseMove(int32_t, int32_t) { return 0; }
void CMap::ClearSelection() {}

void CMap::LoadState(int32_t handle) {
    Clear();
    SetUpGrid();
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
