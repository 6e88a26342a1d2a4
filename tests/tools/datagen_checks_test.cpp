#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/png_image.h"
#include "tests/tools/datagen_test_folder.h"
#include "tools/datagen/datagen.h"

namespace {

namespace fs = std::filesystem;

class DatagenChecksTest : public DatagenFolderTest {
protected:
    void SetUp() override {
        DatagenFolderTest::SetUp();
        std::filesystem::create_directories(root_ / "data");
        ctx_.runDir = root_.string();
    }
    void WriteTranslation(const std::u16string& text) {
        ASSERT_TRUE(datagen::WriteUtf16TextFile((root_ / "data" / "translation.ini").string(), text));
    }
    // A w x h RGBA picture whose left half is transparent.
    void WritePng(const std::string& name, int32_t w, int32_t h) {
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 200);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w / 2; ++x) px[static_cast<size_t>((y * w + x) * 4 + 3)] = 0;
        fs::create_directories((root_ / name).parent_path());
        cPNGImage png;
        ASSERT_EQ(png.Save((root_ / name).string().c_str(), px.data(), 32, w, h), 0);
    }

    datagen::Context ctx_;
};

// A key in two sections is caught unless both hold the same text; keys compare without case, as
// the ini reader finds them, and a key twice in one section is caught too.
TEST_F(DatagenChecksTest, TranslationKeysAreUniqueAcrossSections) {
    struct Case {
        const char16_t* text;
        bool unique;
    } cases[] = {
        {u"#OK=Fine\r\n[A]\r\nok=Fine\r\n[B]\r\nOTHER=x\r\n", true},
        {u"[A]\r\nKEY=one\r\n[B]\r\nKEY=two\r\n", false},
        {u"[A]\r\nKEY=same\r\n[B]\r\nkey = same\r\n", true},
        {u"[A]\r\nKEY=one\r\nKey=one\r\n", false},
        {u"LEAD=x\r\n[A]\r\nLEAD=x\r\n", true},
        {u"LEAD=x\r\n[A]\r\nLEAD=y\r\n", false},
    };
    for (const Case& c : cases) {
        WriteTranslation(c.text);
        EXPECT_EQ(datagen::CheckTextKeys(ctx_), c.unique) << std::string(c.text, c.text + 20);
    }
}

TEST_F(DatagenChecksTest, AMissingTranslationFileFailsTheKeyCheck) { EXPECT_FALSE(datagen::CheckTextKeys(ctx_)); }

// The list names the mask beside every PNG, by the picture's name cut at its first dot, and a
// PNG written without a mask gets one from its alpha.
TEST_F(DatagenChecksTest, TheMaskListNamesAMaskBesideEveryPicture) {
    WritePng("data/a.png", 4, 2);
    WritePng("data/sub/b.x.png", 2, 3);
    ASSERT_TRUE(datagen::WriteMaskList(ctx_));
    const std::string csv = datagen::ReadWholeFile((root_ / "data" / "mask_list.csv").string());
    EXPECT_EQ(csv,
              "Mask file,Mask width,Mask height,Mask time,Mask frame count,Mask always load\r\n"
              "data\\a.raw,4,2,1000,1,0\r\n"
              "data\\sub\\b.raw,2,3,1000,1,0\r\n");
    const std::string mask = datagen::ReadWholeFile((root_ / "data" / "a.raw").string());
    EXPECT_EQ(mask, std::string("\0\0\xC8\xC8\0\0\xC8\xC8", 8));
    EXPECT_EQ(datagen::ReadWholeFile((root_ / "data" / "sub" / "b.raw").string()).size(), 6u);
}

// The demo set's translation file, read as the UTF-16 text it is.
std::u16string DemoTranslation() {
    std::ifstream in(std::string(KH_DEMO_RUN_DIR) + "/data/translation.ini", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    for (size_t k = 0; k + 1 < bytes.size(); k += 2)
        text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[k]) | static_cast<uint8_t>(bytes[k + 1]) << 8));
    return text;
}

// The texts that tell what a building or the mana globe gives say it as the world does it: the
// workers' goods come once a day, when the day bar fills; an altar or a school raises what the mana
// globe and the stores hold (not an amount each day); mana comes back by itself and from the
// prayers at the altars.
TEST(DatagenTextsTest, TheGivingTextsSayWhatTheWorldDoes) {
    struct Case {
        const char16_t* key;
        const char16_t* says;
        const char16_t* never;
    };
    const Case cases[] = {
        {u"\nSHOP_MENU_HINT_TEXT_13=", u"holds", u"each day"}, {u"\nSHOP_MENU_HINT_TEXT_14=", u"hold", u"each day"},
        {u"\nMANA_GROW_TEXT=", u"altar", u"each day"},         {u"\nSHOP_MENU_HINT_TEXT_9=", u"each day", u"hold"},
        {u"\nSHOP_MENU_HINT_TEXT_8=", u"each day", u"hold"},   {u"\nBUILD_OUT_RESOURCE_TEXT=", u"each day", u"hold"},
        {u"\nBUILD_IN_RESOURCE_TEXT=", u"each day", u"hold"},
    };
    const std::u16string texts = DemoTranslation();
    for (const Case& k : cases) {
        const size_t at = texts.find(k.key);
        ASSERT_NE(at, std::u16string::npos);
        const std::u16string line = texts.substr(at + 1, texts.find(u'\r', at) - at - 1);
        SCOPED_TRACE(std::string(line.begin(), line.end()));
        EXPECT_NE(line.find(k.says), std::u16string::npos);
        EXPECT_EQ(line.find(k.never), std::u16string::npos);
    }
}

}  // namespace
