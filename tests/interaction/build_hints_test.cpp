/*
 * Checks the panels that show what a building costs, what its next level gives and which
 * population it waits for. The fixture fills the map with resources, unit kinds and texts, and a
 * test adds building kinds or idle builders before it calls one of the draw functions. The result
 * is then read back as quads, from which the helpers pick out text, colours, pictures and the
 * frame. Expected heights are written as sums of their rows, so a changed term shows which row
 * moved. Resources, unit kinds and building kinds are addressed by their index in the map's
 * arrays, so the order in which they are added matters.
 */
#include "tests/interaction/hud_fixture.h"

#include <string>

#include "engine/core/random.h"
#include "interaction/shop_hint.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/building_sound_log.h"
#include "world/drawing/build_hints.h"

namespace {

using hud_test::Quad;

// The cost panels over a world of seventeen resource kinds with icons, a builder kind and a worker
// kind of profession 2, each with an icon and a figure, and the panels' texts in the id table.
class BuildHintsTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The keys must be written before the Text calls below bind entry numbers to them. LONG
        // holds 1500 letters for the test of the line buffer.
        WriteTexts(
            "BUILD=BUILD\r\nUPGRADE=UPGRADE\r\nREPAIR=REPAIR\r\nJUNK=JUNK\r\nTREASURE=TREASURE\r\nOPEN=OPEN\r\n"
            "GIVES=GIVES\r\nLEVEL=LEVEL %d\r\nROOM=ROOM %d\r\nSTORE=STORE %d\r\nWORKERS=WORKERS\r\n"
            "RESIDENTS=RESIDENTS\r\nTAIL=%s %d\r\nUSES=USES\r\nMAKES=MAKES\r\nBUILDERS=B\r\n"
            "HANDS=HANDS\r\nNEED=NEED\r\nNOW=NOW\r\nLONG=" +
            std::string(1500, 'X') + "\r\n");
        const std::pair<int32_t, const char*> texts[] = {
            {39, "BUILD"},     {36, "UPGRADE"},    {41, "REPAIR"}, {307, "JUNK"}, {308, "TREASURE"},
            {394, "OPEN"},     {277, "GIVES"},     {278, "LEVEL"}, {273, "ROOM"}, {274, "STORE"},
            {279, "WORKERS"},  {280, "RESIDENTS"}, {281, "TAIL"},  {283, "USES"}, {284, "MAKES"},
            {254, "BUILDERS"}, {256, "HANDS"},     {364, "NEED"},  {365, "NOW"}};
        for (const auto& [entry, key] : texts) Text(entry, key);
        // Kind k lands at index k, so Resources[9] in a test is the stock that a cost of kind 9 is
        // compared with.
        for (int32_t k = 0; k < 17; ++k) {
            auto* r = new CResource(k, 0);
            r->IconId = Picture("res/icon_" + std::to_string(k) + ".png", 20, 20);
            map_.Economy.Resources.Add(r);
        }
        builderIcon_ = Picture("unit/builder_icon.png", 18, 54);  // scaled to 27 high: 9 wide
        figure_ = Picture("unit/worker.png", 12, 24);
        // Profession 0 goes in first and takes index 0, which AddIdleBuilder relies on. Both kinds
        // share the same two pictures.
        for (int32_t profession : {0, 2}) {
            auto* kind = new CUnitDesc();
            kind->Profession = profession;
            kind->IconId = builderIcon_;
            kind->PictureId = figure_;
            map_.UnitReg.UnitDescs.Add(kind);
        }
        // Starts each test from the same random state, as one of them compares the seed after a
        // draw.
        ResetRandomSeeds();
    }
    // A building kind of the type code with levels of the worker places; level l costs 10 x (l + 1)
    // wood and, for a work building, uses 1 wood and makes 2 tools per worker.
    int32_t AddKind(int32_t type, int32_t levels, bool flows = true) {
        // Level l gets l + 2 places, so level 1 has three workers, costs 20 wood and, with flows,
        // uses 3 wood and makes 6 tools. The returned index is what the draw functions take as the
        // kind.
        auto* desc = new CBuildingDesc();
        desc->TypeCode = type;
        desc->WorkerKind = 2;
        desc->PopulationThreshold = 30;
        for (int32_t l = 0; l < levels; ++l) {
            auto* level = new CBuildingLevelDesc();
            level->WorkerCapacity = l + 2;
            level->BuildCost.Add(new CResource(9, 10 * (l + 1)));
            if (flows) {
                level->Consumption.Add(new CResource(9, 1));
                level->Production.Add(new CResource(5, 2));
            }
            desc->Levels.Add(level);
        }
        map_.BuildingReg.BuildingDescs.Add(desc);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    void AddIdleBuilder() {
        auto* unit = new CUnit();
        // The id grows with the number of units, so two builders in one test do not share one.
        unit->Id = 100 + map_.UnitReg.Units.count;
        // Index 0 is the unit kind of profession 0 from SetUp.
        unit->DescIndex = 0;
        map_.UnitReg.AddUnit(unit);
    }
    struct Box {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        float h() const { return y2 - y1; }
    };
    // The frame's rectangle from its first and last corner pieces.
    Box FrameOf(const std::vector<Quad>& q) {
        // A frame must have exactly one of each corner. With none, or with two panels drawn at
        // once, the box comes back all zero and the size checks fail instead of reading past an
        // empty list.
        const auto first = OfPicture(q, map_.HintPictures.button[0][0]);
        const auto last = OfPicture(q, map_.HintPictures.button[0][8]);
        if (first.size() != 1 || last.size() != 1) return {};
        return {first[0].x1, first[0].y1, last[0].x2, last[0].y2};
    }
    // The glyphs drawn in a colour (alpha and colour), in order.
    static std::string Coloured(const std::vector<Quad>& q, uint32_t colour) {
        std::string s;
        for (const Quad& t : q)
            if (t.glyph && t.colour == colour) s += t.glyph;
        return s;
    }
    size_t Separators(const std::vector<Quad>& q) { return OfPicture(q, map_.HintPictures.separator[0]).size(); }
    // Frees the costs as well as the array, since the tests create both and the draw calls leave
    // them usable. A null entry is harmless to delete.
    static void FreeList(TArray<CResource*>& list) {
        for (int32_t k = 0; k < list.count; ++k) delete list[k];
        list.Free();
    }

    int32_t builderIcon_ = -1, figure_ = -1;
};

constexpr uint32_t kGreen = 0xFF00FF00u, kRed = 0xFFFF0000u;

// The frame of 56 is 19 for the title, 27 for the row of costs and 10 for the margins. With no
// builders asked for, neither the icon nor a step of the random seed may appear.
TEST_F(BuildHintsTest, APanelWithoutBuildersShowsTheCostsAlone) {
    TArray<CResource*> cost;
    cost.Add(new CResource(9, 12));
    const int32_t seed = g_randomSeed;
    EXPECT_EQ(DrawBuildHint(map_, 1.0f, 500, 300, 0, &cost, u"HUT"), 1);
    // The quads are kept in a variable because a later call of Quads returns what was drawn since:
    // after the draw at alpha 0 below it is empty.
    const std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "BUILD HUT12");
    EXPECT_TRUE(OfPicture(q, builderIcon_).empty());
    EXPECT_EQ(g_randomSeed, seed);  // no builder kind picked
    const Box f = FrameOf(q);
    EXPECT_EQ(f.h(), 19 + 27 + 10);
    // The sum is cut to a whole number before the halving, so a frame of odd width, with a sum of
    // 1001 for example, still counts as centred on 500.
    EXPECT_EQ(static_cast<int32_t>(f.x1 + f.x2) / 2, 500);  // centred on x
    EXPECT_EQ(f.y1, 300);
    // A fully faded panel still returns 1, though it draws nothing.
    EXPECT_EQ(DrawBuildHint(map_, 0.0f, 500, 300, 0, &cost, u"HUT"), 1);
    EXPECT_TRUE(Quads().empty());
    FreeList(cost);
}

TEST_F(BuildHintsTest, BuildersAreRedWhileTooFewAreIdleAndEachPanelDrawsOneBuilderKind) {
    AddIdleBuilder();
    const int32_t seed = g_randomSeed;
    // Two builders are needed and one is idle, so the figure 2 is red. A null cost list is allowed
    // and leaves the builders alone on the row.
    DrawBuildHint(map_, 1.0f, 500, 300, 2, nullptr, u"HUT");
    std::vector<Quad> q = Quads();
    EXPECT_NE(g_randomSeed, seed);
    // The test steps its own copy of the old seed once. Equality shows that the panel drew one
    // random number, neither none nor two.
    int32_t expected = seed;
    RandomStep(expected);
    EXPECT_EQ(g_randomSeed, expected);
    const auto icon = OfPicture(q, builderIcon_);
    ASSERT_EQ(icon.size(), 1u);
    // The picture is 18 by 54, so fitting it to a height of 27 halves its width to 9.
    EXPECT_EQ(icon[0].w(), 9);
    EXPECT_EQ(icon[0].h(), 27);
    EXPECT_EQ(Coloured(q, kRed), "2");
    AddIdleBuilder();
    DrawBuildHint(map_, 1.0f, 500, 300, 2, nullptr, u"HUT");
    EXPECT_EQ(Coloured(Quads(), kGreen), "2");
}

TEST_F(BuildHintsTest, AnAmountTheStockCoversIsGreenOneMoreIsRedAndTheTutorialMakesAllGreen) {
    // Both stocks are 12 against costs of 12 and 13, which puts the limit between equal and one
    // more. The null entry between the costs must be skipped without a figure.
    map_.Economy.Resources[9]->Stock = 12;
    map_.Economy.Resources[10]->Stock = 12;
    TArray<CResource*> cost;
    cost.Add(new CResource(9, 12));
    cost.Add(nullptr);
    cost.Add(new CResource(10, 13));
    DrawBuildHint(map_, 1.0f, 500, 300, 0, &cost, u"HUT");
    std::vector<Quad> q = Quads();
    EXPECT_EQ(Coloured(q, kGreen), "12");
    EXPECT_EQ(Coloured(q, kRed), "13");
    const int32_t kind = AddKind(8, 3);
    DrawShopHint(map_, 1.0f, 500, 300, 0, 1, &cost, u"MILL", kind, 1, 0);
    q = Quads();
    // The red glyphs run together: 1 for the missing builder, then 13 for the cost that the stock
    // does not cover.
    EXPECT_EQ(Coloured(q, kRed), "113");  // one builder, none idle
    BuildingTipLog tips;
    // While this tip is active the builder count turns green too, so the green text is 1, 12 and
    // 13 in a row.
    tips.SetActive("UPGRADE_2");
    DrawShopHint(map_, 1.0f, 500, 300, 0, 1, &cost, u"MILL", kind, 1, 0);
    q = Quads();
    EXPECT_EQ(Coloured(q, kRed), "");
    EXPECT_EQ(Coloured(q, kGreen), "11213");
    // The name must match as a whole: UPGRADE_20 begins with UPGRADE_2 but has to leave the
    // colours as they were.
    tips.SetActive("UPGRADE_20");
    DrawShopHint(map_, 1.0f, 500, 300, 0, 1, &cost, u"MILL", kind, 1, 0);
    EXPECT_EQ(Coloured(Quads(), kRed), "113");
    FreeList(cost);
}

TEST_F(BuildHintsTest, TheTitleFollowsTheActAndTheKindAndOnlyAnUpgradeShowsItsLevel) {
    // The mill takes index 0 and the loop below pads the list with nulls, so that the next three
    // kinds land on 109, 110 and 111. The title depends on these places as well as on the type
    // code, so adding a kind earlier would shift them.
    const int32_t mill = AddKind(8, 3);
    while (map_.BuildingReg.BuildingDescs.count < 109) map_.BuildingReg.BuildingDescs.Add(nullptr);
    const int32_t junk = AddKind(38, 2);    // 109
    const int32_t opened = AddKind(39, 2);  // 110: one of the two special objects that are opened
    const int32_t find = AddKind(39, 2);    // 111
    struct Case {
        int32_t kind, repair;
        const char* title;
        bool section;
    };
    for (const Case c :
         {Case{mill, 0, "UPGRADE", true}, Case{mill, 1, "REPAIR", false}, Case{junk, 1, "JUNK", false},
          Case{junk, 0, "JUNK", false}, Case{find, 0, "TREASURE", false}, Case{opened, 1, "OPEN", false}}) {
        SCOPED_TRACE(c.title);
        DrawShopHint(map_, 1.0f, 500, 300, 0, 0, nullptr, u"X", c.kind, 1, c.repair);
        const std::vector<Quad> q = Quads();
        // The two extra characters are the blank and the X of the name, so the title is compared
        // whole and what follows is ignored.
        EXPECT_EQ(TextOf(q).substr(0, std::string(c.title).size() + 2), std::string(c.title) + " X");
        EXPECT_EQ(Separators(q), c.section ? 1u : 0u);
    }
}

TEST_F(BuildHintsTest, TheLevelSectionShowsTheLevelItsBonusAndTheWorkersLines) {
    // Levels count from 0 in the call and from 1 in the text: level 1 reads LEVEL 2 and has 1 + 2
    // = 3 places.
    const int32_t mill = AddKind(8, 3);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", mill, 1, 0);
    std::vector<Quad> q = Quads();
    // Three places of profession 2, using 3 wood and making 6 tools.
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 2WORKERSHANDS 3USES3MAKES6");
    EXPECT_EQ(OfPicture(q, figure_).size(), 3u);
    EXPECT_EQ(Separators(q), 1u);
    EXPECT_EQ(FrameOf(q).h(), 19 + 27 + 8 + 19 + 19 + 3 * 27 + 10);

    // Level 0 has two places, hence 2 wood used and 4 tools made.
    const int32_t single = AddKind(8, 1);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", single, 0, 0);
    EXPECT_EQ(TextOf(Quads()), "UPGRADE XGIVESWORKERSHANDS 2USES2MAKES4");  // one level: no level line

    const int32_t idle = AddKind(8, 2, false);  // neither uses nor makes: no workers lines
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", idle, 1, 0);
    q = Quads();
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 2");
    EXPECT_EQ(FrameOf(q).h(), 19 + 27 + 8 + 19 + 19 + 10);

    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", mill, 5, 0);  // past the levels: the heading alone
    EXPECT_EQ(TextOf(Quads()), "UPGRADE XGIVES");

    // Workers who take nothing still show what they make, without a uses line.
    const int32_t fishers = AddKind(11, 2, false);
    for (CBuildingLevelDesc* level : {map_.BuildingReg.BuildingDescs[fishers]->GetLevelDesc(0),
                                      map_.BuildingReg.BuildingDescs[fishers]->GetLevelDesc(1)})
        level->Production.Add(new CResource(0, 2));
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", fishers, 1, 0);
    q = Quads();
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 2WORKERSHANDS 3MAKES6");
    EXPECT_EQ(FrameOf(q).h(), 19 + 27 + 8 + 19 + 19 + 2 * 27 + 10);
}

TEST_F(BuildHintsTest, ADwellingShowsOneFigurePerPlace) {
    // Type 1 is shown with residents although it neither uses nor makes anything, unlike the idle
    // kind of type 8 in the test before.
    const int32_t house = AddKind(1, 2, false);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", house, 1, 0);
    const std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 2RESIDENTSHANDS 3");
    const auto figures = OfPicture(q, figure_);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[1].x1 - figures[0].x1, 27);  // one slot each
    EXPECT_EQ(figures[0].w(), 12);                 // at their own size
}

TEST_F(BuildHintsTest, TheBonusLineReadsTheTableOfTheKindAndNothingPastIt) {
    // The kind has five levels but the room figure ends at level index 3. Index 4 must drop the
    // whole line, which makes the frame 19 lower, rather than show a value from beyond the table.
    const int32_t houses = AddKind(14, 5, false);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", houses, 3, 0);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 4ROOM 50");
    const float withValue = FrameOf(q).h();
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", houses, 4, 0);
    q = Quads();
    EXPECT_EQ(TextOf(q), "UPGRADE XGIVESLEVEL 5");
    EXPECT_EQ(FrameOf(q).h(), withValue - 19);
    // The store figures end one level earlier than the room figures: index 2 still has one and
    // index 3 has none.
    const int32_t store = AddKind(7, 4, false);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", store, 2, 0);
    EXPECT_EQ(TextOf(Quads()), "UPGRADE XGIVESLEVEL 3STORE 50");
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", store, 3, 0);
    EXPECT_EQ(TextOf(Quads()), "UPGRADE XGIVESLEVEL 4");
}

TEST_F(BuildHintsTest, ALongLineIsCutAtTheBuffer) {
    // Rebinds the entry that SetUp gave to HANDS, so the workers line is built from the 1500
    // letters.
    Text(256, "LONG");
    const int32_t mill = AddKind(8, 1);
    DrawShopHint(map_, 1.0f, 500, 100, 0, 0, nullptr, u"X", mill, 0, 0);
    const std::string text = TextOf(Quads());
    // Finding a run of 999 but none of 1000 fixes the cut to the exact letter.
    const size_t xs = text.find(std::string(999, 'X'));
    ASSERT_NE(xs, std::string::npos);
    EXPECT_EQ(text.find(std::string(1000, 'X')), std::string::npos);
}

TEST_F(BuildHintsTest, ThePlacementPanelHangsFromItsLeftEdgeAndStaysOnTheScreen) {
    // Here x is the left edge of the frame, where DrawBuildHint takes it as the centre.
    DrawPlacementBuildHint(map_, 1.0f, 127, 132, 0, nullptr, u"HUT");
    Box f = FrameOf(Quads());
    EXPECT_EQ(f.x1, 127);
    EXPECT_EQ(f.y1, 132);
    // A frame starting at 1010, 760 would leave the 1024 by 768 screen, so it is pushed back until
    // its right and bottom edges touch the border.
    DrawPlacementBuildHint(map_, 1.0f, 1010, 760, 0, nullptr, u"HUT");
    f = FrameOf(Quads());
    EXPECT_EQ(f.x2, 1024);
    EXPECT_EQ(f.y2, 768);
}

TEST_F(BuildHintsTest, ThePopulationPanelGoesOnceThePopulationIsReached) {
    const int32_t mill = AddKind(8, 1);
    // The fraction checks that the figure is cut and not rounded: 12.7 reads 12. The threshold of
    // 30 comes from AddKind.
    map_.Economy.ShownPopulation = 12.7f;
    EXPECT_EQ(DrawPopulationHint(map_, 1.0f, 500, 300, -1, map_.BuildingReg.GetBuildingDesc(mill)), 1);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "NEED30NOW12");
    EXPECT_EQ(FrameOf(q).y2, 300);  // standing on the point
    // What the kind waits for reads in the bold tips font.
    for (const Quad& t : q) {
        if (t.glyph) {
            EXPECT_EQ(t.texture, fontTextures_[4]) << t.glyph;
        }
    }
    // Exactly the threshold counts as reached, so the panel is gone at 30 and not first above it.
    map_.Economy.ShownPopulation = 30.0f;
    DrawPopulationHint(map_, 1.0f, 500, 300, -1, map_.BuildingReg.GetBuildingDesc(mill));
    EXPECT_TRUE(Quads().empty());
    DrawPopulationHint(map_, 1.0f, 500, 300, -1, nullptr);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
