#pragma once
#include <cstdint>

#include "engine/graphics/pixel_convert.h"

// A decoded picture file that writes rectangles of itself into locked texels of any RGBA bit
// layout. Readers own the file bytes handed to LoadFromMemory (from fileReadAll, released with
// memFree).
class cFileImage {
public:
    static constexpr int32_t kOwnTransparency = 1;
    static constexpr int32_t kNoColourMap = 2;
    static constexpr int32_t kCompressed = 4;
    // Larger pictures are refused: record sizes are 16-bit and decoding must stay bounded.
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t frameCount = 1;
    int32_t periodMs = 0;
    const void* compressedData = nullptr;
    int32_t flags = 0;

    cFileImage() = default;
    cFileImage(const cFileImage&) = delete;
    cFileImage& operator=(const cFileImage&) = delete;
    virtual ~cFileImage() = default;

    // Reads the whole file and decodes it; 0 on success.
    virtual int32_t Load(const char* fileName);
    // Takes ownership of the bytes (released even when decoding fails); 0 on success.
    virtual int32_t LoadFromMemory(uint8_t* bytes, int32_t size);
    // Writes pixels given as blue, green, red (, alpha) rows; a negative height marks rows
    // stored top first. 0 on success.
    virtual int32_t Save(const char* fileName, const uint8_t* pixels, int32_t bits, int32_t w, int32_t h);
    // Decoding in steps, so that a large picture can be spread over several frames: BeginLoad
    // takes the bytes as LoadFromMemory does and reads what comes before the rows, each
    // ContinueLoad decodes up to `rows` more rows. Both return 0 while all goes well; `*done`
    // tells whether the picture is whole. Readers without steps decode everything at the start.
    virtual int32_t BeginLoad(uint8_t* bytes, int32_t size) { return LoadFromMemory(bytes, size); }
    virtual int32_t ContinueLoad(int32_t rows, bool* done);
    // Rows decoded so far, of `height`.
    virtual int32_t RowsDecoded() const { return height; }
    virtual void Free() {}
    virtual void CopyRows(uint8_t* buffer, int32_t stride) const;
    virtual const uint8_t* GetPalette() const { return nullptr; }

    // The copies take a source rectangle in picture coordinates (row 0 at the top) and a
    // destination texel (dstX, dstY) of the target; the source rectangle is clipped to the picture.
    virtual void CopyOwnAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                              int32_t dstY, int32_t aBits, int32_t aShift) const;
    virtual void CopyOwnAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                    int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits,
                                    int32_t aShift) const;
    virtual void CopyAsAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                             int32_t dstY, int32_t aBits, int32_t aShift) const;
    virtual void CopyAsAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                   int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits,
                                   int32_t aShift) const;
    virtual void CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                            int32_t dstY, const PixelFields& fields) const;
    virtual void CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                  int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH,
                                  const PixelFields& fields) const;
    virtual void ReduceDepth(int32_t, int32_t, int32_t) {}
    // True when the picture is known to carry full alpha in every pixel of its 32-bit layout
    // (readers that do not look answer false).
    virtual bool AlphaAllFull() const { return false; }
    int32_t HasFlags(int32_t mask) const { return flags & mask; }

protected:
    // Pixel rows of a decoded picture, for the shared copy helpers of the readers.
    struct Source {
        const uint8_t* top = nullptr;  // row 0 of the picture
        ptrdiff_t pitch = 0;           // from one picture row to the next one down
        int32_t bytes = 0;
    };
    // Clips a source rectangle to the picture and shifts the destination with it; false when
    // nothing is left.
    bool Clip(int32_t& srcX, int32_t& srcY, int32_t& w, int32_t& h, int32_t& dstX, int32_t& dstY) const;
    static PixelRows RowsAt(const Source& s, int32_t x, int32_t y);
    static PixelTarget TargetAt(const PixelTarget& dst, int32_t x, int32_t y);
    bool SizeAcceptable(int64_t w, int64_t h) const;
};

// A new, empty reader chosen by the file name: ".tga", ".jpg" or ".png" anywhere in it (ASCII
// case ignored), tried in that order; null for any other name.
cFileImage* imgCreateByExt(const char* fileName);

// Writes a whole file through the file layer (a temporary file, then a rename); 0 on success.
int32_t WriteFileBytes(const char* fileName, const uint8_t* bytes, size_t size);
