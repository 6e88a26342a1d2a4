/*
 * Copies rectangles of pixels between layouts described by bit counts and shifts, either one to
 * one or scaled by averaging blocks. Pixels are read into a 32-bit value, their fields are cut
 * out, fitted to the new width and put in place. Walk and ColourRows drive the unscaled copies and
 * Scale the scaled ones; the public functions supply what happens to a single pixel. The alpha
 * converters change just the alpha field of what is already in the destination. ReducePixelDepth
 * stands apart and works in place on one picture.
 */
#include "engine/graphics/pixel_convert.h"

#include <array>
#include <cstdlib>

namespace {

// The first byte is the lowest whatever the machine's byte order, so field shifts mean the same
// everywhere. A pixel has at most 4 bytes.
uint32_t Load(const uint8_t* p, int32_t bytes) {
    uint32_t v = 0;
    for (int32_t i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

void Store(uint8_t* p, int32_t bytes, uint32_t v) {
    for (int32_t i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Shifting a 32-bit value by 32 is undefined, hence the separate case.
uint32_t Mask(int32_t bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

// A field without bits, or one that starts past the value, reads as 0.
uint32_t Field(uint32_t pixel, int32_t bits, int32_t shift) {
    if (bits <= 0 || shift >= 32) return 0;
    return (pixel >> shift) & Mask(bits);
}

// The value is cut to the field's width so that it cannot spill into its neighbours.
uint32_t Place(uint32_t value, int32_t bits, int32_t shift) {
    if (bits <= 0 || shift >= 32) return 0;
    return (value & Mask(bits)) << shift;
}

// Walks a w x h rectangle: the source may run leftward or upward, the destination never does.
template <class Fn>
void Walk(const PixelTarget& dst, const PixelRows& src, int32_t w, int32_t h, Fn fn) {
    // src.first must be the first pixel to read, which is the rightmost one for a negative w. With
    // w = -3 and 3 bytes a pixel, the reads are at 0, -3 and -6 while the destination moves
    // forward.
    const ptrdiff_t stepX = w < 0 ? -src.bytes : src.bytes;
    const ptrdiff_t stepY = h < 0 ? -src.pitch : src.pitch;
    const int32_t cols = std::abs(w), rows = std::abs(h);
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t* s = src.first + y * stepY;
        uint8_t* d = dst.first + y * dst.pitch;
        for (int32_t x = 0; x < cols; ++x, s += stepX, d += dst.bytes) fn(d, s);
    }
}

// The colour copy of one pixel as three operations a channel: each destination field is
// (pixel >> down) & mask, moved up into place. Narrowing takes the top bits, widening puts the
// source bits at the top; an absent channel has mask 0.
struct ChannelMap {
    uint32_t down[4] = {};
    uint32_t mask[4] = {};
    uint32_t up[4] = {};
    uint32_t Apply(uint32_t pixel) const {
        return ((pixel >> down[0]) & mask[0]) << up[0] | ((pixel >> down[1]) & mask[1]) << up[1] |
               ((pixel >> down[2]) & mask[2]) << up[2] | ((pixel >> down[3]) & mask[3]) << up[3];
    }
};

// From 8 bits at 16 to 5 bits at 11: down = 16 + 8 - 5 = 19, mask = 31, up = 11, so 0x00FF0000
// becomes 0xF800. From 5 bits at 10 to 8 bits at 16: down = 10, mask = 31, up = 16 + 8 - 5 = 19,
// so a full 31 becomes 248, not 255.
ChannelMap MakeMap(const PixelFields& df, const PixelFields& sf) {
    ChannelMap m;
    for (int32_t c = 0; c < 4; ++c) {
        const int32_t s = sf.bits[c], d = df.bits[c];
        // Skipping leaves the channel's mask at 0, so it adds nothing to the pixel.
        if (s <= 0 || d <= 0 || sf.shift[c] >= 32 || df.shift[c] >= 32) continue;
        if (d < s) {
            m.down[c] = static_cast<uint32_t>(sf.shift[c] + s - d);
            m.mask[c] = Mask(d);
            m.up[c] = df.shift[c];
        } else {
            m.down[c] = sf.shift[c];
            m.mask[c] = Mask(s);
            m.up[c] = static_cast<uint32_t>(df.shift[c] + d - s);
        }
        // Fields that reach outside 32 bits would need an undefined shift; such a channel is
        // dropped.
        if (m.down[c] >= 32 || m.up[c] >= 32) m.down[c] = m.mask[c] = m.up[c] = 0;
    }
    return m;
}

// The byte tests are settled at compile time. A 3-byte pixel must not touch a fourth byte, which
// for the last pixel could lie past the buffer.
template <int Bytes>
uint32_t LoadN(const uint8_t* p) {
    uint32_t v = p[0];
    if constexpr (Bytes > 1) v |= static_cast<uint32_t>(p[1]) << 8;
    if constexpr (Bytes > 2) v |= static_cast<uint32_t>(p[2]) << 16;
    if constexpr (Bytes > 3) v |= static_cast<uint32_t>(p[3]) << 24;
    return v;
}

template <int Bytes>
void StoreN(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    if constexpr (Bytes > 1) p[1] = static_cast<uint8_t>(v >> 8);
    if constexpr (Bytes > 2) p[2] = static_cast<uint8_t>(v >> 16);
    if constexpr (Bytes > 3) p[3] = static_cast<uint8_t>(v >> 24);
}

// The usual layouts with the pixel sizes known at compile time; the same walk as Walk.
template <int SrcBytes, int DstBytes>
void ColourRows(const PixelTarget& dst, const PixelRows& src, const ChannelMap& map, int32_t w, int32_t h) {
    const ptrdiff_t stepX = w < 0 ? -SrcBytes : SrcBytes;
    const ptrdiff_t stepY = h < 0 ? -src.pitch : src.pitch;
    const int32_t cols = std::abs(w), rows = std::abs(h);
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t* s = src.first + y * stepY;
        uint8_t* d = dst.first + y * dst.pitch;
        for (int32_t x = 0; x < cols; ++x, s += stepX, d += DstBytes)
            StoreN<DstBytes>(d, map.Apply(LoadN<SrcBytes>(s)));
    }
}

// Clears the alpha field and fills it again, keeping the other bits: 0x00123456 with 255 in 8 bits
// at 24 becomes 0xFF123456.
uint32_t WithAlpha(uint32_t old, uint32_t value, int32_t aBits, int32_t aShift) {
    return (old & ~Place(0xFFFFFFFFu, aBits, aShift)) | Place(value, aBits, aShift);
}

// The k x m block averaging shared by the scaled converters: `sample` returns the channel values
// of one source pixel, `write` stores the averaged ones into one destination pixel.
template <class Sample, class Write>
void Scale(const PixelTarget& dst, int32_t dstW, int32_t dstH, const PixelRows& src, int32_t srcW, int32_t srcH,
           Sample sample, Write write) {
    // Unlike Walk, this takes no negative sizes; an empty or mirrored rectangle writes nothing.
    if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
    // Steps are in 16.16 fixed point: 100 pixels onto 64 give 102400, which is 1.5625. Source
    // sides must stay below 65536 for the shift to fit 32 bits.
    const uint32_t stepX = (static_cast<uint32_t>(srcW) << 16) / static_cast<uint32_t>(dstW);
    const uint32_t stepY = (static_cast<uint32_t>(srcH) << 16) / static_cast<uint32_t>(dstH);
    // The block is the whole part of the step and at least 1. 256 onto 64 averages 4 pixels
    // across, while 100 onto 64, or any enlargement, picks single ones.
    const int32_t k = std::max<int32_t>(1, static_cast<int32_t>(stepX >> 16));
    const int32_t m = std::max<int32_t>(1, static_cast<int32_t>(stepY >> 16));
    // Dividing by the block's size becomes one multiplication. For 4 x 4 the factor is 4096, and
    // sixteen values of 255 sum to 4080 and give 255 again. For 3 x 3 the factor is rounded down
    // to 7281, and nine values of 255 give 254.
    const uint64_t scale = 65536u / static_cast<uint32_t>(k * m);
    for (int32_t y = 0; y < dstH; ++y) {
        const int32_t sy = static_cast<int32_t>((static_cast<uint64_t>(y) * stepY) >> 16);
        for (int32_t x = 0; x < dstW; ++x) {
            // The step was rounded down, so sx stays below srcW for the last column too.
            const int32_t sx = static_cast<int32_t>((static_cast<uint64_t>(x) * stepX) >> 16);
            std::array<uint64_t, 4> sum{};
            for (int32_t j = 0; j < m && sy + j < srcH; ++j) {
                for (int32_t i = 0; i < k && sx + i < srcW; ++i) {
                    const std::array<uint32_t, 4> v = sample(src.first + (sy + j) * src.pitch + (sx + i) * src.bytes);
                    for (int32_t c = 0; c < 4; ++c) sum[c] += v[c];
                }
            }
            std::array<uint32_t, 4> avg{};
            for (int32_t c = 0; c < 4; ++c) avg[c] = static_cast<uint32_t>((sum[c] * scale) >> 16);
            write(dst.first + y * dst.pitch + x * dst.bytes, avg);
        }
    }
}

}  // namespace

// Built at the first call and kept for the rest of the run. Entry i is i, i, i, so grey bytes can
// go through the palette converters unchanged.
const uint8_t* GreyRamp() {
    static const std::array<uint8_t, kPaletteBytes> ramp = [] {
        std::array<uint8_t, kPaletteBytes> r{};
        for (int32_t i = 0; i < 256; ++i) r[3 * i] = r[3 * i + 1] = r[3 * i + 2] = static_cast<uint8_t>(i);
        return r;
    }();
    return ramp.data();
}

// 200 goes from 8 bits to 5 as 25; 31 goes from 5 bits to 8 as 248, because the new low bits are
// 0.
uint32_t FitBits(uint32_t value, int32_t fromBits, int32_t toBits) {
    if (fromBits <= 0 || toBits <= 0) return 0;
    if (toBits < fromBits) return value >> (fromBits - toBits);
    return value << (toBits - fromBits);
}

// Writes the destination pixel whole: bits that no source channel maps to become 0. Alpha from
// another picture must therefore be added after the colour.
void ConvertColour(const PixelTarget& dst, const PixelFields& df, const PixelRows& src, const PixelFields& sf,
                   int32_t w, int32_t h) {
    const ChannelMap map = MakeMap(df, sf);
    // The two pixel sizes form one number, which is different for each pair of sizes from 1 to 4:
    // 3 bytes to 2 gives 26.
    switch (src.bytes * 8 + dst.bytes) {
        case 4 * 8 + 4:
            ColourRows<4, 4>(dst, src, map, w, h);
            return;
        case 4 * 8 + 3:
            ColourRows<4, 3>(dst, src, map, w, h);
            return;
        case 4 * 8 + 2:
            ColourRows<4, 2>(dst, src, map, w, h);
            return;
        case 3 * 8 + 4:
            ColourRows<3, 4>(dst, src, map, w, h);
            return;
        case 3 * 8 + 3:
            ColourRows<3, 3>(dst, src, map, w, h);
            return;
        case 3 * 8 + 2:
            ColourRows<3, 2>(dst, src, map, w, h);
            return;
        // Pairs without a fast version, such as 2-byte sources, take the general walk with the
        // same map.
        default:
            Walk(dst, src, w, h,
                 [&](uint8_t* d, const uint8_t* s) { Store(d, dst.bytes, map.Apply(Load(s, src.bytes))); });
    }
}

// Reads the destination pixel, replaces its alpha and writes it back, so the colour must already
// be there. Without alpha bits the destination stays untouched.
void ConvertChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src, int32_t srcBits,
                           int32_t srcShift, int32_t w, int32_t h) {
    if (aBits <= 0) return;
    Walk(dst, src, w, h, [&](uint8_t* d, const uint8_t* s) {
        const uint32_t a = FitBits(Field(Load(s, src.bytes), srcBits, srcShift), srcBits, aBits);
        Store(d, dst.bytes, WithAlpha(Load(d, dst.bytes), a, aBits, aShift));
    });
}

// The source's first byte is an index into 256 entries of 3 bytes. Entries hold blue first while
// the fields run red, green, blue, hence 2 - c. As in ConvertColour, the remaining destination
// bits become 0.
void ConvertPaletteColour(const PixelTarget& dst, const PixelFields& df, const PixelRows& src, const uint8_t* palette,
                          int32_t w, int32_t h) {
    Walk(dst, src, w, h, [&](uint8_t* d, const uint8_t* s) {
        const uint8_t* e = palette + 3 * s[0];
        uint32_t out = 0;
        for (int32_t c = 0; c < 3; ++c) out |= Place(FitBits(e[2 - c], 8, df.bits[c]), df.bits[c], df.shift[c]);
        Store(d, dst.bytes, out);
    });
}

void ConvertPaletteChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src,
                                  const uint8_t* palette, int32_t w, int32_t h) {
    if (aBits <= 0) return;
    Walk(dst, src, w, h, [&](uint8_t* d, const uint8_t* s) {
        // The entry's first byte alone gives the alpha; in a grey palette its three bytes are
        // equal.
        const uint32_t a = FitBits(palette[3 * s[0]], 8, aBits);
        Store(d, dst.bytes, WithAlpha(Load(d, dst.bytes), a, aBits, aShift));
    });
}

void ConvertPaletteMaskToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, const PixelRows& src,
                               const uint8_t* palette, int32_t w, int32_t h) {
    if (aBits <= 0) return;
    Walk(dst, src, w, h, [&](uint8_t* d, const uint8_t* s) {
        // There are no levels in between: a first byte of 1 gives full alpha just as 255 does.
        const uint32_t a = palette[3 * s[0]] != 0 ? Mask(aBits) : 0;
        Store(d, dst.bytes, WithAlpha(Load(d, dst.bytes), a, aBits, aShift));
    });
}

void ScaleColour(const PixelTarget& dst, const PixelFields& df, int32_t dstW, int32_t dstH, const PixelRows& src,
                 const PixelFields& sf, int32_t srcW, int32_t srcH) {
    Scale(
        dst, dstW, dstH, src, srcW, srcH,
        [&](const uint8_t* s) {
            const uint32_t p = Load(s, src.bytes);
            return std::array<uint32_t, 4>{Field(p, sf.bits[0], sf.shift[0]), Field(p, sf.bits[1], sf.shift[1]),
                                           Field(p, sf.bits[2], sf.shift[2]), 0};
        },
        [&](uint8_t* d, const std::array<uint32_t, 4>& v) {
            // Starting from the old pixel keeps its alpha, unlike ConvertColour, which overwrites
            // it.
            uint32_t out = Load(d, dst.bytes);
            for (int32_t c = 0; c < 3; ++c) {
                out &= ~Place(0xFFFFFFFFu, df.bits[c], df.shift[c]);
                // The average is still in the source's width and is narrowed last, so the low bits
                // of the single pixels count towards it.
                out |= Place(FitBits(v[c], sf.bits[c], df.bits[c]), df.bits[c], df.shift[c]);
            }
            Store(d, dst.bytes, out);
        });
}

void ScaleChannelToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, int32_t dstW, int32_t dstH,
                         const PixelRows& src, int32_t srcBits, int32_t srcShift, int32_t srcW, int32_t srcH) {
    if (aBits <= 0) return;
    Scale(
        dst, dstW, dstH, src, srcW, srcH,
        [&](const uint8_t* s) {
            // The value travels in the fourth slot; the other three stay 0 and are not written.
            return std::array<uint32_t, 4>{0, 0, 0, Field(Load(s, src.bytes), srcBits, srcShift)};
        },
        [&](uint8_t* d, const std::array<uint32_t, 4>& v) {
            Store(d, dst.bytes, WithAlpha(Load(d, dst.bytes), FitBits(v[3], srcBits, aBits), aBits, aShift));
        });
}

void ScalePaletteColour(const PixelTarget& dst, const PixelFields& df, int32_t dstW, int32_t dstH, const PixelRows& src,
                        const uint8_t* palette, int32_t srcW, int32_t srcH) {
    Scale(
        dst, dstW, dstH, src, srcW, srcH,
        [&](const uint8_t* s) {
            // Colours are looked up before averaging. The mean of two indices could name an
            // unrelated colour.
            const uint8_t* e = palette + 3 * s[0];
            return std::array<uint32_t, 4>{e[2], e[1], e[0], 0};
        },
        [&](uint8_t* d, const std::array<uint32_t, 4>& v) {
            uint32_t out = Load(d, dst.bytes);
            for (int32_t c = 0; c < 3; ++c) {
                out &= ~Place(0xFFFFFFFFu, df.bits[c], df.shift[c]);
                out |= Place(FitBits(v[c], 8, df.bits[c]), df.bits[c], df.shift[c]);
            }
            Store(d, dst.bytes, out);
        });
}

void ScalePaletteMaskToAlpha(const PixelTarget& dst, int32_t aBits, int32_t aShift, int32_t dstW, int32_t dstH,
                             const PixelRows& src, const uint8_t* palette, int32_t srcW, int32_t srcH) {
    if (aBits <= 0) return;
    // Each source pixel counts as all ones or nothing; the block's average is then narrowed.
    Scale(
        dst, dstW, dstH, src, srcW, srcH,
        [&](const uint8_t* s) {
            // One set pixel in a 2 x 2 block averages to 63, which is 3 in 4 bits of alpha, so
            // edges become soft.
            return std::array<uint32_t, 4>{0, 0, 0, palette[3 * s[0]] != 0 ? 255u : 0u};
        },
        [&](uint8_t* d, const std::array<uint32_t, 4>& v) {
            Store(d, dst.bytes, WithAlpha(Load(d, dst.bytes), FitBits(v[3], 8, aBits), aBits, aShift));
        });
}

// Rounds the first three bytes of a pixel to fewer bits and carries the rounding error on to the
// next pixel. The kept value stays in the byte's high bits, so the layout does not change.
void ReducePixelDepth(uint8_t* first, int32_t bytes, ptrdiff_t pitch, int32_t w, int32_t h, int32_t bits0,
                      int32_t bits1, int32_t bits2) {
    const int32_t counts[3] = {bits0, bits1, bits2};
    for (int32_t c : counts)
        if (c >= 8 || c < 0) return;
    if (bytes < 3) return;
    // The carried errors run on from row to row. Rows alternate in direction, so the pixel after a
    // row's end is the one directly below it.
    int32_t acc[3] = {0, 0, 0};
    for (int32_t y = 0; y < h; ++y) {
        const bool leftward = (y % 2) == 0;
        for (int32_t i = 0; i < w; ++i) {
            const int32_t x = leftward ? w - 1 - i : i;
            uint8_t* p = first + y * pitch + x * bytes;
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t k = 8 - counts[c];
                // The error fades by one step towards 0 before it is used.
                if (acc[c] > 0)
                    --acc[c];
                else if (acc[c] < 0)
                    ++acc[c];
                const int32_t byte = p[c];
                // Adds half a step and rounds down. With 5 bits a step is 8: a byte of 100 gives
                // 104 and carries -4; the next 100 uses -3, gives 101, stores 96 and carries -3 +
                // 4 = 1.
                const int32_t v = byte + (1 << (k - 1)) + acc[c];
                const int32_t q = v & ~((1 << k) - 1);
                if (q > 255) {
                    // The highest step that fits is stored, 248 for 5 bits, but the error is
                    // measured from 255. A byte of 254 then carries -1 rather than 6, so white
                    // areas do not pile up error.
                    p[c] = static_cast<uint8_t>(256 - (1 << k));
                    acc[c] += byte - 255;
                } else if (q >= 0) {
                    p[c] = static_cast<uint8_t>(q);
                    acc[c] += byte - q;
                } else {
                    // A large negative error can push the sum below 0. The byte becomes 0 and its
                    // full value goes into the carry.
                    p[c] = 0;
                    acc[c] += byte;
                }
            }
        }
    }
}
