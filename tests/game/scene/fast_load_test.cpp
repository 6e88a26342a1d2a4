/*
 * Writes snapshot files byte by byte and loads them into the scene's texture and text registries.
 * A snapshot holds the texts first and the textures second, each part being a name-ordered index,
 * an item count and the items. A complete file replaces both registries, a bad index is rebuilt
 * from the names and logged, and a file that ends early leaves the registered textures as they
 * were. Sample writes the same items each time with whatever indexes a test wants, so
 * ExpectSampleLoaded can check every variant alike.
 */
#include "tests/game/scene/registry_fixture.h"

#include <string>
#include <vector>

namespace {

// The bytes of a snapshot, built field by field.
struct Snapshot {
    std::string bytes;
    // Low byte first: 1000 becomes E8 03, and -1 becomes FF FF.
    Snapshot& I16(int32_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    // The length goes before the bytes and no terminator follows, so an empty string is just two
    // zero bytes.
    Snapshot& Str(const std::string& s) {
        I16(static_cast<int32_t>(s.size()));
        bytes += s;
        return *this;
    }
    // The index carries its own count, separate from the item count, which lets a test write one
    // that is too short or too long.
    Snapshot& Index(const std::vector<int32_t>& entries) {
        I16(static_cast<int32_t>(entries.size()));
        for (int32_t e : entries) I16(e);
        return *this;
    }
};

class FastLoadTest : public RegistryTest {
protected:
    static constexpr const char* kFile = "data/tex_fast_load.dat";
    // Three textures "c", "a", "b" and two texts "k2", "k1" with the given indexes.
    static Snapshot Sample(const std::vector<int32_t>& textIndex, const std::vector<int32_t>& textureIndex) {
        // The items are out of name order on purpose, so the right indexes are {1, 0} for k2, k1
        // and {1, 2, 0} for c, a, b.
        Snapshot s;
        s.Index(textIndex).I16(2).Str("k2").Str("GlobalText").Str("k1").I16(0);
        s.Index(textureIndex).I16(3);
        // A texture is its name, its alpha file, the always-load flag, the frame count and the
        // period.
        s.Str("c").Str("").I16(0).I16(1).I16(1000);
        s.Str("a").Str("_a.tga").I16(1).I16(4).I16(800);
        s.Str("b").Str("").I16(0).I16(2).I16(-1);
        return s;
    }
    void ExpectSampleLoaded() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(scene_->TextureCount(), 3);
        ASSERT_EQ(scene_->TextCount(), 2);
        // With 0 as the second argument a lookup never adds, so these numbers show that items keep
        // their place in the file rather than their place in name order.
        EXPECT_EQ(scene_->FindOrAddTexture("a", 0), 1);
        EXPECT_EQ(scene_->FindOrAddTexture("b", 0), 2);
        EXPECT_EQ(scene_->FindOrAddTexture("c", 0), 0);
        EXPECT_EQ(scene_->FindText("k1", nullptr, 0), 1);
        EXPECT_EQ(scene_->FindText("k2", nullptr, 0), 0);
        const C_Texture* a = scene_->GetTextureDesc(1);
        EXPECT_EQ(a->alpha, "_a.tga");
        EXPECT_EQ(a->alwaysLoad, 1);
        EXPECT_EQ(a->frameCount, 4);
        EXPECT_EQ(a->period, 800);
        // The period FF FF must come back as -1, not 65535.
        EXPECT_EQ(scene_->GetTextureDesc(2)->period, -1);
        // Registered later by name: behind the snapshot's entries, and found.
        EXPECT_EQ(scene_->FindOrAddTexture("ab", 1), 3);
        EXPECT_EQ(scene_->FindOrAddTexture("ab", 0), 3);
        EXPECT_EQ(scene_->FindOrAddTexture("a", 0), 1);
    }
};

TEST_F(FastLoadTest, ReadsTheListsAndTheirIndexesAsTheyStand) {
    Write("data/translation.ini", Utf16(u"[GlobalText]\r\nk2=Second\r\n"));
    Write(kFile, Sample({1, 0}, {1, 2, 0}).bytes);
    // Registered before the load to show that the snapshot replaces what was there instead of
    // adding to it.
    scene_->AddTexture("old", nullptr, 0, 1, 1000);
    scene_->LoadFastLoad();
    ExpectSampleLoaded();
    EXPECT_EQ(scene_->FindOrAddTexture("old", 0), -1);
    EXPECT_EQ(std::u16string(scene_->GetText(0)), u"Second");
    // k1 was saved with an empty section and has no text in the translation file.
    EXPECT_EQ(scene_->GetText(1), nullptr);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(FastLoadTest, SaveAndLoadGiveEqualRegistries) {
    const char* names[] = {"data\\z.png", "data\\b.png", "DATA\\B.png", "data\\a.png", "data\\m.png"};
    // n[5] is the first letter after the folder and its backslash, so only m.png gets an alpha
    // file. Two of the names differ only in letter case and must stay separate textures.
    for (const char* n : names) scene_->AddTexture(n, n[5] == 'm' ? "data\\_m.tga" : nullptr, 0, 3, 250);
    scene_->AddText("T2", "Sec");
    scene_->AddText("T1", nullptr);
    std::filesystem::create_directories("data");
    scene_->SaveFastLoad();
    scene_->Clear();
    scene_->LoadFastLoad();
    ASSERT_EQ(scene_->TextureCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(scene_->GetTextureDesc(i)->file, names[i]);
        EXPECT_EQ(scene_->FindOrAddTexture(names[i], 0), i);
        EXPECT_EQ(scene_->GetTextureDesc(i)->frameCount, 3);
        EXPECT_EQ(scene_->GetTextureDesc(i)->period, 250);
    }
    EXPECT_EQ(scene_->GetTextureDesc(4)->alpha, "data\\_m.tga");
    EXPECT_EQ(scene_->FindText("T1", nullptr, 0), 1);
    EXPECT_EQ(scene_->FindText("T2", nullptr, 0), 0);
    // The saved index was valid: nothing was rebuilt.
    EXPECT_TRUE(Logs().empty());
}

TEST_F(FastLoadTest, ZeroCountsEmptyBothRegistries) {
    scene_->AddTexture("old", nullptr, 0, 1, 1000);
    scene_->AddText("old", nullptr);
    // The zeros are the text index, text count, texture index and texture count: an empty snapshot
    // is a valid one and still replaces the old entries.
    Write(kFile, Snapshot().I16(0).I16(0).I16(0).I16(0).bytes);
    scene_->LoadFastLoad();
    EXPECT_EQ(scene_->TextureCount(), 0);
    EXPECT_EQ(scene_->TextCount(), 0);
}

TEST_F(FastLoadTest, AnIndexThatDoesNotListEveryItemInNameOrderIsRebuilt) {
    const std::vector<std::vector<int32_t>> badTextureIndexes = {
        {0, 1, 2},     // shuffled: not in name order
        {1, 2, 7},     // out of range
        {1, 1, 0},     // repeated
        {1, 2},        // too short
        {1, 2, 0, 0},  // too long
        {},
    };
    for (const auto& bad : badTextureIndexes) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        Logs().clear();
        // The text index {0, 1} puts k2 before k1, so it is wrong in every round as well and both
        // rebuilds are logged.
        Write(kFile, Sample({0, 1}, bad).bytes);
        scene_->Clear();
        scene_->LoadFastLoad();
        ExpectSampleLoaded();
        EXPECT_TRUE(Logged("texture index")) << (Logs().empty() ? "" : Logs()[0]);
        EXPECT_TRUE(Logged("text index"));
    }
}

TEST_F(FastLoadTest, ATruncatedFileChangesNothingAndAMissingOneToo) {
    const std::string whole = Sample({1, 0}, {1, 2, 0}).bytes;
    scene_->LoadFastLoad();
    EXPECT_EQ(scene_->TextureCount(), 0);
    scene_->AddTexture("kept", nullptr, 0, 1, 1000);
    // The cuts fall inside the first count, inside the length of "k2" (bytes 8 and 9), inside the
    // texture count after all texts were read (39 of 79 bytes), and one byte before the end.
    for (size_t cut : {size_t{1}, size_t{9}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        Logs().clear();
        Write(kFile, whole.substr(0, cut));
        scene_->LoadFastLoad();
        EXPECT_EQ(scene_->TextureCount(), 1);
        EXPECT_EQ(scene_->FindOrAddTexture("kept", 0), 0);
        EXPECT_TRUE(Logged("ends early"));
    }
    // Giving up early must still close the file.
    EXPECT_EQ(scene_->OpenFileCount(), 0);
}

}  // namespace
