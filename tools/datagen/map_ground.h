#pragma once
#include <cstdint>

class CMap;

// The ground of the map picture "data\back.png": each terrain's colour, and the painting of the
// whole picture from the cells of a laid-out world (map_ground.cpp).
namespace datagen {

struct Canvas;

// The camera's range at the 1024 x 768 reference: two screens wide, the screen's height plus the
// 1370 pixels the view scrolls down.
inline constexpr int32_t kMapPictureWidth = 2 * 1024;
inline constexpr int32_t kMapPictureHeight = 768 + 1370;
// The sea strips under the map picture start this far down (the map view draws them there).
inline constexpr int32_t kSeaStripTop = 464;
inline constexpr int32_t kSeaStripSplit = 1202;

struct GroundRgba {
    uint8_t r, g, b, a;
};
// A terrain's base colour at a map point; the sea (terrains 0, 5, 6, 7 and beyond the grid) is
// translucent below the sea strips' top where the caustic patches lie, so the strips and the
// caustic light show through it, and turns opaque over a soft border around them.
GroundRgba GroundColour(int32_t terrain, int32_t x, int32_t y);
// The cell's ground at a map point: terrain 0 (the sea) off the grid.
int32_t GroundTerrainAt(const CMap& map, int32_t x, int32_t y);
// The whole map picture, kMapPictureWidth x kMapPictureHeight.
Canvas PaintMapGround(const CMap& map);
// The colour of the open sea at a map point, shared by the strips under the map picture.
GroundRgba SeaColourAt(int32_t x, int32_t y);

}  // namespace datagen
