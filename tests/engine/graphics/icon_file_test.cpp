/*
 * Builds icon and cursor files in memory, decodes them with ReadIconFile and checks the resulting
 * pictures, then loads the demo data's own files with LoadIconFile. The fixture encoders wrap a
 * bitmap or PNG body in a file entry, and most refusal cases damage a few bytes of such a body or
 * file. Warnings go through the diag sink into one shared list, which ExpectRefused clears before
 * each file so that the count belongs to that file alone.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/diag/log.h"
#include "engine/graphics/icon_file.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

using fixtures::EncodeIconBitmap;
using fixtures::EncodeIconFile;
using fixtures::IconFileEntry;

// Stands at namespace scope because the sink lambda captures nothing and so cannot reach a member
// of the fixture.
std::vector<std::string> g_iconWarnings;

class IconFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_iconWarnings.clear();
        diagSetWarningSink([](const char* line) { g_iconWarnings.emplace_back(line); });
    }
    // The sink is taken out again so that warnings from later tests do not land in this list.
    void TearDown() override { diagSetWarningSink(nullptr); }
    // Refused with exactly one warning and nothing left in the picture.
    void ExpectRefused(const std::vector<uint8_t>& file, const char* what) {
        g_iconWarnings.clear();
        IconPicture pic;
        // A width other than 0 beforehand makes the check below show that a refusal resets the
        // picture.
        pic.width = 7;
        EXPECT_FALSE(ReadIconFile(file.data(), file.size(), &pic)) << what;
        EXPECT_EQ(pic.width, 0) << what;
        EXPECT_TRUE(pic.pixels.empty()) << what;
        EXPECT_EQ(g_iconWarnings.size(), 1u) << what;
    }
};

// A 3 x 2 picture, top row first; the top middle pixel is masked (transparent black).
struct BitCase {
    int32_t bits;
    // Palette indices at 1, 4 and 8 bits, whole colours at 24 and 32.
    std::vector<uint32_t> values;
    std::vector<uint32_t> expected;
};

TEST_F(IconFileTest, EachBitCountWithItsMask) {
    const std::vector<bool> mask = {false, true, false, false, false, false};
    const uint32_t p = fixtures::kIconPaletteBase;
    // Palette entry i is expected as (i + 1) * p: at 1 bit the value 1 gives 2 * p and 0 gives p.
    // Unmasked pixels get alpha 0xFF, so a plain 0 in these rows comes from the mask.
    const BitCase cases[] = {
        {1,
         {1, 0, 1, 0, 1, 1},
         {0xFF000000u | 2 * p, 0, 0xFF000000u | 2 * p, 0xFF000000u | p, 0xFF000000u | 2 * p, 0xFF000000u | 2 * p}},
        {4,
         {15, 3, 0, 7, 9, 1},
         {0xFF000000u | 16 * p, 0, 0xFF000000u | p, 0xFF000000u | 8 * p, 0xFF000000u | 10 * p, 0xFF000000u | 2 * p}},
        {8,
         {200, 3, 0, 7, 9, 255},
         {0xFF000000u | (201 * p), 0, 0xFF000000u | p, 0xFF000000u | 8 * p, 0xFF000000u | 10 * p,
          0xFF000000u | (256 * p)}},
        {24,
         {0x123456, 0x654321, 0xABCDEF, 1, 2, 3},
         {0xFF123456u, 0, 0xFFABCDEFu, 0xFF000001u, 0xFF000002u, 0xFF000003u}},
        // 32 bits carry their own alpha; the mask is not asked.
        {32,
         {0x80123456u, 0xFF654321u, 0x00ABCDEFu, 0x10000001u, 0x20000002u, 0x30000003u},
         {0x80123456u, 0xFF654321u, 0x00ABCDEFu, 0x10000001u, 0x20000002u, 0x30000003u}},
    };
    for (const BitCase& c : cases) {
        const auto file =
            EncodeIconFile(1, {{3, 2, 1, uint16_t(c.bits), EncodeIconBitmap(3, 2, c.bits, c.values, mask)}});
        IconPicture pic;
        ASSERT_TRUE(ReadIconFile(file.data(), file.size(), &pic)) << c.bits;
        EXPECT_EQ(pic.width, 3);
        EXPECT_EQ(pic.height, 2);
        EXPECT_FALSE(pic.isCursor);
        EXPECT_EQ(pic.pixels, c.expected) << c.bits << " bits";
    }
}

// Both alpha bytes are 0, so the mask decides instead: the first pixel becomes opaque and the
// second turns to 0 although its colour was 0x445566.
TEST_F(IconFileTest, ThirtyTwoBitsWithoutAlphaTakeTheMask) {
    const auto body = EncodeIconBitmap(2, 1, 32, {0x00112233u, 0x00445566u}, {false, true});
    const auto file = EncodeIconFile(1, {{2, 1, 1, 32, body}});
    IconPicture pic;
    ASSERT_TRUE(ReadIconFile(file.data(), file.size(), &pic));
    EXPECT_EQ(pic.pixels, (std::vector<uint32_t>{0xFF112233u, 0}));
}

TEST_F(IconFileTest, PngEntry) {
    // RGBA rows: red opaque, blue half transparent.
    const auto png = fixtures::EncodePng(2, 1, PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 0, 0, 255, 128});
    const auto file = EncodeIconFile(1, {{2, 1, 1, 32, png}});
    IconPicture pic;
    ASSERT_TRUE(ReadIconFile(file.data(), file.size(), &pic));
    EXPECT_EQ(pic.pixels, (std::vector<uint32_t>{0xFFFF0000u, 0x800000FFu}));
}

TEST_F(IconFileTest, LargestEntryAndTheCursorsHotSpot) {
    const auto small = EncodeIconBitmap(1, 1, 24, {0x111111}, {false});
    const auto large = EncodeIconBitmap(2, 2, 8, {1, 1, 1, 1}, std::vector<bool>(4, false));
    // Type 2 makes this a cursor, and the two entry fields that hold planes and bit count in an
    // icon hold the hot spot, here (1, 1). The large entry sits in the middle so that simply
    // taking the first or the last one would fail.
    const auto file = EncodeIconFile(2, {{1, 1, 0, 0, small}, {2, 2, 1, 1, large}, {1, 1, 0, 0, small}});
    IconPicture pic;
    ASSERT_TRUE(ReadIconFile(file.data(), file.size(), &pic));
    EXPECT_EQ(pic.width, 2);
    EXPECT_TRUE(pic.isCursor);
    EXPECT_EQ(pic.hotX, 1);
    EXPECT_EQ(pic.hotY, 1);
    EXPECT_EQ(pic.pixels[0], 0xFF000000u | 2 * fixtures::kIconPaletteBase);
}

TEST_F(IconFileTest, BadFilesAreRefusedWithOneLine) {
    const auto good = EncodeIconBitmap(2, 2, 24, {1, 2, 3, 4}, std::vector<bool>(4, false));
    std::vector<uint8_t> moreEntries = EncodeIconFile(1, {{2, 2, 1, 24, good}});
    // Byte 4 is the low byte of the entry count; 40 entries of 16 bytes would need 640 bytes after
    // the 6-byte header.
    moreEntries[4] = 40;
    std::vector<uint8_t> pastEnd = EncodeIconFile(1, {{2, 2, 1, 24, good}});
    // The data offset lies 12 bytes into the first entry, so its low byte is at 6 + 12 = 18.
    pastEnd[18] = 0x7F;  // offset far past the end
    std::vector<uint8_t> zeroWidth = good;
    zeroWidth[4] = 0;
    std::vector<uint8_t> tooWide = good;
    tooWide[4] = 1;
    tooWide[5] = 1;  // 257
    std::vector<uint8_t> oddBits = good;
    // The bit count is at byte 14 of the bitmap header; the entry below says 16 as well, so the
    // two do not contradict each other.
    oddBits[14] = 16;
    std::vector<uint8_t> shortMask = good;
    // The mask comes last in the body, so dropping one byte shortens nothing else.
    shortMask.resize(shortMask.size() - 1);
    const std::vector<uint8_t> brokenPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H'};
    const struct {
        std::vector<uint8_t> file;
        const char* what;
    } cases[] = {
        {moreEntries, "more entries than the file"},
        {pastEnd, "entry past the end"},
        {EncodeIconFile(1, {{2, 2, 1, 24, zeroWidth}}), "width 0"},
        {EncodeIconFile(1, {{2, 2, 1, 24, tooWide}}), "width above 256"},
        {EncodeIconFile(1, {{2, 2, 1, 16, oddBits}}), "16 bits"},
        {EncodeIconFile(1, {{2, 2, 1, 24, shortMask}}), "truncated mask"},
        {EncodeIconFile(1, {{2, 2, 1, 32, brokenPng}}), "broken PNG"},
        {{0, 0, 3, 0, 1, 0}, "type 3"},
        {{0, 0, 1}, "shorter than the directory"},
    };
    for (const auto& c : cases) ExpectRefused(c.file, c.what);
}

}  // namespace

namespace {

// The demo data's cursor and icon read through the file layer under a Windows-made name.
TEST(IconFileData, TheDemoCursorAndIconRead) {
    const std::string data = std::string(KH_BINARY_DIR) + "/run/Data\\";
    IconPicture cursor, icon;
    ASSERT_TRUE(LoadIconFile((data + "ARROW.cur").c_str(), &cursor));
    EXPECT_TRUE(cursor.isCursor);
    EXPECT_EQ(cursor.width, 32);
    EXPECT_EQ(cursor.hotX, 0);
    EXPECT_EQ(cursor.pixels[0] >> 24, 0xFFu);  // the tip is drawn
    EXPECT_EQ(cursor.pixels[31], 0u);          // the top right corner is clear
    ASSERT_TRUE(LoadIconFile((data + "Kinhold.ICO").c_str(), &icon));
    EXPECT_FALSE(icon.isCursor);
    EXPECT_EQ(icon.width, 32);  // the larger of the two
    EXPECT_EQ(icon.pixels[16 * 32 + 16] >> 24, 0xFFu);
}

}  // namespace
