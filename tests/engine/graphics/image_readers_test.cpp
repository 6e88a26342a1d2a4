/*
 * Feeds encoded TGA, PNG and JPEG bytes to the readers and checks the texels that their copy
 * functions write into device layouts. Most tests follow one path: a fixture encoder makes the
 * file, Loaded hands a copy to a reader, and Copy32 or Copy16 converts the picture into a buffer
 * filled beforehand. The filling matters, since a refused or clipped copy is recognised by the
 * texels it leaves alone. PNGs are also decoded in steps, where BeginLoad has to come before
 * ContinueLoad. Saving is checked by reading the written file back.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/graphics/file_image.h"
#include "engine/graphics/jpg_image.h"
#include "engine/graphics/png_image.h"
#include "engine/graphics/tga_image.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

using fixtures::HeapCopy;

// Device layouts the loader converts into.
const PixelFields kA8R8G8B8{{8, 8, 8, 8}, {16, 8, 0, 24}};
// Widths come first, then shifts, both in the order red, green, blue, alpha: here alpha takes bits
// 12 to 15 and red bits 8 to 11.
const PixelFields kA4R4G4B4{{4, 4, 4, 4}, {8, 4, 0, 12}};
const PixelFields kA1R5G5B5{{5, 5, 5, 1}, {10, 5, 0, 15}};
const PixelFields kR5G6B5{{5, 6, 5, 0}, {11, 5, 0, 0}};

// The reader is returned even when the load fails, so that tests can look at the state a refusal
// leaves behind. The load's own code goes to result if one is given: 0 for success, 1 for a
// refusal.
template <class Reader>
std::unique_ptr<Reader> Loaded(const std::vector<uint8_t>& bytes, int32_t* result = nullptr) {
    auto r = std::make_unique<Reader>();
    // The reader gets a heap copy that nothing here frees, so the caller's vector stays usable for
    // another load.
    const int32_t got = r->LoadFromMemory(HeapCopy(bytes), static_cast<int32_t>(bytes.size()));
    if (result) *result = got;
    return r;
}

// The value 0xDEADBEEF survives wherever the reader writes nothing, which is how the tests see
// that a copy did not happen. A texel takes 4 bytes and a row w * 4.
std::vector<uint32_t> Copy32(const cFileImage& img, int32_t w, int32_t h, const PixelFields& f = kA8R8G8B8) {
    std::vector<uint32_t> texels(static_cast<size_t>(w * h), 0xDEADBEEF);
    img.CopyColour(0, 0, w, h, PixelTarget{reinterpret_cast<uint8_t*>(texels.data()), 4, w * 4}, 0, 0, f);
    return texels;
}

std::vector<uint16_t> Copy16(const cFileImage& img, int32_t w, int32_t h, const PixelFields& f) {
    std::vector<uint16_t> texels(static_cast<size_t>(w * h), 0xFFFF);
    img.CopyColour(0, 0, w, h, PixelTarget{reinterpret_cast<uint8_t*>(texels.data()), 2, w * 2}, 0, 0, f);
    return texels;
}

TEST(ImageReaders, ReaderIsChosenBySubstringOfTheName) {
    struct Case {
        const char* name;
        const char* kind;
    };
    // The extension may stand anywhere in the name and in either case: x.TGA.bak counts as tga.
    // Where two occur, as in both.png.jpg, jpg wins over png.
    const Case cases[] = {
        {"data/a.tga", "tga"}, {"DATA\\A.TGA", "tga"}, {"x.TGA.bak", "tga"},  {"a.jpg", "jpg"}, {"both.png.jpg", "jpg"},
        {"pic.png", "png"},    {"pic.bmp", nullptr},   {"pic.jpeg", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<cFileImage> r(imgCreateByExt(c.name));
        const char* kind = !r                                  ? nullptr
                           : dynamic_cast<cTGAImage*>(r.get()) ? "tga"
                           : dynamic_cast<cJPGImage*>(r.get()) ? "jpg"
                                                               : "png";
        if (!c.kind)
            EXPECT_EQ(kind, nullptr) << c.name;
        else
            EXPECT_STREQ(kind, c.kind) << c.name;
    }
    EXPECT_EQ(imgCreateByExt(nullptr), nullptr);
}

TEST(ImageReaders, TgaBottomUpRowsComeOutTopFirst) {
    // 2 x 2, 24 bits (blue, green, red), bottom row stored first.
    const std::vector<uint8_t> px = {1, 2, 3, 4,  5,  6,    // bottom row
                                     7, 8, 9, 10, 11, 12};  // top row
    // With descriptor 0 the top left pixel is the third one stored: 7, 8, 9 as blue, green, red
    // gives 0x00090807.
    auto img = Loaded<cTGAImage>(fixtures::EncodeTga(2, 2, 24, 0, px));
    ASSERT_EQ(img->width, 2);
    EXPECT_EQ(img->bitsPerPixel, 24);
    EXPECT_EQ(img->HasFlags(cFileImage::kNoColourMap), cFileImage::kNoColourMap);
    const auto t = Copy32(*img, 2, 2);
    EXPECT_EQ(t[0], 0x00090807u);  // alpha absent in the source: 0
    EXPECT_EQ(t[1], 0x000C0B0Au);
    EXPECT_EQ(t[2], 0x00030201u);
    EXPECT_EQ(t[3], 0x00060504u);

    // The same bytes with descriptor 0x20 have their top row first, so the first texel now comes
    // from 1, 2, 3.
    auto top = Loaded<cTGAImage>(fixtures::EncodeTga(2, 2, 24, 0x20, px));
    EXPECT_EQ(Copy32(*top, 2, 2)[0], 0x00030201u);
}

TEST(ImageReaders, TgaOwnTransparencyComesFromBlackInTheColourMap) {
    std::vector<uint8_t> map(256 * 3, 0x40);
    map[3 * 7] = map[3 * 7 + 1] = map[3 * 7 + 2] = 0;  // entry 7 black
    auto withBlack = Loaded<cTGAImage>(fixtures::EncodeTga(2, 1, 8, 0x20, {7, 1}, map));
    ASSERT_EQ(withBlack->width, 2);
    EXPECT_EQ(withBlack->HasFlags(cFileImage::kOwnTransparency), 1);
    EXPECT_EQ(withBlack->HasFlags(cFileImage::kNoColourMap), 0);
    // The map still has its black entry 7, but neither pixel uses it: the flag depends on the
    // indices in the picture, not on the map alone.
    auto noBlack = Loaded<cTGAImage>(fixtures::EncodeTga(2, 1, 8, 0x20, {1, 2}, map));
    EXPECT_EQ(noBlack->HasFlags(cFileImage::kOwnTransparency), 0);
    // Without a colour map the grey ramp decides: index 0 is black.
    auto grey = Loaded<cTGAImage>(fixtures::EncodeTga(2, 1, 8, 0x20, {0, 200}));
    EXPECT_EQ(grey->HasFlags(cFileImage::kOwnTransparency), 1);

    // The mask goes into the alpha field only; the colour bits stay.
    std::vector<uint32_t> texels = {0x00112233, 0x00445566};
    // Index 7 is black and gives alpha 0, index 1 gives 0xFF. The last two arguments are the width
    // and the shift of the alpha field.
    withBlack->CopyOwnAlpha(0, 0, 2, 1, PixelTarget{reinterpret_cast<uint8_t*>(texels.data()), 4, 8}, 0, 0, 8, 24);
    EXPECT_EQ(texels[0], 0x00112233u);
    EXPECT_EQ(texels[1], 0xFF445566u);
    // Palette colours: entry 1 is (0x40, 0x40, 0x40).
    EXPECT_EQ(Copy32(*withBlack, 2, 1)[1], 0x00404040u);
}

TEST(ImageReaders, BadTgaHeadersAreRefused) {
    const std::vector<uint8_t> px(2 * 2 * 3, 9);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The sizes are what matter here: 3 x 2 pixels at 24 bits need 18 bytes where px has 12, 2 x 2
    // need 12 where 11 are given, and a TGA header alone takes 18.
    std::vector<Case> cases = {
        {"run-length encoded", fixtures::EncodeTga(2, 2, 24, 0, px, {}, 10)},
        {"size larger than the data", fixtures::EncodeTga(3, 2, 24, 0, px)},
        {"pixels cut short", fixtures::EncodeTga(2, 2, 24, 0, std::vector<uint8_t>(11, 9))},
        {"depth 15", fixtures::EncodeTga(2, 2, 15, 0, px)},
        {"zero width", fixtures::EncodeTga(0, 2, 24, 0, px)},
        {"shorter than a header", std::vector<uint8_t>(17, 0)},
        {"colour map cut short", fixtures::EncodeTga(1, 1, 8, 0, {0}, std::vector<uint8_t>(256 * 3, 1))},
    };
    // The whole file has 18 + 768 + 1 = 787 bytes, so a cut at 100 falls inside the colour map.
    cases[6].bytes.resize(100);
    for (const Case& c : cases) {
        int32_t result = 0;
        auto img = Loaded<cTGAImage>(c.bytes, &result);
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(img->width, 0) << c.what;
        EXPECT_EQ(Copy32(*img, 1, 1)[0], 0xDEADBEEFu) << c.what;
    }
}

TEST(ImageReaders, TgaIdFieldIsSkipped) {
    std::vector<uint8_t> bytes = fixtures::EncodeTga(1, 1, 24, 0, {});
    // Byte 0 of the header is the length of the ID field. The encoder was given no pixels, so that
    // the three ID bytes can go in before the single pixel 0x10, 0x20, 0x30.
    bytes[0] = 3;
    for (uint8_t b : {0xAA, 0xBB, 0xCC, 0x10, 0x20, 0x30}) bytes.push_back(b);
    auto img = Loaded<cTGAImage>(bytes);
    ASSERT_EQ(img->width, 1);
    EXPECT_EQ(Copy32(*img, 1, 1)[0], 0x00302010u);
}

TEST(ImageReaders, SixteenBitLayoutsTakeTheTopBitsOfEachChannel) {
    // One 32-bit TGA pixel: red 0xAB, green 0xCD, blue 0xEF, alpha 0x80.
    auto img = Loaded<cTGAImage>(fixtures::EncodeTga(1, 1, 32, 0x20, {0xEF, 0xCD, 0xAB, 0x80}));
    ASSERT_EQ(img->width, 1);
    EXPECT_EQ(Copy16(*img, 1, 1, kA4R4G4B4)[0], 0x8ACEu);
    EXPECT_EQ(Copy16(*img, 1, 1, kA1R5G5B5)[0], 0xD73Du);  // 1 10101 11001 11101
    EXPECT_EQ(Copy16(*img, 1, 1, kR5G6B5)[0], 0xAE7Du);    // 10101 110011 11101
    // A 24-bit source has no alpha: A4R4G4B4 gets alpha 0.
    auto rgb = Loaded<cTGAImage>(fixtures::EncodeTga(1, 1, 24, 0x20, {0xEF, 0xCD, 0xAB}));
    EXPECT_EQ(Copy16(*rgb, 1, 1, kA4R4G4B4)[0], 0x0ACEu);
    // Widening a 5-bit channel puts its bits at the top with zeros below: 0x1F -> 0xF8.
    auto five = Loaded<cTGAImage>(fixtures::EncodeTga(1, 1, 16, 0x20, {0x1F, 0x7C}));  // red 31, blue 31
    // The stored word is 0x7C1F, low byte first: red 31, green 0, blue 31, and 31 << 3 is 0xF8.
    EXPECT_EQ(Copy32(*five, 1, 1)[0], 0x00F800F8u);
}

TEST(ImageReaders, AlphaPictureFillsOnlyTheAlphaField) {
    // A 24-bit alpha picture gives its first byte.
    auto alpha = Loaded<cTGAImage>(fixtures::EncodeTga(2, 1, 24, 0x20, {0x80, 0, 0, 0xFF, 0, 0}));
    std::vector<uint16_t> texels = {0x0ACE, 0x0123};
    // The alpha field is 4 bits wide at shift 12, so the top four bits of 0x80 turn 0x0ACE into
    // 0x8ACE.
    alpha->CopyAsAlpha(0, 0, 2, 1, PixelTarget{reinterpret_cast<uint8_t*>(texels.data()), 2, 4}, 0, 0, 4, 12);
    EXPECT_EQ(texels[0], 0x8ACEu);
    EXPECT_EQ(texels[1], 0xF123u);
    // A grey PNG alpha picture goes through the grey ramp.
    auto png = Loaded<cPNGImage>(fixtures::EncodePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x00, 0x7F}));
    ASSERT_EQ(png->bitsPerPixel, 8);
    // The second texel starts with full alpha, so ending at 0x7F shows that the old alpha is
    // replaced and not merged with the new one.
    std::vector<uint32_t> t32 = {0x00123456, 0xFF654321};
    png->CopyAsAlpha(0, 0, 2, 1, PixelTarget{reinterpret_cast<uint8_t*>(t32.data()), 4, 8}, 0, 0, 8, 24);
    EXPECT_EQ(t32[0], 0x00123456u);
    EXPECT_EQ(t32[1], 0x7F654321u);
}

TEST(ImageReaders, PngColourTypesDecodeIntoTheirLayouts) {
    auto rgba = Loaded<cPNGImage>(fixtures::EncodePng(2, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(rgba->bitsPerPixel, 32);
    EXPECT_EQ(Copy32(*rgba, 2, 1)[1], 0x08050607u);
    auto rgb = Loaded<cPNGImage>(fixtures::EncodePng(1, 2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(rgb->bitsPerPixel, 24);
    EXPECT_EQ(Copy32(*rgb, 1, 2)[1], 0x00040506u);
    auto pal =
        Loaded<cPNGImage>(fixtures::EncodePng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {10, 20, 30, 40, 50, 60}));
    ASSERT_EQ(pal->bitsPerPixel, 8);
    EXPECT_EQ(pal->GetPalette()[3], 60);  // blue, green, red order
    const auto t = Copy32(*pal, 2, 1);
    // The first index is 1, so the left texel is the second palette entry: 40, 50, 60 is 0x28323C.
    EXPECT_EQ(t[0], 0x0028323Cu);
    EXPECT_EQ(t[1], 0x000A141Eu);
}

TEST(ImageReaders, InterlacedPngGivesTheSamePixelsAsAPlainOne) {
    // Every pixel distinct, and a size that leaves some of the seven passes partly empty.
    const int32_t w = 9, h = 10;
    std::vector<uint8_t> rows;
    // The factor 20 keeps the values distinct and within a byte: at most 8 * 20 = 160 across and 9
    // * 20 = 180 down.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            rows.insert(rows.end(), {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 77});
    auto img = Loaded<cPNGImage>(fixtures::EncodePng(w, h, PNG_COLOR_TYPE_RGB, 8, rows, {}, true));
    ASSERT_EQ(img->width, w);
    const auto t = Copy32(*img, w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            EXPECT_EQ(t[static_cast<size_t>(y * w + x)],
                      static_cast<uint32_t>(x * 20) << 16 | static_cast<uint32_t>(y * 20) << 8 | 77u)
                << x << "," << y;
}

TEST(ImageReaders, PngDecodedInStepsGivesTheSamePixels) {
    const int32_t w = 9, h = 10;
    std::vector<uint8_t> rows;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            rows.insert(rows.end(), {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 77});
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const std::vector<uint8_t> file = fixtures::EncodePng(w, h, PNG_COLOR_TYPE_RGB, 8, rows, {}, interlaced);
        auto whole = Loaded<cPNGImage>(file);
        cPNGImage stepped;
        // After BeginLoad the size is known while no row is decoded yet.
        ASSERT_EQ(stepped.BeginLoad(HeapCopy(file), static_cast<int32_t>(file.size())), 0);
        EXPECT_EQ(stepped.width, w);
        EXPECT_EQ(stepped.RowsDecoded(), 0);
        bool done = false;
        int32_t steps = 0, decoded = 0;
        while (!done && steps < 100) {
            ASSERT_EQ(stepped.ContinueLoad(3, &done), 0);
            // The count may stand still between steps, but it must not fall.
            EXPECT_GE(stepped.RowsDecoded(), decoded);
            decoded = stepped.RowsDecoded();
            ++steps;
        }
        EXPECT_EQ(decoded, h);
        // Three rows a step: four steps for ten rows, seven times as many reads when interlaced.
        EXPECT_EQ(steps, interlaced ? 24 : 4);
        EXPECT_EQ(Copy32(stepped, w, h), Copy32(*whole, w, h));
        // Past the end nothing more happens.
        EXPECT_EQ(stepped.ContinueLoad(3, &done), 0);
        EXPECT_TRUE(done);
    }
}

// A PNG chunk's CRC (over its type and data).
uint32_t ChunkCrc(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The term 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
        // polynomial is applied just for set bits without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(ImageReaders, APngWhoseRowsRunShortFailsAtTheStepThatMeetsTheEnd) {
    std::vector<uint8_t> rows;
    uint32_t noise = 12345;  // rows that do not compress, so that half the data is about half the rows
    // The top byte is taken because the low bits of such a generator repeat after a few steps and
    // would compress.
    for (int32_t i = 0; i < 64 * 64 * 3; ++i)
        rows.push_back(static_cast<uint8_t>((noise = noise * 1103515245u + 12345u) >> 24));
    const std::vector<uint8_t> good = fixtures::EncodePng(64, 64, PNG_COLOR_TYPE_RGB, 8, rows);
    // The same file with the first image data chunk cut to half its bytes, its CRC made anew,
    // and nothing after it but the end chunk.
    std::vector<uint8_t> cut(good.begin(), good.begin() + 8);
    // Starts behind the 8-byte signature. A chunk is a length, a type, the data and a CRC, so it
    // takes 12 bytes more than its data; chunks before the image data are copied whole.
    for (size_t pos = 8; pos + 12 <= good.size();) {
        const size_t length = static_cast<size_t>(good[pos]) << 24 | static_cast<size_t>(good[pos + 1]) << 16 |
                              static_cast<size_t>(good[pos + 2]) << 8 | good[pos + 3];
        if (std::equal(good.begin() + static_cast<long>(pos) + 4, good.begin() + static_cast<long>(pos) + 8, "IDAT")) {
            const size_t half = length / 2;
            std::vector<uint8_t> chunk{static_cast<uint8_t>(half >> 24), static_cast<uint8_t>(half >> 16),
                                       static_cast<uint8_t>(half >> 8), static_cast<uint8_t>(half)};
            chunk.insert(chunk.end(), good.begin() + static_cast<long>(pos) + 4,
                         good.begin() + static_cast<long>(pos + 8 + half));
            // The CRC leaves out the length field, hence the start at byte 4 and the size of half
            // + 4. With a wrong CRC the reader could fail on the checksum instead of on the
            // missing rows.
            const uint32_t crc = ChunkCrc(chunk.data() + 4, half + 4);
            chunk.insert(chunk.end(), {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                                       static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)});
            cut.insert(cut.end(), chunk.begin(), chunk.end());
            // Stopping here drops later data chunks too, which could otherwise supply more bytes
            // after the cut.
            break;
        }
        cut.insert(cut.end(), good.begin() + static_cast<long>(pos),
                   good.begin() + static_cast<long>(pos + 12 + length));
        pos += 12 + length;
    }
    // An end chunk has no data, so its CRC is the same in every PNG and can be written out.
    cut.insert(cut.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    cPNGImage img;
    // The header is whole, so beginning succeeds; the lack shows only while rows are decoded.
    ASSERT_EQ(img.BeginLoad(HeapCopy(cut), static_cast<int32_t>(cut.size())), 0);
    EXPECT_EQ(img.width, 64);
    bool done = false;
    int32_t result = 0, steps = 0;
    // The failing step is counted as well, so a count above 1 means that at least one step
    // succeeded before it. The whole picture would take 64 / 8 = 8 steps.
    for (; !done && result == 0 && steps < 100; ++steps) result = img.ContinueLoad(8, &done);
    EXPECT_EQ(result, 1);
    EXPECT_GT(steps, 1) << img.LastError();  // the first rows came
    EXPECT_EQ(img.width, 0);
    EXPECT_EQ(img.RowsDecoded(), 0);
    // A failed load stays failed: another step returns 1 again and sets done, so a loop waiting
    // for done still ends.
    EXPECT_EQ(img.ContinueLoad(8, &done), 1);
    EXPECT_TRUE(done);
}

TEST(ImageReaders, FullAlphaIsKnownOnlyOfThirtyTwoBitPicturesWithEveryAlphaFull) {
    std::vector<uint8_t> rgba(4 * 3 * 2, 0xFF);
    EXPECT_TRUE(Loaded<cPNGImage>(fixtures::EncodePng(3, 2, PNG_COLOR_TYPE_RGBA, 8, rgba))->AlphaAllFull());
    // Byte 4 * 5 + 3 = 23 is the last of the 24, so a check that stops short of the end would miss
    // it.
    rgba[4 * 5 + 3] = 0xFE;  // the last pixel
    EXPECT_FALSE(Loaded<cPNGImage>(fixtures::EncodePng(3, 2, PNG_COLOR_TYPE_RGBA, 8, rgba))->AlphaAllFull());
    // Having no alpha does not count as full alpha, and a reader with nothing loaded answers false
    // too.
    EXPECT_FALSE(Loaded<cPNGImage>(fixtures::EncodePng(1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}))->AlphaAllFull());
    EXPECT_FALSE(cPNGImage().AlphaAllFull());
}

TEST(ImageReaders, BadPngsAreRefused) {
    const std::vector<uint8_t> good = fixtures::EncodePng(4, 4, PNG_COLOR_TYPE_RGB, 8, std::vector<uint8_t>(48, 7));
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> badSignature = good;
    badSignature[1] = 'X';
    // This picture and the next are well-formed PNGs, refused for their depths: 16 bits a channel
    // here, 1 bit a pixel there.
    const std::vector<uint8_t> deep = fixtures::EncodePng(2, 2, PNG_COLOR_TYPE_RGB, 16, std::vector<uint8_t>(24, 0x80));
    const std::vector<uint8_t> packed = fixtures::EncodePng(8, 1, PNG_COLOR_TYPE_GRAY, 1, {0xAA});
    for (const auto& bytes : {truncated, badSignature, deep, packed, std::vector<uint8_t>{0x89}}) {
        int32_t result = 0;
        auto img = Loaded<cPNGImage>(bytes, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(img->width, 0);
        EXPECT_EQ(Copy32(*img, 1, 1)[0], 0xDEADBEEFu);
    }
    cPNGImage empty;
    EXPECT_EQ(empty.LoadFromMemory(nullptr, 0), 1);
}

TEST(ImageReaders, PngSaveWritesBlueGreenRedRowsAsRgb) {
    const std::string folder = fixtures::MakeTempFolder();
    const std::string path = folder + "/saved.png";
    // The bytes are blue, green, red, alpha, so 3, 2, 1, 255 has to come back as 0xFF010203; with
    // red and blue swapped it would be 0xFF030201.
    const uint8_t bgra[] = {3, 2, 1, 255, 6, 5, 4, 128};
    cPNGImage writer;
    ASSERT_EQ(writer.Save(path.c_str(), bgra, 32, 2, 1), 0);
    cPNGImage reader;
    ASSERT_EQ(reader.Load(path.c_str()), 0);
    EXPECT_EQ(reader.bitsPerPixel, 32);
    const auto t = Copy32(reader, 2, 1);
    EXPECT_EQ(t[0], 0xFF010203u);
    EXPECT_EQ(t[1], 0x80040506u);
}

TEST(ImageReaders, TgaSaveKeepsTheHeaderAndRowOrder) {
    const std::string path = fixtures::MakeTempFolder() + "/saved.tga";
    const uint8_t bgr[] = {1, 2, 3, 4, 5, 6};
    cTGAImage writer;
    // The height of -2 tells Save that the rows come top first. The file then carries descriptor
    // 0x20, and the first row given is also the first one read back.
    ASSERT_EQ(writer.Save(path.c_str(), bgr, 24, 1, -2), 0);
    cTGAImage reader;
    ASSERT_EQ(reader.Load(path.c_str()), 0);
    EXPECT_EQ(reader.Descriptor(), 0x20);
    EXPECT_EQ(Copy32(reader, 1, 2)[0], 0x00030201u);
}

TEST(ImageReaders, JpegDecodesColourAndRefusesTruncatedFiles) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 16 * 16; ++i) px.insert(px.end(), {200, 100, 50});
    const std::vector<uint8_t> bytes = fixtures::EncodeJpeg(16, 16, 3, px);
    auto img = Loaded<cJPGImage>(bytes);
    ASSERT_EQ(img->width, 16);
    EXPECT_EQ(img->bitsPerPixel, 24);
    // Index 17 is row 1, column 1 of a picture 16 wide. JPEG is lossy, so the channels are
    // compared with a tolerance of 3.
    const uint32_t t = Copy32(*img, 16, 16)[17];
    EXPECT_NEAR(static_cast<int>((t >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(static_cast<int>((t >> 8) & 0xFF), 100, 3);
    EXPECT_NEAR(static_cast<int>(t & 0xFF), 50, 3);
    EXPECT_EQ(t >> 24, 0u);

    for (size_t cut : {bytes.size() / 2, size_t{10}, size_t{1}}) {
        int32_t result = 0;
        auto cutImg =
            Loaded<cJPGImage>(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)), &result);
        EXPECT_EQ(result, 1) << cut;
        EXPECT_EQ(cutImg->width, 0) << cut;
    }
    int32_t result = 0;
    Loaded<cJPGImage>(std::vector<uint8_t>(64, 0x55), &result);
    EXPECT_EQ(result, 1);
}

TEST(ImageReaders, GreyJpegLoadsButCopiesNothing) {
    const std::vector<uint8_t> bytes = fixtures::EncodeJpeg(8, 8, 1, std::vector<uint8_t>(64, 90));
    int32_t result = 1;
    auto img = Loaded<cJPGImage>(bytes, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(img->bitsPerPixel, 8);
    // The load reports success, yet the filling is still there: a result of 0 does not promise
    // that a colour copy writes texels.
    EXPECT_EQ(Copy32(*img, 8, 8)[0], 0xDEADBEEFu);
}

TEST(ImageReaders, CopiesAreClippedToThePicture) {
    auto img = Loaded<cTGAImage>(fixtures::EncodeTga(2, 2, 24, 0x20, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    std::vector<uint32_t> texels(16, 0);
    const PixelTarget dst{reinterpret_cast<uint8_t*>(texels.data()), 4, 16};
    // The source rectangle runs from -1 to 2 both ways. Clipping keeps each pixel's place in the
    // rectangle, so pixel (1, 1) lands at (2, 2), which is index 2 * 4 + 2 = 10.
    img->CopyColour(-1, -1, 4, 4, dst, 0, 0, kA8R8G8B8);
    // Source (0, 0) lands one texel right and down; nothing outside the 2 x 2 picture is read.
    EXPECT_EQ(texels[5], 0x00010101u);
    EXPECT_EQ(texels[10], 0x00040404u);
    EXPECT_EQ(texels[0], 0u);
    EXPECT_EQ(texels[15], 0u);
}

TEST(ImageReaders, ScaledCopiesAverageBlocksAndRepeatPixels) {
    // 4 x 4 grey TGA (grey ramp): each 2 x 2 block averages to its mean.
    std::vector<uint8_t> px = {0, 4, 100, 100, 8, 12, 100, 100, 50, 50, 9, 9, 50, 50, 9, 9};
    auto img = Loaded<cTGAImage>(fixtures::EncodeTga(4, 4, 8, 0x20, px));
    std::vector<uint32_t> small(4, 0);
    img->CopyColourScaled(0, 0, 4, 4, PixelTarget{reinterpret_cast<uint8_t*>(small.data()), 4, 8}, 0, 0, 2, 2,
                          kA8R8G8B8);
    // The first block is (0 + 4 + 8 + 12) / 4 = 6; the other three are uniform, 100 being 0x64.
    EXPECT_EQ(small[0], 0x00060606u);
    EXPECT_EQ(small[1], 0x00646464u);
    EXPECT_EQ(small[2], 0x00323232u);
    EXPECT_EQ(small[3], 0x00090909u);

    auto two = Loaded<cTGAImage>(fixtures::EncodeTga(2, 2, 24, 0x20, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    // The alpha set here has to survive: a scaled copy leaves the alpha bits alone, while
    // CopyColour writes 0 there for a source without alpha.
    std::vector<uint32_t> big(16, 0xFF000000);
    two->CopyColourScaled(0, 0, 2, 2, PixelTarget{reinterpret_cast<uint8_t*>(big.data()), 4, 16}, 0, 0, 4, 4,
                          kA8R8G8B8);
    const uint32_t want[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(big[i], 0xFF000000u | want[i] * 0x010101u) << i;  // alpha kept
}

TEST(ImageReaders, ReduceDepthCarriesTheErrorAlongASerpentineWalk) {
    // Two rows of three 24-bit pixels, all bytes of a row equal; 4 bits a channel. The first row
    // is walked right to left, the second left to right, the error running on between them.
    std::vector<uint8_t> px;
    for (int i = 0; i < 3; ++i) px.insert(px.end(), {10, 10, 10});
    for (int i = 0; i < 3; ++i) px.insert(px.end(), {250, 250, 250});
    auto img = Loaded<cTGAImage>(fixtures::EncodeTga(3, 2, 24, 0x20, px));
    img->ReduceDepth(4, 4, 4);
    const uint8_t* p = img->PixelData();
    // Four bits leave multiples of 16 up to 240. From the right, 10 rounds to 16 and leaves -6,
    // then 10 - 6 = 4 rounds to 0 and leaves 4, then 14 rounds to 16. In the second row the values
    // stay near or above 250 and end at the highest level, 240.
    const uint8_t want[6] = {16, 0, 16, 240, 240, 240};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(p[3 * i + c], want[i]) << i << "/" << c;
    // Eight bits or more: nothing changes.
    auto same = Loaded<cTGAImage>(fixtures::EncodeTga(3, 2, 24, 0x20, px));
    // Only the first count is 8 and the other two are 4, yet the first stored byte keeps its 10.
    same->ReduceDepth(8, 4, 4);
    EXPECT_EQ(same->PixelData()[0], 10);
}

}  // namespace
