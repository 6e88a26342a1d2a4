/*
 * Checks how the scene's registries of textures, fonts, masks, particle files and texts fill up
 * from CSV lists. The tests start with rows parsed from memory and with number parsing, go on to
 * small lists written to disk and loaded through the scene, and end with the generated demo data.
 * A registry hands out indexes in order of registration, so what a test registers or writes before
 * the load decides the numbers it expects afterwards. Lists must therefore be on disk, and
 * textures registered, before the load is called.
 */
#include "tests/game/scene/registry_fixture.h"

#include <string>

#include "game/scene/csv_manager.h"
#include "game/scene/well_known_resources.h"
#include "tests/support/missing.h"

namespace {

// The manager behind GetCSVManager() is shared, so it is emptied before each test; rows left in it
// would otherwise show up in the next test's lookups.
class ResourceListsTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        GetCSVManager()->Clear();
    }
    // Parses text straight from memory: the reader passes what it finds to csv, and "test.csv" is
    // just a name handed along, not a file that gets opened.
    static void Feed(cCSVManager& csv, const std::string& text) {
        cCSVReader reader;
        reader.ReadBuffer(text.data(), text.size(), &csv, "test.csv");
    }
};

// Four lines go in: a header, two rows and a commented row. Only the two plain rows count, as a
// row begins when its first column is filled by an uncommented cell.
TEST_F(ResourceListsTest, CsvRowsOpenOnTheirFirstColumnAndTakeDefaultsBeyondTheEnd) {
    cCSVManager csv;
    Feed(csv,
         "texture,Texture alpha,TIME,Frame count,Always load,Other\r\n"
         "data\\a.png,data\\_a.tga,500,4,1,x\r\n"
         "data\\b.png,,,,,\r\n"
         ";data\\c.png,data\\_c.tga,77,,,\r\n");
    ASSERT_EQ(csv.TextureCount(), 2);
    EXPECT_STREQ(csv.TextureName(0), "data\\a.png");
    EXPECT_STREQ(csv.TextureAlpha(0), "data\\_a.tga");
    EXPECT_EQ(csv.TextureTime(0), 500);
    EXPECT_EQ(csv.TextureFrameCount(0), 4);
    EXPECT_EQ(csv.TextureAlwaysLoad(0), 1);
    // The commented row opens nothing: its other cells change the row before it.
    EXPECT_STREQ(csv.TextureName(1), "data\\b.png");
    EXPECT_STREQ(csv.TextureAlpha(1), "data\\_c.tga");
    // Row 1 left its own time cell empty, so the 77 can only come from the commented line after
    // it.
    EXPECT_EQ(csv.TextureTime(1), 77);
    EXPECT_EQ(csv.TextureFrameCount(1), 0);  // an empty number cell reads 0
    // Index 2 is one past the last row and -1 lies before the first. Both give defaults: no name,
    // a time of 1000, one frame. An empty cell differs from a row that does not exist, as the 0
    // frames of row 1 show.
    EXPECT_EQ(csv.TextureName(2), nullptr);
    EXPECT_EQ(csv.TextureTime(2), 1000);
    EXPECT_EQ(csv.TextureFrameCount(-1), 1);
    EXPECT_EQ(csv.MaskCount(), 0);
}

// Leading blanks and one sign are accepted, then digits up to the first other character: "  -7px"
// gives -7. Text without digits gives 0, and values beyond the 32-bit range stay at its nearest
// end.
TEST_F(ResourceListsTest, CsvNumbersReadLikeDecimalPrefixesAndStopAt32Bits) {
    // The twenty nines exceed even 64 bits, so a sum clamped only after the last digit could
    // already have wrapped. The two exact limits check that the clamp does not start one too
    // early.
    const std::pair<const char*, int32_t> cases[] = {
        {"12", 12},
        {"  -7px", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"2147483647", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseCsvNumber(text), value) << text;
}

// Three font rows give two fonts, since the third repeats the first one's name and its different
// alpha is dropped.
TEST_F(ResourceListsTest, FontsSkipARepeatedNameAndMasksTakeTheirDefaults) {
    Write("data/font_list.csv",
          "Font name,Font alpha,Font always load\n"
          "data\\font\\a.png,,0\n"
          "data\\font\\b.png,data\\font\\_b.tga,0\n"
          "data\\font\\a.png,data\\font\\_other.tga,0\n");
    // The header has no columns for period, frame count or always-load, so those must come out as
    // 1000, 1 and 0. The names are listed out of alphabetical order to show that indexes follow
    // the rows: m1 gets 0 and m0 gets 1.
    Write("data/mask_list.csv",
          "Mask file,Mask width,Mask height\n"
          "data\\m1.raw,16,8\n"
          "data\\m0.raw,4,2\n");
    scene_->LoadResourceLists();
    ASSERT_EQ(scene_->FontCount(), 2);
    EXPECT_EQ(scene_->GetFontDesc(0)->name, "data\\font\\a.png");
    EXPECT_EQ(scene_->GetFontDesc(0)->alpha, "");  // the first row wins
    EXPECT_EQ(scene_->GetFontDesc(1)->alpha, "data\\font\\_b.tga");
    ASSERT_EQ(scene_->MaskCount(), 2);
    const CAnimationMaskDesc* m = scene_->GetMask(scene_->FindMask("data\\m1.raw"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->width, 16);
    EXPECT_EQ(m->height, 8);
    EXPECT_EQ(m->period, 1000);
    EXPECT_EQ(m->frameCount, 1);
    EXPECT_EQ(m->alwaysLoad, 0);
    EXPECT_EQ(scene_->FindMask("data\\m0.raw"), 1);

    // Missing lists empty both registries.
    std::filesystem::remove("data/font_list.csv");
    std::filesystem::remove("data/mask_list.csv");
    // The scene still holds two fonts and two masks here, so the zeros show that a load drops the
    // old entries even with no list to read.
    scene_->LoadResourceLists();
    EXPECT_EQ(scene_->FontCount(), 0);
    EXPECT_EQ(scene_->MaskCount(), 0);
}

// The two textures registered before the load take indexes 0 and 1. The load then finds them by
// name and adds the white picture as 2.
TEST_F(ResourceListsTest, ParticleFilesTakeTheListedOrderAndWellKnownPicturesTheirSlots) {
    scene_->FindOrAddTexture("data\\bubble03.png", 1);
    scene_->FindOrAddTexture("data\\tile.png", 1);
    scene_->LoadResourceLists();
    ASSERT_EQ(scene_->ParticleDescCount(), kParticleFileCount);
    // Name and index must lead to each other, since the particle slots checked below store these
    // indexes.
    for (int32_t i = 0; i < kParticleFileCount; ++i) {
        EXPECT_EQ(scene_->GetParticleDesc(i)->name, kParticleFiles[i]);
        EXPECT_EQ(scene_->FindParticleDesc(kParticleFiles[i]), i);
    }
    EXPECT_EQ(scene_->GetParticleDesc(0)->name, "data\\effect\\RepairDust_Center1.pyro");
    EXPECT_EQ(scene_->GetParticleDesc(41)->name, "data\\effect\\Volcano.pyro");
    EXPECT_EQ(g_particleSlots[kPyroConstructionComplete], 33);
    EXPECT_EQ(g_particleSlots[kPyroNoFile1], -1);
    EXPECT_EQ(g_particleSlots[kPyroNoFile2], -1);
    EXPECT_EQ(g_particleSlots[kPyroSwampWalk], 34);
    EXPECT_EQ(g_particleSlots[kPyroVolcano], 41);
    EXPECT_EQ(scene_->ParticleDescCount(), kParticleFileCount);  // the lookups above registered nothing

    // Only bubble03 was registered. It is the third bubble picture, so entry 2 holds texture index
    // 0 and the others hold -1 for a picture that was not found.
    for (int32_t i = 0; i < kBubblePictureCount; ++i) EXPECT_EQ(g_bubblePictures[i], i == 2 ? 0 : -1) << i;
    EXPECT_EQ(g_tilePicture, 1);
    EXPECT_EQ(g_backPicture, -1);
    EXPECT_EQ(g_whitePicture, 2);  // registered when missing
    EXPECT_EQ(scene_->GetTextureDesc(2)->file, "data\\white.jpg");
}

TEST_F(ResourceListsTest, TheTextListRegistersItsTextsInTheGlobalSection) {
    Write("data/translation.ini", Utf16(u"[GlobalText]\r\nok=Fine\r\n"));
    // The commented name takes no index, so "missing" gets 1. It is registered although the
    // translation has no such key, and its text is then null.
    Write("data/text_list.csv", "Text name\nok\n;skipped\nmissing\n");
    scene_->LoadTextList();
    ASSERT_EQ(scene_->TextCount(), 2);
    EXPECT_EQ(scene_->FindText("ok", nullptr, 0), 0);
    EXPECT_EQ(std::u16string(scene_->GetText(0)), u"Fine");
    EXPECT_EQ(scene_->GetText(1), nullptr);
}

}  // namespace

namespace {

// The generated data set: the snapshot, the lists and every file they name.
TEST_F(ResourceListsTest, TheDemoDataFillsTheRegistriesWithFilesThatExist) {
    const std::filesystem::path run = std::filesystem::path(KH_BINARY_DIR) / "run";
    if (!std::filesystem::exists(run / "data" / "tex_fast_load.dat"))
        KH_MISSING("the generated demo data (build the demo_data target)");
    // The lists name their files relative to the working folder, so the loads and the existence
    // checks below depend on this change.
    std::filesystem::current_path(run);
    scene_->LoadFastLoad();
    scene_->LoadResourceLists();
    // The streamed Logs()[0] is evaluated only when the expectation fails, so an empty log is
    // never indexed.
    EXPECT_TRUE(Logs().empty()) << Logs()[0];
    // The world's five interface fonts, the achievements' big menu font and the tips' text font.
    EXPECT_EQ(scene_->FontCount(), 7);
    EXPECT_GE(scene_->MaskCount(), 1);
    EXPECT_GE(scene_->TextCount(), 1);
    for (int32_t i = 0; i < kBubblePictureCount; ++i) EXPECT_GE(g_bubblePictures[i], 0) << i;
    for (int32_t slot : {g_whitePicture, g_backPicture, g_tilePicture}) EXPECT_GE(slot, 0);
    // FindOrAddTexture adds a name it does not know, so a valid entry alone proves little. The
    // frame count of 8 shows that the description came from the data.
    const C_Texture* arrow = scene_->GetTextureDesc(scene_->FindOrAddTexture("data\\interface\\anim_arrow.png", 0));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->frameCount, 8);
    // Opens the file the way the program does and closes it at once, so a name passes only if
    // fileOpen can resolve it.
    const auto exists = [](const std::string& name) {
        std::FILE* f = fileOpen(name.c_str(), 1);
        if (f) fileClose(f);
        return f != nullptr;
    };
    for (int32_t i = 0; i < scene_->TextureCount(); ++i)
        EXPECT_TRUE(exists(scene_->GetTextureDesc(i)->file)) << scene_->GetTextureDesc(i)->file;
    for (int32_t i = 0; i < scene_->FontCount(); ++i) EXPECT_TRUE(exists(scene_->GetFontDesc(i)->name));
    for (int32_t i = 0; i < scene_->MaskCount(); ++i) {
        const CAnimationMaskDesc* m = scene_->GetMask(i);
        EXPECT_TRUE(exists(m->name)) << m->name;
        std::FILE* f = fileOpen(m->name.c_str(), 1);
        // A mask that does not open has already failed the check above, so its size is just
        // skipped.
        if (f) {
            // A mask file is raw data of one byte per pixel for each frame, with no header: 16 by
            // 8 with one frame would be 128 bytes.
            EXPECT_EQ(fileSize(f), m->width * m->height * m->frameCount) << m->name;
            fileClose(f);
        }
    }
    for (const char* file : kParticleFiles) EXPECT_TRUE(exists(file)) << file;
}

}  // namespace
