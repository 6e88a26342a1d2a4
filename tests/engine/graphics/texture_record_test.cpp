/*
 * Checks the bookkeeping behind loaded textures without starting graphics: name hashing and
 * comparison, the shared record list, cutting a picture into frames, and the block map of an
 * atlas. Tests build records and device textures by hand and join them through pieces. Each piece
 * with a texture holds one share of it; freeing a record's last reference drops its pieces, and a
 * texture goes when its last share does. Both lists are global, so the fixture empties them after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/texture_record.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

class TextureRecordTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Records go before textures. Releasing a record makes its pieces let go of their
        // textures, which must still exist at that point; only textures that no piece held are
        // left for the loop below.
        CBaseCounterManager::Report(grTextureRecords());
        grTextureRecords().Reset(200);
        // Textures a test made without giving them to a piece are not released by any record.
        DeviceTextureList& textures = grDeviceTextures();
        for (int32_t i = 0; i < textures.Count(); ++i) delete textures.Remove(textures.At(i));
        textures.Reset(200);
    }

    // A record as a load would leave it: registered, with a frame size.
    static TextureRecord* Registered(const char* file, int16_t w, int16_t h) {
        TextureRecord* r = grRegisterTexture(new TextureRecord(), file, nullptr);
        r->width = r->rectRight = w;
        r->height = r->rectBottom = h;
        return r;
    }

    // The side has to be set before CreateMap, which sizes the map from it: 512 texels give 64 x
    // 64 blocks. The list entry lets the last piece, or TearDown, find and delete the texture.
    static DeviceTexture* Atlas(uint16_t side) {
        auto* t = new DeviceTexture();
        t->texWidth = t->texHeight = side;
        t->CreateMap();
        grDeviceTextures().Add(t);
        return t;
    }

    static int32_t LiveDeviceTextures() {
        int32_t n = 0;
        for (int32_t i = 0; i < grDeviceTextures().Count(); ++i) n += grDeviceTextures().At(i) != nullptr;
        return n;
    }
};

TEST_F(TextureRecordTest, HashNameIsMurmur2OfTheLowerCaseBackslashForm) {
    struct Case {
        const char* name;
        uint32_t hash;
    };
    // Values from an independent MurmurHash2 (seed 12345) of the normalised bytes.
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"a", 0xdd6eaa72},
        {"AB", 0x46c7e4f2},
        {"abc", 0xe64e1d8a},
        {"abcd", 0x2d36c2a6},
        {"data/board_outborder.png", 0x2b215963},
        {"DATA\\Board_OutBorder.PNG", 0x2b215963},
    };
    // The fallback text matters for the first case, because a null char pointer must not be
    // streamed into the message.
    for (const Case& c : cases) EXPECT_EQ(HashName(c.name), c.hash) << (c.name ? c.name : "(null)");
}

TEST_F(TextureRecordTest, LongNamesHashByTheirFirst259Characters) {
    // Everything after character 259 is ignored, so two longer names that differ only beyond that
    // point get the same hash.
    std::string a(300, 'x'), b(259, 'x');
    EXPECT_EQ(HashName(a.c_str()), HashName(b.c_str()));
}

TEST_F(TextureRecordTest, CompareNamesIgnoresAsciiCaseAndSlashKind) {
    struct Case {
        const char* a;
        const char* b;
        int32_t result;
    };
    // The result is 0 for equal and 1 for different and gives no order. A null name equals
    // nothing, not even another null. The last pair differs only in the case of a Latin-1 letter,
    // which is not folded.
    const Case cases[] = {
        {"data/x.png", "DATA\\X.PNG", 0},
        {"data/x.png", "data/x.pn", 1},
        {"data/x.png", "data/y.png", 1},
        {"", "", 0},
        {nullptr, "a", 1},
        {"a", nullptr, 1},
        {nullptr, nullptr, 1},
        {"\xC4", "\xE4", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareNames(c.a, c.b), c.result);
}

TEST_F(TextureRecordTest, SetTextFieldAndLowerCase) {
    std::string field = "old";
    SetTextField(field, "New/Name.PNG");
    EXPECT_EQ(field, "New/Name.PNG");
    StrLowerAscii(field.data());
    EXPECT_EQ(field, "new/name.png");
    SetTextField(field, nullptr);
    EXPECT_TRUE(field.empty());
    std::string big(70000, 'q');
    SetTextField(field, big.c_str());
    EXPECT_EQ(field.size(), 65534u);
}

TEST_F(TextureRecordTest, SecondLoadUnderAnotherSpellingSharesTheRecord) {
    TextureRecord* r = Registered("Data/Board_OutBorder.png", 171, 768);
    // Registering lower-cases the stored file name but keeps its forward slashes; only the hash
    // and the comparison treat both slashes as one.
    EXPECT_EQ(r->colourFile, "data/board_outborder.png");
    EXPECT_EQ(r->hash, HashName("data/board_outborder.png"));

    EXPECT_EQ(grFindTexture("DATA\\BOARD_OUTBORDER.PNG"), r);
    EXPECT_EQ(grLoadTexture("DATA\\BOARD_OUTBORDER.PNG", "ignored.tga"), r);
    // One reference comes from registering and one from the load. grFindTexture above added none,
    // so two calls to grFreeTexture are needed to remove the record.
    EXPECT_EQ(r->refCount, 2);
    EXPECT_TRUE(r->alphaFile.empty());

    grFreeTexture(r);
    EXPECT_EQ(grFindTexture("data/board_outborder.png"), r);
    grFreeTexture(r);
    EXPECT_EQ(grFindTexture("data/board_outborder.png"), nullptr);
    // The stale reference is no longer in the list: nothing happens.
    grFreeTexture(r);
    grFreeTexture(nullptr);
    EXPECT_EQ(grAddRef(nullptr), nullptr);
}

TEST_F(TextureRecordTest, RegistryNameWinsOverTheFileName) {
    TextureRecord* r = Registered("data/a.png", 8, 8);
    SetTextField(r->name, "button_ok");
    // Setting the name changes only the text. Lookup goes by the hash, so it has to be renewed as
    // well, and after that the file name no longer finds the record.
    r->hash = HashName("button_ok");
    EXPECT_EQ(grFindTexture("BUTTON_OK"), r);
    EXPECT_EQ(grFindTexture("data/a.png"), nullptr);
}

TEST_F(TextureRecordTest, FailedLoadLeavesNoRecordAndFreedSlotsAreReused) {
    EXPECT_EQ(grLoadTexture(nullptr, nullptr), nullptr);
    EXPECT_EQ(grLoadTexture("", nullptr), nullptr);
    EXPECT_EQ(grLoadTexture("data/missing_picture.png", nullptr), nullptr);
    EXPECT_EQ(grFindTexture("data/missing_picture.png"), nullptr);

    TextureRecord* a = Registered("a.png", 1, 1);
    TextureRecord* b = Registered("b.png", 1, 1);
    const int32_t slotA = grTextureRecords().IndexOf(a);
    EXPECT_EQ(grTextureRecords().IndexOf(b), slotA + 1);
    grFreeTexture(a);
    TextureRecord* c = Registered("c.png", 1, 1);
    // The new record takes the slot that a left free instead of going behind b.
    EXPECT_EQ(grTextureRecords().IndexOf(c), slotA);
}

TEST_F(TextureRecordTest, SetFramesCutsOnePieceIntoBands) {
    TextureRecord* r = Registered("strip.png", 64, 256);
    DeviceTexture* t = new DeviceTexture();
    t->texWidth = 64;
    t->texHeight = 256;
    grDeviceTextures().Add(t);
    TexturePiece& p = r->PieceAt(0, 0);
    p.texRight = 64;
    p.texBottom = 256;
    p.SetTexture(t);

    // One piece of 256 rows becomes 4 frames of 256 / 4 = 64 rows. No texels move: each frame gets
    // a piece with its own texTop and texBottom and a share of the same texture.
    grSetFrames(r, 1000, 4);
    EXPECT_EQ(grGetFrameCount(r), 4);
    EXPECT_EQ(grGetAnimPeriod(r), 1000);
    EXPECT_EQ(r->width, 64);
    EXPECT_EQ(r->height, 64);
    EXPECT_EQ(t->ShareCount(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_EQ(r->frames[i].size(), 1u);
        const TexturePiece& q = r->frames[i][0];
        EXPECT_EQ(q.x, 0);
        EXPECT_EQ(q.y, 0);
        EXPECT_EQ(q.texLeft, 0);
        EXPECT_EQ(q.texTop, 64 * i);
        EXPECT_EQ(q.texRight, 64);
        EXPECT_EQ(q.texBottom, 64 * (i + 1));
        EXPECT_EQ(q.texture, t);
    }
    // With the frame count unchanged only the period is replaced. A second cut would divide the
    // 64-row frames again.
    grSetFrames(r, 500, 4);
    EXPECT_EQ(grGetAnimPeriod(r), 500);
    EXPECT_EQ(t->ShareCount(), 4);
    EXPECT_EQ(r->frames[2][0].texTop, 128);

    grFreeTexture(r);
    EXPECT_EQ(grDeviceTextures().IndexOf(t), -1);
    EXPECT_EQ(grGetFrameCount(nullptr), 0);
    EXPECT_EQ(grGetAnimPeriod(nullptr), 0);
}

TEST_F(TextureRecordTest, SetFramesSplitsPiecesThatCrossBandsAndClipsToTheWidth) {
    // Two tiles of a 40 x 60 picture: the left one 30 wide, the right one reaching past the
    // frame width; cut into 3 frames of 20 rows, the 25-row pieces cross a band edge.
    TextureRecord* r = Registered("tiles.png", 40, 60);
    // The right tile spans columns 30 to 40, so a width of 36 makes the cut drop its last 4
    // columns.
    r->width = 36;
    DeviceTexture* t = Atlas(64);
    auto put = [&](int32_t index, int16_t x, int16_t y, uint16_t l, uint16_t top, uint16_t w, uint16_t h) {
        TexturePiece& p = r->PieceAt(0, index);
        p.x = x;
        p.y = y;
        p.texLeft = l;
        p.texTop = top;
        p.texRight = static_cast<uint16_t>(l + w);
        p.texBottom = static_cast<uint16_t>(top + h);
        p.borderX = p.borderY = 1;
        p.SetTexture(t);
    };
    put(0, 0, 0, 1, 1, 30, 25);
    put(1, 30, 0, 33, 1, 10, 25);
    put(2, 0, 25, 1, 28, 30, 35);
    grSetFrames(r, 300, 3);
    ASSERT_EQ(grGetFrameCount(r), 3);
    EXPECT_EQ(r->height, 20);

    struct Want {
        int32_t frame, index, x, y, l, top, right, bottom;
    };
    // The bands are rows 0-20, 20-40 and 40-60. The lower piece starts at row 25 and texel row 28:
    // band 1 shows it at y = 25 - 20 = 5 for 15 rows, texels 28 to 43, and band 2 shows the
    // remaining 20 rows, 43 to 63. Pieces keep their original order within a frame.
    const Want want[] = {
        {0, 0, 0, 0, 1, 1, 31, 21},                                  // band 0-20 clips the bottom
        {0, 1, 30, 0, 33, 1, 39, 21},                                // right edge clipped to width 36
        {1, 0, 0, 0, 1, 21, 31, 26},                                 // rest of the first piece, texTop advanced by 20
        {1, 1, 30, 0, 33, 21, 39, 26}, {1, 2, 0, 5, 1, 28, 31, 43},  // the lower piece starts inside band 20-40
        {2, 0, 0, 0, 1, 43, 31, 63},                                 // and continues into band 40-60
    };
    for (const Want& w : want) {
        ASSERT_LT(static_cast<size_t>(w.index), r->frames[w.frame].size());
        const TexturePiece& q = r->frames[w.frame][w.index];
        EXPECT_EQ(q.x, w.x) << w.frame << "/" << w.index;
        EXPECT_EQ(q.y, w.y) << w.frame << "/" << w.index;
        EXPECT_EQ(q.texLeft, w.l) << w.frame << "/" << w.index;
        EXPECT_EQ(q.texTop, w.top) << w.frame << "/" << w.index;
        EXPECT_EQ(q.texRight, w.right) << w.frame << "/" << w.index;
        EXPECT_EQ(q.texBottom, w.bottom) << w.frame << "/" << w.index;
        EXPECT_EQ(q.borderX, 1);
    }
    EXPECT_EQ(r->frames[0].size(), 2u);
    EXPECT_EQ(r->frames[1].size(), 3u);
    EXPECT_EQ(r->frames[2].size(), 1u);
    // The three pieces became 2 + 3 + 1, each with a share of its own.
    EXPECT_EQ(t->ShareCount(), 6);
}

TEST_F(TextureRecordTest, ReleasingTheLastPieceReturnsMapBlocksAndTheTexture) {
    DeviceTexture* atlas = Atlas(512);
    EXPECT_EQ(atlas->freeBlocks, 64 * 64);
    auto place = [&](const char* file, uint16_t left) {
        TextureRecord* r = Registered(file, 100, 60);
        TexturePiece& p = r->PieceAt(0, 0);
        p.borderX = p.borderY = 1;
        p.texLeft = left;
        p.texTop = 1;
        p.texRight = static_cast<uint16_t>(left + 100);
        p.texBottom = 61;
        // The reserved area includes the border and its right and bottom edges are exclusive: for
        // left = 105 it runs from 104 to 206, 102 texels. It has to match what the piece gives
        // back when it is released.
        atlas->ReserveArea(left - 1, 0, left + 101, 62);
        p.SetTexture(atlas);
        return r;
    };
    TextureRecord* a = place("a.png", 1);
    TextureRecord* b = place("b.png", 105);
    // 102 x 62 texels cover 13 x 8 blocks each.
    EXPECT_EQ(atlas->freeBlocks, 64 * 64 - 2 * 13 * 8);
    // IsAreaUsed takes a position and size in blocks, unlike ReserveArea with its texel edges.
    // Block column 13 is texel 104, where the second picture starts.
    EXPECT_EQ(atlas->IsAreaUsed(13, 0, 13, 8), 1);
    grFreeTexture(b);
    EXPECT_EQ(atlas->freeBlocks, 64 * 64 - 13 * 8);
    EXPECT_EQ(atlas->IsAreaUsed(13, 0, 13, 8), 0);
    EXPECT_EQ(atlas->ShareCount(), 1);
    EXPECT_EQ(LiveDeviceTextures(), 1);
    grFreeTexture(a);
    EXPECT_EQ(LiveDeviceTextures(), 0);
}

TEST_F(TextureRecordTest, MapFindsFirstFreeSpotRowMajor) {
    DeviceTexture* atlas = Atlas(512);
    int32_t x = -1, y = -1;
    ASSERT_EQ(atlas->FindFree(102, 62, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    atlas->ReserveArea(0, 0, 102, 62);
    ASSERT_EQ(atlas->FindFree(102, 62, &x, &y), 1);
    // FindFree answers in texels but steps by whole blocks: 102 reserved columns fill 13 blocks,
    // so the next free one starts at 104.
    EXPECT_EQ(x, 104);
    EXPECT_EQ(y, 0);
    // Areas outside the map are clipped, never written past it.
    atlas->ReserveArea(-100, -100, 5000, 5000);
    EXPECT_EQ(atlas->freeBlocks, 0);
    EXPECT_EQ(atlas->FindFree(8, 8, &x, &y), 0);
    atlas->ReleaseArea(-8, -8, 600, 600);
    EXPECT_EQ(atlas->freeBlocks, 64 * 64);
    // The map is empty again, but 513 texels can never fit into a side of 512.
    EXPECT_EQ(atlas->FindFree(513, 8, &x, &y), 0);
}

TEST_F(TextureRecordTest, ShutdownReleasesEveryRecordWhateverItsCount) {
    TextureRecord* a = Registered("a.png", 4, 4);
    // Three references are now held on a. Report must release the record all the same, and with it
    // the only share of the atlas.
    grAddRef(grAddRef(a));
    Registered("b.png", 4, 4);
    DeviceTexture* atlas = Atlas(64);
    a->PieceAt(0, 0).SetTexture(atlas);
    CBaseCounterManager::Report(grTextureRecords());
    EXPECT_EQ(grTextureRecords().Count(), 0);
    EXPECT_EQ(LiveDeviceTextures(), 0);
}

TEST_F(TextureRecordTest, FontsAreRecordsWithTheFontFlag) {
    FontRecord font;
    EXPECT_TRUE(font.IsFont());
    TextureRecord plain;
    EXPECT_FALSE(plain.IsFont());
    EXPECT_EQ(grLoadFont("data/fonts/missing.png", nullptr), nullptr);
}

}  // namespace

namespace {

TEST_F(TextureRecordTest, ResourceIniSetsQualitiesAndDropsPicturesThatDoNotLoad) {
    const std::string dir = fixtures::MakeTempFolder();
    const std::string ini = dir + "/resources.ini";
    // The first section gives a quality but no picture. The second names a file that is never
    // written, so its load fails.
    const std::string text = "[Button_Ok]\r\nfont=2\r\nquality=3\r\n[missing]\r\nname=" + dir + "/none.png\r\n";
    fixtures::WriteFile(ini, std::vector<uint8_t>(text.begin(), text.end()));
    grLoadResourceIni(ini.c_str());
    // The section is spelled Button_Ok in the file and found in lower case, because HashName folds
    // case.
    EXPECT_EQ(grQualityFor(HashName("button_ok"), 0), 3);
    // A hash without an entry returns the fallback passed in.
    EXPECT_EQ(grQualityFor(HashName("other"), 7), 7);
    EXPECT_EQ(grFindTexture("missing"), nullptr);
    grFreeResourceIni(ini.c_str());
}

}  // namespace
