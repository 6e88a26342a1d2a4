// The information panel over a building: its size and place, its rows for sites and finished
// buildings, the action button with its cost, and the rectangle the click test reads.
#include <string>

#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_hint.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/settlement/hint_panel_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/map_ellement.h"
#include "world/map_text_tables.h"
#include "world/records/hit_test_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/resource.h"

namespace {

using hud_test::Quad;

class BuildingHintTest : public HintPanelTest {
protected:
    void SetUp() override {
        HintPanelTest::SetUp();
        WriteTexts(
            "MILL=MILL\r\nLEVEL=LEVEL %D/%S %d\r\nREPAIR=REPAIR\r\nFIRE=FIRE\r\nBONUS=BONUS +%d\r\n"
            "NOBODY=NOBODY\r\nANNA=ANNA\r\nBELL=BELL\r\nSTORY=ONCE UPON A TIME\r\nUSES=USES\r\nMAKES=MAKES\r\n"
            "BUILD_NO_ROAD_TEXT=NO ROAD\r\nBUILD_NO_STONE_ROAD_TEXT=NO STONE ROAD\r\n",
            "[UnitAction]\r\nUNIT_ACTION_00=IDLE\r\nUNIT_ACTION_18=WORK\r\n");
        Text(141, "LEVEL");
        Text(247, "REPAIR");
        Text(246, "FIRE");
        Text(273, "BONUS");
        Text(248, "USES");
        Text(249, "MAKES");
        BuildingWorkerTexts[0] = Text(-1, "NOBODY");
        StatusText(0);
        StatusText(18);
        desc_ = new CBuildingDesc();
        desc_->TypeCode = 5;
        desc_->WorkerKind = 2;
        desc_->NameTextId = Text(-1, "MILL");
        for (int32_t k = 0; k < 4; ++k) {
            auto* level = new CBuildingLevelDesc();
            level->Work = 100.0f;
            level->BuilderCapacity = 2;
            level->WorkerCapacity = 0;
            level->BuildCost.Add(new CResource(0, 40));
            desc_->Levels.Add(level);
        }
        map_.BuildingReg.BuildingDescs.Add(desc_);
        while (map_.Economy.Resources.count < 1) map_.Economy.Resources.Add(new CResource(0, 0));
        map_.Economy.Resources[0]->Stock = 100;
        for (int32_t k = 0; k < 7; ++k) map_.Records.TypeCounts.Add(new CObjectCountDesc(k));
        map_.Records.TypeCounts[6]->Count = 1;
        AddScience(7, true);
        for (int32_t k = 0; k < 8; ++k) {
            auto* button = new CControl();
            button->width = 40;
            button->height = 33;
            button->visible = 0;
            FindMapHud(map_)->HintButtons.Add(button);
        }
        // Two builders free for work.
        auto* builderKind = new CUnitDesc();
        builderKind->Profession = 0;
        map_.UnitReg.UnitDescs.Add(builderKind);
        for (int32_t id : {31, 32}) {
            auto* unit = new CUnit();
            unit->Id = id;
            unit->DescIndex = 0;
            map_.UnitReg.AddUnit(unit);
        }
        b_ = new CBuilding();
        b_->Id = 5;
        b_->DescIndex = 0;
        CBuildingTestAccess(*b_).AnchorX = 500.0f;
        CBuildingTestAccess(*b_).AnchorY = 500.0f;
        b_->Progress = 100.0f;
        map_.BuildingReg.AddBuilding(b_);
        Frame();
    }
    std::string Drawn(float p = 1.0f) {
        b_->DrawHint(p);
        last_ = Quads();
        return TextOf(last_);
    }
    // The panel's box: the quads' extent.
    void Box(float* left, float* top, float* right, float* bottom) const {
        *left = *top = 1e9f;
        *right = *bottom = -1e9f;
        for (const Quad& q : last_) {
            *left = std::min(*left, q.x1);
            *top = std::min(*top, q.y1);
            *right = std::max(*right, q.x2);
            *bottom = std::max(*bottom, q.y2);
        }
    }
    CUnit* AddBuilder(int32_t id, int32_t status) {
        auto* unit = new CUnit();
        unit->Id = id;
        CUnitTestAccess(*unit).FirstName = Text(-1, "ANNA");
        CUnitTestAccess(*unit).Surname = Text(-1, "BELL");
        CUnitTestAccess(*unit).StatusText = status;
        map_.UnitReg.AddUnit(unit);
        b_->Builders.Add(id);
        return unit;
    }

    CBuildingDesc* desc_ = nullptr;
    CBuilding* b_ = nullptr;
    std::vector<Quad> last_;
    std::vector<float> boxHeights_;
};

// A building freed, cleared or torn down is marked to leave the map and goes at the world's next
// step; while a window holds the world it may still stand there. Its panel, open or hovered, closes
// at once and its selection goes: no panel stays over the place it left.
TEST_F(BuildingHintTest, APanelClosesWhenItsBuildingIsMarkedToLeaveTheMap) {
    struct Case {
        const char* what;
        bool selected, leaving;
    };
    const Case cases[] = {
        {"an open panel of a standing building", true, false},
        {"a hovered panel of a standing building", false, false},
        {"an open panel of a building that leaves", true, true},
        {"a hovered panel of a building that leaves", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b_->IsSelected = c.selected ? 1 : 0;
        CBuildingTestAccess(*b_).TooltipAlpha = c.selected ? 0.0f : 1.0f;
        b_->PendingRemoval = c.leaving ? 1 : 0;
        map_.HintArea.ForgetPanels();
        Drawn();
        EXPECT_EQ(last_.empty(), c.leaving);
        EXPECT_EQ(map_.HintArea.PanelCount == 0, c.leaving || !c.selected);
        EXPECT_EQ(b_->IsSelected, c.selected && !c.leaving ? 1 : 0);
    }
    b_->PendingRemoval = 0;
}

TEST_F(BuildingHintTest, TheBoxFitsItsContentAtTheReferenceSize) {
    const HintPanelFonts f = HintPanelFontsNow();
    struct Case {
        int32_t wc, hc, width, height;
    };
    const Case cases[] = {{0, 0, 106, 98}, {55, 55, 106, 98}, {56, 56, 105, 97}, {300, 100, 349, 141}};
    for (const Case& c : cases) {
        int32_t w = 0, h = 0;
        HintPanelSize(f, c.wc, c.hc, &w, &h);
        EXPECT_EQ(w, c.width) << c.wc;
        EXPECT_EQ(h, c.height) << c.hc;
    }
}

TEST_F(BuildingHintTest, ASelectedPanelAtHalfAlphaHasTextsAt63AndCostNumbersAt127) {
    b_->IsSelected = 1;
    const std::string text = Drawn(0.5f);
    EXPECT_NE(text.find("MILL"), std::string::npos) << text;
    EXPECT_NE(text.find("LEVEL %D/%S 1"), std::string::npos) << text;  // only the whole-number directive is filled
    int32_t white = 0, green = 0;
    for (const Quad& q : last_) {
        if (!q.glyph) continue;
        if ((q.colour & 0xFFFFFFu) == 0xFFFFFFu) {
            EXPECT_EQ(q.colour >> 24, 63u);
            ++white;
        } else {
            EXPECT_EQ(q.colour & 0xFFFFFFu, 0x00FF00u);
            EXPECT_EQ(q.colour >> 24, 127u);
            ++green;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(green, 0);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->visible, 1);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 1);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[0]->visible, 1);
}

TEST_F(BuildingHintTest, TheUpgradeButtonFollowsStockPopulationBlockedCellsAndTheCityHall) {
    b_->IsSelected = 1;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 1);
    // Short of stock: disabled, its number red.
    map_.Economy.Resources[0]->Stock = 10;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
    bool red = false;
    for (const Quad& q : last_)
        if (q.glyph && (q.colour & 0xFFFFFFu) == 0xFF0000u) red = true;
    EXPECT_TRUE(red);
    map_.Economy.Resources[0]->Stock = 100;
    // The next level's workers would pass the villager capacity.
    desc_->Levels[1]->WorkerCapacity = 10;
    map_.Economy.UnitCapacity = 5;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
    desc_->WorkerKind = 6;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 1);
    // No city hall.
    map_.Records.TypeCounts[6]->Count = 0;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
}

TEST_F(BuildingHintTest, ADamagedBuildingOffersRepairAtAQuarterAndABurningOneTheFireButton) {
    desc_->TypeCode = 14;  // a bonus row while intact
    b_->IsSelected = 1;
    std::string text = Drawn();
    EXPECT_NE(text.find("BONUS +5"), std::string::npos) << text;
    EXPECT_NE(text.find("40"), std::string::npos) << text;  // the next level's full cost
    CBuildingTestAccess(*b_).Damaged = 1;
    text = Drawn();
    EXPECT_NE(text.find("REPAIR"), std::string::npos) << text;
    EXPECT_EQ(text.find("BONUS"), std::string::npos) << text;
    EXPECT_NE(text.find("10"), std::string::npos) << text;  // a quarter of 40
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->visible, 1);
    CBuildingTestAccess(*b_).Damaged = 0;
    b_->FireLevel = 1.0f;
    text = Drawn();
    EXPECT_NE(text.find("FIRE"), std::string::npos) << text;
    EXPECT_EQ(FindMapHud(map_)->HintButtons[4]->visible, 1);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->visible, 0);
}

TEST_F(BuildingHintTest, AFourthLevelShowsTheThirdLevelsBonus) {
    desc_->TypeCode = 14;
    b_->Level = 3;
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    EXPECT_NE(Drawn().find("BONUS +15"), std::string::npos);
}

TEST_F(BuildingHintTest, ASiteListsItsBuildersWithTheirStatusAndKeepsRoomForGoneOnes) {
    b_->Progress = 57.0f;
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    AddBuilder(21, 18);
    CUnit* idle = AddBuilder(22, 3);
    std::string text = Drawn();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    EXPECT_NE(text.find("WORK57%"), std::string::npos) << text;
    EXPECT_NE(text.find("IDLE"), std::string::npos) << text;
    EXPECT_EQ(CUnitTestAccess(*idle).StatusText, 0);
    EXPECT_EQ(text.find("NOBODY"), std::string::npos) << text;
    float l, t, r, bottom;
    Box(&l, &t, &r, &bottom);
    const float full = bottom - t;
    // A builder gone from the world keeps its rows' height; a place left free shows a line.
    b_->Builders[1] = 99;
    text = Drawn();
    Box(&l, &t, &r, &bottom);
    EXPECT_EQ(bottom - t, full);
    b_->Builders.Free();
    b_->Builders.Add(21);
    b_->Progress = 100.0f - 0.001f;
    map_.Economy.UnitCapacity = 5;
    text = Drawn();
    EXPECT_NE(text.find("NOBODY"), std::string::npos) << text;
}

TEST_F(BuildingHintTest, PanelsAreKeptInsideTheHintAreaButOneWhollyLeftStays) {
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    CBuildingTestAccess(*b_).TooltipY = 400;
    CBuildingTestAccess(*b_).TooltipX = 1020;
    Drawn();
    float l, t, r, bottom;
    Box(&l, &t, &r, &bottom);
    EXPECT_EQ(r, static_cast<float>(map_.HintArea.HintAreaRight));
    CBuildingTestAccess(*b_).TooltipX = 10;
    Drawn();
    Box(&l, &t, &r, &bottom);
    EXPECT_EQ(l, static_cast<float>(map_.HintArea.HintAreaLeft));
    CBuildingTestAccess(*b_).TooltipX = -400;
    Drawn();
    Box(&l, &t, &r, &bottom);
    EXPECT_LT(r, 0.0f);
}

TEST_F(BuildingHintTest, OnAScrolledMapAClickInsideTheDrawnPanelHitsTheBuilding) {
    map_.Camera.CameraX = -200.0f;
    map_.Camera.CameraY = -100.0f;
    b_->IsSelected = 1;
    Drawn();
    float l, t, r, bottom;
    Box(&l, &t, &r, &bottom);
    // The panel's middle on the screen, as a map point.
    const auto sx = static_cast<int32_t>((l + r) / 2.0f), sy = static_cast<int32_t>((t + bottom) / 2.0f);
    EXPECT_EQ(b_->HitPanel(sx + 200, sy + 100), 1);
    EXPECT_EQ(b_->HitPanel(sx, sy), 0);
    EXPECT_NEAR((l + r) / 2.0f, 300.0f, 1.0f);  // centred over the building's screen point
}

TEST_F(BuildingHintTest, OnAScrolledMapASitesHoverPanelStandsOverItsPointerPlace) {
    map_.Camera.CameraX = -200.0f;
    map_.Camera.CameraY = -100.0f;
    b_->Progress = 10.0f;  // a site
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    CBuildingTestAccess(*b_).TooltipX = 600;
    CBuildingTestAccess(*b_).TooltipY = 500;
    Drawn();
    float l, t, r, bottom;
    Box(&l, &t, &r, &bottom);
    // Centred over the hover point and ending on it, both moved by the scroll.
    EXPECT_NEAR((l + r) / 2.0f, 400.0f, 1.0f);
    EXPECT_NEAR(bottom, 400.0f, 1.0f);
}

}  // namespace

namespace {

TEST_F(BuildingHintTest, WithoutACityHallTheUpgradeIsRefusedUnlessTheUpgradeTipAsksForIt) {
    map_.Records.TypeCounts[6]->Count = 0;
    map_.Economy.Resources[0]->Stock = 10;  // short of the 40 the level costs
    b_->IsSelected = 1;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
    BuildingTipLog tips;
    tips.SetActive("UPGRADE_2");
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 1);
    for (const Quad& q : last_) {
        if (q.glyph) {
            EXPECT_NE(q.colour & 0xFFFFFFu, 0xFF0000u);  // never red
        }
    }
    tips.SetActive("UPGRADE_3");
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
}

TEST_F(BuildingHintTest, TheObelisksTextShowsOnlyAtItsFirstLevel) {
    desc_->TypeCode = 40;
    desc_->TitleTextId = Text(-1, "STORY");
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    EXPECT_NE(Drawn().find("ONCE"), std::string::npos);
    b_->Level = 1;
    EXPECT_EQ(Drawn().find("ONCE"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(BuildingHintTest, ABlockedCellDisablesTheUpgradeButItsNumbersStillFollowTheStock) {
    LayOutBlankGrid(map_, 8, 8, 64, 32, 3);
    b_->Col = 2;
    b_->Row = 2;
    b_->IsSelected = 1;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 1);
    map_.Grid.GetEllement(2, 2)->Blocked = 1;
    Drawn();
    EXPECT_EQ(FindMapHud(map_)->HintButtons[3]->enabled, 0);
    bool red = false, green = false;
    for (const Quad& q : last_) {
        if (!q.glyph) continue;
        red = red || (q.colour & 0xFFFFFFu) == 0xFF0000u;
        green = green || (q.colour & 0xFFFFFFu) == 0x00FF00u;
    }
    EXPECT_TRUE(green);
    EXPECT_FALSE(red);
}

TEST_F(BuildingHintTest, OnlyTheGoodsRowsThatListSomethingShowWithTheirLabel) {
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    auto* worker = new CUnit();
    worker->Id = 41;
    map_.UnitReg.AddUnit(worker);
    b_->Workers.Add(41);
    struct Case {
        bool uses, makes;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.uses) + std::to_string(c.makes));
        CBuildingLevelDesc* level = desc_->Levels[0];
        level->WorkerCapacity = 1;
        DeleteAllAndClear(level->Consumption);
        DeleteAllAndClear(level->Production);
        if (c.uses) level->Consumption.Add(new CResource(0, 2));
        if (c.makes) level->Production.Add(new CResource(0, 3));
        const std::string text = Drawn();
        EXPECT_EQ(text.find("USES") != std::string::npos, c.uses) << text;
        EXPECT_EQ(text.find("MAKES") != std::string::npos, c.makes) << text;
        float l, t, r, bottom;
        Box(&l, &t, &r, &bottom);
        boxHeights_.push_back(bottom - t);
    }
    // A panel without goods is no taller than the title and level; each row adds its height.
    EXPECT_LT(boxHeights_[0], boxHeights_[1]);
    EXPECT_EQ(boxHeights_[1], boxHeights_[2]);
    EXPECT_LT(boxHeights_[2], boxHeights_[3]);
}

// A building without work places makes nothing: the goods its level lists (what clearing a junk
// pile or opening a found object gives) are no "makes" line, even with nobody working; a workshop
// without its workers yet says what it uses and makes.
TEST_F(BuildingHintTest, OnlyABuildingWithWorkPlacesShowsWhatItUsesAndMakes) {
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    struct Case {
        int32_t typeCode, workPlaces;
        bool rows;
    };
    for (const Case c : {Case{38, 0, false}, Case{39, 0, false}, Case{5, 0, false}, Case{5, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.typeCode) + " with " + std::to_string(c.workPlaces) + " places");
        desc_->TypeCode = c.typeCode;
        CBuildingLevelDesc* level = desc_->Levels[0];
        level->WorkerCapacity = c.workPlaces;
        DeleteAllAndClear(level->Consumption);
        DeleteAllAndClear(level->Production);
        if (c.typeCode == 5) level->Consumption.Add(new CResource(0, 1));
        level->Production.Add(new CResource(0, 10));
        level->Production.Add(new CResource(0, 5));
        const std::string text = Drawn();
        EXPECT_EQ(text.find("MAKES") != std::string::npos, c.rows) << text;
        EXPECT_EQ(text.find("USES") != std::string::npos, c.rows && c.typeCode == 5) << text;
    }
}

// A workshop whose level needs a road to the city hall that it lacks pays nothing although its
// rows say what it makes (a third-level school that lost its stone road): the panel says which
// road it waits for, and says nothing while it is linked or needs no link. Damage or fire, which
// stop it too, take the state line's place.
TEST_F(BuildingHintTest, ABuildingCutOffFromTheCityHallSaysWhichRoadItNeeds) {
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    CBuildingLevelDesc* level = desc_->Levels[0];
    level->WorkerCapacity = 3;
    level->Production.Add(new CResource(0, 4));
    struct Case {
        const char* what;
        int32_t access, connection;
        bool damaged;
        const char* line;
    };
    const Case cases[] = {
        {"stone road asked, not linked", 2, 0, false, "NO STONE ROAD"},
        {"any road asked, not linked", 1, 0, false, "NO ROAD"},
        {"stone road asked and linked", 2, 2, false, nullptr},
        {"any road asked and linked", 1, 1, false, nullptr},
        {"no link asked", 0, -1, false, nullptr},
        {"not linked and damaged", 2, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level->AccessType = c.access;
        CBuildingTestAccess(*b_).Connection = c.connection;
        CBuildingTestAccess(*b_).Damaged = c.damaged ? 1 : 0;
        const std::string text = Drawn();
        EXPECT_EQ(text.find("NO STONE ROAD") != std::string::npos, c.line && std::string(c.line) == "NO STONE ROAD")
            << text;
        EXPECT_EQ(text.find("NO ROAD") != std::string::npos, c.line && std::string(c.line) == "NO ROAD") << text;
        EXPECT_EQ(text.find("REPAIR") != std::string::npos, c.damaged) << text;
        EXPECT_EQ(text.find("MAKES") != std::string::npos, !c.damaged) << text;
    }
}

TEST_F(BuildingHintTest, APanelUnderAPieceOfTheHudMovesOffIt) {
    // A board hanging from the top right, as the day board does, and a button rising from the bottom.
    const auto control = [this](int32_t x, int32_t y, int32_t w, int32_t h, int32_t visible) {
        auto* c = new CControl();
        c->x = x, c->y = y, c->width = w, c->height = h, c->visible = visible;
        FindMapHud(map_)->HudControls.Add(c);
    };
    control(650, 0, 374, 85, 1);
    control(300, 600, 200, 60, 1);
    control(100, 0, 200, 300, 0);  // hidden: covers nothing
    CBuildingTestAccess(*b_).TooltipAlpha = 1.0f;
    CBuildingTestAccess(*b_).TooltipY = 400;
    Drawn();
    float l, t, r, bottom;
    Box(&l, &t, &r, &bottom);
    const float height = bottom - t;
    struct Case {
        int32_t tipX;
        int32_t tipY;  // where the panel's bottom would be, before the hint area and the HUD
        float top;     // where its top ends
    };
    const int32_t area = map_.HintArea.HintAreaTop, h = static_cast<int32_t>(height);
    for (const Case c : {
             Case{900, area + 30, 85.0f},  // pulled into the hint area, still under the board
             Case{900, 40, 85.0f},         // above the area: a built one is pulled in, under the board
             Case{200, area + 30, static_cast<float>(area)},  // beside the board the hint area holds it
             Case{400, 640, static_cast<float>(600 - h)},     // over the bottom button: ends on its top
             Case{900, 300, static_cast<float>(300 - h)},     // clear of both: where it hangs
         }) {
        SCOPED_TRACE(std::to_string(c.tipX) + ", " + std::to_string(c.tipY));
        CBuildingTestAccess(*b_).TooltipX = c.tipX;
        CBuildingTestAccess(*b_).TooltipY = c.tipY;
        Drawn();
        Box(&l, &t, &r, &bottom);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(bottom - t, height);
    }
    // The selected panel of a building standing under the board is moved the same way, and its
    // close button and click rectangle go with it.
    CBuildingTestAccess(*b_).TooltipAlpha = 0.0f;
    b_->IsSelected = 1;
    CBuildingTestAccess(*b_).AnchorX = 900.0f;
    CBuildingTestAccess(*b_).AnchorY = 120.0f;
    Drawn();
    Box(&l, &t, &r, &bottom);
    EXPECT_EQ(t, 85.0f);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[0]->y, 85);
    EXPECT_EQ(CBuildingTestAccess(*b_).PanelRect[3], 85 + 8);
    for (int32_t k = 0; k < FindMapHud(map_)->HudControls.count; ++k) delete FindMapHud(map_)->HudControls[k];
    FindMapHud(map_)->HudControls.Clear();
}

}  // namespace
