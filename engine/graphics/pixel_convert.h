#pragma once
#include <cstddef>
#include <cstdint>

// Bit fields of a pixel: red, green, blue, alpha in that order; a count of 0 marks a channel the
// layout does not have.
struct PixelFields {
    uint8_t bits[4] = {0, 0, 0, 0};
    uint8_t shift[4] = {0, 0, 0, 0};
};

// Pixels in memory: the first pixel, its size in bytes (1 to 4, little-endian) and the signed
// distance from one row to the next one down the picture.
struct PixelRows {
    const uint8_t* first = nullptr;
    int32_t bytes = 0;
    ptrdiff_t pitch = 0;
};
struct PixelTarget {
    uint8_t* first = nullptr;
    int32_t bytes = 0;
    ptrdiff_t pitch = 0;
};

// Palettes are 256 entries of blue, green, red bytes.
constexpr int32_t kPaletteBytes = 256 * 3;
// The palette of 8-bit pictures without one: entry i is (i, i, i).
const uint8_t* GreyRamp();

// One channel of s bits into d bits: the top d bits when narrowing, the s bits at the top
// (zeros below) when widening; no rounding.
uint32_t FitBits(uint32_t value, int32_t fromBits, int32_t toBits);

// w x h pixels; a negative w walks the source leftward, a negative h upward. The destination
// is always walked right and down.
void ConvertColour(const PixelTarget& dst, const PixelFields& dstFields, const PixelRows& src,
                   const PixelFields& srcFields, int32_t w, int32_t h);
void ConvertChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src, int32_t srcBits,
                           int32_t srcShift, int32_t w, int32_t h);
void ConvertPaletteColour(const PixelTarget& dst, const PixelFields& dstFields, const PixelRows& src,
                          const uint8_t* palette, int32_t w, int32_t h);
void ConvertPaletteChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src,
                                  const uint8_t* palette, int32_t w, int32_t h);
void ConvertPaletteMaskToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src,
                               const uint8_t* palette, int32_t w, int32_t h);

// Scaled forms: the srcW x srcH source rectangle fills dstW x dstH destination pixels; each
// destination pixel averages the k x m source block at its scaled position.
void ScaleColour(const PixelTarget& dst, const PixelFields& dstFields, int32_t dstW, int32_t dstH, const PixelRows& src,
                 const PixelFields& srcFields, int32_t srcW, int32_t srcH);
void ScaleChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, int32_t dstW, int32_t dstH,
                         const PixelRows& src, int32_t srcBits, int32_t srcShift, int32_t srcW, int32_t srcH);
void ScalePaletteColour(const PixelTarget& dst, const PixelFields& dstFields, int32_t dstW, int32_t dstH,
                        const PixelRows& src, const uint8_t* palette, int32_t srcW, int32_t srcH);
void ScalePaletteMaskToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, int32_t dstW, int32_t dstH,
                             const PixelRows& src, const uint8_t* palette, int32_t srcW, int32_t srcH);

// Dithers bytes 0, 1 and 2 of 24- or 32-bit pixels in place down to the given bit counts,
// carrying the error along a serpentine walk (first row right to left).
void ReducePixelDepth(uint8_t* first, int32_t bytes, ptrdiff_t pitch, int32_t w, int32_t h, int32_t bits0,
                      int32_t bits1, int32_t bits2);
