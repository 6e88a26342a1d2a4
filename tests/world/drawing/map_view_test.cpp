// The map view's frame over the recording device: the visible window, what the pointer hovers
// and what the mouse mode would act on, the ship's way out and the lightning's darkening.
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "game/effects/lightning_effect.h"
#include "game/scene/well_known_resources.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/support/building_test_access.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/hit_test_desc.h"

namespace {
// A building whose main pass registers it and whose picture is a 40 x 40 box over its anchor.
class BoxBuilding : public CBuilding {
public:
    using CBuilding::CBuilding;
    // No picture is drawn. The entry has kind 1, the same as the answer of HitTest below; BoxUnit
    // uses 5 in both places.
    int32_t Draw(float) override {
        WorldHitTesting().AddHitTest(CHitTestDesc(1, Id, this));
        return 1;
    }
    int32_t HitTest(int32_t x, int32_t y, CHitTestDesc* hit) override {
        // The box is half open: x runs from -20 to +19 around the anchor and y from -40 to -1. The
        // anchor's own row is outside, which is why the tests point 5 pixels above it.
        if (x < GetAnchor().x - 20 || x >= GetAnchor().x + 20 || y < GetAnchor().y - 40 || y >= GetAnchor().y) return 0;
        *hit = CHitTestDesc(1, Id, this);
        return 1;
    }
};

// A villager that registers itself and is hit anywhere within 10 pixels of its feet.
class BoxUnit : public CUnit {
public:
    int32_t Draw(float) override {
        WorldHitTesting().AddHitTest(CHitTestDesc(5, Id, this));
        return 1;
    }
    bool HitTest(int32_t x, int32_t y, CHitTestDesc* hit) override {
        // Both ends count here, unlike in BoxBuilding, so the feet themselves are well inside and
        // tests can point straight at X, Y. On a miss the caller's record is left untouched.
        if (x < X - 10 || x > X + 10 || y < Y - 10 || y > Y + 10) return false;
        *hit = CHitTestDesc(5, Id, this);
        return true;
    }
};

class OpenWindow : public CMenu {
public:
    // The window is open from its construction, so it counts as open in the very first frame after
    // it is pushed.
    OpenWindow() { state = MENU_STATE_OPEN; }
};

class MapViewTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        // Building ids start afresh for each test instead of running on from the one before.
        CBuilding::ResetIdCounter();
        LayOutBlankGrid(map_, 8, 16, 64, 32, 5);
        // The frame begun here is ended in TearDown, so map drawing in the test bodies happens
        // inside a scene. A test that ends the scene itself has to begin another.
        grBeginFrame();
    }
    void TearDown() override {
        grEndScene();
        SceneWorldTest::TearDown();
    }
    BoxBuilding* Place(int32_t type, int32_t col, int32_t row) {
        auto* b = new BoxBuilding(AddTestBuildingKind(map_, 1, 1, 1, 1, type), col, row);
        // The building stands finished; a test that wants an unbuilt one sets Progress back to 0
        // afterwards. The registry then owns it, and removing it there deletes it.
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    CMapEllement* Cell(int32_t col, int32_t row) { return map_.Grid.GetEllement(col, row); }
    // The pointer on a map point (the camera stays at 0, 0), then one frame.
    void FrameAt(float x, float y) {
        // The cast drops the fraction, so the pointer may land up to a pixel short of the given
        // point.
        scene_->mouseX = static_cast<int32_t>(x);
        scene_->mouseY = static_cast<int32_t>(y);
        map_.Draw(1.0f);
    }
};

TEST(MapViewWindowTest, ACellWidthOfZeroOrAHalfHeightBelowOneCountsAsOne) {
    SetScreenScaleSize(1024, 768);
    CMap map;
    // Half of a height of 1 is 0 in whole numbers. Both divisors would be 0 here; taken as 1 they
    // give 1024 columns and 768 rows, plus 2 each.
    map.Grid.CellWidth = 0;
    map.Grid.CellHeight = 1;
    const ViewWindow w = ViewVisibleWindow(map);
    EXPECT_EQ(w.cols, 1024 + 2);
    EXPECT_EQ(w.rows, 768 + 2);
    map.Grid.CellWidth = 128;
    map.Grid.CellHeight = 64;
    const ViewWindow demo = ViewVisibleWindow(map);
    // Rows are half a cell height apart: 1024 / 128 = 8 columns, but 768 / 32 = 24 rows. The
    // window starts at -1 and is 2 larger each way, leaving a spare cell on either side.
    EXPECT_EQ(demo.cols, 8 + 2);
    EXPECT_EQ(demo.rows, 24 + 2);
    EXPECT_EQ(demo.col0, -1);
    EXPECT_EQ(demo.row0, -1);
}

TEST_F(MapViewTest, TheHandOnABuildingChoosesItsActionByState) {
    // Expected is the action number: 1 for a building that is unfinished, damaged or on fire, 7
    // for type 38, and -1 where the hand has nothing to do.
    struct Case {
        const char* name;
        int32_t type;
        float progress;
        int32_t damaged;
        float fire;
        int32_t expected;
    } cases[] = {
        {"unbuilt", 14, 0.0f, 0, 0.0f, 1},   {"damaged", 14, 10.0f, 1, 0.0f, 1}, {"burning", 14, 10.0f, 0, 1.0f, 1},
        {"dwelling", 2, 10.0f, 0, 0.0f, -1}, {"junk", 38, 10.0f, 0, 0.0f, 7},    {"idle", 14, 10.0f, 0, 0.0f, -1},
    };
    map_.Acts.Mode = MouseMode::HandOfGod;
    for (const Case& c : cases) {
        while (map_.BuildingReg.Buildings.count > 0) map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
        // The registry was emptied just above, so this is the one building on the cell and the
        // pointer can find no leftover of an earlier case.
        BoxBuilding* b = Place(c.type, 3, 6);
        b->Progress = c.progress;
        CBuildingTestAccess(*b).Damaged = c.damaged;
        b->FireLevel = c.fire;
        FrameAt(b->GetAnchor().x, b->GetAnchor().y - 5.0f);
        EXPECT_EQ(map_.Acts.HandOfGodAction, c.expected) << c.name;
        // The target and the hover are set even where the action is -1: pointing at a building and
        // having something to do there are separate answers.
        EXPECT_EQ(map_.Acts.ActionTargetId, b->Id) << c.name;
        EXPECT_EQ(b->IsHovered, 1) << c.name;
    }
}

TEST_F(MapViewTest, MoveAndDestroyModesTargetABuildingTheyMayActOn) {
    BoxBuilding* b = Place(14, 3, 6);
    map_.Acts.Mode = MouseMode::Move;
    FrameAt(b->GetAnchor().x, b->GetAnchor().y - 5.0f);
    EXPECT_EQ(map_.Acts.ActionTargetId, b->Id);
    // The action number belongs to the hand; Move mode fills in the target alone.
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    // The permission sits in the description of the kind, not in the building. The next frame must
    // drop the target it set before, which shows that the target is worked out anew each frame.
    map_.BuildingReg.BuildingDescs[b->DescIndex]->CanBeMoved = 0;
    FrameAt(b->GetAnchor().x, b->GetAnchor().y - 5.0f);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);
    EXPECT_GE(CBuildingTestAccess(*b).TooltipX, 0);  // the tooltip hangs where the pointer first came
}

TEST_F(MapViewTest, ABuildingOnAClosedCellIsNotHovered) {
    BoxBuilding* b = Place(14, 3, 6);
    // The pointer is still inside the building's box and HitTest would accept it; the tag on the
    // cell alone rules the hover out.
    Cell(3, 6)->ZoneTag = 2;
    map_.Acts.Mode = MouseMode::HandOfGod;
    FrameAt(b->GetAnchor().x, b->GetAnchor().y - 5.0f);
    EXPECT_EQ(b->IsHovered, 0);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
}

TEST_F(MapViewTest, AnOpenWindowClearsTheHoverAndKeepsTheActionFieldsEmpty) {
    BoxBuilding* b = Place(14, 3, 6);
    // Set beforehand, so the check below proves that the frame clears an old hover, not merely
    // that it sets no new one.
    b->IsHovered = 1;
    map_.Acts.Mode = MouseMode::HandOfGod;
    scene_->PushMenu(new OpenWindow());
    FrameAt(b->GetAnchor().x, b->GetAnchor().y - 5.0f);
    EXPECT_EQ(b->IsHovered, 0);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    // The cell fields stay empty too: the window blocks gathering from the ground as well as
    // acting on the building.
    EXPECT_EQ(map_.Acts.ActionCellCol, -1);
}

TEST_F(MapViewTest, TheHandOnAVillagerTellsARevoltFromTheRest) {
    map_.Acts.Mode = MouseMode::HandOfGod;
    // Job 2 is the revolt and gives action 2; job 0 stands for the rest and gives action 3.
    for (int32_t job : {2, 0}) {
        auto* unit = new BoxUnit();
        map_.UnitReg.AddUnit(unit);
        // The unit goes onto its cell before FrameAt reads its X and Y to place the pointer.
        map_.Grid.PutUnitOn(unit, 3, 6, 2, 2);
        unit->Job = job;
        FrameAt(unit->X, unit->Y);
        EXPECT_EQ(unit->Hovered, 1);
        EXPECT_EQ(map_.Acts.ActionTargetId, unit->Id);
        EXPECT_EQ(map_.Acts.HandOfGodAction, job == 2 ? 2 : 3);
        // Removed before the next round, so that the second villager is alone on the cell.
        map_.UnitReg.RemoveUnit(unit->Id);
    }
}

TEST_F(MapViewTest, NothingUnderTheHandGathersFromACellWithDeposits) {
    map_.Acts.Mode = MouseMode::HandOfGod;
    const Vector2f centre = map_.Grid.CellToScreen(3, 6);
    FrameAt(centre.x, centre.y);
    // Bare ground gives no action; the same point after the change of terrain does, so the -1 is
    // not a missed cell.
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    Cell(3, 6)->TerrainType = Terrain::Stone;
    FrameAt(centre.x, centre.y);
    EXPECT_EQ(map_.Acts.HandOfGodAction, 5);
    EXPECT_EQ(map_.Acts.ActionCellCol, 3);
    EXPECT_EQ(map_.Acts.ActionCellRow, 6);
    // Move mode acts on a road under the pointer.
    map_.Acts.Mode = MouseMode::Move;
    Cell(3, 6)->RoadWood = 1;
    FrameAt(centre.x, centre.y);
    // The cell is still stone, yet the gathering action is gone, because Move mode looks at the
    // road instead. The cell fields now name the road's cell.
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    EXPECT_EQ(map_.Acts.ActionCellCol, 3);
}

TEST(MapViewShipTest, TheShipSpeedsUpThenSailsOnEvenly) {
    struct Case {
        // The timer counts down from 5. With t = 5 - timer, the first unit of time follows 0.1 x t
        // x t: 0.025 at t = 0.5 and 0.1 at t = 1. After that it gains 0.225 per unit, so t = 3
        // gives 0.1 + 2 x 0.225 = 0.55. A timer of 0 gives 0, not the end of the way.
        float timer, progress;
    } cases[] = {{0.0f, 0.0f}, {4.5f, 0.025f}, {4.0f, 0.1f}, {2.0f, 0.55f}, {5.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(ViewShipProgress(c.timer), c.progress, 1e-6f) << c.timer;
}

TEST_F(MapViewTest, LightningDarkensTheScreenAtSixTenthsOfItsDarkness) {
    WritePicture("white.png", 4, 4);
    // The picture handle is a global shared with other tests, so the old value is kept and put
    // back at the end.
    const int32_t saved = g_whitePicture;
    g_whitePicture = scene_->AddTexture("white.png", nullptr, 1, 1, 1000);
    auto* lightning = new CLightningEffect(1, 0.0f, 0.0f);
    lightning->flashA = 1.0f;
    lightning->flashB = 0.0f;
    map_.EffectLists.Lightnings.Add(lightning);
    // Emptied so that the first recorded vertex belongs to the darkening.
    host::RecordingGfxDevice()->ClearLog();
    ViewDrawLightning(map_, 1.0f);
    const std::vector<host::RecordedVertex> v = DrawnVertices();
    // Reading the vertices ends the scene; a new frame is begun so that TearDown has one to end.
    grBeginFrame();
    ASSERT_GE(v.size(), 4u);
    // Full darkness gives 0.6 x 255 = 153 in the alpha byte, and the colour bytes are 0, which is
    // black.
    EXPECT_EQ(v[0].diffuse, 153u << 24);
    g_whitePicture = saved;
}

}  // namespace
