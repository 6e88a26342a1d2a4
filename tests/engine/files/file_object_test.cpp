/*
 * Exercises c_File, which collects written data in a growing memory block and puts it on the disk
 * when the object closes, and which reads typed values back from a loaded file. Writers stand in
 * an inner scope or are reset before the file is checked, because their destruction is what makes
 * the bytes appear. The second argument of Open is 0 for writing and 1 for reading; the third,
 * when 1, brings in the user folder.
 */
#include "tests/engine/files/files_fixture.h"

#include <memory>

#include "engine/files/file_object.h"
#include "engine/files/settings.h"
#include "tests/support/user_data_home.h"

namespace {

using FileObject = FilesTest;

TEST_F(FileObject, HandlesAreSerialAndNeverReused) {
    auto a = std::make_unique<c_File>();
    auto b = std::make_unique<c_File>();
    EXPECT_EQ(b->Handle(), a->Handle() + 1);
    int32_t last = b->Handle();
    a.reset();
    b.reset();
    c_File c;
    // Both earlier objects are gone by now, yet the count goes on from the last handle, so an old
    // handle cannot come to mean a new object.
    EXPECT_EQ(c.Handle(), last + 1);
}

TEST_F(FileObject, WriteBlockDoublesBeforeItWouldBeFull) {
    const std::string bytes(12000, 'x');
    {
        c_File f;
        ASSERT_EQ(f.Open("big.dat", 0, 0), 1);
        EXPECT_EQ(f.Size(), 10000);
        f.WriteBytes(bytes.data(), 12000);
        EXPECT_EQ(f.Size(), 20000);
        EXPECT_EQ(f.Position(), 12000);
    }
    // The file holds the 12000 bytes written, not the 20000 of the block: Position, not Size,
    // decides how much is saved.
    EXPECT_EQ(Read("big.dat"), bytes);
    c_File f;
    ASSERT_EQ(f.Open("edge.dat", 0, 0), 1);
    // The block doubles as soon as the position would reach its size: 9999 bytes fit in 10000, one
    // more makes 10000 and doubles it to 20000, 9999 more stop at 19999, and the next byte doubles
    // it to 40000.
    f.WriteBytes(bytes.data(), 9999);
    EXPECT_EQ(f.Size(), 10000);
    f.WriteU8(1);
    EXPECT_EQ(f.Size(), 20000);
    f.WriteBytes(bytes.data(), 19999 - 10000);
    EXPECT_EQ(f.Size(), 20000);
    f.WriteBytes(bytes.data(), 1);
    EXPECT_EQ(f.Size(), 40000);
    // The byte written at the first edge is still in its place after the block has grown twice.
    EXPECT_EQ(f.Data()[9999], 1);
}

TEST_F(FileObject, AWrittenFileAppearsWholeOnlyWhenClosed) {
    Write("save.dat", "previous");
    auto f = std::make_unique<c_File>();
    ASSERT_EQ(f->Open("save.dat", 0, 0), 1);
    f->WriteBytes("new", 3);
    // Until the object closes, the previous file stays as it was.
    EXPECT_EQ(Read("save.dat"), "previous");
    f.reset();
    EXPECT_EQ(Read("save.dat"), "new");
    c_File bad;
    // Opening for writing succeeds even though the folder is missing, because the disk is not
    // written until Close; a caller learns of the failure from the result of Close.
    ASSERT_EQ(bad.Open("nofolder/save.dat", 0, 0), 1);
    bad.WriteBytes("x", 1);
    EXPECT_EQ(bad.Close(), 0);
    EXPECT_TRUE(Logged("not saved"));
}

TEST_F(FileObject, ReadingPastTheEndSetsTheError) {
    Write("short.dat", std::string("\x01\x02\x03", 3));
    c_File f;
    ASSERT_EQ(f.Open("short.dat", 1, 0), 1);
    // The low byte comes first, so 01 02 reads as 0x0201 and leaves the single byte 03 for the
    // next call.
    EXPECT_EQ(f.ReadU16(), 0x0201);
    EXPECT_FALSE(f.HasError());
    EXPECT_EQ(f.ReadI32(), 3);  // the one byte left, then zeros
    EXPECT_TRUE(f.HasError());
    // The position stops at the end of the data, at 3, and does not move on by the full four bytes
    // to 6.
    EXPECT_EQ(f.Position(), 3);
    c_File none;
    EXPECT_EQ(none.Open("missing.dat", 1, 0), 0);
    EXPECT_EQ(none.Open("", 1, 0), 0);
    Write("empty.dat", "");
    // An empty file is refused for reading, the same answer as for a missing one.
    EXPECT_EQ(none.Open("empty.dat", 1, 0), 0);
}

TEST_F(FileObject, TypedValuesRoundTripLittleEndian) {
    {
        c_File w;
        ASSERT_EQ(w.Open("typed.dat", 0, 0), 1);
        w.WriteI8(-2);
        w.WriteI16(0x1234);
        w.WriteI32(-100000);
        w.WritePoint16(-1, 2);
        w.WritePoint32(3, -4);
        w.WriteVector(1.5f, -0.25f);
        w.WriteColor(0x80112233);
        w.WriteString("hello");
        w.WriteString("");
        w.WriteStringW(u"\u00E9\u4E16");
        w.WriteString(std::string(200, 'a').c_str());
        w.WriteU8(0xAB);
    }
    std::string bytes = Read("typed.dat");
    // The values lie back to back without type marks: FE is -2 and 34 12 is 0x1234. A reader
    // therefore has to ask for the same types in the same order as they were written.
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFE\x34\x12", 3));
    c_File r;
    ASSERT_EQ(r.Open("typed.dat", 1, 0), 1);
    EXPECT_EQ(r.ReadI8(), -2);
    EXPECT_EQ(r.ReadU16(), 0x1234);
    EXPECT_EQ(r.ReadI32(), -100000);
    int16_t x16, y16;
    r.ReadPoint16(&x16, &y16);
    EXPECT_EQ(x16, -1);
    EXPECT_EQ(y16, 2);
    int32_t x32, y32;
    r.ReadPoint32(&x32, &y32);
    EXPECT_EQ(x32, 3);
    EXPECT_EQ(y32, -4);
    float fx, fy;
    r.ReadVector(&fx, &fy);
    EXPECT_EQ(fx, 1.5f);
    EXPECT_EQ(fy, -0.25f);
    EXPECT_EQ(r.ReadColor(), 0x80112233u);
    EXPECT_STREQ(r.ReadString(), "hello");
    EXPECT_STREQ(r.ReadString(), "");
    EXPECT_EQ(std::u16string(r.ReadStringW()), u"\u00E9\u4E16");
    // A length of 200 reads as a negative byte: an empty text, and only the length byte is used.
    int32_t before = r.Position();
    EXPECT_STREQ(r.ReadString(), "");
    EXPECT_EQ(r.Position(), before + 1);
    EXPECT_FALSE(r.HasError());
}

TEST_F(FileObject, UserFolderFilesFallBackToTheOrdinaryPath) {
    std::filesystem::create_directory("appdata");
    UserDataHome userDataHome;
    userDataHome.Set(dir_ + "/appdata");
    Write("game.ini", "[main]\r\nname=Kinhold\r\n");
    // Called after the home is redirected and game.ini is written, so that the paths it sets up
    // can depend on both.
    InitProfilePaths();
    Write("only_here.dat", "current folder");
    c_File a;
    // The user folder is asked for, but the file lies in the current folder and is opened from
    // there; 14 is the length of "current folder".
    ASSERT_EQ(a.Open("only_here.dat", 1, 1), 1);
    EXPECT_EQ(a.Size(), 14);
    {
        c_File w;
        ASSERT_EQ(w.Open("Ann_save.dat", 0, 1), 1);
        w.WriteBytes("user", 4);
    }
    EXPECT_EQ(Read(UserDataFolder() + "/Ann_save.dat"), "user");
    c_File r;
    ASSERT_EQ(r.Open("Ann_save.dat", 1, 1), 1);
    // The 0 selects the ordinary path, so the copy of the user's file lands in the current folder.
    EXPECT_EQ(r.SaveAs("copy.dat", 0), 1);
    EXPECT_EQ(Read("copy.dat"), "user");
    userDataHome.Restore();
}

}  // namespace
