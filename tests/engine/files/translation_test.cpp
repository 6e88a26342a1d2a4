/*
 * Checks the lookup of translated texts. A value that starts with # names an entry at the top of
 * data/translation.ini, before the first section, and TranslateText returns that entry's text
 * instead.
 */
#include "tests/engine/files/files_fixture.h"

#include "engine/files/translation.h"

namespace {

using Translation = FilesTest;

TEST_F(Translation, TellsAUtf16TranslationFile) {
    EXPECT_EQ(IsUnicodeTranslation(), 0);
    iniFreeAll();
    Write("data/translation.ini", "[s]\r\nk=v\r\n");
    EXPECT_EQ(IsUnicodeTranslation(), 0);
    // The ini cache would otherwise keep answering from the 8-bit version of the file.
    iniFreeAll();
    Write("data/translation.ini", Utf16(u"[s]\r\nk=v\r\n"));
    EXPECT_EQ(IsUnicodeTranslation(), 1);
}

TEST_F(Translation, FollowsHashReferencesOnce) {
    // The key #ok occurs twice. The one before the first section is used; the one inside [Menu]
    // must be ignored.
    Write("data/translation.ini", Utf16(u"#ok=Fine \u263A\r\n#loop=#ok\r\n[Menu]\r\nplay=Play\r\ngo=#ok\r\n"
                                        u"again=#loop\r\nlost=#nothing\r\n#ok=not this one\r\n"));
    Write("data/menu.ini", "[Button]\r\ntext=#ok\r\nplain=Hello\r\n");
    EXPECT_EQ(std::u16string(TranslateText("data\\translation.ini", "Menu", "play")), u"Play");
    EXPECT_EQ(std::u16string(TranslateText("data\\translation.ini", "Menu", "go")), u"Fine \u263A");
    // A reference in another ini file is still resolved in translation.ini.
    EXPECT_EQ(std::u16string(TranslateText("data/menu.ini", "Button", "text")), u"Fine \u263A");
    EXPECT_EQ(std::u16string(TranslateText("data/menu.ini", "Button", "plain")), u"Hello");
    // The referenced text is not looked up again; a missing reference is empty.
    EXPECT_EQ(std::u16string(TranslateText("data\\translation.ini", "Menu", "again")), u"#ok");
    EXPECT_EQ(std::u16string(TranslateText("data\\translation.ini", "Menu", "lost")), u"");
    EXPECT_EQ(std::u16string(TranslateText("data/menu.ini", "Button", "none")), u"");
}

}  // namespace
