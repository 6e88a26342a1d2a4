// Stand-ins until the world's update, drawing, input and save code lands. The saved world holds
// only the scene's progress notices so far (a load lays out a blank grid), and the map view shows
// each cell's debug number and each building's main pass.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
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
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->Draw(alpha);
}
int32_t CMap::OnInput(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseButtonUp(int32_t, int32_t) { return 0; }
int32_t CMap::OnMouseMove(int32_t, int32_t) { return 0; }
void CMap::ClearSelection() {}

void CMap::LoadState(int32_t handle) {
    Clear();
    CUnit::ResetIdCounter();
    CBuilding::ResetIdCounter();
    SetUpGrid();
    if (g_pScene) g_pScene->LoadProgressScreens(handle);
}

void CMap::SaveState(int32_t handle) {
    if (g_pScene) g_pScene->SaveProgressScreens(handle);
}

