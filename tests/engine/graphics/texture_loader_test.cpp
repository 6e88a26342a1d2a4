/*
 * Takes encoded picture files through the texture loader to the texels on a recording graphics
 * device. A test writes PNG, TGA, JPEG or XML bytes into its temporary folder, starts graphics
 * before the first load, calls grLoadTexture, and then checks the record, its frames of pieces and
 * the device textures those pieces point to. Single texels are read back by locking the texture,
 * so placement inside an atlas is checked as well as the numbers in the record. The lists of
 * records and textures are global, so graphics are reset after each test.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_loader.h"
#include "engine/graphics/texture_record.h"
#include "engine/graphics/tga_image.h"
#include "engine/platform/window.h"
#include "host/gfx_recording.h"
#include "host/message_box.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

using fixtures::EncodePng;
using fixtures::EncodeTga;

// Repeats one pixel w * h times, so the length of the pixel list decides the bytes per pixel:
// Solid(2, 1, {1, 2, 3}) gives 1 2 3 1 2 3. It has to suit the colour type and depth given to the
// encoder.
std::vector<uint8_t> Solid(int32_t w, int32_t h, std::initializer_list<uint8_t> pixel) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(w * h) * pixel.size());
    for (int32_t i = 0; i < w * h; ++i) out.insert(out.end(), pixel);
    return out;
}

std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A frame description with one piece per frame: {column, row, width, height, x, y, part}.
std::string Description(int32_t ms, int32_t frameW, int32_t frameH, const std::vector<std::vector<int32_t>>& pieces) {
    std::string s = "<?xml version=\"1.0\"?>\r\n<animation name=\"t\" frames=\"" + std::to_string(pieces.size()) +
                    "\" ms=\"" + std::to_string(ms) + "\">\r\n";
    // Each entry is read up to index 6 without a check, so it needs seven values. A negative width
    // means a mirrored piece measured back from its right edge: column 40 with width -16 covers
    // columns 24 to 39. The ms value is the time of one frame, so two frames at 50 ms give a
    // period of 100.
    for (const auto& p : pieces) {
        s += "<frame>\r\n<piece x=\"" + std::to_string(p[0]) + "\" y=\"" + std::to_string(p[1]) + "\" w=\"" +
             std::to_string(p[2]) + "\" h=\"" + std::to_string(p[3]) + "\" r=\"0\" fx=\"" + std::to_string(p[4]) +
             "\" fy=\"" + std::to_string(p[5]) + "\" fw=\"" + std::to_string(frameW) + "\" fh=\"" +
             std::to_string(frameH) + "\" part=\"" + std::to_string(p[6]) + "\"/>\r\n</frame>\r\n";
    }
    return s + "</animation>\r\n";
}

class TextureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::UseRecordingGfx();
        dir = fixtures::MakeTempFolder();
    }
    void TearDown() override {
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
    }
    void Start(uint32_t desktopFormat = d3d::kFmtX8R8G8B8, int32_t bpp = 32) {
        // The desktop format has to be set before grInit, which settles the colour and alpha
        // texture formats the tests compare against.
        host::RecordingGfxConfig().desktop.format = desktopFormat;
        ASSERT_EQ(grInit(1024, 768, bpp, 0, 0, &window), 0);
    }
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = dir + "/" + name;
        fixtures::WriteFile(path, bytes);
        return path;
    }
    // Reads one texel by its position in the whole texture, not in the piece, so callers add
    // texLeft and texTop for a piece inside an atlas. Bytes are joined lowest first, which suits
    // 2-byte and 4-byte formats alike: CE 8A in memory becomes 0x8ACE.
    static uint32_t Texel(const TexturePiece& p, int32_t x, int32_t y) {
        auto* object = static_cast<host::GfxTexture*>(p.texture->object);
        int32_t pitch = 0;
        const auto* texels = static_cast<const uint8_t*>(object->Lock(nullptr, &pitch, 0));
        const uint32_t bytes = p.texture->format->bytesPerPixel;
        uint32_t v = 0;
        for (uint32_t b = 0; b < bytes; ++b) v |= static_cast<uint32_t>(texels[y * pitch + x * bytes + b]) << (8 * b);
        object->Unlock();
        return v;
    }
    static int32_t LiveTextures() {
        int32_t n = 0;
        for (int32_t i = 0; i < grDeviceTextures().Count(); ++i) n += grDeviceTextures().At(i) != nullptr;
        return n;
    }

    int window = 0;
    std::string dir;
};

TEST_F(TextureLoaderTest, PowerOfTwoPictureWithAlphaGetsATextureOfItsOwn) {
    Start();
    const std::string path =
        Put("wall.png", EncodePng(256, 128, PNG_COLOR_TYPE_RGB, 8, Solid(256, 128, {0xAB, 0xCD, 0xEF})));
    // The load below names no alpha file. This one is found by its name: an underscore, the
    // picture's base name and the .tga ending.
    Put("_wall.tga", EncodeTga(256, 128, 8, 0x20, Solid(256, 128, {0x80})));
    TextureRecord* r = grLoadTexture(path.c_str(), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width, 256);
    EXPECT_EQ(r->height, 128);
    ASSERT_EQ(grGetFrameCount(r), 1);
    ASSERT_EQ(r->frames[0].size(), 1u);
    const TexturePiece& p = r->frames[0][0];
    // Both sides are powers of two, so the texture has exactly the picture's size, without block
    // map or border, and texel (0, 0) is the first pixel.
    EXPECT_EQ(p.texture->texWidth, 256);
    EXPECT_EQ(p.texture->texHeight, 128);
    EXPECT_EQ(p.texture->map, nullptr);
    EXPECT_EQ(p.texture->format, &grState().alphaFormat);
    EXPECT_EQ(p.borderX + p.borderY, 0);
    // The colour picture's pixels with the alpha picture's grey as alpha.
    EXPECT_EQ(Texel(p, 0, 0), 0x80ABCDEFu);
    EXPECT_EQ(Texel(p, 255, 127), 0x80ABCDEFu);
}

TEST_F(TextureLoaderTest, SmallPicturesShareAnAtlasWithBorders) {
    Start();
    const auto png = EncodePng(100, 60, PNG_COLOR_TYPE_RGB, 8, Solid(100, 60, {1, 2, 3}));
    TextureRecord* a = grLoadTexture(Put("a.png", png).c_str(), nullptr);
    TextureRecord* b = grLoadTexture(Put("b.png", png).c_str(), nullptr);
    ASSERT_TRUE(a && b);
    const TexturePiece& pa = a->frames[0][0];
    const TexturePiece& pb = b->frames[0][0];
    EXPECT_EQ(pa.texture, pb.texture);
    EXPECT_EQ(pa.texture->texWidth, 512);
    ASSERT_NE(pa.texture->map, nullptr);
    EXPECT_EQ(pa.borderX, 1);
    EXPECT_EQ(pa.texLeft, 1);
    EXPECT_EQ(pa.texTop, 1);
    // With its border the first picture is 102 texels wide, which rounds up to 13 blocks of 8. The
    // second starts at 13 * 8 = 104, and its own border moves the pixels to 105.
    EXPECT_EQ(pb.texLeft, 105);  // placed at x = 104, the next free 8-texel column
    EXPECT_EQ(pb.texTop, 1);
    // The map has 512 / 8 = 64 blocks a side, 4096 in all. Each picture takes 13 * 8 = 104 of
    // them, which leaves 3888.
    EXPECT_EQ(pa.texture->freeBlocks, 64 * 64 - 2 * 13 * 8);
    // The border repeats the picture's edge.
    EXPECT_EQ(Texel(pa, 0, 1), Texel(pa, 1, 1));
    grFreeTexture(a);
    EXPECT_EQ(pb.texture->freeBlocks, 64 * 64 - 13 * 8);
    // pb refers into record b and must not be used once b is freed, so the texture pointer is kept
    // aside. Afterwards it is only looked up in the list, not followed.
    DeviceTexture* atlas = pb.texture;
    grFreeTexture(b);
    EXPECT_EQ(grDeviceTextures().IndexOf(atlas), -1);
}

TEST_F(TextureLoaderTest, LargePictureIsCutIntoTiles) {
    Start();
    // A tile holds at most 510 x 510 pixels, 512 less a border on both sides. The width splits
    // into 510 + 510 + 4 and the height into 510 + 90, which makes 3 * 2 = 6 tiles, listed row by
    // row.
    const std::string path = Put("big.png", EncodePng(1024, 600, PNG_COLOR_TYPE_RGB, 8, Solid(1024, 600, {9, 9, 9})));
    TextureRecord* r = grLoadTexture(path.c_str(), nullptr);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->frames[0].size(), 6u);
    struct Want {
        int32_t x, y, w, h;
        bool dedicated;
    };
    const Want want[] = {{0, 0, 510, 510, true},   {510, 0, 510, 510, true},   {1020, 0, 4, 510, false},
                         {0, 510, 510, 90, false}, {510, 510, 510, 90, false}, {1020, 510, 4, 90, false}};
    for (size_t i = 0; i < 6; ++i) {
        const TexturePiece& p = r->frames[0][i];
        EXPECT_EQ(p.x, want[i].x) << i;
        EXPECT_EQ(p.y, want[i].y) << i;
        EXPECT_EQ(p.Width(), want[i].w) << i;
        EXPECT_EQ(p.Height(), want[i].h) << i;
        // A full tile with its borders is 512 x 512 and fills a texture, so that texture has no
        // block map. The smaller leftovers go into atlases.
        EXPECT_EQ(p.texture->map == nullptr, want[i].dedicated) << i;
        EXPECT_EQ(p.borderX, 1) << i;
    }
    EXPECT_EQ(r->frames[0][0].texLeft, 1);
}

TEST_F(TextureLoaderTest, DescriptionCutsFramesWithMirroredPieces) {
    Start();
    // Red holds the column and green the row, so a texel read back tells which source pixel landed
    // there.
    std::vector<uint8_t> px;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 64; ++x)
            px.insert(px.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    const std::string path = Put("fire.png", EncodePng(64, 16, PNG_COLOR_TYPE_RGBA, 8, px));
    // The first frame takes columns 0 to 15. The second takes columns 24 to 39 mirrored and sits
    // at (2, 3) within its frame.
    Put("fire.xml", Text(Description(50, 16, 16, {{0, 0, 16, 16, 0, 0, 0}, {40, 0, -16, 16, 2, 3, 0}})));
    TextureRecord* r = grLoadTexture(path.c_str(), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width, 16);
    EXPECT_EQ(r->height, 16);
    ASSERT_EQ(grGetFrameCount(r), 2);
    EXPECT_EQ(grGetAnimPeriod(r), 100);
    const TexturePiece& a = r->frames[0][0];
    const TexturePiece& b = r->frames[1][0];
    ASSERT_TRUE(a.texture);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.texture->ShareCount(), 2);
    // The part picture was placed at (1, 1) of a fresh atlas: that is the texel origin.
    EXPECT_EQ(a.texLeft, 1);
    EXPECT_EQ(a.texRight, 17);
    EXPECT_EQ(b.mirrorX, 1);
    // Mirroring keeps texLeft below texRight, here 25 and 41, and leaves the direction to mirrorX.
    EXPECT_EQ(b.texLeft, 40 - 16 + 1);
    EXPECT_EQ(b.texRight, 40 + 1);
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.y, 3);
    EXPECT_EQ(Texel(a, 1 + 5, 1 + 7), 0xFF050700u);  // red = column 5, green = row 7
    // Only the columns the pieces use stay reserved: the part picture's tail is free again.
    EXPECT_EQ(a.texture->IsAreaUsed(7, 0, 1, 1), 0);
    // IsAreaUsed counts in blocks of 8 texels. Block 7 covers texels 56 to 63, beyond the last
    // piece's end at 41, while block 0 lies under the first piece.
    EXPECT_EQ(a.texture->IsAreaUsed(0, 0, 1, 1), 1);
}

TEST_F(TextureLoaderTest, MissingPictureTakesItsPartsFromNumberedFiles) {
    Start();
    // spark.png itself is never written. The last value of each piece is its part number, and
    // parts 0 and 1 come from spark_00.png and spark_01.png.
    Put("spark_00.png", EncodePng(8, 8, PNG_COLOR_TYPE_RGBA, 8, Solid(8, 8, {10, 0, 0, 255})));
    Put("spark_01.png", EncodePng(8, 8, PNG_COLOR_TYPE_RGBA, 8, Solid(8, 8, {20, 0, 0, 255})));
    Put("spark.xml", Text(Description(40, 8, 8, {{0, 0, 8, 8, 0, 0, 0}, {0, 0, 8, 8, 0, 0, 1}})));
    TextureRecord* r = grLoadTexture((dir + "/spark.png").c_str(), nullptr);
    ASSERT_TRUE(r);
    ASSERT_EQ(grGetFrameCount(r), 2);
    const TexturePiece& a = r->frames[0][0];
    const TexturePiece& b = r->frames[1][0];
    EXPECT_EQ(Texel(a, a.texLeft, a.texTop) & 0x00FF0000u, 0x000A0000u);
    EXPECT_EQ(Texel(b, b.texLeft, b.texTop) & 0x00FF0000u, 0x00140000u);
    EXPECT_NE(a.texLeft, b.texLeft);
}

TEST_F(TextureLoaderTest, SecondLoadSharesWithoutReading) {
    Start();
    const std::string path = Put("Board.png", EncodePng(8, 8, PNG_COLOR_TYPE_RGBA, 8, Solid(8, 8, {1, 2, 3, 4})));
    TextureRecord* r = grLoadTexture(path.c_str(), nullptr);
    ASSERT_TRUE(r);
    std::string other = path;
    std::replace(other.begin(), other.end(), '/', '\\');
    // With the file gone, the next load can only succeed by finding the existing record, and under
    // the backslash spelling.
    std::remove(path.c_str());
    EXPECT_EQ(grLoadTexture(other.c_str(), nullptr), r);
    EXPECT_EQ(r->refCount, 2);
}

TEST_F(TextureLoaderTest, BadPicturesAreRefusedAndLoadingGoesOn) {
    Start();
    const auto good = EncodePng(16, 16, PNG_COLOR_TYPE_RGB, 8, Solid(16, 16, {5, 5, 5}));
    std::vector<uint8_t> jpeg = fixtures::EncodeJpeg(16, 16, 3, Solid(16, 16, {5, 5, 5}));
    jpeg.resize(jpeg.size() / 2);
    // The header claims 64 * 64 pixels of 3 bytes, 12288 in all, but only 4 * 4 * 3 = 48 bytes
    // follow.
    std::vector<uint8_t> lyingTga = EncodeTga(64, 64, 24, 0, Solid(4, 4, {1, 2, 3}));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Each case fails in its own way: a PNG and a JPEG cut in half, a run-length TGA, a TGA
    // shorter than its header says, a PNG with 16 bits per channel, and a file that is not written
    // at all.
    const Case cases[] = {
        {"cut.png", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"cut.jpg", jpeg},
        {"rle.tga", EncodeTga(4, 4, 24, 0, Solid(4, 4, {1, 2, 3}), {}, 10)},
        {"lying.tga", lyingTga},
        {"deep.png", EncodePng(4, 4, PNG_COLOR_TYPE_RGB, 16, std::vector<uint8_t>(96, 1))},
        {"none.png", {}},
    };
    for (const Case& c : cases) {
        const std::string path = c.bytes.empty() ? dir + "/" + c.name : Put(c.name, c.bytes);
        wndResetForTests();
        const int boxes = host::MessageBoxCount();
        testing::internal::CaptureStderr();
        EXPECT_EQ(grLoadTexture(path.c_str(), nullptr), nullptr) << c.name;
        // The message is the same whether the file is missing or is there but cannot be decoded.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("file not found"), std::string::npos) << c.name;
        // The picture and then its record are found empty: one fault, one box.
        EXPECT_EQ(host::MessageBoxCount() - boxes, 1) << c.name;
        EXPECT_EQ(grFindTexture(path.c_str()), nullptr) << c.name;
    }
    // A malformed description leaves the picture without frames: refused the same way.
    const std::string described = Put("odd.png", good);
    Put("odd.xml", Text("<<<< / = >"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(grLoadTexture(described.c_str(), nullptr), nullptr);
    // The text is not checked, but the capture has to be ended here: GoogleTest allows one stderr
    // capture at a time, and another starts below.
    testing::internal::GetCapturedStderr();
    // A grey JPEG loads (it copies no colour) and an alpha picture of another size is dropped.
    TextureRecord* grey =
        grLoadTexture(Put("grey.jpg", fixtures::EncodeJpeg(8, 8, 1, Solid(8, 8, {7}))).c_str(), nullptr);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->width, 8);
    Put("_sized.tga", EncodeTga(8, 4, 8, 0x20, Solid(8, 4, {1})));
    testing::internal::CaptureStderr();
    TextureRecord* sized = grLoadTexture(Put("sized.png", good).c_str(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("size of texture != size of alpha"), std::string::npos);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->frames[0][0].texture->format, &grState().colourFormat);
    // The good picture still loads after all of them.
    EXPECT_TRUE(grLoadTexture(Put("fine.png", good).c_str(), nullptr));
}

TEST_F(TextureLoaderTest, SixteenBitFormatsAndPixelRecords) {
    Start(d3d::kFmtR5G6B5, 16);
    EXPECT_EQ(grState().colourFormat.format, d3d::kFmtR5G6B5);
    EXPECT_EQ(grState().alphaFormat.format, d3d::kFmtA4R4G4B4);
    TextureRecord* r = texCreateFromPixels(2, 1, "particle", "alpha");
    ASSERT_TRUE(r);
    // The bytes of a pixel are red, green, blue, alpha. A4R4G4B4 keeps the upper four bits of each
    // with alpha on top, so AB CD EF 80 becomes 0x8ACE and FF 00 10 FF becomes 0xFF01.
    const uint8_t pixels[] = {0xAB, 0xCD, 0xEF, 0x80, 0xFF, 0x00, 0x10, 0xFF};
    ASSERT_EQ(texUploadPixels(r, pixels), 1);
    const TexturePiece& p = r->frames[0][0];
    EXPECT_EQ(Texel(p, p.texLeft, p.texTop), 0x8ACEu);
    EXPECT_EQ(Texel(p, p.texLeft + 1, p.texTop), 0xFF01u);
    // Colour pictures take R5G6B5 texels; flat colours survive the dithering unchanged.
    TextureRecord* flat = grLoadTexture(
        Put("flat.png", EncodePng(4, 4, PNG_COLOR_TYPE_RGB, 8, Solid(4, 4, {0xF8, 0xFC, 0xF8}))).c_str(), nullptr);
    ASSERT_TRUE(flat);
    const TexturePiece& f = flat->frames[0][0];
    EXPECT_EQ(f.texture->format, &grState().colourFormat);
    // 0xF8, 0xFC and 0xF8 are the full 5-, 6- and 5-bit values with no lower bits left for
    // dithering to spread.
    EXPECT_EQ(Texel(f, 0, 0), 0xFFFFu);
    grFreeTexture(r);
}

// Holds what a reload must bring back unchanged. Texture pointers and texel positions are left
// out, since a piece may land elsewhere in the new textures.
struct Snapshot {
    int16_t width, height, rectRight, rectBottom;
    uint16_t period;
    std::vector<size_t> pieces;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const TextureRecord* r) {
    Snapshot s{r->width, r->height, r->rectRight, r->rectBottom, r->periodMs, {}};
    for (const TextureFrame& f : r->frames) s.pieces.push_back(f.size());
    return s;
}

// A record without frames also passes, so this goes together with the Snapshot comparison, which
// fixes the number of frames and pieces.
bool AllPiecesHaveTexels(const TextureRecord* r) {
    for (const TextureFrame& f : r->frames)
        for (const TexturePiece& p : f)
            if (!p.texture || !p.texture->object) return false;
    return true;
}

TEST_F(TextureLoaderTest, ReloadAfterDeviceLossKeepsEveryRecordsFrames) {
    Start();
    TextureRecord* strip = grLoadTexture(
        Put("strip.png", EncodePng(64, 256, PNG_COLOR_TYPE_RGBA, 8, Solid(64, 256, {1, 2, 3, 4}))).c_str(), nullptr);
    ASSERT_TRUE(strip);
    // The cut into 4 frames of 256 / 4 = 64 rows is made after the load and stands in no file, so
    // a reload has to repeat it.
    grSetFrames(strip, 1000, 4);
    Put("fire.png", EncodePng(32, 8, PNG_COLOR_TYPE_RGBA, 8, Solid(32, 8, {9, 9, 9, 9})));
    Put("fire.xml",
        Text(Description(25, 8, 8, {{0, 0, 8, 8, 0, 0, 0}, {8, 0, 8, 8, 0, 0, 0}, {16, 0, -8, 8, 0, 0, 0}})));
    TextureRecord* fire = grLoadTexture((dir + "/fire.png").c_str(), nullptr);
    TextureRecord* big = grLoadTexture(
        Put("big.png", EncodePng(600, 100, PNG_COLOR_TYPE_RGB, 8, Solid(600, 100, {3, 3, 3}))).c_str(), nullptr);
    TextureRecord* pixels = texCreateFromPixels(4, 4, "particle", nullptr);
    // 4 * 4 pixels of 4 bytes. No file stands behind this record, so a reload can only fill it
    // from the pixels uploaded here.
    const std::vector<uint8_t> px(64, 0x7F);
    texUploadPixels(pixels, px.data());
    ASSERT_TRUE(fire && big && pixels);
    const std::vector<TextureRecord*> records = {strip, fire, big, pixels};
    std::vector<Snapshot> before;
    for (TextureRecord* r : records) before.push_back(Take(r));
    EXPECT_EQ(before[0].pieces, (std::vector<size_t>{1, 1, 1, 1}));
    EXPECT_EQ(before[0].height, 64);

    // A lost device skips frames and is reset; managed textures come through untouched.
    host::RecordingGfxDevice()->ForceLost(true);
    grBeginFrame();
    grPresent(nullptr, nullptr);
    host::RecordingGfxDevice()->ForceLost(false);
    grBeginFrame();
    grPresent(nullptr, nullptr);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(Take(records[i]), before[i]) << i;
        EXPECT_TRUE(AllPiecesHaveTexels(records[i])) << i;
    }

    // A re-created device reloads every record from its files or pixels into new textures.
    ASSERT_EQ(grInit(1024, 768, 32, 1, 0, &window), 0);
    for (size_t i = 0; i < records.size(); ++i) {
        // The same records stay at list positions 1 to 4, so pointers handed out before the device
        // was made again remain good.
        EXPECT_EQ(grTextureRecords().IndexOf(records[i]), static_cast<int32_t>(i) + 1);
        EXPECT_EQ(Take(records[i]), before[i]) << i;
        EXPECT_TRUE(AllPiecesHaveTexels(records[i])) << i;
    }
    const TexturePiece& p = pixels->frames[0][0];
    EXPECT_EQ(Texel(p, p.texLeft, p.texTop) & 0xFFFFFFu, 0x7F7F7Fu);
}

TEST_F(TextureLoaderTest, FramePictureIsDrawnInTheLetterboxBars) {
    // A 1024 x 768 picture scaled to 1080 rows is 1440 wide, which leaves bars of 240 pixels on
    // the left and right for the frame picture.
    host::RecordingGfxConfig().desktop = {1920, 1080, 60, d3d::kFmtX8R8G8B8};
    ASSERT_EQ(grInit(1024, 768, 16, 1, 0, &window), 0);
    TextureRecord* frame = grLoadTexture(
        Put("board_outborder.png", EncodePng(128, 768, PNG_COLOR_TYPE_RGBA, 8, Solid(128, 768, {60, 40, 20, 255})))
            .c_str(),
        nullptr);
    ASSERT_TRUE(frame);
    grBeginFrame();
    grPresent(frame, nullptr);
    const void* object = frame->frames[0][0].texture->object;
    int32_t drawsWithFrame = 0;
    for (const host::RecordedDraw& d : host::RecordingGfxDevice()->draws) drawsWithFrame += d.textures[0] == object;
    EXPECT_GE(drawsWithFrame, 1);
}

}  // namespace

namespace {

TEST_F(TextureLoaderTest, DeviceTextureIsSavedAsAPicture) {
    Start();
    std::vector<uint8_t> px;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            px.insert(px.end(), {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 60), 7, 200});
    TextureRecord* r = grLoadTexture(Put("small.png", EncodePng(4, 4, PNG_COLOR_TYPE_RGBA, 8, px)).c_str(), nullptr);
    ASSERT_TRUE(r);
    DeviceTexture* t = r->frames[0][0].texture;
    const std::string out = dir + "/001.tga";
    ASSERT_EQ(t->SaveTGA(out.c_str()), 0);
    cTGAImage saved;
    ASSERT_EQ(saved.Load(out.c_str()), 0);
    EXPECT_EQ(saved.width, 4);
    EXPECT_EQ(saved.bitsPerPixel, 32);
    std::vector<uint32_t> back(16);
    // Rows are 16 bytes apart, 4 pixels of 4 bytes, and the fields put alpha at bit 24, red at 16,
    // green at 8 and blue at 0.
    saved.CopyColour(0, 0, 4, 4, PixelTarget{reinterpret_cast<uint8_t*>(back.data()), 4, 16}, 0, 0,
                     PixelFields{{8, 8, 8, 8}, {16, 8, 0, 24}});
    EXPECT_EQ(back[0], 0xC8000007u);
    // Red is 2 * 60 = 0x78, green 3 * 60 = 0xB4, blue 7 and alpha 200 = 0xC8.
    EXPECT_EQ(back[4 * 3 + 2], 0xC878B407u);  // column 2, row 3
}

}  // namespace
