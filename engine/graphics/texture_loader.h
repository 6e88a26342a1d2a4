#pragma once
#include <cstdint>

#include "engine/graphics/file_image.h"
#include "engine/graphics/texture_record.h"

struct TextureFormat;

// A rectangle of a picture: left, top, right, bottom (right and bottom exclusive).
struct TexArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

// Filling records from picture files and pixels, and the device textures that hold them.
void texLoadFiles(TextureRecord* record, int32_t quality);
const TextureFormat* grTexFormatFor(int32_t bitsPerPixel, int32_t hasAlpha, int32_t ownTransparency, int32_t quality);
// A one-level managed texture; null for sides that are not powers of two above 1, sides beyond
// the device's limits, or when there is no device.
DeviceTexture* grCreateTexture(int32_t width, int32_t height, const TextureFormat* format);
int32_t texPlaceDedicated(int32_t frame, int32_t piece, TextureRecord* record, const TextureFormat* format,
                          const TexArea& area);
void texPlaceImage(int32_t frame, int32_t piece, TextureRecord* record, const TextureFormat* format,
                   const TexArea& area, int32_t borderX, int32_t borderY, int32_t reserve);
int32_t texPlaceInTexture(int32_t frame, int32_t piece, DeviceTexture* texture, TextureRecord* record,
                          const TextureFormat* format, const TexArea& area, int32_t borderX, int32_t borderY,
                          int32_t reserve);
void texUploadPiece(const TexturePiece& piece, const cFileImage* alpha, cFileImage* colour);
void texConvertRect(const cFileImage* alpha, const TextureFormat* format, const cFileImage* colour, int32_t srcX,
                    int32_t srcY, int32_t w, int32_t h, int32_t dstX, int32_t dstY, uint8_t* texels, int32_t pitch,
                    int32_t texWidth, int32_t texHeight);
TextureRecord* texCreateFromPixels(int32_t width, int32_t height, const char* colourName, const char* alphaName);
int32_t texUploadPixels(TextureRecord* record, const uint8_t* pixels);
uint8_t* grLockTexture(TextureRecord* record, int32_t* frameWidth, int32_t* frameHeight, int32_t* pitch,
                       int32_t shifts[4], int32_t bits[4]);
void grUnlockTexture(TextureRecord* record);
