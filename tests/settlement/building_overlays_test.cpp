// The signs on a building: worker icons, damaged and no-road signs, flames, badges, the road
// quests' city-hall flags, the temple quest's arrow and bubbles.
#include "settlement/buildings/fire_desc.h"
#include "tests/settlement/building_look_fixture.h"
#include "tests/support/building_test_access.h"
#include "world/map_ellement.h"
#include "world/map_text_tables.h"
#include "world/records/quest.h"

namespace {

// Puts one sign at a time on a placed building, draws it and checks how many quads come out, where
// and in what colour. Signs are told apart by picture size: a test registers a picture of a chosen
// width and height, and Sized picks its quads from the recorded frame. A round sets the state on
// the building, quest or map, calls NewFrame if the building was drawn before, then Draw, then
// Quads, which also empties the log for the next round. Expected positions come from the anchor
// (300, 400) and the 40 by 30 body, which covers x 280 to 320 and y 370 to 400.
class BuildingOverlaysTest : public BuildingLookTest {
protected:
    // The base must run first, since it creates the three levels that LevelAt reaches. Work of 0
    // makes each level a finished building, so the body is drawn rather than a construction stage.
    void SetUp() override {
        BuildingLookTest::SetUp();
        for (int32_t k = 0; k < 3; ++k) {
            LevelAt(k).Work = 0.0f;
            LevelAt(k).SpriteId = Picture("body", 40, 30);
        }
    }
    // A picture put into the world's id table.
    int32_t Entry(int32_t index, const std::string& name, int32_t w, int32_t h) {
        // The fixture fills the table with 500 entries of -1, so the index must be below 500. A
        // sign whose entry a test does not set has no picture.
        map_.Records.MapIdTable[index] = Picture(name, w, h);
        return map_.Records.MapIdTable[index];
    }
};

TEST_F(BuildingOverlaysTest, TheIconRowHoldsOneIconPerLevelCentredOnTheAnchor) {
    // Profession 2 is the WorkerKind the fixture gives the building's kind, and that match is what
    // finds the icon.
    AddUnitKind(2, Picture("icon", 16, 16));
    // Levels count from 0, so level 2 is the third and gives three icons.
    building_->Level = 2;
    building_->Draw(1.0f);
    const auto icons = Sized(Quads(), 16, 16);
    ASSERT_EQ(icons.size(), 3u);
    // Three icons of 16 make a row of 48, which starts at 300 - 24 = 276 and steps by 16.
    EXPECT_EQ(icons[0].x1, 276.0f);
    EXPECT_EQ(icons[1].x1, 292.0f);
    EXPECT_EQ(icons[2].x1, 308.0f);
    EXPECT_EQ(icons[0].y1, 370.0f);  // on top of the body
    // No kind of the profession: no row, unless the kind falls back to another profession.
    for (int32_t k = 0; k < map_.UnitReg.UnitDescs.count; ++k) delete map_.UnitReg.UnitDescs[k];
    // The loop has deleted the kinds, so the list must drop their pointers before the next Draw
    // searches it.
    map_.UnitReg.UnitDescs.Free();
    AddUnitKind(3, Picture("icon", 16, 16));
    NewFrame();
    building_->Draw(1.0f);
    EXPECT_TRUE(Sized(Quads(), 16, 16).empty());
    // Only the type code changes here. The same kind of profession 3 that gave no row above now
    // supplies all three icons.
    desc_->TypeCode = 6;
    NewFrame();
    building_->Draw(1.0f);
    const auto hall = Sized(Quads(), 16, 16);
    ASSERT_EQ(hall.size(), 3u);
    EXPECT_EQ(hall[0].y1, 380.0f);  // the city hall's row ScaleY(10) lower
}

TEST_F(BuildingOverlaysTest, TheDamagedSignBobsAndPalesAtItsTop) {
    Entry(372, "damaged", 12, 8);
    // The cell height is the height of the bob: the sign rises from 381 to 381 - 32 = 349.
    map_.Grid.CellHeight = 32;
    // The ruin has the body's size, so the middle stays at y 385 whichever of the two pictures is
    // measured.
    LevelAt(0).DamagedSpriteId = Picture("ruin", 40, 30);
    CBuildingTestAccess(*building_).Damaged = 1;
    struct Case {
        // The phase runs from 0 to 1, with rest at both ends and the top at 0.5.
        float bob;
        float y;
        uint32_t colour;
    };
    // At rest: the middle of the body (385) less half the sign.
    for (const Case c :
         {Case{0.0f, 381.0f, 0xFFFF6464u}, Case{0.5f, 349.0f, 0xFFFFFFFFu}, Case{1.0f, 381.0f, 0xFFFF6464u}}) {
        SCOPED_TRACE(c.bob);
        NewFrame();
        CBuildingTestAccess(*building_).BobPhase = c.bob;
        building_->Draw(1.0f);
        const auto signs = Sized(Quads(), 12, 8);
        ASSERT_EQ(signs.size(), 1u);
        // 300 less half of the sign's 12 pixels.
        EXPECT_EQ(signs[0].x1, 294.0f);
        EXPECT_EQ(signs[0].y1, c.y);
        EXPECT_EQ(signs[0].colour, c.colour);
    }
}

TEST_F(BuildingOverlaysTest, TheNoRoadSignShowsOnlyWhenNotConnectedByTheLevelsRoadKind) {
    // The two signs differ in size so that one frame can show which of them was drawn.
    Entry(93, "wood", 10, 10);
    Entry(94, "stone", 11, 11);
    struct Case {
        int32_t connection, access;
        size_t wood, stone;
    };
    // Only connection 0 brings a sign, and then the access type picks it: 1 the wood picture, 2
    // the stone one. Both -1 and 1 leave the building without a sign.
    for (const Case c : {Case{0, 1, 1, 0}, Case{0, 2, 0, 1}, Case{-1, 2, 0, 0}, Case{1, 1, 0, 0}}) {
        // Folds both values into one number that differs per case: 1, 2, -8 and 11.
        SCOPED_TRACE(c.connection * 10 + c.access);
        NewFrame();
        CBuildingTestAccess(*building_).Connection = c.connection;
        LevelAt(0).AccessType = c.access;
        building_->Draw(1.0f);
        // Kept in a variable because a second call to Quads would find the log already emptied.
        const auto quads = Quads();
        EXPECT_EQ(Sized(quads, 10, 10).size(), c.wood);
        EXPECT_EQ(Sized(quads, 11, 11).size(), c.stone);
    }
}

TEST_F(BuildingOverlaysTest, AFlamesFootFollowsTheWholeNumberScreenScale) {
    struct Case {
        int32_t w, h;
        // How far the flame's foot lies from the left and top edges of its picture, in screen
        // pixels.
        float kx, ky;
    };
    // Against 1024 by 768 the scales are 1, 1.5625 and 2. The middle one counts as 1, so its
    // offsets stay 20 and 54, and only the last doubles them.
    for (const Case c : {Case{1024, 768, 20, 54}, Case{1600, 1200, 20, 54}, Case{2048, 1536, 40, 108}}) {
        SCOPED_TRACE(c.w);
        // Each size starts the graphics anew. The scene is emptied before the reset, so the body
        // and the fire have to be registered again after grInit.
        scene_->ReleaseResources();
        scene_->Clear();
        grResetForTests();
        // The recording device has to be in place before grInit, or Quads would have no draws to
        // read.
        host::UseRecordingGfx();
        host::RecordingGfxConfig().desktop.width = 4096;
        host::RecordingGfxConfig().desktop.height = 3072;
        // Only its address is used, as the window handle; being static, it stays valid after the
        // loop.
        static int window;
        ASSERT_EQ(grInit(c.w, c.h, 32, 0, 0, &window), 0);
        LevelAt(0).SpriteId = Picture("body", 40, 30);
        // Fifteen frames of 50 by 60 stacked in one picture; a flame draws one frame, so its quad
        // is 50 by 60.
        FirePicture = Picture("fire", 50, 60, 15);
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        auto* flame = new CFireDesc();
        // Scale 1 keeps the quad at the frame's size, which Sized compares exactly.
        flame->Scale = 1.0f;
        // The spot is counted from the body's top-left, so the foot stands at (305, 390). With
        // offsets 20 and 54 the quad starts at (285, 336), with 40 and 108 at (265, 282).
        flame->X = 25.0f;
        flame->Y = 20.0f;
        flame->Alpha = 1.0f;
        CBuildingTestAccess(*building_).FireSprites.Add(flame);
        building_->FireLevel = 10.0f;
        NewFrame();
        building_->Draw(1.0f);
        const auto flames = Sized(Quads(), 50, 60);
        ASSERT_EQ(flames.size(), 1u);
        // The body's top-left is (280, 370); the foot stands on the fire spot.
        EXPECT_EQ(flames[0].x1, 280.0f + 25.0f - c.kx);
        EXPECT_EQ(flames[0].y1, 370.0f + 20.0f - c.ky);
        EXPECT_EQ(flames[0].colour, 0xFFFFFFFFu);  // not darkened
        // The flames go before the next size, so that each round finds exactly one.
        for (int32_t k = 0; k < CBuildingTestAccess(*building_).FireSprites.count; ++k)
            delete CBuildingTestAccess(*building_).FireSprites[k];
        CBuildingTestAccess(*building_).FireSprites.Free();
    }
    // This variable outlives the test, and the id in it belongs to this test's scene.
    FirePicture = -1;
}

TEST_F(BuildingOverlaysTest, APortShowsItsBadgeOnlyWithAWorker) {
    desc_->TypeCode = 47;
    Entry(286, "bar", 30, 9);
    Entry(287, "fill", 30, 9);
    Entry(412, "ship", 14, 13);
    // The timer is already running for the first draw, which shows that it brings no badge by
    // itself.
    map_.Trade.ShipTimer = 2.5f;
    building_->Draw(1.0f);
    EXPECT_TRUE(Sized(Quads(), 14, 13).empty());
    // No unit has the id 55: an entry in the worker list is enough for the badge.
    building_->Workers.Add(55);
    NewFrame();
    building_->Draw(1.0f);
    const auto quads = Quads();
    // The bar and its fill are both 30 by 9, yet one quad of that size is expected, so the fill
    // must not appear at full size.
    ASSERT_EQ(Sized(quads, 30, 9).size(), 1u);
    ASSERT_EQ(Sized(quads, 14, 13).size(), 1u);
    // Centred on the body's middle (300, 385), the icon 5 pixels higher.
    EXPECT_EQ(Sized(quads, 30, 9)[0].x1, 285.0f);
    // 385 - 5 - 6.5 is 373.5, which lands on the whole pixel 373.
    EXPECT_EQ(Sized(quads, 14, 13)[0].y1, 373.0f);
    map_.Trade.ShipTimer = 0.0f;
}

TEST_F(BuildingOverlaysTest, QuestBubblesFadeInEvenUnderConstruction) {
    Entry(241, "small", 6, 6);
    Entry(242, "medium", 8, 8);
    Entry(243, "big", 10, 10);
    // With work still to do the building counts as a site, and this level has no stage pictures.
    LevelAt(0).Work = 10.0f;
    StillBubbles();
    CBuildingTestAccess(*building_).QuestSignAlpha = 0.5f;
    building_->Draw(1.0f);
    const auto quads = Quads();
    ASSERT_EQ(Sized(quads, 6, 6).size(), 1u);
    ASSERT_EQ(Sized(quads, 10, 10).size(), 1u);
    // Half of 255 is 127.5, cut to 127, or 0x7F in the alpha byte; the colour itself stays white.
    EXPECT_EQ(Sized(quads, 6, 6)[0].colour, 0x7FFFFFFFu);
    // No picture under construction here: the centre is the anchor.
    EXPECT_EQ(Sized(quads, 6, 6)[0].x1, 297.0f);
    EXPECT_EQ(Sized(quads, 10, 10)[0].y1, 400.0f - 35.0f - 5.0f);
}

TEST_F(BuildingOverlaysTest, TheRoadQuestsFlagStandsOnlyOnTheCityHallTheLinksAreMeasuredFrom) {
    // Both buildings use kind 0, so this one change makes city halls of the two.
    desc_->TypeCode = 6;
    Entry(395, "flag_wood", 20, 30);
    auto* quest = new CQuest();
    quest->Id = 104;
    quest->IsActive = 1;
    quest->StartedGlow = 1.0f;
    map_.QuestLog.Quests.Add(quest);
    // A second city hall, as the tutorial has the player build one.
    auto* second = new CBuilding();
    second->Id = 8;
    second->DescIndex = 0;
    CBuildingTestAccess(*second).AnchorX = 500.0f;
    CBuildingTestAccess(*second).AnchorY = 400.0f;
    map_.BuildingReg.AddBuilding(second);
    struct Case {
        int32_t measuredFrom;
        int32_t flagsOnFirst, flagsOnSecond;
    };
    for (const Case c : {Case{7, 1, 0}, Case{8, 0, 1}, Case{-1, 0, 0}}) {
        // The registry holds the id of the hall the links are measured from; -1 names no building,
        // and neither hall gets a flag.
        map_.BuildingReg.CityHallId = c.measuredFrom;
        NewFrame();
        // NewFrame resets only the fixture's own building, so the second needs its own reset.
        second->ResetDrawnPasses();
        building_->Draw(1.0f);
        // Reading the log between the two draws keeps the flags of the halls apart.
        const auto onFirst = Sized(Quads(), 20, 30);
        second->Draw(1.0f);
        const auto onSecond = Sized(Quads(), 20, 30);
        EXPECT_EQ(onFirst.size(), static_cast<size_t>(c.flagsOnFirst)) << "links measured from " << c.measuredFrom;
        EXPECT_EQ(onSecond.size(), static_cast<size_t>(c.flagsOnSecond)) << "links measured from " << c.measuredFrom;
        // The flag stands on the middle of its hall.
        if (!onSecond.empty()) {
            EXPECT_EQ(onSecond[0].x1, 490.0f);
        }
    }
}

// The temple quest's arrow stands over the building of the kind the quest names on temple ground
// while the quest runs and nothing is pulled down yet, then over the pile; never otherwise.
TEST_F(BuildingOverlaysTest, TheTempleQuestsArrowStandsOverItsTargetAndThenItsPileWhileItRuns) {
    constexpr int32_t kPile = 110;
    Entry(451, "temple_flag", 12, 20);
    map_.Grid.CellHeight = 32;
    // Fills the registry up to index 110, so that kPile is a valid DescIndex. Kind 0 stays the
    // fixture's own.
    while (map_.BuildingReg.BuildingDescs.count <= kPile) {
        auto* kind = new CBuildingDesc();
        kind->TypeCode = 38;
        kind->Levels.Add(new CBuildingLevelDesc());
        kind->Levels[0]->SpriteId = Picture("pile", 40, 30);
        map_.BuildingReg.BuildingDescs.Add(kind);
    }
    // Ties the building to cell (2, 3), whose terrain each case sets below.
    building_->Col = 2;
    building_->Row = 3;
    // The arrow is placed from this centre and not from the anchor, hence y 390 in the checks
    // instead of 400.
    CBuildingTestAccess(*building_).CenterX = 300.0f;
    CBuildingTestAccess(*building_).CenterY = 390.0f;
    auto* quest = new CQuest();
    quest->Id = 103;
    quest->TargetDescIndex = 0;
    map_.QuestLog.Quests.Add(quest);
    struct Case {
        const char* name;
        int32_t active;
        float glow;
        // Progress 0 means nothing is pulled down yet, 1 that the pile stands, 2 that it is
        // cleared.
        int32_t progress, desc, target;
        Terrain ground;
        size_t arrows;
    };
    // The second to seventh cases each change one condition of the first, and each change alone
    // removes the arrow. The pile's case on plain land shows that the ground matters only for the
    // target building.
    const Case cases[] = {
        {"the old altar while the quest runs", 1, 1.0f, 0, 0, 0, Terrain::TempleGround, 1},
        {"the old altar before the quest is taken", 1, 0.0f, 0, 0, 0, Terrain::TempleGround, 0},
        {"the old altar while the quest sleeps", 0, 1.0f, 0, 0, 0, Terrain::TempleGround, 0},
        {"a kind the quest does not name", 1, 1.0f, 0, 0, 5, Terrain::TempleGround, 0},
        {"the old altar off the temple ground", 1, 1.0f, 0, 0, 0, Terrain::Land, 0},
        {"the old altar once a building is pulled down", 1, 1.0f, 1, 0, 0, Terrain::TempleGround, 0},
        {"the pile before anything is pulled down", 1, 1.0f, 0, kPile, 0, Terrain::TempleGround, 0},
        {"the pile it left", 1, 1.0f, 1, kPile, 0, Terrain::Land, 1},
        {"the pile once cleared", 1, 1.0f, 2, kPile, 0, Terrain::TempleGround, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quest->IsActive = c.active;
        quest->StartedGlow = c.glow;
        quest->Progress = c.progress;
        quest->TargetDescIndex = c.target;
        building_->DescIndex = c.desc;
        map_.Grid.GetEllement(2, 3)->TerrainType = c.ground;
        NewFrame();
        building_->Draw(1.0f);
        const auto arrows = Sized(Quads(), 12, 20);
        ASSERT_EQ(arrows.size(), c.arrows);
        if (c.arrows == 0) continue;
        // Its tip on the middle of the plot, centred across it.
        EXPECT_EQ(arrows[0].x1, 294.0f);
        // The arrow is 20 high, so its lower edge rests on y 390.
        EXPECT_EQ(arrows[0].y1, 390.0f - 20.0f);
        EXPECT_EQ(arrows[0].colour, 0xFFFFFFFFu);
    }
    // Half way through its bob it stands a cell higher.
    quest->Progress = 0;
    // The last case left the quest active, glowing and aimed at kind 0, so only progress, kind and
    // ground need setting back.
    quest->IconPhase = 0.5f;
    building_->DescIndex = 0;
    map_.Grid.GetEllement(2, 3)->TerrainType = Terrain::TempleGround;
    NewFrame();
    building_->Draw(1.0f);
    const auto raised = Sized(Quads(), 12, 20);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].y1, 390.0f - 20.0f - 32.0f);
}

// While the repair quest runs the same arrow stands over every damaged building, one arrow each
// even when the temple quest marks the same building.
TEST_F(BuildingOverlaysTest, TheRepairQuestsArrowStandsOverEachDamagedBuildingWhileItRuns) {
    Entry(451, "quest_flag", 12, 20);
    map_.Grid.CellHeight = 32;
    CBuildingTestAccess(*building_).CenterX = 300.0f;
    CBuildingTestAccess(*building_).CenterY = 390.0f;
    auto* repair = new CQuest();
    repair->Id = 79;
    // The repair quest is set up by its goal kind 4 as well as its id.
    repair->GoalKind = 4;
    map_.QuestLog.Quests.Add(repair);
    auto* temple = new CQuest();
    temple->Id = 103;
    temple->TargetDescIndex = 0;
    map_.QuestLog.Quests.Add(temple);
    building_->Col = 2;
    building_->Row = 3;
    // The ground and the target suit the temple quest in every case, so templeActive alone decides
    // whether it marks the building too.
    map_.Grid.GetEllement(2, 3)->TerrainType = Terrain::TempleGround;
    struct Case {
        const char* name;
        int32_t active;
        float glow;
        int32_t damaged, templeActive;
        size_t arrows;
    };
    // In the last case both quests ask for the arrow, and the count must still be one.
    const Case cases[] = {
        {"a damaged building while the quest runs", 1, 1.0f, 1, 0, 1},
        {"a sound building while the quest runs", 1, 1.0f, 0, 0, 0},
        {"a damaged building before the quest is taken", 1, 0.0f, 1, 0, 0},
        {"a damaged building while the quest sleeps", 0, 1.0f, 1, 0, 0},
        {"a damaged building the temple quest marks too", 1, 1.0f, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        repair->IsActive = c.active;
        repair->StartedGlow = c.glow;
        temple->IsActive = c.templeActive;
        temple->StartedGlow = 1.0f;
        CBuildingTestAccess(*building_).Damaged = c.damaged;
        NewFrame();
        building_->Draw(1.0f);
        const auto arrows = Sized(Quads(), 12, 20);
        ASSERT_EQ(arrows.size(), c.arrows);
        if (c.arrows == 0) continue;
        EXPECT_EQ(arrows[0].x1, 294.0f);
        // The phase is not touched in this test, so the arrow stands at rest, at 370.
        EXPECT_EQ(arrows[0].y1, 390.0f - 20.0f);
    }
}

}  // namespace
