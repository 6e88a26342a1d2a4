#pragma once
#include <cstdint>

// The alpha byte of a bird's shadow under a cloud cover of 0 (clear) to 1.
uint32_t BirdShadowAlpha(float cover, float alpha);

// A bird crossing the map; finished once it has left on the far side.
class CMapBird {
public:
    // A random kind and wing phase; the spawner sets the rest.
    CMapBird();
    virtual ~CMapBird() = default;

    // Flies and beats its wings; always 1.
    virtual int32_t Update(float dt);
    // The bird at its place over the map, turned by its heading and facing its flight; 1.
    virtual int32_t Draw(float alpha);
    // Its shadow on the ground below and behind it, paler and nearer under cloud; 1.
    virtual int32_t DrawShadow(float alpha);

    int32_t kind = 0;  // its picture: the spawner picks one of the first four of five
    float x = 0.0f, y = 0.0f;
    float velocityX = -1.0f, velocityY = 0.0f;
    float wingPhase = 0.0f;
    int32_t finished = 0;
    float heading = 0.0f;  // radians
};
