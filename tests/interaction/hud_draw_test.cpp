/*
 * Draws the HUD into a recording device and checks the quads that come out: their places, sizes,
 * colours, order and letters. A test sets values in the map, calls DrawInterface, DrawResourceBar
 * or the map's own Draw, and then reads the result with Quads(), which also begins a new frame, so
 * its result must be kept if it is needed twice. Tests that look at the resource or statistics
 * numbers call CreateInterface first. Further tests cover clicks on the frame pictures, mouse
 * input offered to the HUD, the preload warnings and the day bar's hint.
 */
#include "interaction/hud_tabs.h"
#include "tests/interaction/hud_fixture.h"

#include "engine/diag/log.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {

using hud_test::Quad;

// The warning sink is a lambda without captures, so the lines it collects have to live where it
// can reach them without the test object.
std::vector<std::string>& HudDrawWarnings() {
    static std::vector<std::string> lines;
    return lines;
}

class HudDrawTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        WriteTexts(
            "SIGN_PLUS=+\r\nSIGN_MINUS=-\r\nUNIT_CAPACITY_TEXT=%d/%d\r\nBAD_TEXT=%s/%d\r\nHINT=AB\r\n"
            "DAY_BAR_HINT=DAY\r\n",
            "[Statistic]\r\nSTATISTICS_TEXT_01=%d %d\r\n");
        Text(37, "SIGN_PLUS");
        Text(38, "SIGN_MINUS");
        Text(226, "UNIT_CAPACITY_TEXT");
        Text(239, "DAY_BAR_HINT");
        // This text is in the section "Statistic", while the Text helper looks only in
        // "GlobalText", so it is added by hand.
        map_.Records.MapIdTable[366] = scene_->AddText("STATISTICS_TEXT_01", "Statistic");
        struct Entry {
            int32_t entry, w, h;
        };
        // Table position, width and height of each picture. The tests count on these sizes: the
        // full mana bar is the 96 of entry 11, the full day bar the 290 of entry 223. The masks
        // are solid from row 10 down, so that a click can be tried on a clear row and on a solid
        // one.
        for (const Entry e :
             {Entry{0, 100, 40}, Entry{177, 100, 20}, Entry{10, 95, 96}, Entry{11, 95, 96}, Entry{13, 95, 96},
              Entry{12, 105, 8}, Entry{56, 95, 96}, Entry{42, 64, 8}, Entry{43, 240, 46}, Entry{223, 290, 22},
              Entry{222, 375, 85}, Entry{347, 300, 30}, Entry{348, 300, 30}, Entry{268, 40, 24}})
            map_.Records.MapIdTable[e.entry] = Picture("interface/e" + std::to_string(e.entry) + ".png", e.w, e.h, true,
                                                       [](int32_t, int32_t y) { return y >= 10; });
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k, 0));
    }
    std::vector<Quad> Of(int32_t entry, const std::vector<Quad>& q) {
        return OfPicture(q, map_.Records.GetInterfaceSprite(static_cast<InterfaceEntry>(entry)));
    }
    // The characters drawn in one colour.
    static std::string InColour(const std::vector<Quad>& q, uint32_t colour) {
        std::string s;
        // Additive quads are left out, so a letter drawn once more with additive blending is not
        // counted twice.
        for (const Quad& t : q)
            if (t.glyph && !t.additive && t.colour == colour) s += t.glyph;
        return s;
    }
    void Show(int32_t kind, float stock, int32_t balance) {
        CResource* r = map_.Economy.Resources[kind];
        r->ShownOnHud = 1;
        r->ShownStock = stock;
        r->Balance = balance;
    }
};

TEST_F(HudDrawTest, TheManaFillRisesFromASliverToTheFullBar) {
    map_.ManaBar.ManaMax = 100.0f;
    struct Case {
        float shown;
        float height;
    };
    // The heights between the ends fit 92 pixels times the share, cut to whole pixels: 0.5 gives
    // 46 and 0.999 gives 91. An empty bar still shows 3 pixels, and from the maximum on the height
    // is the picture's whole 96, so 130 of 100 does not overshoot.
    for (const Case k : {Case{0.0f, 3}, Case{50.0f, 46}, Case{99.9f, 91}, Case{100.0f, 96}, Case{130.0f, 96}}) {
        map_.ManaBar.ShownMana = k.shown;
        FindMapHud(map_)->DrawInterface(1.0f);
        const std::vector<Quad> fill = Of(11, Quads());
        ASSERT_EQ(fill.size(), 1u) << k.shown;
        EXPECT_EQ(fill[0].h(), k.height) << k.shown;
        // The bottom edge stays at 666 + 96 = 762 and the top moves: at half mana the fill starts
        // at 762 - 46 = 716.
        EXPECT_EQ(fill[0].y1, 666 + 96 - k.height);
    }
    // ShownMana is still 130 from the last case, so a maximum of 0 must give the sliver and not a
    // full bar or a division by zero.
    map_.ManaBar.ManaMax = 0.0f;  // no maximum: the sliver
    FindMapHud(map_)->DrawInterface(1.0f);
    EXPECT_EQ(Of(11, Quads())[0].h(), 3);

    // A loss: the red bar at the flash's triangle, then its glow.
    map_.ManaBar.ManaMax = 100.0f;
    map_.ManaBar.ShownMana = 50.0f;
    map_.ManaBar.ManaFlash = -0.25f;  // g 0.5: the triangle is 0.5
    FindMapHud(map_)->DrawInterface(1.0f);
    const std::vector<Quad> red = Of(13, Quads());
    ASSERT_EQ(red.size(), 2u);
    // The triangle is the opacity: trunc(255 x 0.5) = 127 = 0x7F.
    EXPECT_EQ(red[0].colour, 0x7FFFFFFFu);
    EXPECT_TRUE(red[1].additive);
    EXPECT_EQ(red[1].colour, 0xFF333333u);  // trunc(255 x 0.5 x 0.4) = 51
}

TEST_F(HudDrawTest, TheFramePicturesSitAtTheirPlaces) {
    // Drawn at half opacity, which the frame picture must take over as alpha 0x7F.
    FindMapHud(map_)->DrawInterface(0.5f);
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(Of(0, q).size(), 1u);
    EXPECT_EQ(Of(0, q)[0].y1, 768 - 40);
    EXPECT_EQ(Of(0, q)[0].colour, 0x7FFFFFFFu);
    EXPECT_EQ(Of(177, q)[0].y1, 6);
    EXPECT_EQ(Of(42, q).size(), 16u);  // 1024 / 64 tiles along the top
    EXPECT_EQ(Of(43, q)[0].x1, (1024 - 240) / 2);
    EXPECT_EQ(Of(43, q)[0].y1, -7);
    EXPECT_EQ(Of(56, q)[0].x1, 924);
}

TEST_F(HudDrawTest, BalancesAndStocksTakeTheirColours) {
    FindMapHud(map_)->CreateInterface();  // the resources page
    Show(0, 50.0f, 0);                    // at the capacity of 50
    Show(1, 7.0f, 5);
    Show(3, 2.0f, -3);
    Show(13, 80.0f, 0);  // gold is never full
    FindMapHud(map_)->DrawInterface(1.0f);
    const std::vector<Quad> q = Quads();
    EXPECT_EQ(InColour(q, 0xFFF2E2BEu), "00");  // kinds 0 and 13: no sign, in light parchment
    EXPECT_EQ(InColour(q, 0xFF00FF00u), "+5");
    EXPECT_EQ(InColour(q, 0xFFFF9664u), "-3");  // a fall in light orange
    EXPECT_EQ(InColour(q, 0xFFFF6432u), "50");  // the full stock in orange-red
    // White also holds the 2 of kind 3, so the numbers are searched for and not compared as one
    // string.
    const std::string white = InColour(q, 0xFFFFFFFFu);
    EXPECT_NE(white.find('7'), std::string::npos);
    EXPECT_NE(white.find("80"), std::string::npos);
}

// Every number of the bottom page, the stocks and the balances under them, is drawn whole inside
// the window (1024 x 768 and the sizes of twice the layout): the balance row does not run off the
// bottom edge.
TEST_F(HudDrawTest, TheNumberRowsLieInsideTheWindow) {
    FindMapHud(map_)->CreateInterface();  // the resources page
    // kind % 3 - 1 runs through -1, 0 and 1, so falling, level and rising balances are all drawn,
    // each under a stock of three digits.
    for (int32_t kind = 0; kind < 13; ++kind) Show(kind, 120.0f, kind % 3 - 1);
    const struct { int32_t w, h; } sizes[] = {{1024, 768}, {2048, 1536}};
    for (const auto& size : sizes) {
        // Both the drawing and the limits below follow this size; TearDown sets 1024 x 768 again
        // for the next test.
        SetScreenScaleSize(size.w, size.h);
        FindMapHud(map_)->DrawInterface(1.0f);
        int32_t glyphs = 0;
        float lowest = 0.0f;
        for (const Quad& t : Quads()) {
            if (!t.glyph) continue;
            ++glyphs;
            lowest = std::max(lowest, t.y2);
            EXPECT_GE(t.x1, 0.0f) << t.glyph;
            EXPECT_LE(t.x2, static_cast<float>(size.w)) << t.glyph;
            EXPECT_GE(t.y1, 0.0f) << t.glyph;
            EXPECT_LE(t.y2, static_cast<float>(size.h)) << t.glyph << " at " << t.x1 << " in " << size.w;
        }
        // Without this count the loop would pass on an empty page. The stocks of "120" alone make
        // 39 letters, well over the 26 asked for.
        EXPECT_GT(glyphs, 13 * 2);
        EXPECT_GT(lowest, static_cast<float>(size.h) - 28.0f);  // the balances are there, at the bottom
    }
}

TEST_F(HudDrawTest, TheStatisticsPageCountsSciencesBeyondFive) {
    FindMapHud(map_)->CreateInterface();
    OnHudTabButton(FindMapHud(map_)->GetControl(6));
    // The number shown is what goes beyond five and does not fall below zero: 3 researched give 0,
    // 7 give 2. The sciences of the round before are removed first, so the counts do not add up.
    for (int32_t researched : {3, 7}) {
        while (map_.Research.Sciences.count > 0) map_.Research.RemoveScience(map_.Research.Sciences[0]->Id);
        for (int32_t k = 0; k < researched; ++k) {
            auto* s = new CScience();
            s->Id = k + 1;
            s->PointsCost = 1;
            s->Progress = 1;
            map_.Research.AddScience(s);
        }
        FindMapHud(map_)->DrawInterface(1.0f);
        std::string atSciences;
        // The page draws several numbers, so only letters whose centre lies within 20 pixels of x
        // 363 and 12 of y 706 are taken as the science count.
        for (const Quad& t : Quads())
            if (t.glyph && std::fabs((t.x1 + t.x2) / 2 - 363) < 20 && std::fabs((t.y1 + t.y2) / 2 - 706) < 12)
                atSciences += t.glyph;
        EXPECT_EQ(atSciences, researched > 5 ? "2" : "0");
    }
    map_.Economy.ShownPopulation = 1000.0f;  // half the goal: half the population bar
    FindMapHud(map_)->DrawInterface(1.0f);
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(Of(348, q).size(), 1u);
    EXPECT_EQ(Of(348, q)[0].w(), 105);  // 0.7 x 300 x 0.5
    EXPECT_EQ(Of(347, q)[0].w(), 210);
    // The population line in light parchment, to read on the dark bottom panel.
    EXPECT_NE(InColour(q, 0xFFF2E2BEu).find("1000 2000"), std::string::npos);
}

// The buildings' number is the count of the buildings the village built and keeps, which the
// builders' achievements count ("35 at the start"), not every object on the building list: the
// page said 52 at the start with the junk piles, the found things and the sites.
TEST_F(HudDrawTest, TheStatisticsPageCountsTheBuildingsBuilt) {
    FindMapHud(map_)->CreateInterface();
    OnHudTabButton(FindMapHud(map_)->GetControl(6));
    // Four buildings on the list against a count of 3: the two differ on purpose, so the page
    // shows which of them it reads.
    for (int32_t k = 0; k < 4; ++k) map_.BuildingReg.AddBuilding(new CBuilding(-1, 2 * k, 0));
    map_.Stats.BuiltBuildingCount = 3;
    FindMapHud(map_)->DrawInterface(1.0f);
    std::string atBuildings;
    for (const Quad& t : Quads())
        if (t.glyph && std::fabs((t.x1 + t.x2) / 2 - 286) < 20 && std::fabs((t.y1 + t.y2) / 2 - 706) < 12)
            atBuildings += t.glyph;
    EXPECT_EQ(atBuildings, "3");
}

TEST_F(HudDrawTest, TheDayBarFillsWithTheCycleAndTheCountTurnsRedAtTheCapacity) {
    struct Case {
        float cycle, width;
    };
    // The fill is 290 x cycle / 35: 17.5 gives 145, 35 gives the whole bar, and 80 stays at 290
    // instead of running past the frame.
    for (const Case k : {Case{17.5f, 145}, Case{35.0f, 290}, Case{80.0f, 290}}) {
        map_.Economy.CycleTimer = k.cycle;
        FindMapHud(map_)->DrawResourceBar(1.0f);
        const std::vector<Quad> fill = Of(223, Quads());
        ASSERT_EQ(fill.size(), 1u) << k.cycle;
        EXPECT_EQ(fill[0].w(), k.width);
        EXPECT_EQ(fill[0].x1, 694);
        EXPECT_EQ(fill[0].y1, 6);
    }
    map_.Economy.CycleTimer = -4.0f;  // a damaged clock fills nothing
    FindMapHud(map_)->DrawResourceBar(1.0f);
    const std::vector<Quad> empty = Of(223, Quads());
    // Either no quad or one of zero width will do, since both show nothing.
    EXPECT_TRUE(empty.empty() || empty[0].w() == 0);

    map_.Economy.UnitCapacity = 3;
    FindMapHud(map_)->DrawResourceBar(1.0f);
    EXPECT_EQ(InColour(Quads(), 0xFF00FF00u), "0/3");
    map_.Economy.UnitCapacity = 0;  // the villagers reach the room there is
    FindMapHud(map_)->DrawResourceBar(1.0f);
    EXPECT_EQ(InColour(Quads(), 0xFFFF0000u), "0/0");
    map_.Records.MapIdTable[226] = scene_->AddText("BAD_TEXT", "GlobalText");  // a text conversion stays as it is
    FindMapHud(map_)->DrawResourceBar(1.0f);
    EXPECT_EQ(TextOf(Quads()), "%/0");  // the font has no "s"
    map_.Records.MapIdTable[226] = -1;  // no text: nothing
    FindMapHud(map_)->DrawResourceBar(1.0f);
    EXPECT_EQ(TextOf(Quads()), "");
}

TEST_F(HudDrawTest, TheMapDrawsFramesControlsBarsAndHintsInThatOrder) {
    FindMapHud(map_)->CreateInterface();
    CControl* build = FindMapHud(map_)->GetControl(0);
    build->hintText = Text(-1, "HINT");
    build->hintAlpha = 1.0f;
    // A running clock gives the fill a width, about 10 / 35 of the bar; at zero there might be no
    // quad to find in the order.
    map_.Economy.CycleTimer = 10.0f;
    map_.Draw(1.0f);
    const std::vector<Quad> q = Quads();
    auto firstOf = [&](int32_t picture) {
        for (size_t i = 0; i < q.size(); ++i)
            if (Is(q[i], picture)) return static_cast<int64_t>(i);
        return int64_t{-1};
    };
    const int64_t frame = firstOf(map_.Records.GetInterfaceSprite(InterfaceEntry::HudBottomFrame));
    const int64_t dayBar =
        firstOf(map_.Records.GetInterfaceSprite(InterfaceEntry::DayBarEmpty));  // control 25's picture
    const int64_t fill = firstOf(map_.Records.GetInterfaceSprite(InterfaceEntry::DayBarFull));
    const int64_t hint = firstOf(map_.HintPictures.button[0][0]);
    // A picture that was not drawn has index -1. Checking the first one is enough: each later
    // index must be greater than the one before, so a missing picture fails its comparison.
    ASSERT_GE(frame, 0);
    EXPECT_LT(frame, dayBar);
    EXPECT_LT(dayBar, fill);
    EXPECT_LT(fill, hint);
}

TEST_F(HudDrawTest, TheFramePicturesCatchClicksOnTheirSolidPixels) {
    // The bottom picture (100 x 40) stands at y 728, the top one at y 6; both solid from row 10.
    EXPECT_EQ(FindMapHud(map_)->HitTestInterface(5, 730), 0);
    // 745 - 728 is row 17 of the picture and solid, while 730 above is row 2 and clear. For the
    // top picture, y 10 is row 4 and y 20 is row 14.
    EXPECT_EQ(FindMapHud(map_)->HitTestInterface(5, 745), 1);
    EXPECT_EQ(FindMapHud(map_)->HitTestInterface(150, 745), 0);  // beyond the picture
    EXPECT_EQ(FindMapHud(map_)->HitTestInterface(5, 10), 0);
    EXPECT_EQ(FindMapHud(map_)->HitTestInterface(5, 20), 1);
    EXPECT_EQ(FindMapHud(map_)->FindQuestAt(5, 20), nullptr);
    map_.QuestLog.Journal.Add(QuestRef{0, 3});  // names no quest: skipped
    EXPECT_EQ(FindMapHud(map_)->FindQuestAt(5, 20), nullptr);
}

// Counts the presses outside the test, because the onPress lambda has no captures to reach a local
// counter.
int32_t g_hudDrawPresses = 0;

TEST_F(HudDrawTest, TheMapOffersPressesReleasesAndMovesToTheHudFirst) {
    auto* c = new CControl();
    c->x = 300;
    c->y = 300;
    c->width = c->height = 20;
    c->Sprite(CControl::kNormal, CControl::kLeft) = Picture("interface/solid.png", 20, 20);
    c->onPress = [](CControl*) { return ++g_hudDrawPresses; };
    FindMapHud(map_)->HudControls.Add(c);
    // Set back here and not only at its definition, so the count is right when the test runs more
    // than once in a process.
    g_hudDrawPresses = 0;
    // Moves the scene's pointer and packs the same point as a mouse message does, x in the low 16
    // bits and y in the high ones, so both sources agree.
    const auto at = [](int32_t x, int32_t y) {
        PointerAt(x, y);
        return y << 16 | x;
    };
    EXPECT_EQ(map_.OnMouseMove(0, at(305, 305)), 1);
    EXPECT_EQ(c->hovered, 1);
    EXPECT_EQ(map_.OnInput(1, at(305, 305)), 1);
    EXPECT_EQ(g_hudDrawPresses, 1);
    EXPECT_EQ(map_.OnMouseButtonUp(1, at(305, 305)), 1);
    EXPECT_EQ(map_.OnInput(1, at(5, 745)), 1);  // on the bottom frame: kept off the map
    EXPECT_EQ(map_.OnMouseButtonUp(1, at(5, 745)), 1);
    // Here there is neither a control nor a solid frame pixel, so the HUD does not take the press
    // and the result is 0.
    EXPECT_EQ(map_.OnInput(1, at(500, 400)), 0);
    EXPECT_EQ(map_.OnMouseMove(0, at(500, 400)), 0);
    // The move away from the control must also end its hover, though the HUD did not take the
    // move.
    EXPECT_EQ(c->hovered, 0);
    EXPECT_EQ(g_hudDrawPresses, 1);
}

TEST_F(HudDrawTest, ThePreloadNamesEachPictureWithoutAMaskOnce) {
    const int32_t bare = Picture("interface/bare.png", 10, 10, false);
    // Two controls share the one picture without a mask, so a warning for each control would make
    // two lines instead of one.
    for (int32_t k = 0; k < 2; ++k) {
        auto* c = new CControl();
        c->Sprite(CControl::kNormal, CControl::kLeft) = bare;
        FindMapHud(map_)->HudControls.Add(c);
    }
    HudDrawWarnings().clear();
    diagSetWarningSink([](const char* line) { HudDrawWarnings().push_back(line); });
    FindMapHud(map_)->PreloadInterface();
    // The sink is taken out before the checks: a failing ASSERT leaves the test at once and would
    // otherwise keep it installed for later tests.
    diagSetWarningSink(nullptr);
    ASSERT_EQ(HudDrawWarnings().size(), 1u);
    EXPECT_NE(HudDrawWarnings()[0].find("bare.png"), std::string::npos);
    // The badge is on no control of this test, so its loaded picture shows that the preload goes
    // beyond the controls' own sprites.
    EXPECT_NE(scene_->GetTextureDesc(map_.Records.GetInterfaceSprite(InterfaceEntry::NewBadgeMedium))->picture,
              nullptr);
}

TEST_F(HudDrawTest, TheDayBarHintIsATextBoxUnderTheBar) {
    CControl day;
    day.x = 649;
    day.y = -1;
    day.width = 375;
    day.height = 85;
    day.hintAlpha = 0.0f;
    // At zero opacity the call still returns 1 but draws no quad.
    EXPECT_EQ(DrawDayBarHint(&day, 1.0f), 1);
    EXPECT_TRUE(Quads().empty());
    day.hintAlpha = 1.0f;
    DrawDayBarHint(&day, 1.0f);
    const std::vector<Quad> q = Quads();
    const auto corner = OfPicture(q, map_.HintPictures.button[0][0]);
    ASSERT_EQ(corner.size(), 1u);
    // The box starts 3 pixels under the control's lower edge, at y 87. Its left edge below is 649
    // + 187 - 22 = 814, with the half of 375 cut to a whole number.
    EXPECT_EQ(corner[0].y1, -1 + 85 + 3);
    EXPECT_EQ(corner[0].x1, 649 + 375 / 2 - 44 / 2);  // the text (30) + 14 wide, centred under the bar
    EXPECT_EQ(TextOf(q), "DAY");
}

}  // namespace
