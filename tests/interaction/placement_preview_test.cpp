#include "tests/interaction/map_input_fixture.h"

#include "interaction/map_controls.h"
#include "settlement/buildings/fire_desc.h"
#include "tests/support/building_test_access.h"
#include "world/map_text_tables.h"

namespace {

using hud_test::Quad;

// The ghost over the map input world: every cell has a 64 x 32 tile picture; the house kind
// (type code 20) has a base, a body and a damaged body picture on each of two levels; a
// clearing kind (type code 9) has its base and two layers.
class PlacementPreviewTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        tile_ = Picture("tile.png", 64, 32);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->FieldPicture = tile_;
        house_ = Desc(20);
        CBuildingDesc* house = map_.BuildingReg.BuildingDescs[house_];
        house->Levels.Add(new CBuildingLevelDesc);
        for (int32_t l = 0; l < 2; ++l) {
            CBuildingLevelDesc* level = house->Levels[l];
            level->SiteSpriteId = Picture("base" + std::to_string(l) + ".png", 50, 20);
            level->SpriteId = Picture("body" + std::to_string(l) + ".png", 40, 60);
            level->DamagedSpriteId = Picture("ruin" + std::to_string(l) + ".png", 44, 30);
            level->SpriteOffsetX = 3;
            level->SpriteOffsetY = -4;
        }
        auto* clearing = new CBuildingDesc;
        clearing->TypeCode = 9;
        auto* level = new CBuildingLevelDesc;
        level->BuilderCapacity = 0;
        level->SiteSpriteId = Picture("field.png", 30, 10);
        level->Stage1SpriteId = Picture("lower.png", 32, 12);
        level->Stage2SpriteId = Picture("upper.png", 34, 14);
        level->SpriteId = Picture("never.png", 36, 16);
        clearing->Levels.Add(level);
        map_.BuildingReg.BuildingDescs.Add(clearing);
        clearing_ = map_.BuildingReg.BuildingDescs.count - 1;
        savedFire_ = FirePicture;
        FirePicture = Picture("fire.png", 20, 30);
    }
    void TearDown() override {
        FirePicture = savedFire_;
        MapInputTest::TearDown();
    }
    // The placement state as the pointer movement leaves it.
    void Place(int32_t desc, int32_t result, int32_t w = 1, int32_t h = 1, int32_t col = 6, int32_t row = 12) {
        map_.Placement.PlacementDesc = desc;
        map_.Placement.PlacementResult = result;
        map_.Placement.PlacementWidth = w;
        map_.Placement.PlacementHeight = h;
        map_.Placement.PlacementCol = col;
        map_.Placement.PlacementRow = row;
        map_.Placement.PreviewDrawn = 0;
    }
    std::vector<Quad> Preview() {
        ControlsOf(map_).DrawPlacementPreview(1.0f);
        return Quads();
    }
    Quad Only(const std::vector<Quad>& q, int32_t picture) {
        const std::vector<Quad> found = OfPicture(q, picture);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Quad{} : found[0];
    }
    int32_t Level(int32_t l, bool damaged = false) const {
        const CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[house_]->Levels[l];
        return damaged ? level->DamagedSpriteId : level->SpriteId;
    }

    int32_t tile_ = -1, house_ = -1, clearing_ = -1, savedFire_ = -1;
};

TEST_F(PlacementPreviewTest, TheTintFollowsTheTestOfTheSpotAndTheCostOfANewBuilding) {
    struct Case {
        const char* what;
        int32_t result;
        bool builderIdle;
        uint32_t tile, multiply, added;
    };
    const Case cases[] = {
        {"a spot that cannot be used", 0, true, 0xFFFF1E00u, 0xFFFF9696u, 0xFF960000u},
        {"a usable spot", 1, true, 0xFF00C800u, 0xFF96FF96u, 0xFF328232u},
        {"a usable spot, nobody to build", 1, false, 0xFFFF8C32u, 0xFFFF8C32u, 0xFF644B14u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k)
            map_.UnitReg.Units[k]->WorkBuildingId = c.builderIdle ? -1 : 5;
        if (c.builderIdle && map_.UnitReg.Units.count == 0) AddUnit(0, {0, 0, 0, 0});
        Place(house_, c.result, 2, 1);
        const std::vector<Quad> q = Preview();
        const std::vector<Quad> tiles = OfPicture(q, tile_);
        ASSERT_EQ(tiles.size(), 2u);
        for (const Quad& t : tiles) EXPECT_EQ(t.colour, c.tile);
        for (int32_t picture : {map_.BuildingReg.BuildingDescs[house_]->Levels[0]->SiteSpriteId, Level(0)}) {
            const Quad p = Only(q, picture);
            EXPECT_EQ(p.colour, c.multiply);
            EXPECT_EQ(p.added, c.added);
        }
    }
    // Off the map: no tiles, the pictures plain.
    Place(house_, -1);
    const std::vector<Quad> q = Preview();
    EXPECT_TRUE(OfPicture(q, tile_).empty());
    EXPECT_EQ(Only(q, Level(0)).colour, 0xFFFFFFFFu);
}

TEST_F(PlacementPreviewTest, TheGhostIsDrawnOnceAFrameAndStandsOnTheFootprintsLowestCorner) {
    AddUnit(0, {0, 0, 0, 0});
    Place(house_, 1, 2, 1);
    std::vector<Quad> q = Preview();
    // Cell (6, 12) has its centre at (384, 192); a 2 x 1 footprint's foot lies 16 across and 32
    // down from it; the body stands bottom-centred there, moved by the level's offset (3, -4).
    const Quad body = Only(q, Level(0));
    EXPECT_EQ(body.x1, 384 + 16 + 3 - 20);
    EXPECT_EQ(body.y1, 192 + 32 - 4 - 60);
    EXPECT_EQ(map_.Placement.PreviewDrawn, 1);
    EXPECT_TRUE(Preview().empty());  // the second call of the frame
    map_.Placement.PreviewDrawn = 0;
    map_.Placement.PlacementDesc = -1;
    EXPECT_TRUE(Preview().empty());
    EXPECT_EQ(map_.Placement.PreviewDrawn, 1);
}

TEST_F(PlacementPreviewTest, ACarriedBuildingKeepsItsLevelItsDamageAndItsFlames) {
    auto* carried = AddBuilding(house_, {0, 0, 0, 0});
    carried->Level = 1;
    CBuildingTestAccess(*carried).Damaged = 1;
    auto* flame = new CFireDesc();
    flame->Scale = 0.5f;
    flame->X = 10.0f;
    flame->Y = 20.0f;
    flame->Alpha = 0.5f;
    flame->Phase = 0.25f;
    CBuildingTestAccess(*carried).FireSprites.Add(flame);
    carried->FireLevel = 50.0f;
    map_.Placement.MovedBuildingId = carried->Id;
    Place(house_, -1);
    PointerAt(300, 200);
    std::vector<Quad> q = Preview();
    EXPECT_TRUE(OfPicture(q, Level(1)).empty());
    const Quad ruin = Only(q, Level(1, true));
    EXPECT_EQ(ruin.colour, 0xFFAFAFAFu);  // shaded by 80 off the map
    const Quad fire = Only(q, FirePicture);
    EXPECT_EQ(fire.w(), 10);
    EXPECT_EQ(fire.h(), 15);
    EXPECT_EQ(fire.x1, ruin.x1 + 10 - 10);  // the flame's foot stands at (20, 54) of its picture
    EXPECT_EQ(fire.y1, ruin.y1 + 20 - 27);
    EXPECT_EQ(fire.colour, 0x7FFFFFFFu);
    carried->FireLevel = 25.0f;
    map_.Placement.PreviewDrawn = 0;
    EXPECT_EQ(Only(Preview(), Level(1, true)).colour, 0xFFD7D7D7u);

    // On a usable spot a carried building is never tested for its cost.
    CBuildingTestAccess(*carried).Damaged = 0;
    Place(house_, 1);
    EXPECT_EQ(Only(Preview(), Level(1)).colour, 0xFF96FF96u);
    map_.Placement.MovedBuildingId = -1;
    Place(house_, 1);
    EXPECT_EQ(Only(Preview(), Level(0)).colour, 0xFFFF8C32u);  // the same kind new: nobody to build it
}

TEST_F(PlacementPreviewTest, AClearingShowsItsLayersAndOffTheMapCentresOnThePointer) {
    Place(clearing_, -1, 3, 3);
    PointerAt(400, 300);
    const std::vector<Quad> q = Preview();
    const CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[clearing_]->Levels[0];
    EXPECT_TRUE(OfPicture(q, level->SpriteId).empty());
    // The footprint's centre under the pointer: the anchor 32 higher, the foot 80 below the anchor.
    for (int32_t picture : {level->SiteSpriteId, level->Stage1SpriteId, level->Stage2SpriteId}) {
        const Quad p = Only(q, picture);
        EXPECT_EQ(p.x2 - p.w() / 2, 400);
        EXPECT_EQ(p.y2, 300 - 32 + 80);
        EXPECT_EQ(p.colour, 0xFFFFFFFFu);
    }
}

}  // namespace
