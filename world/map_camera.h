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
    float ScrollInertiaX = 0.0f;
    float ScrollInertiaY = 0.0f;
    float CameraMinX = 0.0f;
    float CameraMinY = 0.0f;
    float CameraX = 0.0f;
    float CameraY = 0.0f;
    float CameraTargetX = 1.0f;  // a positive coordinate: no target
    float CameraTargetY = 1.0f;
};
