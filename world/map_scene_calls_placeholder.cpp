// Stand-ins until the world's update, drawing, input and save code lands. The saved world holds
// only the scene's progress notices so far (a load lays out a blank grid and builds the HUD). The
// step rebuilds the passability grids when they are out of date, updates every cell, spreads the
// tree growth every 20 s, watches the achievements and steps the HUD's controls and screen
// effects; the map view draws the ground pictures of the cells on screen, then their trees, which
// it registers for the clicks, then each building's main pass, then the HUD. Presses, releases and
// moves go to the HUD first; a press on the HUD's frame pictures never reaches the map, another
// left press is hit-tested. Esc opens the pause menu.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "interaction/control.h"
#include "interaction/hud_actions.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
// The growth spread runs when this timer, gaining 0.05 a second, reaches 1.
constexpr float kSceneSpreadRate = 0.05f;
constexpr int32_t kSceneLeftButton = 1, kSceneEscape = 27;

// The HUD list, then the hint buttons, until one consumes the event; hovered flags cleared first.
template <typename Offer>
int32_t SceneOfferToHud(CMap& map, Offer offer) {
    for (const TArray<CControl*>* list : {&map.HudControls, &map.HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->hovered = 0;
    for (const TArray<CControl*>* list : {&map.HudControls, &map.HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k] && offer(*(*list)[k])) return 1;
    return 0;
}

int32_t ScenePointerX(int32_t position) { return position & 0xFFFF; }
int32_t ScenePointerY(int32_t position) { return (position >> 16) & 0xFFFF; }
}  // namespace

void CMap::Update(float dt) {
    if (PassabilityDirty) RebuildPassability();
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
    for (const TArray<CControl*>* list : {&HudControls, &HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->Update(dt);
    for (int32_t k = 0; k < ScreenEffects.count;) {
        CEffect* effect = ScreenEffects[k];
        if (effect) effect->Update(dt);
        if (effect && !effect->finished) {
            ++k;
            continue;
        }
        delete effect;
        ScreenEffects.RemoveAt(k);
    }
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
    DrawInterface(alpha);
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->Draw(alpha);
    DrawResourceBar(alpha);
    for (int32_t k = 0; k < ScreenEffects.count; ++k)
        if (ScreenEffects[k]) ScreenEffects[k]->Draw(alpha);
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->DrawHint(alpha);
}

int32_t CMap::OnInput(int32_t code, int32_t position) {
    if (g_pScene && g_pScene->MenuCount() > 0) return 0;
    if (code == kSceneEscape) return OnMenuButton(nullptr);
    if (SceneOfferToHud(*this, [&](CControl& c) { return c.OnPress(code, position); })) return 1;
    const int32_t x = ScenePointerX(position), y = ScenePointerY(position);
    if (HitTestInterface(x, y)) return 1;
    if (code != kSceneLeftButton) return 0;
    CHitTestDesc hit;
    HitTest(x - static_cast<int32_t>(CameraX), y - static_cast<int32_t>(CameraY), &hit);
    return 0;
}

int32_t CMap::OnMouseButtonUp(int32_t code, int32_t position) {
    if (SceneOfferToHud(*this, [&](CControl& c) { return c.HitTest(code, position); })) return 1;
    return HitTestInterface(ScenePointerX(position), ScenePointerY(position));
}

int32_t CMap::OnMouseMove(int32_t code, int32_t position) {
    return SceneOfferToHud(*this, [&](CControl& c) { return c.OnMouseMove(code, position); });
}
void CMap::ClearSelection() {}

void CMap::LoadState(int32_t handle) {
    Clear();
    CUnit::ResetIdCounter();
    CBuilding::ResetIdCounter();
    SetUpGrid();
    if (g_pScene) g_pScene->LoadProgressScreens(handle);
    CreateInterface();
}

void CMap::SaveState(int32_t handle) {
    if (g_pScene) g_pScene->SaveProgressScreens(handle);
}
