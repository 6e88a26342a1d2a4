/*
 * Checks how input events become binding codes and how actions hold up to two of those codes.
 * keyTranslate reduces an event to one code, keyBind and keyAdd store codes under an action's
 * name, and keyFindForEvent leads from an event back to the action. keySave and keyLoad carry the
 * table through an ini file. The table is shared by the whole program, so the fixture empties it
 * before and after each test. A last test covers words typed one character at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/ini_cache.h"
#include "engine/platform/key_bindings.h"
#include "engine/platform/typed_words.h"
#include "tests/engine/files/files_fixture.h"

namespace {

class KeyBindingsTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        keyClear();
    }
    void TearDown() override {
        keyClear();
        FilesTest::TearDown();
    }
    // The scan code sits above bit 16 and the repeat count below it, as in a Windows key message:
    // scan 0x1E with repeat 1 gives 0x1E0001.
    static int32_t KeyParam(int32_t scan, int32_t repeat) { return scan << 16 | repeat; }
};

TEST_F(KeyBindingsTest, EventsTranslateToBindingCodes) {
    struct Case {
        int32_t code, param, binding, second;
    };
    // An ordinary key is bound by its scan code, so 0x41 with scan 0x1E gives 0x1E. Code 0x13
    // gives 0xFF whatever its scan code. For keys the second value tells a first press, 13, from a
    // repeat, 15.
    const Case cases[] = {
        {1, 0x00640032, 0x81, 15},
        {2, 0, 0x82, 15},
        {4, 0, 0x83, 15},
        {0x0A, 15, 0x84, 15},
        {0x0F, 15, 0x87, 15},
        {0x3B, 0x18005, 0x88, 5},
        {0x3A, 15, 0x89, 15},
        {0x3C, 0, 0x8A, 0},
        {0x3D, 15, 0x8B, 15},
        {0x13, KeyParam(0x45, 1), 0xFF, 13},
        {0x41, KeyParam(0x1E, 1), 0x1E, 13},
        {0x41, KeyParam(0x1E, 9), 0x1E, 15},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the value unset is noticed.
        int32_t second = -1;
        EXPECT_EQ(keyTranslate(c.code, c.param, &second), c.binding) << c.code;
        EXPECT_EQ(second, c.second) << c.code;
    }
}

TEST_F(KeyBindingsTest, BindingMovesKeysAndTakesThemFromOtherActions) {
    keyBind("jump", 0x41, KeyParam(0x1E, 1));  // A
    keyBind("jump", 0x42, KeyParam(0x30, 1));  // B: A becomes the second key
    ASSERT_EQ(keyCount(), 1);
    EXPECT_EQ(keyAt(0)->key1, 0x30);
    EXPECT_EQ(keyAt(0)->key2, 0x1E);
    // The newest key always enters as key1 and pushes the old key1 to key2, so 0x1E falls out.
    keyBind("jump", 1, 0);  // a third key drops the oldest
    EXPECT_EQ(keyAt(0)->key1, 0x81);
    EXPECT_EQ(keyAt(0)->key2, 0x30);
    keyBind("JUMP", 1, 0);  // already its key: nothing changes
    EXPECT_EQ(keyAt(0)->key2, 0x30);
    keyBind("fire", 0x42, KeyParam(0x30, 1));  // B is taken from jump
    ASSERT_EQ(keyCount(), 2);
    EXPECT_EQ(keyAt(0)->key1, 0x81);
    EXPECT_EQ(keyAt(0)->key2, 0);
    EXPECT_EQ(keyAt(1)->key1, 0x30);
    int32_t second = 0;
    EXPECT_EQ(keyFindForEvent(0x42, KeyParam(0x30, 1), &second), keyAt(1));
    EXPECT_EQ(second, 13);
    EXPECT_EQ(keyFindForEvent(2, 0, &second), nullptr);
    // Names are kept to 15 characters and found through the same cut.
    keyBind("a-very-long-action-name", 2, 0);
    EXPECT_STREQ(keyAt(2)->name, "a-very-long-act");
    EXPECT_EQ(keyFindByName("a-very-long-action-name"), 2);
}

TEST_F(KeyBindingsTest, SavedAndLoadedThroughIniWithDisplayNames) {
    keyAdd("left", 0x88, 0x4B);
    keyAdd("pause", 0xFF, 0);
    keySave("keys.ini");
    // Display names are stored under the code in decimal: 136 is 0x88 and 75 is 0x4B.
    iniSetString("keys.ini", "key", "136", "Stick left");
    iniSetString("keys.ini", "key", "75", "Left arrow");
    iniSetInt("keys.ini", "empty", "key1", 0);
    // Emptied first, so what is found afterwards can only have come from the file.
    keyClear();
    keyLoad("keys.ini");
    ASSERT_EQ(keyCount(), 2);  // neither "key" nor "empty" has a key1 or key2
    EXPECT_STREQ(keyAt(0)->name, "left");
    EXPECT_EQ(keyAt(0)->key2, 0x4B);
    char first[32] = "", secondName[32] = "untouched";
    EXPECT_EQ(keyGetNames("keys.ini", "LEFT", first, secondName, 32), 0);
    EXPECT_STREQ(first, "Stick left");
    EXPECT_STREQ(secondName, "Left arrow");
    strcpy(secondName, "untouched");
    EXPECT_EQ(keyGetNames("keys.ini", "pause", first, secondName, 32), 0);
    // The code 0xFF has no display name and gives an empty text, while an absent second key leaves
    // the caller's buffer as it was.
    EXPECT_STREQ(first, "");
    EXPECT_STREQ(secondName, "untouched");
    EXPECT_EQ(keyGetNames("keys.ini", "missing", first, secondName, 32), 1);
}

TEST(TypedWords, RecognisedInAnyCaseOnlyOnTheCompletingCharacter) {
    ClearTypedChars();
    int32_t hits = 0;
    for (char c : std::string("xxGrDbGoUtz")) {
        AddTypedChar(c);
        // Asked after each character, the check is true only when the final T arrives. The z that
        // follows no longer matches.
        hits += IsTypedCommand("grdbgout");
    }
    EXPECT_EQ(hits, 1);
    ClearTypedChars();
}

}  // namespace
