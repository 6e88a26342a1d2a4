#pragma once
#include <memory>

#include "engine/graphics/file_image.h"

// PNG pictures of 8 bits per channel, decoded from memory with libpng: grey and palette
// pictures keep one index byte per pixel, the others their channels in file order.
class cPNGImage : public cFileImage {
public:
    cPNGImage();
    ~cPNGImage() override;

    int32_t Load(const char* fileName) override;
    int32_t LoadFromMemory(uint8_t* bytes, int32_t size) override;
    int32_t BeginLoad(uint8_t* bytes, int32_t size) override;
    int32_t ContinueLoad(int32_t rows, bool* done) override;
    int32_t RowsDecoded() const override;
    int32_t Save(const char* fileName, const uint8_t* pixels, int32_t bits, int32_t w, int32_t h) override;
    void Free() override;
    void CopyRows(uint8_t* buffer, int32_t stride) const override;
    const uint8_t* GetPalette() const override;
    void CopyAsAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                     int32_t dstY, int32_t aBits, int32_t aShift) const override;
    void CopyAsAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                           int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits, int32_t aShift) const override;
    void CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                    int32_t dstY, const PixelFields& fields) const override;
    void CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                          int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const override;
    void ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) override;
    bool AlphaAllFull() const override;

    // The last libpng error text of a refused file (empty after a good load).
    const char* LastError() const { return error_; }

private:
    Source Rows() const { return Source{pixels_.get(), pitch_, bitsPerPixel / 8}; }
    PixelFields Fields() const;
    // The decoder between BeginLoad and the last row: libpng's state and the file bytes.
    struct Steps;
    int32_t ReadHeader();
    int32_t ReadRows(int32_t rows);

    std::unique_ptr<Steps> steps_;

    // Decoded rows; not zeroed first, the decoder writes every byte.
    std::unique_ptr<uint8_t[]> pixels_;
    int32_t pitch_ = 0;
    bool hasPalette_ = false;
    uint8_t palette_[kPaletteBytes] = {};
    char error_[128] = {};
};
