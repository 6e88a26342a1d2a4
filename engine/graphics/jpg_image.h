#pragma once
#include <memory>

#include "engine/graphics/file_image.h"

// JPEG pictures decoded from memory with libjpeg: three bytes a pixel (red, green, blue), or
// one for grey pictures, which load but copy nothing.
class cJPGImage : public cFileImage {
public:
    ~cJPGImage() override;

    int32_t Load(const char* fileName) override;
    int32_t LoadFromMemory(uint8_t* bytes, int32_t size) override;
    void Free() override;
    void CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                    int32_t dstY, const PixelFields& fields) const override;
    void CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                          int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const override;
    void ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) override;

private:
    bool HasColour() const { return bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32; }
    Source Rows() const { return Source{pixels_.get(), pitch_, bitsPerPixel / 8}; }
    PixelFields Fields() const;
    int32_t Decode(const uint8_t* bytes, int32_t size);

    // Decoded rows; not zeroed first, the decoder writes every byte.
    std::unique_ptr<uint8_t[]> pixels_;
    int32_t pitch_ = 0;
};
