// The camera's step: the earthquake's shake, scrolling by keys, by the screen edge and by the
// fling a drag left, the glide to a target, and the gold source's lightnings.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/map_update.h"
#include "world/rule_constants.h"

namespace {
constexpr float kCameraPi = 3.14159265358979f;
// Lightning strikes the gold source as its timer falls past each of these.
constexpr float kGoldStrikeMarks[3] = {1.0f, 0.86f, 0.45f};
constexpr int32_t kGoldCol = 6, kGoldRow = 16;
constexpr float kQuakeWave = 0.8f;

float CameraClamp(float v, float minimum) {
    if (v > 0.0f) v = 0.0f;
    if (v < minimum) v = minimum;
    return v;
}

// The wave of the shake a timer value lies in.
float QuakeWaveOf(float t) { return std::floor((t - g_ruleConstants.QuakeShakeEnd) / kQuakeWave); }

// The scroll direction of the held keys, or of the pointer near a screen edge while a villager
// is carried; (0, 0) for none.
void CameraScrollDirection(const CMap& map, float w, float h, float* dx, float* dy) {
    *dx = 0.0f;
    *dy = 0.0f;
    if (map.Acts.DraggedUnitId >= 0 && g_pScene) {
        const float x = static_cast<float>(g_pScene->mouseX), y = static_cast<float>(g_pScene->mouseY);
        const float side = 102.0f * w / 1024.0f, top = 77.0f * w / 1024.0f;  // both scale with the width
        if (x < side) *dx = 1.0f;
        if (x > w - side) *dx = -1.0f;
        if (y < top) *dy = 1.0f;
        if (y > h - top) *dy = -1.0f;
    }
    if (map.Camera.ScrollKeyRight)
        *dx = -1.0f;
    else if (map.Camera.ScrollKeyLeft)
        *dx = 1.0f;
    if (map.Camera.ScrollKeyDown)
        *dy = -1.0f;
    else if (map.Camera.ScrollKeyUp)
        *dy = 1.0f;
    // A key's step goes on after a short tap, unless a fling moves the view.
    if (map.Camera.ScrollInertiaX != 0.0f || map.Camera.ScrollInertiaY != 0.0f) return;
    if (*dx == 0.0f && map.Camera.ScrollTapTimeX > 0.0f) *dx = map.Camera.ScrollTapDirX;
    if (*dy == 0.0f && map.Camera.ScrollTapTimeY > 0.0f) *dy = map.Camera.ScrollTapDirY;
}

// The fling slows without turning.
void CameraSlowInertia(CMap& map, float w, float dt, bool fast) {
    const float speed = std::sqrt(map.Camera.ScrollInertiaX * map.Camera.ScrollInertiaX +
                                  map.Camera.ScrollInertiaY * map.Camera.ScrollInertiaY);
    if (speed <= 0.0f) return;
    const float slower = std::max(speed - (fast ? 6000.0f : 1500.0f) * w / 1024.0f * dt, 0.0f);
    map.Camera.ScrollInertiaX *= slower / speed;
    map.Camera.ScrollInertiaY *= slower / speed;
}
}  // namespace

float QuakeShakeAt(float t) {
    const float a = (t - g_ruleConstants.QuakeShakeEnd) / kQuakeWave;
    const float f = a - std::floor(a);
    const float c = std::cos(2.0f * kCameraPi * f + kCameraPi / 2.0f);
    const float w = std::sin(0.6f * kCameraPi * c) + 2.0f * std::sin(6.0f * kCameraPi * f) + c;
    const float sign = w > 0.0f ? 1.0f : w < 0.0f ? -1.0f : 0.0f;
    return sign * std::sqrt(std::fabs(w)) * (0.1f + 0.9f * (1.0f - f));
}

void WorldStepQuake(CMap& map, float dt) {
    const RuleConstants& rules = g_ruleConstants;
    const float before = map.Disasters.QuakeTimer;
    const float after = before - dt;
    map.Disasters.QuakeTimer = after;
    if (after < rules.QuakeShakeEnd) {
        map.Disasters.QuakeShakeStep = 0.0f;
        map.Disasters.QuakeDirX = 0.0f;
        map.Disasters.QuakeDirY = 0.0f;
        if (map.Disasters.QuakeTimer < 0.0f) map.Disasters.QuakeTimer = 0.0f;
        return;
    }
    map.Disasters.QuakeShakeStep = QuakeShakeAt(after) - QuakeShakeAt(before);
    if (QuakeWaveOf(before) == QuakeWaveOf(after)) return;
    const float angle = 2.0f * kCameraPi * RandomFloat(1.0f);
    const float amplitude =
        rules.QuakeAmplitudeMin + (rules.QuakeAmplitudeMax - rules.QuakeAmplitudeMin) * RandomFloat(1.0f);
    map.Disasters.QuakeDirX = amplitude * std::sin(angle);
    map.Disasters.QuakeDirY = amplitude * std::cos(angle);
}

void WorldStepCamera(CMap& map, float dt) {
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    // The view scrolls over the map and no further: by keys, by a drag or its fling, by a glide.
    const Vector2f extent = map.Grid.PixelExtent();
    map.Camera.CameraMinX = std::min(std::max(-w, w - extent.x), 0.0f);
    map.Camera.CameraMinY = std::min(std::max(-((1280.0f + 90.0f) * h / 768.0f), h - extent.y), 0.0f);
    map.Camera.CameraTargetX = std::max(map.Camera.CameraTargetX, map.Camera.CameraMinX);
    map.Camera.CameraTargetY = std::max(map.Camera.CameraTargetY, map.Camera.CameraMinY);
    const bool target = map.Camera.CameraTargetX <= 0.0f && map.Camera.CameraTargetY <= 0.0f;
    // A drag or a glide takes over from a key's step.
    if (map.Acts.DragScrolling || target) map.Camera.ScrollTapTimeX = map.Camera.ScrollTapTimeY = 0.0f;
    if (map.Acts.DragScrolling) {
        map.Acts.DragPhase += 2.0f * dt;
        if (map.Acts.DragPhase >= 1.0f) map.Acts.DragPhase -= 1.0f;
    } else if (!target) {
        float dx = 0.0f, dy = 0.0f;
        CameraScrollDirection(map, w, h, &dx, &dy);
        if (dx != 0.0f || dy != 0.0f) {
            const float speed = 450.0f * w / 1024.0f;
            map.Camera.CameraX += dx * speed * dt;
            map.Camera.CameraY += dy * speed * dt;
        } else {
            map.Camera.CameraX += map.Camera.ScrollInertiaX * dt;
            map.Camera.CameraY += map.Camera.ScrollInertiaY * dt;
        }
        map.Camera.ScrollTapTimeX = std::max(map.Camera.ScrollTapTimeX - dt, 0.0f);
        map.Camera.ScrollTapTimeY = std::max(map.Camera.ScrollTapTimeY - dt, 0.0f);
        map.Camera.CameraX = CameraClamp(std::trunc(map.Camera.CameraX), map.Camera.CameraMinX);
        map.Camera.CameraY = CameraClamp(std::trunc(map.Camera.CameraY), map.Camera.CameraMinY);
        map.Acts.DragPhase = 0.0f;
    }
    CameraSlowInertia(map, w, dt, map.Acts.DragScrolling || target);
    if (target) {
        // The glide ends with the shake and the clamp.
        map.Camera.UpdateCameraScroll(dt, map.Disasters);
        return;
    }
    map.Camera.CameraX =
        CameraClamp(map.Camera.CameraX + map.Disasters.QuakeShakeStep * map.Disasters.QuakeDirX, map.Camera.CameraMinX);
    map.Camera.CameraY =
        CameraClamp(map.Camera.CameraY + map.Disasters.QuakeShakeStep * map.Disasters.QuakeDirY, map.Camera.CameraMinY);
}

void WorldStepGoldLightning(CMap& map, float dt) {
    if (map.GoldSource.GoldLightningTimer <= 0.0f) return;
    const float before = map.GoldSource.GoldLightningTimer;
    const float after = before - 0.5f * dt;
    for (float mark : kGoldStrikeMarks)
        if (before >= mark && after < mark) map.LightningStrike(nullptr, kGoldCol, kGoldRow);
    map.GoldSource.GoldLightningTimer = std::max(after, 0.0f);
}
