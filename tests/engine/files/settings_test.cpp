/*
 * Checks where the user's settings live and how they are read and written. Game settings come from
 * game.ini with profgame.ini in the user folder laid over it, and writes go to the latter. Player
 * settings sit in a separate profile ini, with a section for each player. Ini files are cached, so
 * a test that rewrites one calls iniFreeAll before reading it again, and a changed folder takes
 * effect only after InitProfilePaths.
 */
#include "tests/engine/files/user_folder_fixture.h"

#include "engine/files/profiles.h"

namespace {

// Settings tests run with the user's application-data folder inside the test folder and no player.
class Settings : public UserFolderTest {
protected:
    // The base runs first because it moves the user folder into the test folder, and the deletions
    // must act there. The current player is global and can be left over from an earlier test; the
    // loop ends once a deletion leaves its name empty.
    void SetUp() override {
        UserFolderTest::SetUp();
        while (profCurrentPlayer()[0]) profDeletePlayer(profCurrentPlayer());
    }
};

// A character that is neither letter nor digit becomes one space, so the length stays the same:
// "../x/y" turns into three spaces, x, a space and y. No separator or dot survives to lead out of
// the folder.
TEST_F(Settings, UserFolderNameKeepsOnlyLettersAndDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Kinhold2", "Kinhold2"}, {"My Game!", "My Game "}, {"../x/y", "   x y"}, {"", ""}};
    for (auto& [value, name] : cases) EXPECT_EQ(UserFolderName(value), name) << value;
}

TEST_F(Settings, UserFolderComesFromPathOrName) {
    EXPECT_EQ(UserDataFolder(), dir_ + "/appdata/Kinhold");
    EXPECT_TRUE(std::filesystem::is_directory(UserDataFolder()));
    EXPECT_EQ(ProfGameIniPath(), User("profgame.ini"));
    EXPECT_EQ(GameIniPath(), std::filesystem::current_path().string() + "/game.ini");
    // Both keys are set, and path wins over name. Its slash becomes a space, so the result is one
    // folder and not two levels.
    Write("game.ini", "[main]\r\nname=Kinhold\r\npath=Kin/Saves\r\n");
    iniFreeAll();
    InitProfilePaths();
    EXPECT_EQ(UserDataFolder(), dir_ + "/appdata/Kin Saves");
    char16_t wide[300];
    // The size counts characters, not bytes: 300 for an array of 600 bytes.
    GetUserDataFolder(wide, 300);
    EXPECT_EQ(std::u16string(wide).size(), UserDataFolder().size());
}

TEST_F(Settings, EveryMissingLevelOfTheUserFolderIsMade) {
    // An application-data folder several levels deep that does not exist yet: all of it is made,
    // and a save written there is kept.
    setenv("XDG_DATA_HOME", (dir_ + "/fresh/home/.local/share").c_str(), 1);
    // The environment is looked at here, so changing the variable alone would leave the old folder
    // in use.
    InitProfilePaths();
    EXPECT_EQ(UserDataFolder(), dir_ + "/fresh/home/.local/share/Kinhold");
    EXPECT_TRUE(std::filesystem::is_directory(UserDataFolder()));
    EXPECT_EQ(profWriteFile("abc", 3, "bob_save.dat"), 1);
    EXPECT_EQ(Read(UserDataFolder() + "/bob_save.dat"), "abc");

    // A file standing where the game's folder should be: the folder cannot be made, and says so.
    std::filesystem::create_directories(dir_ + "/other");
    Write(dir_ + "/other/Kinhold", "x");
    setenv("XDG_DATA_HOME", (dir_ + "/other").c_str(), 1);
    Logs().clear();
    InitProfilePaths();
    EXPECT_TRUE(Logged("the user data folder cannot be made"));
    // With no folder, the write reports failure by returning 0.
    EXPECT_EQ(profWriteFile("abc", 3, "bob_save.dat"), 0);
}

TEST_F(Settings, ProfgameOverridesGameIni) {
    const struct {
        const char* game;
        const char* prof;  // null: no profgame.ini
        int32_t expected;
    } cases[] = {
        {"[main]\r\nxs=800\r\n", "[main]\r\nxs=1024\r\n", 1024},
        {"[main]\r\nxs=800\r\n", nullptr, 800},
        {"[main]\r\n", "[Main]\r\n", 0},
        // A key present in profgame.ini wins even when empty.
        {"[main]\r\nxs=800\r\n", "[main]\r\nXS=\r\n", 0},
    };
    for (auto& c : cases) {
        iniFreeAll();
        Write("game.ini", c.game);
        // Removes the file of the previous row, which would otherwise override game.ini in the row
        // that has none.
        std::filesystem::remove(ProfGameIniPath());
        if (c.prof) Write(ProfGameIniPath(), c.prof);
        // Starts at a value no row expects, so a 0 proves that a missing or empty key was written
        // as 0 and not left untouched.
        int32_t xs = -1;
        cfgGetInt("main", "xs", &xs);
        EXPECT_EQ(xs, c.expected) << c.game << " / " << (c.prof ? c.prof : "none");
    }
    // The last row's profgame.ini is still there but holds only XS. These reads reach game.ini all
    // the same, so the override works key by key and not file by file.
    Write("game.ini", "[main]\r\ncur_player=Ann\r\nSoundVolume=0.5\r\n");
    iniFreeAll();
    char name[32];
    cfgGetString("main", "cur_player", name, sizeof name);
    EXPECT_STREQ(name, "Ann");
    float volume = 0;
    cfgGetFloat("main", "soundvolume", &volume);
    EXPECT_EQ(volume, 0.5f);
}

TEST_F(Settings, WritesGoToProfgameOnly) {
    Write("game.ini", "[main]\r\nname=Kinhold\r\nFullScreen=1\r\n");
    std::string before = Read("game.ini");
    EXPECT_EQ(cfgSetInt("main", "fullscreen", 0), 1);
    int32_t fs = -1;
    cfgGetInt("main", "FullScreen", &fs);
    EXPECT_EQ(fs, 0);
    EXPECT_EQ(Read("game.ini"), before);
    // The new key keeps the spelling passed to cfgSetInt, and only the changed key is stored, not
    // a copy of game.ini.
    EXPECT_EQ(Read(ProfGameIniPath()), "[main]\r\nfullscreen=0\r\n");
}

TEST_F(Settings, PlayerSettingsLiveUnderNamePrefixedKeys) {
    ASSERT_EQ(profSetPlayer("Player1"), 1);
    EXPECT_EQ(Read(ProfileIniPath()), "[Player1]\r\nmain_name=Player1\r\n");
    EXPECT_EQ(profSetFloat("Player1", "SoundVolume", 0.25f), 1);
    EXPECT_EQ(profSetInt("Player1", "IsStartComics", 1), 1);
    // SoundVolume was set first but stands second: the keys are written in sorted order, not in
    // the order of the calls.
    EXPECT_EQ(Read(ProfileIniPath()),
              "[Player1]\r\nPlayer1_IsStartComics=1\r\nPlayer1_SoundVolume=0.250000\r\nmain_name=Player1\r\n");
    float v = -1;
    profGetFloat("Player1", "SoundVolume", &v, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(v, 0.25f);
    // 1.5 is stored as it is and the range is applied on reading. It reads back as 1.0, which is
    // both the upper limit and the default here.
    profSetFloat("Player1", "SoundVolume", 1.5f);
    profGetFloat("Player1", "SoundVolume", &v, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(v, 1.0f);
    int32_t n = -1;
    profGetInt("Player1", "Missing", &n, 0, 1, 7);
    // The default is returned as given, even though 7 lies outside the range 0 to 1.
    EXPECT_EQ(n, 7);
    profSetString("Player1", "IsWinComics", " 2x");
    profGetInt("Player1", "IsWinComics", &n, 0, 1, 9);
    // The text " 2x" yields the default 9; it is not pulled to the upper limit 1.
    EXPECT_EQ(n, 9);
    char text[8];
    profGetString("Player1", "IsStartComics", text, sizeof text);
    EXPECT_STREQ(text, "1");
}

TEST_F(Settings, PlayersAreListedSwitchedAndDeleted) {
    profSetPlayer("Ann");
    profSetPlayer("Bob");
    EXPECT_EQ(profGetPlayerCount(), 2);
    char name[32] = "unchanged";
    profGetPlayerName(1, name, sizeof name);
    EXPECT_STREQ(name, "Bob");
    profGetPlayerName(2, name, sizeof name);
    // Index 2 is past the last player, so the buffer keeps the name from the call before.
    EXPECT_STREQ(name, "Bob");
    EXPECT_EQ(profPlayerExists("ANN"), 1);
    EXPECT_EQ(profSetPlayer(""), 0);
    // A refused name leaves the current player as it was.
    EXPECT_STREQ(profCurrentPlayer(), "Bob");
    profDeletePlayer("bob");
    EXPECT_STREQ(profCurrentPlayer(), "");
    EXPECT_EQ(profGetPlayerCount(), 1);
    int32_t n = 42;
    profGetInt("Bob", "IsTradeAnim", &n, 0, 1, 0);
    // For a player that does not exist, the value is not written at all: 42 stays, and not even
    // the default 0 arrives. Callers must set the variable beforehand.
    EXPECT_EQ(n, 42);
    EXPECT_EQ(profSetInt("Bob", "IsTradeAnim", 1), 0);
}

// A player's name serves as an ini section and as a key prefix, so "]", "=", line breaks and path
// separators would break or redirect the files. The longest accepted name has 31 characters, which
// fits a char[32] with its zero.
TEST_F(Settings, PlayerNamesThatCouldEscapeOrBreakTheFilesAreRefused) {
    const std::pair<const char*, int32_t> cases[] = {
        {"Player1", 1},
        {"J\xF6rg the 2nd", 1},
        {"a.b", 1},
        {"", 0},
        {"../x", 0},
        {"..", 0},
        {"a/b", 0},
        {"a\\b", 0},
        {"a]b", 0},
        {"[a", 0},
        {"a[b", 1},
        {"a=b", 0},
        {"a\r\nb", 0},
        {"a\tb", 0},
        {"a\x7F", 0},
        {" a", 0},
        {"a ", 0},
        {"1234567890123456789012345678901", 1},
        {"12345678901234567890123456789012", 0},
    };
    for (auto& [name, ok] : cases) {
        EXPECT_EQ(profIsValidPlayerName(name), ok) << name;
        EXPECT_EQ(profSetPlayer(name), ok) << name;
    }
    EXPECT_TRUE(Logged("refused the player name"));
    // Only the accepted names reached the file.
    EXPECT_EQ(profGetPlayerCount(), 5);
}

TEST_F(Settings, UserFilesStayInsideTheUserFolder) {
    EXPECT_EQ(profWriteFile("abc", 3, "Ann_save.dat"), 1);
    EXPECT_EQ(Read(User("Ann_save.dat")), "abc");
    EXPECT_EQ(profFileSize("Ann_save.dat"), 3);
    char buf[8] = {};
    // Reads at most the 2 bytes asked for and adds no zero of its own to rely on; the cleared
    // buffer ends the text.
    EXPECT_EQ(profReadFile(buf, 2, "Ann_save.dat"), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(profWriteFile("abc", 3, "../escape.dat"), 0);
    EXPECT_EQ(profWriteFile("abc", 3, "a/b.dat"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/appdata/escape.dat"));
    // A missing file gives 0, the same size as an empty one.
    EXPECT_EQ(profFileSize("missing.dat"), 0);
}

}  // namespace
