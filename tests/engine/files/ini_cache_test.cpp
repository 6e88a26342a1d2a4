/*
 * Pins down how ini files are looked up, edited and cached. Reads go through a cache of ten files
 * keyed by path, and edits change the cached text and write the file at once, so the tests compare
 * both what the getters return and the exact bytes on the disk. Calling iniFreeAll between the two
 * forces a fresh read and writes out a change that could not be saved earlier. Because of the
 * cache, the table tests give each case a file name of its own.
 */
#include <cstring>

#include "tests/engine/files/files_fixture.h"

namespace {

using IniCache = FilesTest;

struct ReadCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // null: the default comes back
};

TEST_F(IniCache, ReadsSectionsAndKeysByTheFileRules) {
    // Names match without regard to case, but blanks inside the brackets count, so "[ main ]" is
    // not "main". Blanks and "=" before a value are skipped and a tab ends it: "k \t= = v w\tafter
    // tab" gives "v w". A leading quote is dropped while the closing one stays. The first of
    // several equal keys or sections wins, ";" is an ordinary part of a key, and a null or empty
    // section means the lines above the first header.
    const ReadCase cases[] = {
        {"[Main]\r\nFullScreen=1", "main", "fullscreen", "1"},
        {"[ main ]\r\nx=1\r\n", "main", "x", nullptr},
        {"[s]\r\nxs=5\r\n", "s", "x", nullptr},
        {"[s]\r\nxs=5\r\n", "s", "xs", "5"},
        {"[s]\r\nk=\"quoted\"\r\n", "s", "k", "quoted\""},
        {"[s]\r\nk \t= = v w\tafter tab\r\n", "s", "k", "v w"},
        {"  \t[s]\r\n\r\n   \tk=v", "s", "k", "v"},
        {"top=1\r\n[s]\r\nk=2\r\n", nullptr, "top", "1"},
        {"top=1\r\n[s]\r\nk=2\r\n", "", "top", "1"},
        {"top=1\r\n[s]\r\nk=2\r\n", "s", "top", nullptr},
        {"[s]\nk=1\r\r[t]\nk=2", "t", "k", "2"},
        {"[s]\rk=1\r[t]\rk=2\r", "s", "k", "1"},
        {"[s]\r\nk=1\r\nk=2\r\n", "s", "k", "1"},
        {"[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
        {"[s]\r\n;k=1\r\n", "s", "k", nullptr},
        {"[s]\r\n;k=1\r\n", "s", ";k", "1"},
        {"[s]\r\nk=\r\n", "s", "k", ""},
        {"[s]\r\n[t]\r\nk=1\r\n", "s", "k", nullptr},
        {"", "s", "k", nullptr},
    };
    int i = 0;
    for (const ReadCase& c : cases) {
        std::string name = "case" + std::to_string(i++) + ".ini";
        Write(name, c.text);
        // With null as the default, a key that is absent can be told from one that is present but
        // empty, which gives "".
        const char* got = iniGetString(name.c_str(), c.section, c.key, nullptr);
        if (c.expected) {
            ASSERT_NE(got, nullptr) << name << ": " << c.text;
            EXPECT_STREQ(got, c.expected) << name << ": " << c.text;
        } else {
            EXPECT_EQ(got, nullptr) << name << ": " << c.text;
        }
    }
}

TEST_F(IniCache, MissingFilesSectionsAndKeysGiveTheCallersDefault) {
    const char* def = "fallback";
    // This compares addresses: the caller gets its own pointer back, not a copy of the text.
    EXPECT_EQ(iniGetString("none.ini", "s", "k", def), def);
    EXPECT_EQ(iniGetInt("none.ini", "s", "k", 42), 42);
    EXPECT_EQ(iniGetFloat("none.ini", "s", "k", 2.5f), 2.5f);
    Write("a.ini", "[s]\r\nk=\r\n");
    EXPECT_EQ(iniGetInt("a.ini", "s", "k", 7), 0);  // a present but empty value is 0
    const char16_t* defW = u"d";
    EXPECT_EQ(iniGetStringW("a.ini", "s", "", defW), defW);
}

TEST_F(IniCache, ParsesNumbersTheWayTheDataExpects) {
    // Blanks are skipped, one sign is taken, and reading stops at the first character that is not
    // a digit, so "--1" gives 0. 2147483648 is one above the largest value and comes out as
    // INT32_MIN.
    const std::pair<const char*, int32_t> ints[] = {{" \t-12abc", -12},        {"+7", 7}, {"x", 0}, {"", 0}, {"--1", 0},
                                                    {"2147483648", INT32_MIN}, {"007", 7}};
    for (auto& [text, value] : ints) EXPECT_EQ(iniParseInt(text), value) << text;
    // Exponents are not understood: "3e2" stops at the "e" and gives 3, not 300.
    const std::pair<const char*, float> floats[] = {{"1.5", 1.5f}, {"-0.25", -0.25f}, {"3e2", 3.0f},
                                                    {".5", 0.5f},  {"  +2.", 2.0f},   {"abc", 0.0f}};
    for (auto& [text, value] : floats) EXPECT_EQ(iniParseFloat(text), value) << text;
}

// Both before and after are the complete bytes of the file, so a change to an untouched line also
// fails the case.
struct RewriteCase {
    const char* before;  // null: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniCache, RewritesFilesByTheEditRules) {
    // The spelling of headers and keys in the file is kept, so setting "fullscreen" still leaves
    // "FullScreen=0". The old value is replaced up to the end of its line, including quotes and
    // whatever follows a tab.
    const RewriteCase cases[] = {
        // A new file gets the header and the key line.
        {nullptr, "s", "k", "v", "[s]\r\nk=v\r\n"},
        // A new key becomes the first line of its section.
        {"[s]\r\na=1\r\n", "s", "b", "2", "[s]\r\nb=2\r\na=1\r\n"},
        {"[s]\r\n[t]\r\n", "s", "b", "1", "[s]\r\nb=1\r\n[t]\r\n"},
        // A replaced value takes the empty lines after it along.
        {"[s]\r\na=1\r\n\r\n\r\nb=2\r\n", "s", "a", "5", "[s]\r\na=5\r\nb=2\r\n"},
        {"[Main]\r\nFullScreen=1\r\nx=2\r\n", "main", "fullscreen", "0", "[Main]\r\nFullScreen=0\r\nx=2\r\n"},
        {"[s]\r\na=\"q\"\tnote\r\n", "s", "a", "r", "[s]\r\na=r\r\n"},
        {"[s]\r\na=1\r\n[t]\r\na=1\r\n", "t", "a", "9", "[s]\r\na=1\r\n[t]\r\na=9\r\n"},
        // A new section goes at the end, on a line of its own even when the last line has no break.
        {"[s]\r\na=1\r\n", "t", "k", "v", "[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
        {"[s]\r\na=1", "t", "k", "v", "[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
        {"[s]\r\na=1", "s", "a", "2", "[s]\r\na=2\r\n"},
        // A header at the very end takes the key behind its "]", where the reader finds it.
        {"[s]", "s", "b", "1", "[s]b=1\r\n"},
        // Keys before the first section.
        {"[s]\r\na=1\r\n", "", "top", "1", "top=1\r\n[s]\r\na=1\r\n"},
    };
    int i = 0;
    for (const RewriteCase& c : cases) {
        std::string name = "rw" + std::to_string(i++) + ".ini";
        if (c.before) Write(name, c.before);
        EXPECT_EQ(iniSetString(name.c_str(), c.section, c.key, c.value), 1) << name;
        // Read before the cache is emptied, which shows that the setter itself has already written
        // the file.
        EXPECT_EQ(Read(name), c.after) << name << " from " << (c.before ? c.before : "(no file)");
        EXPECT_STREQ(iniGetString(name.c_str(), c.section, c.key, ""), c.value) << name;
        // The file on disk reads the same once the cache is emptied.
        iniFreeAll();
        EXPECT_STREQ(iniGetString(name.c_str(), c.section, c.key, ""), c.value) << name;
    }
}

TEST_F(IniCache, KeepsUtf16FilesUtf16AndConvertsOnAWideWrite) {
    Write("w.ini", Utf16(u"[s]\r\na=1\r\nname=J\u00F6rg \u4E16\r\n"));
    EXPECT_STREQ(iniGetString("w.ini", "s", "a", ""), "1");
    EXPECT_EQ(std::u16string(iniGetStringW("w.ini", "s", "name", u"")), u"J\u00F6rg \u4E16");
    // An 8-bit call on a UTF-16 file changes its one value; the name line, with a letter that does
    // not fit in 8 bits, has to survive as it was.
    EXPECT_EQ(iniSetInt("w.ini", "s", "a", 2), 1);
    EXPECT_EQ(Read("w.ini"), Utf16(u"[s]\r\na=2\r\nname=J\u00F6rg \u4E16\r\n"));

    Write("n.ini", "[s]\r\nb=\xE9t\xE9\r\n");
    // In an 8-bit file the byte E9 reads as the letter U+00E9, and the conversion below keeps that
    // letter.
    EXPECT_EQ(std::u16string(iniGetStringW("n.ini", "s", "b", u"")), u"\u00E9t\u00E9");
    // The wide write turns the whole file into UTF-16, including the lines it does not change, and
    // adds the byte-order mark.
    EXPECT_EQ(iniSetStringW("n.ini", "s", "c", u"\u4E16"), 1);
    EXPECT_EQ(Read("n.ini"), Utf16(u"[s]\r\nc=\u4E16\r\nb=\u00E9t\u00E9\r\n"));
    // A later 8-bit write keeps the file UTF-16.
    EXPECT_EQ(iniSetString("n.ini", "s", "d", "x"), 1);
    EXPECT_EQ(Read("n.ini").substr(0, 2), "\xFF\xFE");
}

TEST_F(IniCache, Utf16FileOfOddLengthDropsOnlyTheStrayByte) {
    // The mark and eight characters take 18 bytes, so the added "A" is a nineteenth that cannot
    // form a character.
    Write("odd.ini", Utf16(u"[s]\r\nk=v") + "A");
    EXPECT_EQ(std::u16string(iniGetStringW("odd.ini", "s", "k", u"")), u"v");
    EXPECT_TRUE(Logged("odd length"));
    // The literal is split because "A" is a hex digit and would otherwise be read as part of the
    // \xFE escape.
    Write("one.ini",
          "\xFF\xFE"
          "A");
    EXPECT_EQ(iniGetString("one.ini", "s", "k", nullptr), nullptr);
}

TEST_F(IniCache, LongLinesAndValuesAreReadAndWrittenWhole) {
    std::string longValue(5000, 'x');
    longValue += "end";
    // The long junk line stands before the key, so the lookup has to get past all of it to find k.
    Write("long.ini", "[s]\r\njunk=" + std::string(100000, 'j') + "\r\nk=" + longValue + "\r\n");
    EXPECT_EQ(std::string(iniGetString("long.ini", "s", "k", "")), longValue);
    EXPECT_EQ(std::u16string(iniGetStringW("long.ini", "s", "k", u"")).size(), longValue.size());
    // Shorter than the 5003 characters it replaces, so a leftover tail of the old value would show
    // up in the comparison.
    std::string longer(3000, 'y');
    EXPECT_EQ(iniSetString("long.ini", "s", "k", longer.c_str()), 1);
    iniFreeAll();
    EXPECT_EQ(std::string(iniGetString("long.ini", "s", "k", "")), longer);
    // A section name longer than the index keeps is still found every time.
    std::string section(40, 's');
    Write("sec.ini", "[" + section + "]\r\nk=1\r\n");
    EXPECT_EQ(iniGetInt("sec.ini", section.c_str(), "k", 0), 1);
    EXPECT_EQ(iniGetInt("sec.ini", section.c_str(), "k", 0), 1);
    // Nor does it answer for a shorter section that shares its first characters.
    std::string longName(30, 'p'), prefix(27, 'p');
    Write("pre.ini", "[" + longName + "]\r\nk=1\r\n[" + prefix + "]\r\nk=2\r\n");
    EXPECT_EQ(iniGetInt("pre.ini", longName.c_str(), "k", 0), 1);
    EXPECT_EQ(iniGetInt("pre.ini", prefix.c_str(), "k", 0), 2);
    // The longer section stands first in the file and begins with the same 27 characters, so a
    // match on the beginning alone would delete the wrong one.
    EXPECT_EQ(iniDeleteSection("pre.ini", prefix.c_str()), 1);
    EXPECT_EQ(Read("pre.ini"), "[" + longName + "]\r\nk=1\r\n");
}

TEST_F(IniCache, EvictsTheFirstLoadedFileOnTheEleventh) {
    for (int i = 0; i <= 10; ++i) Write("f" + std::to_string(i) + ".ini", "[s]\r\nk=1\r\n");
    EXPECT_EQ(iniGetInt("f0.ini", "s", "k", 0), 1);
    // Changed behind the cache's back: from here on the answer 1 means the cached text and 2 means
    // the file was read again.
    Write("f0.ini", "[s]\r\nk=2\r\n");
    for (int i = 1; i <= 9; ++i) iniGetInt(("f" + std::to_string(i) + ".ini").c_str(), "s", "k", 0);
    // Ten files: f0 is still the cached text, even after being read again just now.
    EXPECT_EQ(iniGetInt("f0.ini", "s", "k", 0), 1);
    // The eleventh file takes the place of f0, the first one loaded. That f0 was read a moment ago
    // does not save it: the order of loading counts, not the last use.
    iniGetInt("f10.ini", "s", "k", 0);
    EXPECT_EQ(iniGetInt("f0.ini", "s", "k", 0), 2);
}

TEST_F(IniCache, PathsDifferingInCaseAndSlashShareOneLowerCasedSlot) {
    Write("data/map.ini", "[Main]\r\nMapWidth=10\r\n");
    IniCacheSlot* a = iniOpen("data/Map.ini");
    EXPECT_EQ(a->path, u"data/map.ini");
    // The same slot must come back, or a change made under one spelling would be missed by a
    // reader using another.
    EXPECT_EQ(iniOpen("DATA\\map.ini"), a);
    EXPECT_EQ(iniGetInt("DATA\\MAP.INI", "main", "mapwidth", 0), 10);
    // Outside "data" the spelling is kept.
    EXPECT_EQ(iniOpen("Other/X.ini")->path, u"Other/X.ini");
}

TEST_F(IniCache, RefusesTextsThatWouldBreakTheFile) {
    Write("r.ini", "[s]\r\na=1\r\n");
    // Each text would read back as something else. A line break could start a new line such as
    // "[evil]", "]" would end the header early, "=" would cut the key short, a leading "[" would
    // look like a header, a leading blank would be skipped on reading, and an empty key cannot be
    // looked up.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"s", "a", "1\r\n[evil]"}, {"s", "a", "x\ny"}, {"s\n", "a", "1"}, {"s]x", "a", "1"},
        {"s", "a=b", "1"},         {"s", "[a", "1"},   {"s", " a", "1"},  {"s", "", "1"},
    };
    for (auto& c : cases) EXPECT_EQ(iniSetString("r.ini", c.section, c.key, c.value), 0) << c.key << c.value;
    EXPECT_EQ(iniSetStringW("r.ini", "s", "a", u"1\u000Dx"), 0);
    // A refusal leaves the file byte for byte as it was.
    EXPECT_EQ(Read("r.ini"), "[s]\r\na=1\r\n");
    EXPECT_TRUE(Logged("refused"));
}

TEST_F(IniCache, AFailedWriteIsReportedAndTriedAgain) {
    EXPECT_EQ(iniSetInt("missing/x.ini", "s", "k", 5), 0);
    EXPECT_TRUE(Logged("not written"));
    // The run keeps its own setting, and the file is written once it can be.
    EXPECT_EQ(iniGetInt("missing/x.ini", "s", "k", 0), 5);
    std::filesystem::create_directory("missing");
    // The unsaved change is written while the cache is emptied, so the folder has to exist before
    // this call.
    iniFreeAll();
    EXPECT_EQ(Read("missing/x.ini"), "[s]\r\nk=5\r\n");
}

TEST_F(IniCache, ListsAndDeletesSections) {
    Write("p.ini", "[a]\r\nx=1\r\n[b c]\r\ny=2\r\n[broken\r\n  [d]\r\n");
    char names[64];
    // Three names are listed: "[broken" has no closing bracket and is left out, while the blanks
    // before "[d]" do no harm.
    EXPECT_EQ(iniGetSectionNames("p.ini", names, sizeof names), 3);
    // A zero ends each name and one more ends the list: 2 + 4 + 2 + 1 = 9 bytes.
    EXPECT_EQ(std::string(names, 9), std::string("a\0b c\0d\0\0", 9));
    char small[6];
    // "a" and "b c" with their zeros would fill the six bytes and leave no room for the closing
    // zero, so the list stops after the first name.
    EXPECT_EQ(iniGetSectionNames("p.ini", small, sizeof small), 1);
    EXPECT_TRUE(Logged("section list"));
    EXPECT_EQ(iniHasSection("p.ini", "B C"), 1);
    EXPECT_EQ(iniDeleteSection("p.ini", "b c"), 1);
    // The section ends at the next line that starts with "[", even a broken header.
    EXPECT_EQ(Read("p.ini"), "[a]\r\nx=1\r\n[broken\r\n  [d]\r\n");
    EXPECT_EQ(iniHasSection("p.ini", "b c"), 0);
    EXPECT_EQ(iniClear("p.ini"), 1);
    EXPECT_EQ(Read("p.ini"), "");
}

TEST_F(IniCache, WritesNumbersInTheirFormats) {
    iniSetInt("n.ini", "s", "i", -3);
    iniSetFloat("n.ini", "s", "f", 0.5f);
    // f stands above i although it was set later, because a new key goes directly below the
    // header. Floats are written with six decimals.
    EXPECT_EQ(Read("n.ini"), "[s]\r\nf=0.500000\r\ni=-3\r\n");
}

}  // namespace
