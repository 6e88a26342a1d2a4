// Stand-ins until the world's update, drawing, input and save code lands. The saved world holds
// only the scene's progress notices so far (a load lays out a blank grid). The step updates every
// cell, spreads the tree growth every 20 s and watches the achievements; the map view draws the
// ground pictures of the cells on screen, then their trees, which it registers for the clicks,
// then each building's main pass; a left click is hit-tested and Esc opens the pause menu.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "interaction/menu_button.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
// The growth spread runs when this timer, gaining 0.05 a second, reaches 1.
constexpr float kSceneSpreadRate = 0.05f;
constexpr int32_t kSceneLeftButton = 1, kSceneEscape = 27;
}  // namespace

void CMap::Update(float dt) {
    SpreadTimer += kSceneSpreadRate * dt;
    if (SpreadTimer >= 1.0f) {
        SpreadTimer -= 1.0f;
        for (int32_t k = 0; k < Cells.count; ++k)
            if (Cells[k]) Cells[k]->GrowthRate = 0.0f;
        for (int32_t k = 0; k < Cells.count; ++k)
            if (Cells[k]) Cells[k]->SpreadValue();
    }
    for (int32_t k = 0; k < Cells.count; ++k)
        if (Cells[k]) Cells[k]->Update(dt);
    UpdateAchievements(dt);
}

void CMap::Draw(float alpha) {
    HitTests.Clear();
    VisibleCells.Clear();
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    const float marginX = static_cast<float>(CellWidth), marginY = static_cast<float>(CellHeight);
    for (int32_t k = 0; k < Cells.count; ++k) {
        CMapEllement* cell = Cells[k];
        if (!cell || cell->TerrainType == 0) continue;
        const float x = CameraX + cell->X, y = CameraY + cell->Y;
        if (x < -marginX || y < -marginY || x > w + marginX || y > h + 2.0f * marginY) continue;
        AddVisibleCell(cell);
        cell->DrawGround(alpha);
    }
    for (int32_t k = 0; k < VisibleCells.count; ++k) VisibleCells[k]->DrawTrees(alpha);
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->Draw(alpha);
}

int32_t CMap::OnInput(int32_t code, int32_t position) {
    if (g_pScene && g_pScene->MenuCount() > 0) return 0;
    if (code == kSceneEscape) return OnMenuButton(nullptr);
    if (code != kSceneLeftButton) return 0;
    const int32_t x = position & 0xFFFF, y = (position >> 16) & 0xFFFF;
    CHitTestDesc hit;
    HitTest(x - static_cast<int32_t>(CameraX), y - static_cast<int32_t>(CameraY), &hit);
    return 0;
}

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
