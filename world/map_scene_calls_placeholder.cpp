// Stand-in until the world's update lands. The step rebuilds the passability grids when they are
// out of date, updates every cell, spreads the tree growth every 20 s, watches the achievements
// and steps the HUD's controls and screen effects. The view scrolls with the arrow keys and
// glides on after a drag.
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/effects/effect.h"
#include "interaction/control.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
// The growth spread runs when this timer, gaining 0.05 a second, reaches 1.
constexpr float kSceneSpreadRate = 0.05f;

// The view follows the held arrow keys at 450 pixels a second, or else glides on with its fling,
// which slows by 1500 pixels a second (6000 while the map is dragged or the camera glides).
void SceneScrollCamera(CMap& map, float dt) {
    const float scale = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const bool glide = map.CameraTargetX <= 0.0f && map.CameraTargetY <= 0.0f;
    if (!map.DragScrolling && !glide) {
        const float dx = map.ScrollKeyRight ? -1.0f : map.ScrollKeyLeft ? 1.0f : 0.0f;
        const float dy = map.ScrollKeyDown ? -1.0f : map.ScrollKeyUp ? 1.0f : 0.0f;
        const bool keys = dx != 0.0f || dy != 0.0f;
        map.CameraX += keys ? dx * 450.0f * scale * dt : map.ScrollInertiaX * dt;
        map.CameraY += keys ? dy * 450.0f * scale * dt : map.ScrollInertiaY * dt;
        map.CameraX = std::fmax(std::fmin(std::trunc(map.CameraX), 0.0f), map.CameraMinX);
        map.CameraY = std::fmax(std::fmin(std::trunc(map.CameraY), 0.0f), map.CameraMinY);
    }
    const float speed = std::hypot(map.ScrollInertiaX, map.ScrollInertiaY);
    if (speed > 0.0f) {
        const float slower = std::fmax(speed - (map.DragScrolling || glide ? 6000.0f : 1500.0f) * scale * dt, 0.0f);
        map.ScrollInertiaX *= slower / speed;
        map.ScrollInertiaY *= slower / speed;
    }
    map.UpdateCameraScroll(dt);
}

}  // namespace

int32_t CMap::Update(float dt) {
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
    SceneScrollCamera(*this, dt);
    return 1;
}
