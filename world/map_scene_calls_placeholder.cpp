// Stand-in until the world's drawing lands: the map view draws the ground pictures of the cells
// on screen, then their trees, which it registers for the clicks, then each building's main pass,
// then the HUD.
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "interaction/control.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"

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
    DrawInterface(alpha);
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->Draw(alpha);
    DrawResourceBar(alpha);
    for (int32_t k = 0; k < ScreenEffects.count; ++k)
        if (ScreenEffects[k]) ScreenEffects[k]->Draw(alpha);
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->DrawHint(alpha);
}

