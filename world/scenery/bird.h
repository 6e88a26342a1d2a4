#pragma once
#include <cstdint>

// A bird crossing the map; finished once it has left on the far side.
class CMapBird {
public:
    // A random kind and wing phase; the spawner sets the rest.
    CMapBird();
    virtual ~CMapBird() = default;

    // Flies and beats its wings; always 1.
    virtual int32_t Update(float dt);

    int32_t kind = 0;  // which of the four bird pictures
    float x = 0.0f, y = 0.0f;
    float velocityX = -1.0f, velocityY = 0.0f;
    float wingPhase = 0.0f;
    int32_t finished = 0;
    float heading = 0.0f;  // radians
};
