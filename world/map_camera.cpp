// The camera's glide to a target and its scroll limits.
#include "world/map_camera.h"

#include <cmath>

#include "engine/core/screen_scale.h"
#include "world/map_disaster_timers.h"

namespace {
// Limits a scroll coordinate to the range from minimum to 0; with a minimum of -1024, 5 becomes 0
// and -2000 becomes -1024.
float CameraClampScroll(float v, float minimum) {
    if (v > 0.0f) v = 0.0f;
    if (v <= minimum) v = minimum;
    return v;
}
}  // namespace

void MapCamera::UpdateCameraScroll(float dt, const MapDisasters& quake) {
    // Scroll coordinates are zero or below, so a positive one on either axis marks the absence of
    // a target; the shake and the clamp are then skipped too.
    if (CameraTargetX > 0.0f || CameraTargetY > 0.0f) return;
    // The speed is 1000 units a second on a screen 1024 wide and grows with the width: a dt of
    // 0.016 gives 16 there, 32 at 2048.
    const float step = static_cast<float>(ScreenScaleWidth()) * (1.0f / 1024.0f) * 1000.0f * dt;
    const float dx = CameraTargetX - CameraX, dy = CameraTargetY - CameraY;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Landing on the target within one step prevents overshoot, and a distance of zero ends here
    // before the division below.
    if (distance <= step) {
        CameraX = CameraTargetX;
        CameraY = CameraTargetY;
        CameraTargetX = 1.0f;
        CameraTargetY = 1.0f;
    } else {
        CameraX += step * dx / distance;
        CameraY += step * dy / distance;
    }
    CameraX += quake.QuakeShakeStep * quake.QuakeDirX;
    CameraY += quake.QuakeShakeStep * quake.QuakeDirY;
    CameraX = CameraClampScroll(CameraX, CameraMinX);
    CameraY = CameraClampScroll(CameraY, CameraMinY);
}

void MapCamera::CenterCameraOn(float x, float y) {
    // The camera holds the negated map offset: for x 2000 on a screen 1024 wide the target is
    // -2000 + 512 = -1488, which puts the point at 512.
    CameraTargetX = -x;
    CameraTargetY = -y;
    if (CameraTargetX > 0.0f || CameraTargetY > 0.0f) {
        CameraTargetX = 1.0f;
        CameraTargetY = 1.0f;
        return;
    }
    CameraTargetX += static_cast<float>(ScreenScaleWidth()) / 2.0f;
    CameraTargetY += static_cast<float>(ScreenScaleHeight()) / 2.0f;
    // The limit at zero also keeps a point near the map's edge from turning into a positive
    // target, which would read as none.
    if (CameraTargetX >= 0.0f) CameraTargetX = 0.0f;
    if (CameraTargetX <= CameraMinX) CameraTargetX = CameraMinX;
    if (CameraTargetY >= 0.0f) CameraTargetY = 0.0f;
    if (CameraTargetY <= CameraMinY) CameraTargetY = CameraMinY;
}

void MapCamera::SetResetCameraMinimum() {
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    CameraMinX = -(w / 1024.0f * 1024.0f);
    CameraMinY = -(h / 768.0f * 1280.0f) - (h / 768.0f * 90.0f);
}

void MapCamera::SetClearCameraMinimum() {
    // Only whole multiples of the base size count: a width of 1920 gives trunc(1.875) = 1 and a
    // minimum of -1024.
    CameraMinX = -1024.0f * std::trunc(static_cast<float>(ScreenScaleWidth()) / 1024.0f);
    CameraMinY = -1280.0f * std::trunc(static_cast<float>(ScreenScaleHeight()) / 768.0f);
}
