// Villager kinds: their records, copies, pictures, actions by number and the direction searches.
#include "settlement/units/unit_desc.h"
#include "engine/core/random.h"
#include "settlement/units/unit_action_desc.h"
#include "tests/settlement/settlement_fixture.h"

namespace {
// An action whose directions in the list have a picture id.
CUnitActionDesc ActionWithPictures(std::initializer_list<int32_t> directions) {
    // Every listed direction d gets id 10 + d, so an id also tells its direction. The other
    // directions keep the value from construction, which the searches treat as having no picture.
    CUnitActionDesc a;
    for (int32_t d : directions) a.PictureId[d] = 10 + d;
    return a;
}
}  // namespace

using UnitDescTest = SettlementTest;

// Save and Load are compared as raw bytes through Written and Open. One object, back, is loaded
// several times, so each load must also replace what the previous one left there.
TEST_F(UnitDescTest, KindsKeepTheirBytesWithAbsentNamesAndNoActions) {
    CUnitDesc bare;
    bare.Profession = 3;
    bare.IsMale = 0;
    const std::string bareBytes = Written([&](int32_t h) { bare.Save(h); });
    // The length 11 is passed because the literal holds zero bytes and would otherwise end after
    // the first one. Byte 0 is Profession, byte 2 the action count, and bytes 3 and 4 the length
    // of Name, low byte first.
    ASSERT_EQ(bareBytes, std::string("\3\0\0\0\0\0\0\0\0\0\0", 11));
    CUnitDesc back;
    back.Load(Open(bareBytes));
    EXPECT_EQ(back.Profession, 3);
    EXPECT_EQ(back.IsMale, 0);
    EXPECT_EQ(back.Actions.count, 0);
    EXPECT_EQ(back.GetAction(0), nullptr);

    CUnitDesc kind;
    kind.Name = "Builder";
    kind.IconName = "data\\unit\\icon.png";
    kind.SmallIconName = "data\\unit\\small.png";
    for (int32_t k = 0; k < 3; ++k) {
        // The constructor argument becomes Kind, so the third action has Kind 3 and Cycles 2 + 2 =
        // 4, the values checked after loading.
        auto* a = new CUnitActionDesc(k + 1);
        a->Cycles = 2 + k;
        a->Length = 0.5f;
        a->PictureName[1] = "data\\unit\\walk_" + std::to_string(k) + ".png";
        a->FrameCount[1] = 6;
        kind.Actions.Add(a);
    }
    const std::string bytes = Written([&](int32_t h) { kind.Save(h); });
    back.Load(Open(bytes));
    EXPECT_EQ(back.Name, "Builder");
    EXPECT_TRUE(back.PictureName.empty());
    ASSERT_EQ(back.Actions.count, 3);
    EXPECT_EQ(back.Actions[2]->Kind, 3);
    EXPECT_EQ(back.Actions[2]->Cycles, 4);
    // Saving the loaded kind again covers the fields that are not compared one by one, such as
    // frame counts and picture names.
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), bytes);

    CUnitDesc* copy = back.Clone();
    // The clone must hold its own action objects, because it is deleted below while back stays in
    // use.
    EXPECT_NE(copy->Actions[0], back.Actions[0]);
    EXPECT_EQ(Written([&](int32_t h) { copy->Save(h); }), bytes);
    delete copy;

    // An action count of 0x80 or more reads none; the names after it still read.
    std::string high = bareBytes;
    high[2] = static_cast<char>(0x90);
    // Two length bytes give way to four bytes, the length 2 and the letters AB, so the record
    // grows from 11 to 13 bytes. The three actions loaded earlier must be gone as well.
    high.replace(3, 2, std::string("\2\0AB", 4));
    back.Load(Open(high));
    EXPECT_EQ(back.Actions.count, 0);
    EXPECT_EQ(back.Name, "AB");

    back.Profession = 4;
    // Handle 0 leaves the kind untouched. Profession was set to 4 first because the last record
    // holds 3, so a load that did read something would show.
    back.Load(0);
    EXPECT_EQ(back.Profession, 4);
}

TEST_F(UnitDescTest, PicturesRegisterAndMissingDirectionsBorrowTheirMirrorPartner) {
    CUnitDesc kind;
    kind.IconName = "data\\unit\\icon.png";
    auto* walk = new CUnitActionDesc();
    // The mirror partner of d is 8 - d, so pictures for 1, 2 and 3 also serve 7, 6 and 5.
    // Directions 0 and 4 have no other partner and stay at -1.
    for (int32_t d : {1, 2, 3}) {
        walk->PictureName[d] = "data\\unit\\walk_" + std::to_string(d) + ".png";
        walk->FrameCount[d] = 4;
    }
    walk->PictureName[0] = "data\\unit\\no_frames.png";  // a frame count of 0 registers nothing
    kind.Actions.Add(walk);
    kind.LoadSprites();
    EXPECT_GE(kind.IconId, 0);
    EXPECT_EQ(kind.SmallIconId, -1);
    EXPECT_EQ(kind.PictureId, -1);
    for (int32_t d : {1, 2, 3}) {
        EXPECT_GE(walk->PictureId[d], 0);
        EXPECT_EQ(walk->PictureId[8 - d], walk->PictureId[d]) << d;
        EXPECT_EQ(walk->Mirrored[8 - d], 1) << d;
        EXPECT_EQ(walk->Mirrored[d], 0) << d;
    }
    EXPECT_EQ(walk->PictureId[0], -1);
    EXPECT_EQ(walk->PictureId[4], -1);
    // Direction 0 has no picture, and d - 1 wraps round to 7, which has just borrowed the picture
    // of 1. The search therefore relies on LoadSprites having filled the mirrored side.
    EXPECT_EQ(walk->GetDirection(0), 7);  // d - 1 before d + 1
    EXPECT_EQ(walk->GetDirection(4), 3);

    kind.Clear();
    EXPECT_EQ(kind.Actions.count, 0);
    EXPECT_EQ(kind.IconId, -1);
}

TEST_F(UnitDescTest, DirectionSearches) {
    struct Case {
        std::initializer_list<int32_t> pictures;
        int32_t d, get, near, prev;
    };
    // GetDirection accepts d itself, then looks outwards with the lower side first: for {6} and d
    // 0 it passes 7 and 1 before 6. NearDirection and PrevDirection take d only when nothing else
    // has a picture, so {0, 1} with d 0 gives 1 for both, while {2} with d 2 still gives 2.
    for (const Case& c :
         {Case{{2}, 2, 2, 2, 2}, Case{{1, 3}, 2, 1, 1, 1}, Case{{3}, 2, 3, 3, 3}, Case{{0, 1}, 0, 0, 1, 1},
          Case{{6}, 0, 6, 6, 6}, Case{{4, 7}, 0, 7, 7, 7}, Case{{1}, 7, 1, 1, 1}, Case{{5}, 1, 5, 5, 5}}) {
        const CUnitActionDesc a = ActionWithPictures(c.pictures);
        EXPECT_EQ(a.GetDirection(c.d), c.get) << "d " << c.d;
        EXPECT_EQ(a.NearDirection(c.d), c.near) << "d " << c.d;
        EXPECT_EQ(a.PrevDirection(c.d), c.prev) << "d " << c.d;
    }

    // Without any picture every search gives 0 and draws nothing.
    const CUnitActionDesc none;
    const int32_t seed = g_randomSeed;
    EXPECT_EQ(none.GetDirection(3), 0);
    EXPECT_EQ(none.NearDirection(3), 0);
    EXPECT_EQ(none.PrevDirection(3), 0);
    EXPECT_EQ(none.RandomDirection(), 0);
    EXPECT_EQ(g_randomSeed, seed);

    // Outside 0..7 the choice is random among the directions with a picture.
    const CUnitActionDesc two = ActionWithPictures({2, 6});
    int32_t expectSeed = g_randomSeed;
    // The expected draw is made on a copy of the seed. Value 0 picks the first direction with a
    // picture and 1 the second, and the equal seeds afterwards prove that exactly one number was
    // drawn.
    const int32_t expected = RandomValueToInt(RandomStep(expectSeed), 2) == 0 ? 2 : 6;
    EXPECT_EQ(two.GetDirection(9), expected);
    EXPECT_EQ(g_randomSeed, expectSeed);
    for (int32_t k = 0; k < 10; ++k) {
        const int32_t d = two.NearDirection(-1);
        EXPECT_TRUE(d == 2 || d == 6);
    }
}

TEST_F(UnitDescTest, ActionsByNumber) {
    CUnitDesc kind;
    // Eighteen actions fill the numbers 0 to 17, so 25 falls back to action 0, while -1 gives
    // null.
    for (int32_t k = 0; k < 18; ++k) kind.Actions.Add(new CUnitActionDesc(k));
    EXPECT_EQ(kind.GetAction(25), kind.Actions[0]);
    EXPECT_EQ(kind.GetAction(17), kind.Actions[17]);
    EXPECT_EQ(kind.GetAction(-1), nullptr);
    kind.Actions.Add(new CUnitActionDesc(18));
    EXPECT_EQ(kind.GetAction(18), kind.Actions[0]);  // past 17 only action 0 is reachable
    CUnitDesc few;
    few.Actions.Add(new CUnitActionDesc());
    // The fallback holds only for numbers past 17. Number 4 is within the range but has no entry,
    // so it gives null even though action 0 exists.
    EXPECT_EQ(few.GetAction(4), nullptr);
}
