#pragma once
#include <cstdint>

// The view over the map: the arrow keys held, the scroll's inertia, the camera's position, its
// lower bounds and the point it glides to.
struct MapCamera {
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
