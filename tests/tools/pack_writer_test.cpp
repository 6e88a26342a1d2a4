/*
 * Packs a small temporary folder in archive versions 1 and 2 and reads each archive back through
 * the engine's ini and file calls, then checks that a wrongly named file is refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "tools/pack/pack_writer.h"

namespace {

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before the packer reads them.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder packed by the tool reads back through the engine, compressed entries included.
TEST(PackWriter, ArchivesOfAFolderReadBackThroughTheEngine) {
    const char* base = std::getenv("KH_TEST_TMP");
    // mkdtemp overwrites the six X characters in place, so the string must be writable and
    // afterwards holds the real folder name.
    std::string dir = std::string(base && *base ? base : "/tmp") + "/packw-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string big(5000, 'b');
    Write(dir + "/src/data/Map.ini", "[Main]\r\nMapWidth=12\r\n");
    Write(dir + "/src/data/sub/odd.txt", "odd");
    Write(dir + "/src/data/big.binz", packer::CompressedForm(big));
    std::string error;
    for (int version : {1, 2}) {
        ASSERT_TRUE(packer::PackFolder(dir + "/src/data", dir + "/out.pak", version, &error)) << error;
        packOpen((dir + "/out.pak").c_str());
        ASSERT_EQ(packEntryCount(), 3);
        // The lookups differ from the stored names in case and slash direction on purpose.
        EXPECT_EQ(iniGetInt("DATA\\map.ini", "main", "MapWidth", 0), 12);
        uint8_t* out = nullptr;
        ASSERT_EQ(fileReadAll("data/SUB/odd.txt", &out), 3);
        memFree(out);
        ASSERT_EQ(fileReadAll("data\\big.binz", &out), 5000);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5000), big);
        memFree(out);
        // Both are released before the next round, so version 2 is not answered from what version
        // 1 loaded.
        iniFreeAll();
        packFreeAll();
    }
    // A name ending in "z" that does not hold the compressed form is refused.
    Write(dir + "/src/data/plain.txz", "not compressed");
    EXPECT_FALSE(packer::PackFolder(dir + "/src/data", dir + "/bad.pak", 2, &error));
    EXPECT_NE(error.find("plain.txz"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
