// Player names are kept in UTF-8; the Latin-1 names earlier versions wrote are found and rewritten.
#include "tests/engine/files/user_folder_fixture.h"

#include <filesystem>

#include "engine/core/utf8_text.h"
#include "engine/files/profiles.h"

namespace {

// "ZOÉ ÑANDÚ" as the two spellings.
const std::string kUtf8Name =
    "ZO\xC3\x89 \xC3\x91"
    "AND\xC3\x9A";
const std::string kLatin1Name =
    "ZO\xC9 \xD1"
    "AND\xDA";

TEST(Utf8Text, NamesInEitherSpellingGiveTheSameLetters) {
    EXPECT_TRUE(IsUtf8(kUtf8Name));
    EXPECT_FALSE(IsUtf8(kLatin1Name));
    EXPECT_EQ(Latin1ToUtf8(kLatin1Name), kUtf8Name);
    EXPECT_EQ(Utf8ToLatin1(kUtf8Name), kLatin1Name);
    EXPECT_EQ(WideFromUtf8(kUtf8Name.c_str()), u"ZOÉ ÑANDÚ");
    EXPECT_EQ(WideFromUtf8(kLatin1Name.c_str()), u"ZOÉ ÑANDÚ");
    EXPECT_EQ(Utf8FromWide(u"ZOÉ ÑANDÚ"), kUtf8Name);
    const struct {
        std::string bytes;
        bool utf8;
        std::string latin1;  // the other spelling; empty when there is none
    } cases[] = {
        {"BOB", true, ""},                // ASCII has no other spelling
        {"\xC3\x9F", true, "\xDF"},       // sharp s
        {"\xC5\x81", true, ""},           // a letter above 255
        {"\xC0\x80", false, ""},          // an overlong form
        {"\xED\xA0\x80", false, ""},      // a surrogate
        {"\xC3", false, ""},              // cut short
        {"\xF4\x90\x80\x80", false, ""},  // past U+10FFFF
        {"\xF0\x9F\x98\x80", true, ""},   // beyond the 16-bit range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToLatin1(c.bytes), c.latin1);
    }
    EXPECT_EQ(WideFromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(Utf8FromWide(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

class Latin1Names : public UserFolderTest {};

// A profile made by an earlier version: the section, its keys and the current player in Latin-1.
// The next start rewrites those lines in UTF-8, leaves every other line as it was, and the player
// is found under the name the game now keeps.
TEST_F(Latin1Names, AnOlderProfileIsRewrittenInUtf8AndFound) {
    const std::string profile = "[BOB]\r\nBOB_SoundVolume=0.5\r\nmain_name=BOB\r\n[" + kLatin1Name + "]\r\n" +
                                kLatin1Name + "_MusicVolume=0.25\r\nmain_name=" + kLatin1Name + "\r\n";
    const std::string settings = "[main]\r\nxs=1024\r\ncur_player=" + kLatin1Name + "\r\n";
    Write(User("profile.ini"), profile);
    Write(User("profgame.ini"), settings);
    Reset();
    InitProfilePaths();
    const std::string upgradedProfile = Read(User("profile.ini")), upgradedSettings = Read(User("profgame.ini"));
    EXPECT_TRUE(IsUtf8(upgradedProfile));
    EXPECT_TRUE(IsUtf8(upgradedSettings));
    EXPECT_EQ(upgradedProfile, Latin1ToUtf8(profile));
    EXPECT_EQ(upgradedSettings, Latin1ToUtf8(settings));
    char current[64] = {};
    cfgGetString("main", "cur_player", current, sizeof current);
    EXPECT_EQ(std::string(current), kUtf8Name);
    ASSERT_EQ(profSetPlayer(kUtf8Name.c_str()), 1);
    float music = 1.0f;
    profGetFloat(kUtf8Name.c_str(), "MusicVolume", &music, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(music, 0.25f);
    // A second start finds nothing more to rewrite; a UTF-8 file is never touched.
    Logs().clear();
    Reset();
    InitProfilePaths();
    EXPECT_EQ(Read(User("profile.ini")), upgradedProfile);
    EXPECT_FALSE(Logged("Latin-1"));
}

// A player's file an earlier version wrote under the Latin-1 bytes of the name is renamed to the
// UTF-8 name when it is looked for, its bytes unchanged; a file already under the UTF-8 name wins
// and the older one is left where it is.
TEST_F(Latin1Names, AnOlderPlayersFileIsFoundUnderItsUtf8Name) {
    const std::string utf8File = kUtf8Name + "_save.dat", latin1File = kLatin1Name + "_save.dat";
    const struct {
        const char* what;
        bool older, newer;  // which spellings are on the disk
        std::string found;
        std::string bytes;  // what the found file holds
    } cases[] = {
        {"only the older", true, false, utf8File, "older"},
        {"both", true, true, utf8File, "newer"},
        {"only the newer", false, true, utf8File, "newer"},
        {"neither", false, false, utf8File, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(User(utf8File));
        std::filesystem::remove(User(latin1File));
        if (c.older) Write(User(latin1File), "older");
        if (c.newer) Write(User(utf8File), "newer");
        fileForgetListings();
        const std::string found = profFoundFileName(utf8File.c_str());
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(Read(User(found)), c.bytes);
        // The older file is gone only where it became the newer one.
        EXPECT_EQ(std::filesystem::exists(User(latin1File)), c.older && c.newer);
    }
    EXPECT_EQ(profFoundFileName("BOB_save.dat"), "BOB_save.dat");
}

}  // namespace
