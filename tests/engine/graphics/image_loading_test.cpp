/*
 * Checks the path helpers against tables of names, then the picture loaders against small files
 * written to a temp folder. Several loader tests overwrite or leave out a file so that the result
 * shows where a picture came from: a good picture after its file was spoilt can only be the
 * prefetched one. A pending prefetch is state outside the test objects, shared by the imgPrefetch
 * functions and imgLoadFile, so a test that begins one also has it taken or dropped.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <string>

#include "engine/graphics/image_loading.h"
#include "engine/graphics/path_names.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

TEST(PathNames, PiecesOfAPath) {
    struct Case {
        const char* path;
        const char* file;  // null: refused
        const char* folder;
        const char* stripped;
        const char* ext;
    };
    // Stripping and PathExtension treat dots differently: for data.v2/fire stripping cuts at the
    // folder's dot and leaves data, while the extension is empty. A leading dot is not stripped,
    // yet it does begin an extension.
    const Case cases[] = {
        {"data/x/fire.png", "fire.png", "data/x", "data/x/fire", ".png"},
        {"data\\board.tga", "board.tga", "data", "data\\board", ".tga"},
        {"plain", "plain", "", "plain", ""},
        {".hidden", ".hidden", "", ".hidden", ".hidden"},
        {"data.v2/fire", "fire", "data.v2", "data", ""},
        {"data/", nullptr, nullptr, "data/", ""},
        {"", nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        std::string file, folder;
        EXPECT_EQ(PathFileName(c.path, &file), c.file != nullptr) << c.path;
        EXPECT_EQ(PathDirectory(c.path, &folder), c.folder != nullptr) << c.path;
        if (c.file) {
            EXPECT_EQ(file, c.file);
        }
        if (c.folder) {
            EXPECT_EQ(folder, c.folder);
        }
        EXPECT_EQ(PathStripExtension(c.path), c.stripped) << c.path;
        EXPECT_EQ(PathExtension(c.path), c.ext) << c.path;
    }
    std::string out;
    EXPECT_FALSE(PathFileName(nullptr, &out));
}

TEST(PathNames, ChangeExtensionLooksOnlyAtTheFileName) {
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    };
    // A null extension keeps the one that is there, and an empty one leaves just the dot. With
    // null, a name without an extension still gains a dot.
    const Case cases[] = {
        {"data/big.png", "fh", "data/big.fh"},     {"data.v2/big", "fh", "data.v2/big.fh"},
        {"data/big.png", nullptr, "data/big.png"}, {"data/big.png", "", "data/big."},
        {"data/big", nullptr, "data/big."},        {"a\\b.c\\d", "xml", "a\\b.c\\d.xml"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeExtension(c.path, c.ext), c.result) << c.path;
    // The result is cut to 255 characters, where the whole would have 304.
    EXPECT_EQ(ChangeExtension(std::string(300, 'a').c_str(), "png").size(), 255u);
    // Case is ignored, and a dot in a folder name does not count.
    EXPECT_TRUE(HasExtension("x/Y.PNG", "png"));
    EXPECT_FALSE(HasExtension("x.png/y", "png"));
}

class ImageLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { dir = fixtures::MakeTempFolder(); }
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = dir + "/" + name;
        fixtures::WriteFile(path, bytes);
        return path;
    }
    static std::vector<uint8_t> Rgb(int32_t w, int32_t h) {
        return fixtures::EncodePng(w, h, PNG_COLOR_TYPE_RGB, 8,
                                   std::vector<uint8_t>(static_cast<size_t>(w * h * 3), 50));
    }
    static std::vector<uint8_t> GreyTga(int32_t w, int32_t h) {
        return fixtures::EncodeTga(w, h, 8, 0x20, std::vector<uint8_t>(static_cast<size_t>(w * h), 128));
    }
    std::string dir;
};

TEST_F(ImageLoadingTest, LoadFileChoosesTheReaderAndKeepsFailedDecodes) {
    Put("a.png", Rgb(3, 2));
    Put("broken.png", {1, 2, 3});
    Put("a.bmp", {1, 2, 3});
    std::unique_ptr<cFileImage> img(imgLoadFile((dir + "/a.png").c_str()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 3);
    // There is no a.tga; the extension argument replaces the one in the name, so a.png is read.
    std::unique_ptr<cFileImage> viaExt(imgLoadFile((dir + "/a.tga").c_str(), "png"));
    ASSERT_TRUE(viaExt);
    std::unique_ptr<cFileImage> broken(imgLoadFile((dir + "/broken.png").c_str()));
    ASSERT_TRUE(broken);
    // A file that is there but cannot be decoded still gives an object, with width 0. Null stands
    // for a missing file, an empty name or a name that no reader takes, so a caller has to check
    // both.
    EXPECT_EQ(broken->width, 0);
    EXPECT_EQ(imgLoadFile((dir + "/a.bmp").c_str()), nullptr);
    EXPECT_EQ(imgLoadFile((dir + "/none.png").c_str()), nullptr);
    EXPECT_EQ(imgLoadFile(""), nullptr);
}

TEST_F(ImageLoadingTest, APrefetchedPictureIsHandedToTheNextLoadOfItsName) {
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < 4 * 40 * 3; ++i) pixels.push_back(static_cast<uint8_t>(i));
    const std::string path = Put("Big.png", fixtures::EncodePng(4, 40, PNG_COLOR_TYPE_RGB, 8, pixels));
    ASSERT_TRUE(imgPrefetchBegin(path.c_str()));
    EXPECT_EQ(imgPrefetchDone(), 0.0f);
    EXPECT_FALSE(imgPrefetchStep(10));
    // Ten of the 40 rows are decoded, and 10 / 40 is 0.25.
    EXPECT_EQ(imgPrefetchDone(), 0.25f);
    // The file goes: the picture comes from the prefetch, its other rows decoded on the way.
    fixtures::WriteFile(path, {1, 2, 3});
    std::string otherSpelling = dir + "\\BIG.PNG";
    std::unique_ptr<cFileImage> img(imgLoadFile(otherSpelling.c_str()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->height, 40);
    EXPECT_EQ(img->RowsDecoded(), 40);
    uint8_t last[3] = {};
    // These fields put red at shift 0, so last[0] is the red of the last pixel. Column 3 of row 39
    // is pixel 39 * 4 + 3 = 159, whose bytes start at 477, and 477 modulo 256 gives 221.
    img->CopyColour(3, 39, 1, 1, PixelTarget{last, 3, 3}, 0, 0, PixelFields{{8, 8, 8, 0}, {0, 8, 16, 0}});
    EXPECT_EQ(last[0], pixels[pixels.size() - 3]);
    EXPECT_EQ(imgPrefetchDone(), 1.0f);
    // Taken once: the next load reads the file, now broken.
    std::unique_ptr<cFileImage> again(imgLoadFile(path.c_str()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 0);
}

TEST_F(ImageLoadingTest, APrefetchNobodyTookIsDroppedAndAMissingFileIsNone) {
    const std::string path = Put("a.png", Rgb(3, 2));
    ASSERT_TRUE(imgPrefetchBegin(path.c_str()));
    // The picture has only two rows, so a step of up to 100 finishes it and returns true.
    EXPECT_TRUE(imgPrefetchStep(100));
    imgPrefetchDrop();
    Put("a.png", {1, 2, 3});
    std::unique_ptr<cFileImage> img(imgLoadFile(path.c_str()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 0);
    EXPECT_FALSE(imgPrefetchBegin((dir + "/none.png").c_str()));
    EXPECT_FALSE(imgPrefetchBegin((dir + "/a.bmp").c_str()));
    // With no prefetch pending, both functions report it as finished, so a loop waiting on them
    // ends.
    EXPECT_TRUE(imgPrefetchStep(1));
    EXPECT_EQ(imgPrefetchDone(), 1.0f);
}

TEST_F(ImageLoadingTest, MissingPngFallsBackToTgaWithUnderscoreAlpha) {
    Put("pic.tga", fixtures::EncodeTga(4, 2, 24, 0x20, std::vector<uint8_t>(24, 9)));
    Put("_pic.tga", GreyTga(4, 2));
    cFileImage *colour = nullptr, *alpha = nullptr;
    EXPECT_EQ(imgLoadWithAlpha((dir + "/pic.png").c_str(), nullptr, &colour, &alpha), 0);
    ASSERT_TRUE(colour && alpha);
    EXPECT_EQ(colour->bitsPerPixel, 24);
    EXPECT_EQ(alpha->bitsPerPixel, 8);
    // Both pictures belong to the caller, which has to delete them.
    delete colour;
    delete alpha;
}

TEST_F(ImageLoadingTest, ThirtyTwoBitPicturesCarryTheirOwnAlpha) {
    Put("rgba.png", fixtures::EncodePng(2, 2, PNG_COLOR_TYPE_RGBA, 8, std::vector<uint8_t>(16, 1)));
    // This mask exists and has the right size, so a null alpha means that it was passed over, not
    // that it was missing or did not fit.
    Put("_rgba.tga", GreyTga(2, 2));
    cFileImage *colour = nullptr, *alpha = nullptr;
    EXPECT_EQ(imgLoadWithAlpha((dir + "/rgba.png").c_str(), nullptr, &colour, &alpha), 0);
    EXPECT_TRUE(colour);
    EXPECT_EQ(alpha, nullptr);
    delete colour;
}

TEST_F(ImageLoadingTest, AlphaOfAnotherSizeIsDropped) {
    Put("p.png", Rgb(4, 4));
    const std::string named = Put("mask.tga", GreyTga(4, 3));
    cFileImage *colour = nullptr, *alpha = nullptr;
    // Capturing has to start before the load, which writes its message to stderr. The mismatch
    // costs only the alpha: the call still returns 0 with the colour picture.
    testing::internal::CaptureStderr();
    EXPECT_EQ(imgLoadWithAlpha((dir + "/p.png").c_str(), named.c_str(), &colour, &alpha), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("size of texture != size of alpha"), std::string::npos);
    EXPECT_TRUE(colour);
    EXPECT_EQ(alpha, nullptr);
    delete colour;
}

TEST_F(ImageLoadingTest, AlphaAloneOrNothing) {
    Put("_only.tga", GreyTga(2, 2));
    cFileImage *colour = nullptr, *alpha = nullptr;
    EXPECT_EQ(imgLoadWithAlpha((dir + "/only.png").c_str(), nullptr, &colour, &alpha), 0);
    EXPECT_EQ(colour, nullptr);
    ASSERT_TRUE(alpha);
    delete alpha;
    // The pointer alpha was freed above but not cleared, so the null checks below show that the
    // loader sets both outputs itself even when it returns 1.
    EXPECT_EQ(imgLoadWithAlpha((dir + "/nothing.png").c_str(), nullptr, &colour, &alpha), 1);
    EXPECT_EQ(colour, nullptr);
    EXPECT_EQ(alpha, nullptr);
}

}  // namespace
