#pragma once
#include <vector>

#include "engine/graphics/file_image.h"

// Uncompressed TGA pictures of 8 (colour-mapped or grey), 16, 24 and 32 bits. The reader keeps
// the whole file and reads pixels in place.
class cTGAImage : public cFileImage {
public:
    cTGAImage();
    ~cTGAImage() override;

    int32_t Load(const char* fileName) override;
    int32_t LoadFromMemory(uint8_t* bytes, int32_t size) override;
    int32_t Save(const char* fileName, const uint8_t* pixels, int32_t bits, int32_t w, int32_t h) override;
    void Free() override;
    void CopyRows(uint8_t* buffer, int32_t stride) const override;
    const uint8_t* GetPalette() const override;
    void CopyOwnAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                      int32_t dstY, int32_t aBits, int32_t aShift) const override;
    void CopyOwnAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                            int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits, int32_t aShift) const override;
    void CopyAsAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                     int32_t dstY, int32_t aBits, int32_t aShift) const override;
    void CopyAsAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                           int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits, int32_t aShift) const override;
    void CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                    int32_t dstY, const PixelFields& fields) const override;
    void CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                          int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const override;
    void ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) override;

    const uint8_t* PixelData() const { return pixels_; }
    uint8_t Descriptor() const { return descriptor_; }
    bool HasNoColourMap() const { return (flags & kNoColourMap) != 0; }

private:
    Source Rows() const;
    PixelFields Fields() const;
    // The field an alpha picture gives: blue of 16- and 24-bit pixels, alpha of 32-bit ones.
    void AlphaSource(int32_t* bits, int32_t* shift) const;

    uint8_t* data_ = nullptr;
    // Pixels changed in place by ReduceDepth: the file bytes may be a buffer the pack shares.
    std::vector<uint8_t> ownPixels_;
    uint8_t* pixels_ = nullptr;
    uint8_t header_[12] = {};
    uint8_t depth_ = 0;
    uint8_t descriptor_ = 8;
    bool hasPalette_ = false;
    uint8_t palette_[kPaletteBytes] = {};
};
