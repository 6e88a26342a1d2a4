// The information panel over a villager: its rows, alpha, place, the rectangle its click test
// reads, and the status line of a builder at work.
#include <algorithm>
#include <string>

#include "game/controls/control.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/hint_panel_fixture.h"
#include "tests/support/unit_test_access.h"
#include "world/map_text_tables.h"
#include "world/records/hit_test_desc.h"

namespace {

// Draws the information panel of one villager who works at a half-finished building, and reads
// back its text, colours and edges. SetUp fills the text tables, the kind, the building and the
// villager, and each test then changes a few fields and calls DrawHint. The panel shows either
// through PanelAlpha or because the villager is selected. DrawHint also writes to the villager: it
// can correct StatusText, and for a selected one it stores the rectangle that HitTest reads later.
class UnitHintTest : public HintPanelTest {
protected:
    void SetUp() override {
        HintPanelTest::SetUp();
        WriteTexts("PROF=MILLER\r\nANNA=ANNA\r\nBELL=BELL\r\nMILL=MILL\r\nNOWORK=NONE\r\n",
                   "[UnitAction]\r\nUNIT_ACTION_00=IDLE\r\nUNIT_ACTION_18=BUILDING\r\n");
        // The profession text is looked up at 254 plus the kind's Profession, which is 1 below.
        // The two have to change together or the first row loses its text.
        Text(254 + 1, "PROF");
        UnitNoWorkPlaceTexts[1] = Text(-1, "NOWORK");
        // Only the statuses 0 and 18 get a text here, so tests can tell a shown line from a
        // missing one.
        StatusText(0);
        StatusText(18);
        auto* kind = new CUnitDesc();
        kind->Profession = 1;
        map_.UnitReg.UnitDescs.Add(kind);
        auto* desc = new CBuildingDesc();
        desc->TypeCode = 5;
        desc->NameTextId = Text(-1, "MILL");
        desc->Levels.Add(new CBuildingLevelDesc());
        // The percentage is Progress against this Work value: 57 of 100 shows 57%.
        desc->Levels[0]->Work = 100.0f;
        map_.BuildingReg.BuildingDescs.Add(desc);
        site_ = new CBuilding();
        site_->Id = 9;
        site_->DescIndex = 0;
        site_->Progress = 57.0f;
        map_.BuildingReg.AddBuilding(site_);
        unit_ = new CUnit();
        unit_->Id = 4;
        unit_->DescIndex = 0;
        CUnitTestAccess(*unit_).FirstName = Text(-1, "ANNA");
        CUnitTestAccess(*unit_).Surname = Text(-1, "BELL");
        unit_->X = 500.0f;
        unit_->Y = 400.0f;
        CUnitTestAccess(*unit_).StatusText = 18;
        unit_->WorkBuildingId = 9;
        map_.UnitReg.AddUnit(unit_);
        Frame();
    }
    // Keeps the letters and drops the panel's other pictures, whose colours do not follow the text
    // alpha.
    static std::vector<hud_test::Quad> Glyphs(const std::vector<hud_test::Quad>& quads) {
        std::vector<hud_test::Quad> out;
        for (const hud_test::Quad& q : quads)
            if (q.glyph) out.push_back(q);
        return out;
    }

    CBuilding* site_ = nullptr;
    CUnit* unit_ = nullptr;
};

// PanelAlpha is set because an unselected villager shows no panel without it.
TEST_F(UnitHintTest, TheRowsNameTheProfessionTheVillagerItsWorkAndItsStatusWithTheSitesPercent) {
    unit_->PanelAlpha = 1.0f;
    EXPECT_EQ(unit_->DrawHint(1.0f), 1);
    std::string text = TextOf(Quads());
    // Spaces are removed so that the comparison depends on the order of the rows and not on the
    // gaps between words.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    EXPECT_EQ(text, "MILLERANNABELLMILLBUILDING57%");
    site_->Progress = 100.0f;
    unit_->DrawHint(1.0f);
    text = TextOf(Quads());
    // Here the spaces are kept, which also checks the gap between the status and the number.
    EXPECT_NE(text.find("BUILDING 100%"), std::string::npos) << text;
    // Without a work building: the no-work line and no percentage.
    unit_->WorkBuildingId = -1;
    unit_->DrawHint(1.0f);
    text = TextOf(Quads());
    EXPECT_NE(text.find("NONE"), std::string::npos) << text;
    // The status is still 18, so the percentage disappears only because there is no building to
    // take it from.
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
}

TEST_F(UnitHintTest, StatusThreeOfAWorkerBecomesIdleAndAStatusOutOfRangeShowsNoLine) {
    unit_->PanelAlpha = 1.0f;
    CUnitTestAccess(*unit_).StatusText = 3;
    unit_->DrawHint(1.0f);
    // The correction is stored in the villager and not just displayed, so drawing the panel
    // changes the record.
    EXPECT_EQ(CUnitTestAccess(*unit_).StatusText, 0);
    EXPECT_NE(TextOf(Quads()).find("IDLE"), std::string::npos);
    // Status 41 leaves out its row, while the profession, name and workplace rows stay.
    CUnitTestAccess(*unit_).StatusText = 41;
    unit_->DrawHint(1.0f);
    std::string text = TextOf(Quads());
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    EXPECT_EQ(text, "MILLERANNABELLMILL");
}

TEST_F(UnitHintTest, TheAlphaIsSquaredForTextsAndNothingShowsAtZero) {
    unit_->PanelAlpha = 0.0f;
    unit_->DrawHint(1.0f);
    EXPECT_TRUE(Quads().empty());
    // PanelAlpha is still 0, so anything drawn now is due to the selection. The text alpha is 0.5
    // x 0.5 x 255 = 63.75, cut to 63.
    unit_->Selected = 1;  // a selected panel ignores the hover fade
    unit_->DrawHint(0.5f);
    const auto glyphs = Glyphs(Quads());
    // Without this check an empty panel would pass, since the loop would compare nothing.
    ASSERT_FALSE(glyphs.empty());
    for (const hud_test::Quad& q : glyphs) EXPECT_EQ(q.colour >> 24, 63u);
}

// The camera turns map point (500, 400) into screen point (400, 350). The stored rectangle must
// undo that shift, because clicks arrive in map coordinates.
TEST_F(UnitHintTest, ASelectedPanelStoresItsRectangleInMapCoordinatesAndIsClicked) {
    map_.Camera.CameraX = -100.0f;
    map_.Camera.CameraY = -50.0f;
    unit_->Selected = 1;
    unit_->DrawHint(1.0f);
    const auto quads = Quads();
    ASSERT_FALSE(quads.empty());
    // The panel hangs above the villager's screen point (400, 350) and is centred on it.
    float left = 1e9f, right = -1e9f, bottom = -1e9f;
    // The outer edges of the panel are gathered from all its quads, as no single quad is known to
    // span it.
    for (const hud_test::Quad& q : quads) {
        left = std::min(left, q.x1);
        right = std::max(right, q.x2);
        bottom = std::max(bottom, q.y2);
    }
    EXPECT_NEAR((left + right) / 2.0f, 400.0f, 1.0f);
    EXPECT_LE(bottom, 350.0f - 13.0f);
    // The clickable part starts 15 inside the drawn left edge, and the + 100 takes the camera's
    // -100 back out. The width loses 15 on both sides, hence 30.
    EXPECT_EQ(CUnitTestAccess(*unit_).PanelX, static_cast<int32_t>(left) + 15 + 100);
    EXPECT_EQ(CUnitTestAccess(*unit_).PanelWidth, static_cast<int32_t>(right - left) - 30);
    CHitTestDesc hit;
    // This kind has no actions and so no picture, which means a hit can only come from the stored
    // rectangle.
    EXPECT_TRUE(unit_->HitTest(CUnitTestAccess(*unit_).PanelX + 1, CUnitTestAccess(*unit_).PanelY + 1, &hit));
    EXPECT_EQ(hit.id, 4);
    EXPECT_FALSE(unit_->HitTest(CUnitTestAccess(*unit_).PanelX - 101, CUnitTestAccess(*unit_).PanelY + 1, &hit));
}

TEST_F(UnitHintTest, APanelCrossingTheRightEdgeOfTheHintAreaEndsAtIt) {
    unit_->Selected = 1;
    // Only 5 units remain to the right of the villager, so a centred panel would stick out and has
    // to be pushed left.
    unit_->X = static_cast<float>(map_.HintArea.HintAreaRight) - 5.0f;
    unit_->DrawHint(1.0f);
    float right = -1e9f;
    for (const hud_test::Quad& q : Quads()) right = std::max(right, q.x2);
    EXPECT_EQ(right, static_cast<float>(map_.HintArea.HintAreaRight));
}

TEST_F(UnitHintTest, APanelUnderAPieceOfTheHudMovesBelowIt) {
    unit_->Selected = 1;
    // Every call draws the panel afresh and returns its highest edge, so the same measurement
    // serves before and after the board is added.
    const auto top = [this] {
        unit_->DrawHint(1.0f);
        float t = 1e9f;
        for (const hud_test::Quad& q : Quads()) t = std::min(t, q.y1);
        return t;
    };
    const float free = top();
    // A board of the HUD hanging down over where the panel stands.
    auto* board = new CControl();
    // The board starts at y 0, so its height is also its lower edge, 20 below the panel's free
    // position. The exact comparison works because that position is a whole number; a fraction
    // would be lost in the cast.
    board->x = 0, board->y = 0, board->width = 1024, board->height = static_cast<int32_t>(free) + 20;
    board->visible = 1;
    FindMapHud(map_)->HudControls.Add(board);
    EXPECT_EQ(top(), free + 20.0f);
    // The list must let go of the board before it is deleted, or the HUD would keep a dangling
    // pointer. The check above does not abort the test, so this cleanup runs even when it fails.
    FindMapHud(map_)->HudControls.Clear();
    delete board;
}

}  // namespace
