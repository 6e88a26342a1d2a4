/*
 * Checks pack archives: how packOpen lists entries, how packRead hands out their bytes, and what
 * damaged input does. Typically a test builds bytes with PackBytes or ZBytes, writes them into the
 * test folder, opens the archive and then looks at its entries or reads them back. Blocks from
 * packRead and fileReadAll go back through memFree, which also ends one holder's share of a shared
 * entry. Opened archives are global state, so the loops call Reset before they write the next one.
 */
#include "tests/engine/files/files_fixture.h"
#include "tests/engine/files/pack_fixture.h"

#include <cstring>

namespace {

using PackArchive = FilesTest;

// Takes the length from the caller, so a block needs no terminating zero and zero bytes inside it
// are kept.
std::string Str(const uint8_t* data, int32_t n) {
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
}

TEST_F(PackArchive, PadsToAnEvenOffsetFromVersionTwoOn) {
    // Entry head at offset 1: 4 size bytes, then a name of 4 characters ends at offset 9, so the
    // data would start at 10 (even); a name of 5 ends at 10, the data would start at 11 (odd).
    for (uint8_t version : {1, 2}) {
        Reset();
        Write("p.pak", PackBytes(version, {{"abcd", "EVEN"}}));
        packOpen("p.pak");
        ASSERT_EQ(packEntryCount(), 1);
        EXPECT_EQ(packEntryAt(0)->offset, 10u);
        // Without this, p.pak's entry would still be listed and packEntryAt(0) would not be the
        // entry of q.pak.
        Reset();
        Write("q.pak", PackBytes(version, {{"abcde", "ODD"}}));
        packOpen("q.pak");
        ASSERT_EQ(packEntryCount(), 1);
        // 1 version byte + 4 size bytes + 5 characters + 1 zero = 11. Version 1 starts the data
        // there; version 2 adds a zero byte and starts at 12.
        EXPECT_EQ(packEntryAt(0)->offset, version == 2 ? 12u : 11u);
        uint8_t* out = nullptr;
        // Reading the text back shows that the reader skips the pad byte: an offset one too low
        // would give a zero and then "OD".
        ASSERT_EQ(packRead("abcde", &out), 3);
        EXPECT_EQ(Str(out, 3), "ODD");
        memFree(out);
    }
}

TEST_F(PackArchive, FindsNamesIgnoringCaseAndSlashDirection) {
    Write("p.pak", PackBytes(2, {{"data\\Sub\\File.ini", "[s]\r\nk=7\r\n"}, {"other.txt", "x"}}));
    packOpen("p.pak");
    // Backslashes become forward slashes when the entry is listed, but the letter case of the
    // archive is kept, so the lookup has to ignore case itself.
    EXPECT_STREQ(packEntryAt(0)->name, "data/Sub/File.ini");
    EXPECT_EQ(packFind("DATA/sub/file.INI"), 0);
    EXPECT_EQ(packFind("data\\sub\\file.ini"), 0);
    EXPECT_EQ(packFind(u"data/SUB/file.ini"), 0);
    // The whole name must match; a prefix of an entry's name is not enough.
    EXPECT_EQ(packFind("data/sub/file.in"), -1);
    // The ini cache reads through the pack.
    EXPECT_EQ(iniGetInt("data/sub/file.ini", "s", "k", 0), 7);
}

TEST_F(PackArchive, SharesPlainEntriesUntilTheLastHolderReleasesThem) {
    Write("p.pak", PackBytes(1, {{"a.bin", "shared"}}));
    packOpen("p.pak");
    uint8_t *one = nullptr, *two = nullptr;
    ASSERT_EQ(packRead("a.bin", &one), 6);
    ASSERT_EQ(packRead("A.BIN", &two), 6);
    // An uncompressed entry is loaded once, and the second read returns the same pointer with a
    // higher useCount. A holder that writes into its block therefore changes what the others see.
    EXPECT_EQ(one, two);
    EXPECT_EQ(packEntryAt(0)->useCount, 2);
    memFree(one);
    // The first memFree only lowers the count; the entry still points at the block because one
    // holder is left.
    EXPECT_EQ(packEntryAt(0)->data, two);
    memFree(two);
    // The last release clears the entry's pointer as well, so the next read loads the bytes again
    // instead of returning freed memory.
    EXPECT_EQ(packEntryAt(0)->data, nullptr);
    uint8_t* again = nullptr;
    ASSERT_EQ(packRead("a.bin", &again), 6);
    EXPECT_EQ(Str(again, 6), "shared");
    memFree(again);
}

TEST_F(PackArchive, HoldersBeyondTheCountGetTheirOwnCopy) {
    Write("p.pak", PackBytes(1, {{"a.bin", "many"}}));
    packOpen("p.pak");
    // One block takes 255 holders, at indices 0 to 254. Read number 256, at index 255, must get
    // separate memory, since otherwise the count would pass its limit and the block could be freed
    // while still in use.
    std::vector<uint8_t*> blocks(300);
    for (uint8_t*& b : blocks) ASSERT_EQ(packRead("a.bin", &b), 4);
    EXPECT_EQ(blocks[254], blocks[0]);
    EXPECT_NE(blocks[255], blocks[0]);
    // The text is checked before each release: the shared block must stay intact through the first
    // 254 calls to memFree, and the later blocks must be released without touching the entry's
    // count.
    for (uint8_t* b : blocks) {
        EXPECT_EQ(Str(b, 4), "many");
        memFree(b);
    }
    EXPECT_EQ(packEntryAt(0)->data, nullptr);
}

TEST_F(PackArchive, BlocksStillHeldOutliveTheArchive) {
    Write("p.pak", PackBytes(1, {{"a.bin", "held"}}));
    packOpen("p.pak");
    uint8_t *one = nullptr, *two = nullptr;
    packRead("a.bin", &one);
    packRead("a.bin", &two);
    // Closing the archive with two holders left must not free their block. The holder count has to
    // survive the entry, because the text is still read after the first of the two releases.
    packFreeAll();
    EXPECT_EQ(Str(one, 4), "held");
    memFree(one);
    EXPECT_EQ(Str(two, 4), "held");
    memFree(two);
}

TEST_F(PackArchive, UnpacksCompressedEntriesIntoFreshBlocks) {
    std::string content(1234, 'q');
    // Every seventh byte becomes a letter that depends on its position, so index 7 holds 'h' and
    // index 14 holds 'o'. Misplaced output would then differ from the content, which a run of
    // equal bytes could hide.
    for (size_t i = 0; i < content.size(); i += 7) content[i] = static_cast<char>('a' + i % 26);
    Write("p.pak", PackBytes(2, {{"data/big.binz", ZBytes(content)}, {"data/map.iniz", ZBytes("[Main]\r\nW=64\r\n")}}));
    packOpen("p.pak");
    uint8_t* out = nullptr;
    // The result is the unpacked size, not the size of the entry in the archive.
    ASSERT_EQ(packRead("data/big.binz", &out), 1234);
    EXPECT_EQ(Str(out, 1234), content);
    EXPECT_EQ(packEntryAt(0)->data, nullptr);  // the compressed bytes are not kept
    memFree(out);
    EXPECT_EQ(iniGetInt("data/map.iniz", "main", "w", 0), 64);
    // The same format on disk.
    Write("disk.txtz", ZBytes("from disk"));
    ASSERT_EQ(fileReadAll("disk.txtz", &out), 9);
    EXPECT_EQ(Str(out, 9), "from disk");
    memFree(out);
}

TEST_F(PackArchive, PackFirstThenDisk) {
    Write("p.pak", PackBytes(1, {{"in_both.txt", "pack"}, {"empty.txt", ""}, {"pack_only.txt", "p"}}));
    Write("in_both.txt", "disk");
    Write("empty.txt", "disk copy");
    packOpen("p.pak");
    uint8_t* out = nullptr;
    ASSERT_EQ(fileReadAll("in_both.txt", &out), 4);
    EXPECT_EQ(Str(out, 4), "pack");
    memFree(out);
    // An empty entry falls back to the disk file of that name.
    ASSERT_EQ(fileReadAll("empty.txt", &out), 9);
    EXPECT_EQ(Str(out, 9), "disk copy");
    memFree(out);
    // fileOpen does not look into the pack, while fileExists and fileReadAll do. A name that
    // exists may therefore still fail to open as a file.
    EXPECT_EQ(fileOpen("pack_only.txt", 1), nullptr);
    EXPECT_EQ(fileExists("pack_only.txt"), 1);
    EXPECT_EQ(fileExists("nowhere.txt"), 0);
}

TEST_F(PackArchive, FirstArchiveWinsARepeatedName) {
    Write("one.pak", PackBytes(1, {{"x.txt", "first"}}));
    Write("two.pak", PackBytes(1, {{"X.TXT", "second"}, {"y.txt", "y"}}));
    packOpen("one.pak");
    packOpen("two.pak");
    packOpen("ONE.pak");  // already open
    // Three entries were stored but two are listed: X.TXT equals x.txt when case is ignored and is
    // dropped, and opening one.pak again under another case adds nothing.
    EXPECT_EQ(packEntryCount(), 2);
    uint8_t* out = nullptr;
    ASSERT_EQ(packRead("x.txt", &out), 5);
    EXPECT_EQ(Str(out, 5), "first");
    memFree(out);
    // Closing an archive takes out only its own entries: y.txt goes and x.txt of one.pak stays.
    packClose("two.pak");
    EXPECT_EQ(packEntryCount(), 1);
    EXPECT_EQ(packWalk("one.pak"), 1);
}

TEST_F(PackArchive, OpensTheArchiveNamedInGameIni) {
    Write("game.ini", "[main]\r\npack=Data.PAK\r\n");
    // The file on disk is data.pak while the ini says Data.PAK, so the archive must be found
    // whatever the letter case.
    Write("data.pak", PackBytes(2, {{"data\\translation.ini", Utf16(u"#hello=Hi\r\n[s]\r\nk=#hello\r\n")}}));
    packInit();
    EXPECT_EQ(packEntryCount(), 1);
}

// One row of the damage table. A null log means that no message is checked, and cut false expects
// an empty packDamagedArchive, as for an archive that is merely empty or has one entry skipped.
struct DamagedCase {
    const char* what;
    std::string bytes;
    int32_t goodEntries;  // entries before the damage that stay readable
    const char* log;
    bool cut;  // entries are lost: the archive is named as damaged
};

TEST_F(PackArchive, DamagedArchivesKeepTheirGoodEntriesAndSayWhatIsWrong) {
    // The rows append further entries to this complete archive. An appended entry must lose its
    // own version byte, hence the substr(1) calls below.
    std::string good = PackBytes(1, {{"good.txt", "fine"}});
    std::string longName = PackBytes(1, {{std::string(300, 'n'), "x"}});
    // In "size past the end" the 12 bytes are 4 of size, 7 of name and a zero; the size says 3 but
    // only "ab" follows. In "huge size" the bytes FF FF FF 7F are 2147483647, so an int32 sum of
    // offset and size would overflow.
    const DamagedCase cases[] = {
        {"empty file", "", 0, nullptr, true},
        {"version byte only", std::string(1, '\1'), 0, nullptr, false},
        {"short entry head", good + "\x05\x00", 1, "cut short", true},
        {"size past the end", good + PackBytes(1, {{"bad.txt", "abc"}}).substr(1, 12) + "ab", 1, "past the end", true},
        {"huge size", good + std::string("\xFF\xFF\xFF\x7F", 4) + "huge" + '\0', 1, "past the end", true},
        {"name without end", good + std::string("\x01\x00\x00\x00", 4) + "unterminated", 1, "no end", true},
        {"overlong name", good + longName.substr(1), 1, "skipped", false},
    };
    for (const DamagedCase& c : cases) {
        Reset();
        // A message left by an earlier row could otherwise satisfy Logged for this one.
        Logs().clear();
        Write("d.pak", c.bytes);
        packOpen("d.pak");
        EXPECT_EQ(packEntryCount(), c.goodEntries) << c.what;
        if (c.goodEntries) {
            uint8_t* out = nullptr;
            EXPECT_EQ(packRead("good.txt", &out), 4) << c.what;
            memFree(out);
        }
        if (c.log) {
            EXPECT_TRUE(Logged(c.log)) << c.what;
        }
        EXPECT_STREQ(packDamagedArchive(), c.cut ? "d.pak" : "") << c.what;
    }
    // An archive asked for that is not there is named too, until the archives are let go.
    Reset();
    packOpen("absent.pak");
    EXPECT_STREQ(packDamagedArchive(), "absent.pak");
    packFreeAll();
    EXPECT_STREQ(packDamagedArchive(), "");
}

TEST_F(PackArchive, DamagedCompressedEntriesGiveNothing) {
    std::string stream = ZBytes("some text to pack");
    std::string flipped = stream;
    // Index 20 lies behind the 16-byte head and the 2-byte zlib header, so the change hits the
    // compressed data itself. The cut stream below loses 6 bytes, which include the 4-byte
    // checksum at the end of a zlib stream.
    flipped[20] = static_cast<char>(flipped[20] ^ 0x55);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"shorter than its head", "KHZ1"},
        {"no digits", ZBytes("text", "abc")},
        {"zero size", ZBytes("text", "0")},
        {"negative size", ZBytes("text", "-5")},
        {"size too small", ZBytes("some text to pack", "3")},
        {"damaged stream", flipped},
        {"cut stream", stream.substr(0, stream.size() - 6)},
    };
    for (const auto& c : cases) {
        Reset();
        Logs().clear();
        Write("z.pak", PackBytes(2, {{"t.txtz", c.bytes}}));
        packOpen("z.pak");
        // Declared inside the loop so that it starts null for each row: a failed read must return
        // 0 and leave the caller no block to free.
        uint8_t* out = nullptr;
        EXPECT_EQ(packRead("t.txtz", &out), 0) << c.what;
        EXPECT_EQ(out, nullptr) << c.what;
        EXPECT_FALSE(Logs().empty()) << c.what;
    }
}

TEST_F(PackArchive, StatedSizeGivesTheBlockRoom) {
    std::string content(1234, 'z');
    std::string bytes = ZBytes(content, "00001234");
    uint8_t* out = nullptr;
    ASSERT_EQ(unpackZ(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()), &out), 1234);
    // The block has the stated size plus 256 bytes of room, zeroed past the text.
    EXPECT_EQ(out[1234 + 255], 0);
    memFree(out);
}

}  // namespace
