// Building kinds and levels: their records, copies, texts, pictures, work places and fire spots.
#include "settlement/buildings/building_desc.h"
#include "engine/core/random.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/settlement_fixture.h"
#include "world/map_descriptions.h"
#include "world/records/condition_desc.h"
#include "world/records/resource.h"

namespace {
// Fills building kinds and levels in memory, writes them to bytes with Save, reads them back with
// Load and writes them again, so that equal bytes show nothing was lost on the way. FullLevel
// builds the level that most tests hang on a kind; its lists have unequal lengths on purpose, and
// variant 1 has one more worker and no site picture. Other tests turn names into text and picture
// ids, pick random places from the lists and send a whole map's kinds through the description
// file. Random picks advance the shared g_randomSeed, so an unchanged seed shows that nothing was
// drawn.
CBuildingLevelDesc* FullLevel(int32_t variant) {
    auto* l = new CBuildingLevelDesc();
    l->AccessType = 2;
    l->WorkerCapacity = 3 + variant;
    l->BuilderCapacity = 2;
    l->Work = 42.5f;
    l->WorkActionTime = 1.5f;
    l->WorkerAnimPeriod = 4.0f;
    l->RunAnimPeriod = 6.0f;
    l->SpriteOffsetX = -7;
    l->SpriteOffsetY = 12;
    l->BuildCost.Add(new CResource(9, 30));
    l->BuildCost.Add(new CResource(11, 5));
    l->Consumption.Add(new CResource(0, 1));
    l->Production.Add(new CResource(16, 4));
    // Two work cells face a single sub-cell below. The work place test needs this difference,
    // because a place is a cell and a sub-cell at the same index.
    l->WorkCells.Add(Point2i(1, 0));
    l->WorkCells.Add(Point2i(0, 1));
    l->WorkSubCells.Add(Point2i(2, 3));
    // Three spots but two scales: two spots are written.
    l->FireSpots.Add(Vector2f(10.0f, 20.0f));
    l->FireSpots.Add(Vector2f(30.0f, 5.0f));
    l->FireSpots.Add(Vector2f(1.0f, 1.0f));
    l->FireSpotScales.Add(0.75f);
    l->FireSpotScales.Add(1.25f);
    auto* part = new CBuildingAnimation();
    part->HasWindow = 1;
    part->FrameCount = 4;
    part->SpriteName = "data\\part.png";
    l->WorkerAnimations.Add(part);
    // This part has no picture name, so its id must still be -1 after the pictures are resolved.
    l->RunAnimations.Add(new CBuildingAnimation());
    l->SpriteName = "data\\b.png";
    l->SiteSpriteName = variant ? "" : "data\\site.png";
    l->Stage2SpriteName = "data\\stage2.png";
    return l;
}
}  // namespace

using BuildingDescTest = SettlementTest;

TEST_F(BuildingDescTest, KindsWithLevelsAndConditionsKeepTheirBytes) {
    CBuildingDesc kind;
    kind.WorkerKind = 4;
    kind.PlotWidth = 3;
    kind.PlotHeight = 2;
    kind.CoreWidth = 2;
    kind.CanBeMoved = 0;
    kind.CanBurn = 0;
    kind.PopulationThreshold = 1200;
    kind.ZoneTag = 3;
    kind.ScienceId = 26;
    kind.TypeCode = 23;
    kind.FocusX = -400;
    kind.FocusY = 900;
    kind.NameKey = "SCHOOL";
    kind.CardPicture2Name = "data\\card2.png";
    kind.Levels.Add(FullLevel(0));
    kind.Levels.Add(FullLevel(1));
    // These bytes, written without a condition, are the baseline for the second write and for the
    // size comparison further down.
    const std::string plain = Written([&](int32_t h) { kind.Save(h); });

    CBuildingDesc back;
    // A count left over from earlier use must not survive Load, so it is set to a value other than
    // the expected 0.
    back.PlacedCount = 5;
    back.Load(Open(plain));
    EXPECT_EQ(back.PlacedCount, 0);
    EXPECT_EQ(back.Condition, nullptr);
    EXPECT_EQ(back.PlotWidth, 3);
    EXPECT_EQ(back.PopulationThreshold, 1200);
    EXPECT_EQ(back.FocusX, -400);
    EXPECT_EQ(back.TypeCode, 23);
    EXPECT_TRUE(back.InternalName.empty());
    EXPECT_TRUE(back.TitleKey.empty());
    ASSERT_EQ(back.Levels.count, 2);
    const CBuildingLevelDesc& l = *back.Levels[1];
    // The second level is variant 1, so its capacity is 3 + 1 = 4. This also shows that the levels
    // kept their order.
    EXPECT_EQ(l.WorkerCapacity, 4);
    EXPECT_EQ(l.SpriteOffsetX, -7);
    EXPECT_EQ(l.Work, 42.5f);
    EXPECT_EQ(l.FireSpots.count, 2);
    EXPECT_EQ(l.FireSpotScales[1], 1.25f);
    EXPECT_EQ(l.WorkCells.count, 2);
    EXPECT_EQ(l.WorkSubCells.count, 1);
    EXPECT_EQ(l.BuildCost[1]->Stock, 5);
    EXPECT_EQ(l.Production[0]->Kind, 16);
    EXPECT_EQ(l.WorkerAnimations[0]->SpriteName, "data\\part.png");
    EXPECT_TRUE(l.SiteSpriteName.empty());
    EXPECT_EQ(l.Stage2SpriteName, "data\\stage2.png");
    // Writing the loaded kind again covers the fields that have no check of their own above.
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), plain);

    // With a condition: flag 1 and the tree follow the zone tag.
    kind.Condition = new CConditionDesc();
    kind.Condition->MinPopulation = 40;
    const std::string withCondition = Written([&](int32_t h) { kind.Save(h); });
    // The file grows by exactly the condition's own bytes. The flag adds nothing, because it is
    // written as a byte even when there is no condition.
    EXPECT_EQ(withCondition.size(), plain.size() + (Written([&](int32_t h) { kind.Condition->Save(h); }).size()));
    // The flag sits at offset 10, so a field added before it in the record moves this index.
    EXPECT_EQ(withCondition[10], '\1');
    // The target already holds two levels from the first load. Had Load appended to them, there
    // would be four and the bytes compared below would differ.
    back.Load(Open(withCondition));
    ASSERT_NE(back.Condition, nullptr);
    EXPECT_EQ(back.Condition->MinPopulation, 40);
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), withCondition);

    // A deep copy: the same bytes, nothing shared.
    CBuildingDesc* copy = back.Clone();
    // The pointers are compared at three depths: the condition, a level, and a resource inside
    // that level. A shared pointer at one of them would let a change to the copy reach the
    // original.
    EXPECT_NE(copy->Condition, back.Condition);
    EXPECT_NE(copy->Levels[0], back.Levels[0]);
    EXPECT_NE(copy->Levels[0]->BuildCost[0], back.Levels[0]->BuildCost[0]);
    EXPECT_EQ(Written([&](int32_t h) { copy->Save(h); }), withCondition);
    delete copy;

    const int32_t before = back.TypeCode;
    // Handle 0 gives nothing to read, and the record must keep the values it had.
    back.Load(0);
    EXPECT_EQ(back.TypeCode, before);
}

TEST_F(BuildingDescTest, ACountOfTheHighHalfIsAnEmptyListAndTheNextFieldReadsRight) {
    CBuildingLevelDesc level;
    level.Work = 7.0f;
    // One sub-cell follows the work cells in the record. Reading its y as 2 shows that the reader
    // stood at the right byte after the altered count.
    level.WorkSubCells.Add(Point2i(1, 2));
    level.SpriteName = "data\\house.png";
    std::string bytes = Written([&](int32_t h) { level.Save(h); });
    // This guards the offset: 5 bytes + 4 x 4 bytes = 21. If the layout changes, the test stops
    // here instead of altering another field.
    ASSERT_EQ(bytes[21], '\0');  // the work-cell count after five bytes and four floats
    // 0x85 is 133 as an unsigned byte but -123 as a signed one. It must count as no cells, with no
    // cell bytes skipped, since none were written.
    bytes[21] = static_cast<char>(0x85);
    CBuildingLevelDesc back;
    back.Load(Open(bytes));
    EXPECT_EQ(back.WorkCells.count, 0);
    EXPECT_EQ(back.Work, 7.0f);
    ASSERT_EQ(back.WorkSubCells.count, 1);
    EXPECT_EQ(back.WorkSubCells[0].y, 2);
    EXPECT_EQ(back.SpriteName, "data\\house.png");
}

TEST_F(BuildingDescTest, TextsAndPicturesResolveByTheirKeys) {
    CBuildingDesc kind;
    kind.TypeCode = 5;
    kind.CardPictureName = "data\\card.png";
    kind.Levels.Add(FullLevel(0));
    kind.InitTexts();
    EXPECT_EQ(kind.DescTextId, -1);  // no name key
    EXPECT_EQ(kind.NameTextId, -1);
    // The type code is padded to two digits in the key: 5 gives _05, and 41 further down gives
    // _41.
    EXPECT_EQ(kind.TypeNameTextId, scene_->FindText("BUILDING_TYPE_NAME_05", "BuildingType", 0));
    EXPECT_GE(kind.TypeNameTextId, 0);
    EXPECT_GE(kind.CardPictureId, 0);
    EXPECT_EQ(kind.CardPicture2Id, -1);
    const CBuildingLevelDesc& l = *kind.Levels[0];
    EXPECT_EQ(l.SpriteId, scene_->FindOrAddTexture("data\\b.png", 0));
    EXPECT_GE(l.SiteSpriteId, 0);
    EXPECT_GE(l.Stage2SpriteId, 0);
    // A level picture without a name keeps the id -1, which tells it apart from a resolved one.
    EXPECT_EQ(l.Stage1SpriteId, -1);
    EXPECT_EQ(l.DamagedSpriteId, -1);
    EXPECT_GE(l.WorkerAnimations[0]->SpriteId, 0);
    EXPECT_EQ(l.RunAnimations[0]->SpriteId, -1);

    kind.NameKey = "HOUSE";
    kind.TitleKey = "HOUSE_TITLE";
    kind.TypeCode = 41;
    // A second call must replace the ids of the first, including the -1 values left by the empty
    // keys.
    kind.InitTexts();
    EXPECT_EQ(kind.NameTextId, scene_->FindText("HOUSE", "BuildingText", 0));
    // The description has no key field of its own: its key is the name key with _DESC added.
    EXPECT_EQ(kind.DescTextId, scene_->FindText("HOUSE_DESC", "BuildingText", 0));
    EXPECT_GE(kind.DescTextId, 0);
    EXPECT_GE(kind.TitleTextId, 0);
    EXPECT_EQ(kind.TypeNameTextId, scene_->FindText("BUILDING_TYPE_NAME_41", "BuildingType", 0));

    kind.Clear();
    EXPECT_EQ(kind.Levels.count, 0);
    EXPECT_EQ(kind.NameTextId, -1);
    EXPECT_EQ(kind.TypeCode, 41);  // numbers stay
    // With the levels gone, index 0 is out of range and must give null.
    EXPECT_EQ(kind.GetLevelDesc(0), nullptr);
}

TEST_F(BuildingDescTest, WorkPlacesComeFromTheShorterList) {
    CBuildingDesc kind;
    kind.Levels.Add(FullLevel(0));  // two work cells, one sub-cell
    // Cell (1, 0) and sub-cell (2, 3) both stand at index 0, so together they form a work place.
    EXPECT_EQ(kind.HasWorkPlace(0, 1, 0, 2, 3), 1);
    // Cell (0, 1) stands at index 1, where there is no sub-cell to pair it with.
    EXPECT_EQ(kind.HasWorkPlace(0, 0, 1, 2, 3), 0);  // beyond the shorter list
    EXPECT_EQ(kind.HasWorkPlace(1, 1, 0, 2, 3), 0);

    Point2i cell(9, 9), sub(9, 9);
    // Only index 0 has both halves, so each draw must give cell (1, 0). A pick over the two cells
    // would almost surely show (0, 1) within twenty tries.
    for (int32_t k = 0; k < 20; ++k) {
        kind.RandomWorkPlace(0, &cell, &sub);
        EXPECT_EQ(cell.x, 1);
        EXPECT_EQ(sub.y, 3);
    }
    // Both calls below must return before they draw and before they write, so the seed and the
    // cell are checked afterwards.
    const int32_t seed = g_randomSeed;
    kind.RandomWorkPlace(0, &cell, nullptr);  // an output missing: no draw
    kind.RandomWorkPlace(4, &cell, &sub);     // no such level
    EXPECT_EQ(g_randomSeed, seed);
    EXPECT_EQ(cell.x, 1);

    CBuildingLevelDesc empty;
    // With empty lists the outputs are still written: the cell and sub-cell become (0, 0) in place
    // of the earlier values.
    empty.RandomWorkPlace(&cell, &sub);
    EXPECT_EQ(cell.x, 0);
    EXPECT_EQ(sub.y, 0);
    Vector2f point(5.0f, 5.0f);
    float scale = 0.0f;
    // The fallback here is the point (0, 0) at scale 1, so both variables start from other values.
    empty.RandomSpritePoint(&point, &scale);
    EXPECT_EQ(point.x, 0.0f);
    EXPECT_EQ(scale, 1.0f);
    kind.Levels[0]->RandomSpritePoint(&point, &scale);
    EXPECT_TRUE(scale == 0.75f || scale == 1.25f);  // never the third spot without a scale
}

TEST_F(BuildingDescTest, FireSpotsLieOnTheSolidPartAndAThinMaskEndsTheSearch) {
    // A 200 x 100 picture whose mask is solid on its left half only.
    WritePicture("data/solid.png", 200, 100);
    // The mask has one byte per pixel, row by row, with 255 for solid: 200 x 100 = 20000 bytes.
    std::string mask;
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 200; ++x) mask += static_cast<char>(x < 100 ? 255 : 0);
    // The mask is found through the picture's name, with .raw in place of .png.
    Write("data/solid.raw", mask);
    CBuildingLevelDesc level;
    level.SpriteName = "data\\solid.png";
    level.LoadSprites();
    // The lists hold three candidates per fire spot. A 200 x 100 picture has ceil(20000 / 1600) +
    // 3 = 16 spots, so 48 are wanted.
    const int32_t wanted = 3 * level.GetFireSpotCount();
    level.MakeSpritePoints();
    ASSERT_EQ(level.FireSpots.count, wanted);
    ASSERT_EQ(level.FireSpotScales.count, wanted);
    for (int32_t k = 0; k < wanted; ++k) {
        const float s = level.FireSpotScales[k];
        EXPECT_GE(s, 0.6f);
        EXPECT_LT(s, 1.5f);
        // A flame is 20 x s wide, rounded up and centred on x, and its right edge may pass the
        // solid half by one pixel at most. At scale 1 the half width is 10, so x may be 91 at
        // most.
        EXPECT_LE(level.FireSpots[k].x + std::ceil(20.0f * s) / 2.0f, 101.0f);
    }
    EXPECT_TRUE(warnings().empty());

    // A mask with nothing solid: the search gives up with a log line.
    Write("data/thin.raw", std::string(200 * 100, '\0'));
    WritePicture("data/thin.png", 200, 100);
    CBuildingLevelDesc thin;
    thin.SpriteName = "data\\thin.png";
    thin.LoadSprites();
    // An old spot is put in first, to show that a failed search leaves the list empty and does not
    // keep earlier results.
    thin.FireSpots.Add(Vector2f(1.0f, 1.0f));
    thin.MakeSpritePoints();
    EXPECT_EQ(thin.FireSpots.count, 0);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("thin.png"), std::string::npos);

    // No mask, or no picture: the lists are only emptied.
    CBuildingLevelDesc bare;
    bare.FireSpotScales.Add(1.0f);
    bare.MakeSpritePoints();
    EXPECT_EQ(bare.FireSpotScales.count, 0);
}

TEST_F(BuildingDescTest, SelectionSoundsByTypeCodeAndSpecialObjectIndex) {
    struct Case {
        int32_t index, type;
        const char* sound;
    };
    // Most codes choose the sound alone, and a code without its own sound gives select_building.
    // Code 39 goes by the object index instead: index 112 gives select_fake under 39 but
    // select_junk under 38.
    for (const Case& c :
         {Case{0, 6, "select_cityhall"}, Case{3, 27, "select_sawmill"}, Case{9, 40, "select_Obelisk"},
          Case{1, 14, "select_building"}, Case{1, 99, "select_building"}, Case{112, 39, "select_fake"},
          Case{114, 39, "select_tribe"}, Case{118, 39, "select_spider"}, Case{119, 39, "select_child"},
          Case{123, 39, "select_vornak"}, Case{136, 39, "select_soldier"}, Case{137, 39, "select_legat"},
          Case{120, 39, "select_treasure"}, Case{112, 38, "select_junk"}})
        EXPECT_STREQ(GetBuildingSelectSound(c.index, c.type), c.sound) << c.index << " " << c.type;
    EXPECT_EQ(GetBuildingTypeInfo(17).profession, 4);
    EXPECT_EQ(GetBuildingTypeInfo(33).shopTab, 0);
    // A code below the table's range gives an entry with profession -1.
    EXPECT_EQ(GetBuildingTypeInfo(-1).profession, -1);
}

TEST_F(BuildingDescTest, TheDescriptionFileCarriesBuildingAndVillagerKinds) {
    for (int32_t type : {6, 39}) {
        auto* kind = new CBuildingDesc();
        kind->TypeCode = type;
        kind->NameKey = "KIND_" + std::to_string(type);
        kind->Levels.Add(FullLevel(0));
        map_.BuildingReg.BuildingDescs.Add(kind);
    }
    auto* villager = new CUnitDesc();
    villager->IconName = "data\\unit\\icon.png";
    map_.UnitReg.UnitDescs.Add(villager);
    const std::string bytes = Written([&](int32_t h) { SaveDescriptions(map_, h); });

    CMap loaded;
    // The global map must be the one being loaded while the descriptions are read. It is set back
    // below before the local map goes away, or it would point at a dead object.
    g_pMap = &loaded;
    EXPECT_EQ(LoadDescriptions(loaded, Open(bytes)), 1);
    EXPECT_TRUE(warnings().empty());
    ASSERT_EQ(loaded.BuildingReg.BuildingDescs.count, 2);
    ASSERT_EQ(loaded.UnitReg.UnitDescs.count, 1);
    EXPECT_EQ(loaded.BuildingReg.BuildingDescs[1]->TypeCode, 39);
    // InitTexts is not called in this test, so the ids checked here and below come from
    // LoadDescriptions itself.
    EXPECT_EQ(loaded.BuildingReg.BuildingDescs[1]->DescTextId, scene_->FindText("KIND_39_DESC", "BuildingText", 0));
    EXPECT_GE(loaded.BuildingReg.BuildingDescs[0]->Levels[0]->SpriteId, 0);
    EXPECT_GE(loaded.UnitReg.UnitDescs[0]->IconId, 0);
    EXPECT_EQ(Written([&](int32_t h) { SaveDescriptions(loaded, h); }), bytes);
    g_pMap = &map_;
    loaded.Reset();
}
