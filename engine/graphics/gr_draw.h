#pragma once
#include <cstdint>

struct TextureRecord;
struct DeviceTexture;

// A corner of a free textured quad: position, texel column and row, colours.
struct GrCorner {
    float x, y, texelX, texelY;
    uint32_t colour, additive;
};

// The engine's drawing calls, in reference coordinates. Each does nothing outside a frame.
// Colours are 0xAARRGGBB; corner colours run top-left, top-right, bottom-right, bottom-left, once
// for the diffuse colour and once for the additive one. A negative width or height mirrors a
// sprite inside the box of its absolute size. A state word of 0 takes the picture's default.

// The default word of a picture: the plain texture, with alpha when its format has alpha bits.
uint32_t grTexDefaultState(const TextureRecord* record);
// The animation frame shown at a time: (|time| mod period) x frames / period.
int32_t grFrameOfTime(const TextureRecord* record, int32_t timeMs);
// Colours at the corners (top-left, top-right, bottom-right, bottom-left) of the rectangle
// left..right x top..bottom, interpolated from the corners of the box x, y, w, h.
void grLerpCornerColors(float left, float top, float right, float bottom, float x, float y, float w, float h,
                        const uint32_t in[4], uint32_t out[4]);

void grDrawSpriteFull(uint32_t word, float x, float y, float w, float h, TextureRecord* record, int32_t srcX,
                      int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                      int32_t timeMs);
void grDrawSprite(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                  int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs);
void grDrawSpriteEx(uint32_t word, float x, float y, float w, float h, TextureRecord* record, int32_t srcX,
                    int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                    int32_t timeMs);
void grDrawSpriteExInt(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                       int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                       int32_t timeMs);
// Natural size: the source rectangle is (srcX, srcY, |w|, |h|).
void grDrawSpritePart(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                      int32_t srcY, uint32_t colour, int32_t timeMs);
void grDrawSpriteAt(int32_t x, int32_t y, TextureRecord* record, int32_t timeMs);
void grDrawSpriteSized(int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX, int32_t srcY,
                       int32_t timeMs);
void grDrawSpriteWhite(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                       int32_t srcY, int32_t timeMs);
void grDrawSpriteColors(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                        int32_t srcY, const uint32_t colours[4], const uint32_t additive[4], int32_t timeMs);
// The sprite with the first piece of a second picture on the second texture stage, its
// coordinates running from (left, top) over the spans across the source rectangle.
void grDrawSpriteMasked(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                        int32_t srcY, int32_t srcW, int32_t srcH, TextureRecord* second, float left, float top,
                        float widthSpan, float heightSpan, const uint32_t colours[4], const uint32_t additive[4],
                        int32_t timeMs);
// One picture at its natural size and first frame, drawn at many top-left corners, each in a colour
// of its own: the quads join one batch under one render state (as many batches as the buffers'
// room asks), the same pixels as a sprite drawn at each corner in turn.
struct GrSpot {
    int32_t x, y;
    uint32_t colour;
};
void grDrawSpriteRun(uint32_t word, TextureRecord* record, const GrSpot* spots, int32_t count);
// A frame mapped onto a free quadrilateral: corners and source points (frame pixels) as x, y
// pairs in the order top-left, top-right, bottom-right, bottom-left.
void grDrawSpriteQuad(uint32_t word, const float corners[8], TextureRecord* record, const float source[8],
                      const uint32_t colours[4], const uint32_t additive[4], int32_t timeMs);
void grDrawSpriteQuadRect(uint32_t word, const int32_t corners[8], TextureRecord* record, int32_t srcX, int32_t srcY,
                          int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs);
void grDrawSpriteTriangle(uint32_t word, const float corners[6], TextureRecord* record, const float source[6],
                          uint32_t colour, int32_t timeMs);
void grDrawSpriteTriangleEx(uint32_t word, const float corners[6], TextureRecord* record, const float source[6],
                            const uint32_t colours[3], const uint32_t additive[3], int32_t timeMs);
// Turned around its centre by an angle in radians (clockwise on screen).
void grDrawSpriteRotated(uint32_t word, int32_t cx, int32_t cy, int32_t w, int32_t h, TextureRecord* record,
                         int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs,
                         float angle);
void grDrawSpriteQuarterTurn(uint32_t word, int32_t cx, int32_t cy, int32_t w, int32_t h, TextureRecord* record,
                             int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs,
                             int32_t turn);

// Untextured shapes; a colour below full alpha blends.
void grDrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void grDrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void grDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void grDrawPoint(int32_t x, int32_t y, uint32_t colour);
void grDrawRectEx(uint32_t word, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t additive);
// Triangles through 16-bit indices (three per triangle), or a strip of count - 2 triangles when
// indices is null. Nothing beyond 4096 triangles or 16384 vertices.
void grDrawPolygon(uint32_t word, int32_t vertexCount, const float* points, const uint32_t* colours,
                   int32_t triangleCount, const uint16_t* indices);
void grDrawPolygonTextured(uint32_t word, TextureRecord* record, int32_t vertexCount, const float* points,
                           const uint32_t* colours, const float* texCoords, int32_t triangleCount,
                           const uint16_t* indices);

// Quads on device textures given directly; texel positions are divided by the texture's size.
// Corners and colours run top-left, top-right, bottom-right, bottom-left.
void grDrawQuadCorners(uint32_t word, DeviceTexture* texture, const GrCorner corners[4]);
void grDrawQuadUV(uint32_t word, float x1, float y1, float x2, float y2, DeviceTexture* texture, float u1, float v1,
                  float u2, float v2, const uint32_t colours[4]);
// The first texture on stage 0 (texels left, top, right, bottom), the second on stage 1 with its
// coordinates as given.
void grDrawQuadTwoTextures(uint32_t word, float x1, float y1, float x2, float y2, DeviceTexture* first,
                           const float firstTexels[4], DeviceTexture* second, const float secondCoords[4],
                           const uint32_t colours[4]);
