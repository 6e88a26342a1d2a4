/*
 * Checks how names written with backslashes and other letter cases are mapped onto the real
 * folders, and how whole files are read, written, deleted and observed through such names. The
 * tests put files on the disk with the fixture's own helpers, call the engine functions with
 * another spelling, and compare the answer or the bytes read back. Their paths are relative, so
 * they depend on the fixture having made its fresh folder the current one.
 */
#include "tests/engine/files/files_fixture.h"

#include <string>
#include <vector>

namespace {

using DiskFiles = FilesTest;

TEST_F(DiskFiles, ResolvesWindowsNamesAgainstTheRealFolders) {
    Write("Data/Sub/File.TXT", "content");
    Write("Data/plain.txt", "p");
    // Parts that exist take the spelling found on the disk, and the rest of the name is kept as
    // given: data\missing\New.ini becomes Data/missing/New.ini, while data\sub\new.ini becomes
    // Data/Sub/new.ini.
    const std::pair<const char*, const char*> cases[] = {
        {"data\\sub\\file.txt", "Data/Sub/File.TXT"},       {"DATA/SUB/FILE.TXT", "Data/Sub/File.TXT"},
        {"Data/Sub/File.TXT", "Data/Sub/File.TXT"},         {"./data\\PLAIN.txt", "./Data/plain.txt"},
        {"data\\missing\\New.ini", "Data/missing/New.ini"}, {"data\\sub\\new.ini", "Data/Sub/new.ini"},
    };
    for (auto& [name, path] : cases) EXPECT_EQ(fileResolveName(name), path) << name;
    EXPECT_EQ(fileResolveName(u"DATA\\Sub\\file.txt"), "Data/Sub/File.TXT");
    uint8_t* out = nullptr;
    // The result is the byte count, 7 for "content"; the buffer belongs to the caller, who
    // releases it with memFree.
    ASSERT_EQ(fileReadAll("data\\SUB\\file.txt", &out), 7);
    memFree(out);
}

TEST_F(DiskFiles, SeesFilesMadeAfterTheFolderWasListed) {
    Write("Data/a.txt", "a");
    // Asking for the missing name first gives the engine a chance to remember the folder without
    // b.TXT, so the later answers show that a remembered listing does not outlive a change on the
    // disk.
    EXPECT_EQ(fileExists("data/B.txt"), 0);
    Write("Data/b.TXT", "b");
    EXPECT_EQ(fileExists("data/B.txt"), 1);
    std::filesystem::remove("Data/b.TXT");
    EXPECT_EQ(fileExists("data/B.txt"), 0);
}

TEST_F(DiskFiles, WritesReplaceTheFileOfAnySpellingAtomically) {
    Write("Data/Settings.INI", "old");
    // The name resolves to the existing Settings.INI, so that file is replaced instead of a second
    // one appearing beside it.
    EXPECT_EQ(fileWriteAll("data\\settings.ini", "new text", 8), 8);
    EXPECT_EQ(Read("Data/Settings.INI"), "new text");
    // Nothing else was left in the folder.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator("Data")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(DiskFiles, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Write("keep.txt", "old");
    std::filesystem::create_directory("keep.txt.dir");
    EXPECT_EQ(fileWriteAll("nofolder/x.txt", "abc", 3), 0);
    EXPECT_TRUE(Logged("not written"));
    // A folder standing where the file should go cannot be replaced by a file.
    EXPECT_EQ(fileWriteAll("keep.txt.dir", "abc", 3), 0);
    EXPECT_TRUE(std::filesystem::is_directory("keep.txt.dir"));
    EXPECT_EQ(Read("keep.txt"), "old");
    int entries = 0;
    // keep.txt is the one regular file here, since folders are not counted; a temporary file left
    // by either failed write would raise the count to 2.
    for (auto& e : std::filesystem::directory_iterator(".")) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

TEST_F(DiskFiles, SmallWrappersAnswerForMissingFiles) {
    EXPECT_EQ(fileOpen("", 1), nullptr);
    EXPECT_EQ(fileClose(nullptr), 0);
    EXPECT_EQ(fileSize(nullptr), 0);
    EXPECT_EQ(fileSeek(nullptr, 0), 1);
    EXPECT_EQ(fileRead(nullptr, nullptr, 1), 0);
    // The pointer starts out non-null so that the check for null below proves the failed read
    // cleared it.
    uint8_t* out = reinterpret_cast<uint8_t*>(1);
    EXPECT_EQ(fileReadAll("", &out), 0);
    EXPECT_EQ(out, nullptr);
    std::filesystem::create_directory("folder.ini");
    EXPECT_EQ(fileOpen("folder.ini", 1), nullptr);
    EXPECT_EQ(fileReadAll("FOLDER.INI", &out), 0);
    EXPECT_EQ(iniGetString("folder.ini", "s", "k", nullptr), nullptr);
    Write("empty.txt", "");
    // An empty file gives 0 just as a missing one does, so the count alone cannot tell the two
    // apart.
    EXPECT_EQ(fileReadAll("empty.txt", &out), 0);
    EXPECT_EQ(fileDelete("empty.txt"), 0);
    EXPECT_EQ(fileDelete("empty.txt"), -1);
    char name[] = "a\\b\\c";
    ConvertSlashes(name);
    EXPECT_STREQ(name, "a/b/c");
}

// The observer lambda captures nothing and reaches its record through this static vector, which
// outlives a test and is therefore cleared before use.
std::vector<std::string>& DiskOpenedNames() {
    static std::vector<std::string> names;
    return names;
}

TEST_F(DiskFiles, TheOpenObserverHearsOfEveryFileOpenedFromTheDisk) {
    Write("Data/Seen.txt", "seen");
    DiskOpenedNames().clear();
    fileSetOpenObserver([](const char* path, int32_t mode) {
        DiskOpenedNames().push_back(std::string(path) + " " + std::to_string(mode));
    });
    uint8_t* out = nullptr;
    EXPECT_EQ(fileReadAll("data\\seen.txt", &out), 4);
    memFree(out);
    fileClose(fileOpen("DATA/SEEN.TXT", 1));
    EXPECT_EQ(fileOpen("data/missing.txt", 1), nullptr);
    fileSetOpenObserver(nullptr);
    fileClose(fileOpen("data/seen.txt", 1));
    // Two entries remain: the missing file was not reported, and the last open came after the
    // observer was removed. Both carry the resolved path, not the spelling asked for.
    EXPECT_EQ(DiskOpenedNames(), (std::vector<std::string>{"Data/Seen.txt 1", "Data/Seen.txt 1"}));
}

}  // namespace
