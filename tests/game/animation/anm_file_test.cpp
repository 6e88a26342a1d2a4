/*
 * Builds animation files byte by byte and checks that loading, saving and refusing them follow the
 * same layout. The builder writes object fields, child counts, children and tracks in file order,
 * and tests compare the loaded objects and the saved bytes with what it wrote. Damage tests cut or
 * patch those bytes and expect an animation with no objects. The last test does the same through
 * real files, where names may differ in case and slash direction and a damaged file is logged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/animation/anm_stream.h"
#include "tests/engine/files/files_fixture.h"

namespace {

// Object records written field by field, the way an authoring tool lays them out.
struct AnmBuilder {
    AnmWriter w;
    // A length of -100 means the text is measured; another value is written as it stands, which
    // lets a test store a negative length. Characters follow only for a positive length, without a
    // terminating zero.
    void Str(const char* s, int32_t length = -100) {
        const int32_t n = length != -100 ? length : static_cast<int32_t>(std::strlen(s));
        w.WriteI32(n);
        if (n > 0) w.bytes.insert(w.bytes.end(), s, s + n);
    }
    // Fields 1 to 14 of an object.
    void Head(const char* name, const char* picture = "", const char* textKey = "") {
        // The child count is not part of this. After a head the caller writes the count, then each
        // child in full, then the object's own tracks.
        w.WriteI32(1);
        w.WriteI32(0);
        w.WriteI32(7);
        Str(name);
        Str(picture);
        w.WriteI32(1);
        Str("");
        Str(textKey);
        w.WriteI32(1);
        w.WriteF32(10.0f);
        w.WriteF32(10.0f);
        Str("");
        w.WriteI32(0);
        w.WriteI32(0);
    }
    // One integer and four floats, 20 bytes. The last float, -1, is the start value tangent that
    // the round trip test reads back.
    void Curve() {
        w.WriteI32(2);
        w.WriteF32(1.5f);
        w.WriteF32(0.25f);
        w.WriteF32(0.5f);
        w.WriteF32(-1.0f);
    }
    // Seven tracks: one position key, no size key, one scale key, three empty tracks, one colour key.
    void Tracks(float x, const char* sound = "") {
        // A track is its key count followed by its keys, and an empty track is just a zero. A key
        // holds its stop kind, time, value, curves and sound name. The number of curves depends on
        // the track: two for a position, one for a scale, three for a colour.
        w.WriteI32(1);
        w.WriteI32(kAnimStopWait);
        w.WriteF32(2.0f);
        w.WriteF32(x);
        w.WriteF32(-3.0f);
        Curve();
        Curve();
        Str(sound);
        w.WriteI32(0);
        w.WriteI32(1);
        w.WriteI32(0);
        w.WriteF32(0.5f);
        w.WriteF32(1.25f);
        Curve();
        Str("");
        for (int i = 0; i < 3; ++i) w.WriteI32(0);
        w.WriteI32(1);
        w.WriteI32(kAnimStopJump);
        w.WriteF32(1.0f);
        w.WriteU32(0xAB123456u);
        Curve();
        Curve();
        Curve();
        Str("long_wind");
    }
    // A parent with two children, each with its own tracks.
    void Family() {
        // The x values 1, 2 and 3 mark the tracks of the first child, the second child and the
        // parent, so a track given to the wrong object shows up.
        w.WriteI32(1);
        Head("parent", "data\\p.png", "\\KEY");
        w.WriteI32(2);
        Head("first");
        w.WriteI32(0);
        Tracks(1.0f, "tap");
        Head("second");
        w.WriteI32(0);
        Tracks(2.0f);
        Tracks(3.0f);
    }
};

bool LoadBytes(C_Animation& a, const std::vector<uint8_t>& bytes) {
    return a.LoadFromBytes(bytes.data(), bytes.size());
}

TEST(AnmFileTest, ReadThenWriteGivesTheSameBytes) {
    AnmBuilder b;
    b.Family();
    C_Animation a("x.anm");
    ASSERT_TRUE(LoadBytes(a, b.w.bytes));
    // The layout has no slack: a field dropped, reordered or changed on the way through the
    // objects would alter these bytes.
    EXPECT_EQ(a.SaveToBytes(), b.w.bytes);

    // The children come between the parent's fields and its tracks, in file order.
    ASSERT_EQ(a.GetObjectCount(), 1);
    C_AnimationObject* parent = a.GetObject(0);
    EXPECT_EQ(parent->name, "parent");
    EXPECT_EQ(parent->textKey, "\\KEY");
    ASSERT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(parent->GetChild(0)->name, "first");
    EXPECT_EQ(parent->GetChild(1)->parent, parent);
    EXPECT_EQ(parent->GetChild(0)->positionKeys[0]->x, 1.0f);
    EXPECT_EQ(parent->GetChild(0)->positionKeys[0]->sound, "tap");
    EXPECT_EQ(parent->GetChild(1)->positionKeys[0]->x, 2.0f);
    EXPECT_EQ(parent->positionKeys[0]->x, 3.0f);
    EXPECT_EQ(parent->positionKeys[0]->curveY.startValueTangent, -1.0f);
    EXPECT_EQ(parent->scaleKeys[0]->value, 1.25f);
    EXPECT_EQ(parent->colorKeys[0]->color, 0xAB123456u);
    EXPECT_EQ(parent->colorKeys[0]->sound, "long_wind");
    EXPECT_EQ(a.FindObject("second"), parent->GetChild(1));
}

TEST(AnmFileTest, NamesLoseOneLeadingBackslashAndNegativeLengthsAreNoText) {
    AnmBuilder b;
    // Written field by field, because Head has fixed values for most of the fields checked here.
    b.w.WriteI32(1);
    b.w.WriteI32(0);
    b.w.WriteI32(1);
    b.w.WriteI32(-1);
    b.Str("", -5);               // name: none, nothing follows
    // The literal stands for two backslashes. Only the first is dropped, so the loaded name still
    // starts with one.
    b.Str("\\\\data\\pic.png");  // picture
    b.w.WriteI32(3);
    b.Str("\\data\\pic.raw");  // mask
    b.Str("\\KEY");            // text key keeps it
    b.w.WriteI32(0);
    b.w.WriteF32(20.0f);
    b.w.WriteF32(30.0f);
    b.Str("\\font.png");
    b.w.WriteI32(-1);
    b.w.WriteI32(1);
    for (int i = 0; i < 8; ++i) b.w.WriteI32(0);  // no children, seven empty tracks
    C_Animation a("x.anm");
    ASSERT_TRUE(LoadBytes(a, b.w.bytes));
    const C_AnimationObject* o = a.GetObject(0);
    EXPECT_TRUE(o->name.empty());
    EXPECT_EQ(o->pictureFile, "\\data\\pic.png");
    EXPECT_EQ(o->maskFile, "data\\pic.raw");
    EXPECT_EQ(o->textKey, "\\KEY");
    EXPECT_EQ(o->fontFile, "font.png");
    EXPECT_EQ(o->frameCount, 3);
    EXPECT_EQ(o->boxHeight, 30.0f);
    EXPECT_EQ(o->alignX, -1);

    // Written back: the names without the dropped "\", the negative length as 0.
    AnmBuilder expect;
    expect.w.WriteI32(1);
    expect.w.WriteI32(0);
    expect.w.WriteI32(1);
    expect.w.WriteI32(-1);
    expect.Str("");
    expect.Str("\\data\\pic.png");
    expect.w.WriteI32(3);
    expect.Str("data\\pic.raw");
    expect.Str("\\KEY");
    expect.w.WriteI32(0);
    expect.w.WriteF32(20.0f);
    expect.w.WriteF32(30.0f);
    expect.Str("font.png");
    expect.w.WriteI32(-1);
    expect.w.WriteI32(1);
    for (int i = 0; i < 8; ++i) expect.w.WriteI32(0);
    EXPECT_EQ(a.SaveToBytes(), expect.w.bytes);
}

TEST(AnmFileTest, ANewObjectAndAnEmptyFileHoldTheDefaults) {
    AnmBuilder b;
    b.w.WriteI32(0);
    C_Animation a("x.anm");
    // Four zero bytes are a complete file with no objects, so the load succeeds, unlike the
    // damaged ones below.
    EXPECT_TRUE(LoadBytes(a, b.w.bytes));
    EXPECT_EQ(a.GetObjectCount(), 0);
    EXPECT_EQ(a.GetLength(), 0.0f);

    C_AnimationObject o;
    char expected[32];
    // The default name counts from one and has at least two digits: serial 4 gives "Obj 05".
    std::snprintf(expected, sizeof expected, "Obj %02i", o.serial + 1);
    EXPECT_EQ(o.name, expected);
    EXPECT_EQ(o.objectId, -1);
    EXPECT_EQ(o.pictureBlend, 1);
    EXPECT_EQ(o.boxWidth, 10.0f);
    // Serials go up by one per object made, so no other object may be constructed between these
    // two.
    C_AnimationObject next;
    EXPECT_EQ(next.serial, o.serial + 1);
}

TEST(AnmFileTest, DamagedFilesAreRefusedWhole) {
    AnmBuilder good;
    good.Family();
    const std::vector<uint8_t>& bytes = good.w.bytes;
    // Cut anywhere, the file is refused and nothing of it stays.
    for (size_t cut : {size_t{2}, size_t{30}, bytes.size() / 2, bytes.size() - 1}) {
        // Cut at 2 the object count itself is incomplete. At 30 the picture's length says 10 but
        // no characters follow. One byte short, only the end of the parent's last sound name is
        // lost.
        C_Animation a("x.anm");
        EXPECT_FALSE(a.LoadFromBytes(bytes.data(), cut)) << cut;
        EXPECT_EQ(a.GetObjectCount(), 0);
    }
    // Overwrites four bytes, lowest first, as the file stores integers. Offset 16 follows the
    // object count and three integers. Offset 60 is the first box float: 20 bytes up to the name,
    // 6 for "parent", 14 for the picture, then 4, 4, 8 and 4.
    const auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> copy = bytes;
        for (int i = 0; i < 4; ++i) copy[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return copy;
    };
    // The object count, the name's length, and a float that is not a number.
    const std::vector<std::vector<uint8_t>> damaged = {patched(0, 0x7FFFFFFF), patched(16, 0x40000000),
                                                       patched(60, 0x7FC00000u), patched(60, 0x7F800000u)};
    // The last two patterns are a NaN and an infinity, so a float has to be finite to be accepted.
    for (const auto& d : damaged) {
        C_Animation a("x.anm");
        EXPECT_FALSE(LoadBytes(a, d));
        EXPECT_EQ(a.GetObjectCount(), 0);
    }

    // Children nested deeper than any authored file.
    AnmBuilder deep;
    deep.w.WriteI32(1);
    for (int i = 0; i < 40; ++i) {
        // Each head is followed by a child count of 1, so the next head is read one level deeper.
        deep.Head("n");
        deep.w.WriteI32(1);
    }
    C_Animation a("x.anm");
    EXPECT_FALSE(LoadBytes(a, deep.w.bytes));
    EXPECT_EQ(a.GetObjectCount(), 0);
}

// Adds the fixture's folder, file helpers and captured log to the animation tests.
class AnmDiskTest : public FilesTest {};

TEST_F(AnmDiskTest, LoadReadsTheDiskAndSaveWritesTheSameFile) {
    AnmBuilder b;
    b.Family();
    Write("data/anim/page.anm", std::string(b.w.bytes.begin(), b.w.bytes.end()));
    // Differs from the written path in case and slashes, and must still open that file.
    C_Animation a("DATA\\Anim\\page.anm");
    EXPECT_EQ(a.Load(), 0);
    EXPECT_EQ(a.GetObjectCount(), 1);
    // Changing the name keeps the loaded objects, so Save writes them to the new path.
    a.SetFileName("data/anim/copy.anm");
    EXPECT_EQ(a.Save(), 0);
    EXPECT_EQ(Read("data/anim/copy.anm"), std::string(b.w.bytes.begin(), b.w.bytes.end()));

    // A missing file and a damaged one leave the animation empty; only the damaged one is told.
    a.SetFileName("data\\anim\\missing.anm");
    EXPECT_EQ(a.Load(), 0);
    EXPECT_EQ(a.GetObjectCount(), 0);
    EXPECT_TRUE(Logs().empty());
    // The first 40 bytes end right after the picture name, in the middle of the first object.
    Write("data/anim/cut.anm", std::string(b.w.bytes.begin(), b.w.bytes.begin() + 40));
    a.SetFileName("data/anim/cut.anm");
    a.Load();
    EXPECT_EQ(a.GetObjectCount(), 0);
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_TRUE(Logged("cut.anm"));
}

}  // namespace
