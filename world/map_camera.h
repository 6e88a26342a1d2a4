#pragma once
#include <cstdint>

struct MapDisasters;

// The view over the map: the arrow keys held, the scroll's inertia, the camera's position, its
// lower bounds and the point it glides to.
struct MapCamera {
    // --- The glide and the scroll limits (map_camera.cpp) ---
    // One step of the glide to the target, then the quake's shake and the clamp; nothing without
    // a target.
    void UpdateCameraScroll(float dt, const MapDisasters& quake);
    // Aims the glide so that the map point comes to the screen's centre, within the limits.
    void CenterCameraOn(float x, float y);
    // The provisional scroll limits the two resets set until a level state gives its own.
    void SetResetCameraMinimum();
    void SetClearCameraMinimum();

    // Arrow keys 37, 39, 38 and 40 held.
    int32_t ScrollKeyLeft = 0;
    int32_t ScrollKeyRight = 0;
    int32_t ScrollKeyUp = 0;
    int32_t ScrollKeyDown = 0;
    // A press of an arrow key scrolls for at least kScrollTapSeconds, so that a short tap moves the
    // view a step one sees: the time left of the last press's step on each axis and its direction.
    static constexpr float kScrollTapSeconds = 0.2f;
    float ScrollTapTimeX = 0.0f;
    float ScrollTapTimeY = 0.0f;
    float ScrollTapDirX = 0.0f;
    float ScrollTapDirY = 0.0f;
    // An arrow key goes down: held already (the key's repeat), nothing changes; else its flag is set
    // and its step starts. dx and dy are the view's direction, -1, 0 or +1.
    void PressScrollKey(int32_t* flag, float dx, float dy) {
        if (*flag) return;
        *flag = 1;
        if (dx != 0.0f) {
            ScrollTapDirX = dx;
            ScrollTapTimeX = kScrollTapSeconds;
        }
        if (dy != 0.0f) {
            ScrollTapDirY = dy;
            ScrollTapTimeY = kScrollTapSeconds;
        }
    }
    // The keys let go and their steps ended.
    void StopScrollKeys() {
        ScrollKeyLeft = ScrollKeyRight = ScrollKeyUp = ScrollKeyDown = 0;
        ScrollTapTimeX = ScrollTapTimeY = 0.0f;
    }
    float ScrollInertiaX = 0.0f;
    float ScrollInertiaY = 0.0f;
    float CameraMinX = 0.0f;
    float CameraMinY = 0.0f;
    float CameraX = 0.0f;
    float CameraY = 0.0f;
    float CameraTargetX = 1.0f;  // a positive coordinate: no target
    float CameraTargetY = 1.0f;
};
