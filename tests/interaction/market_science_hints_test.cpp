#include "tests/interaction/hud_fixture.h"

#include <array>

#include "interaction/market_science_hints.h"
#include "settlement/buildings/building_desc.h"
#include "world/records/condition_desc.h"

namespace {

using hud_test::Quad;

// The world's resources with an icon each, the panels' texts of section "Menu" in the interface
// table, and sciences and building kinds with names the fake fonts can spell.
class MarketScienceHintsTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        WriteTexts("",
                   "[Menu]\r\nMARKET_MENU_SELL_HINT_1=GIVE\r\nMARKET_MENU_SELL_HINT_2=GET\r\n"
                   "SCIENCE_HINT_TEXT_1=COST\r\nSCIENCE_HINT_TEXT_2=LEARN\r\nSCIENCE_HINT_TEXT_3=BUILD\r\n"
                   "SCIENCE_HINT_TEXT_4=NEED\r\nSCIENCE_HINT_TEXT_5=NOW\r\n"
                   "[Science]\r\nS3=THREE\r\nS5=FIVE\r\nS8=EIGHT\r\n"
                   "[BuildingText]\r\nB0=HUT\r\nB1=MILL\r\nB2=FORGE\r\n");
        const std::pair<int32_t, const char*> texts[] = {
            {234, "MARKET_MENU_SELL_HINT_1"}, {235, "MARKET_MENU_SELL_HINT_2"}, {227, "SCIENCE_HINT_TEXT_1"},
            {228, "SCIENCE_HINT_TEXT_2"},     {229, "SCIENCE_HINT_TEXT_3"},     {364, "SCIENCE_HINT_TEXT_4"},
            {365, "SCIENCE_HINT_TEXT_5"}};
        for (const auto& [entry, key] : texts) map_.Records.MapIdTable[entry] = scene_->AddText(key, "Menu");
        for (int32_t k = 0; k < 17; ++k) {
            auto* r = new CResource(k, 0);
            r->SalePrice = k == 9 ? 7 : 1;
            r->IconId = icons_[k] = Picture("interface/res_" + std::to_string(k) + ".png", 8, 8, false);
            map_.Economy.Resources.Add(r);
        }
        for (int32_t k = 0; k < 3; ++k) {
            auto* desc = new CBuildingDesc();
            desc->NameTextId = scene_->AddText(("B" + std::to_string(k)).c_str(), "BuildingText");
            map_.BuildingReg.BuildingDescs.Add(desc);
        }
    }
    // A science of 10 points and `gold` gold, named when a text of section "Science" exists.
    CScience* Science(int32_t id, int32_t progress, int32_t gold = 0) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = 10;
        s->GoldCost = gold;
        s->Progress = progress;
        s->TitleTextId = scene_->AddText(("S" + std::to_string(id)).c_str(), "Science");
        map_.Research.AddScience(s);
        return s;
    }
    // The frame's rectangle from its first and last corner pieces.
    std::array<float, 4> FrameOf(const std::vector<Quad>& q) {
        const auto first = OfPicture(q, map_.HintPictures.button[0][0]);
        const auto last = OfPicture(q, map_.HintPictures.button[0][8]);
        if (first.size() != 1 || last.size() != 1) return {-1, -1, -1, -1};
        return {first[0].x1, first[0].y1, last[0].x2, last[0].y2};
    }
    // The glyphs drawn in a colour.
    static std::string TextIn(const std::vector<Quad>& q, uint32_t colour) {
        std::string s;
        for (const Quad& t : q)
            if (t.glyph && t.colour == colour) s += t.glyph;
        return s;
    }

    int32_t icons_[17] = {};
};

TEST_F(MarketScienceHintsTest, SellHintShowsTheBatchAndThePriceAndZeroWithoutARecord) {
    EXPECT_EQ(DrawMarketSellHint(map_, 0.0f, 500, 300, 1, 9), 1);
    EXPECT_TRUE(Quads().empty());

    DrawMarketSellHint(map_, 1.0f, 500, 300, 1, 9);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "GIVE10GET7");
    // Lines of 27 + 10 + label + number: 97 and 77 wide; two 27-pixel lines and the margins.
    EXPECT_EQ(FrameOf(q), (std::array<float, 4>{445, 300, 556, 364}));
    const auto wood = OfPicture(q, icons_[9]);
    const auto gold = OfPicture(q, icons_[13]);
    ASSERT_EQ(wood.size(), 1u);
    ASSERT_EQ(gold.size(), 1u);
    // Line 1 starts at 500 - 48.5: its icon after the 40-pixel label and a 5-pixel gap.
    EXPECT_EQ(wood[0].x1, 496);
    EXPECT_EQ(wood[0].y1, 305);
    EXPECT_EQ(wood[0].w(), 27);
    EXPECT_EQ(gold[0].y1, 332);

    // A kind without a record: no icon, and the price is 0. Above the point with an anchor below 0.
    DrawMarketSellHint(map_, 0.5f, 500, 300, -1, 40);
    q = Quads();
    EXPECT_EQ(TextOf(q), "GIVE10GET0");
    EXPECT_EQ(FrameOf(q)[3], 300);
    EXPECT_EQ(TextIn(q, 0x3FFFFFFFu), "GIVE10GET0");
}

TEST_F(MarketScienceHintsTest, ResearchableScienceShowsItsCostsRedWhileShort) {
    map_.Economy.Resources[16]->Stock = 9;
    map_.Economy.Resources[13]->Stock = 30;
    CScience* science = Science(8, 0, 30);
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "COST1030");
    EXPECT_EQ(TextIn(q, 0xFFFF0000u), "10");  // 9 science points do not cover 10
    EXPECT_EQ(TextIn(q, 0xFF00FF00u), "30");  // the gold stock covers its cost exactly
    EXPECT_EQ(OfPicture(q, icons_[16]).size(), 1u);
    EXPECT_EQ(OfPicture(q, icons_[13]).size(), 1u);
    // Row: 5 + 27 + 20 + 27 + 10 + 20 = 109 wide; title 19 and row 27 high.
    EXPECT_EQ(FrameOf(q), (std::array<float, 4>{439, 300, 562, 356}));

    // Without a gold cost only the science-points part; a researched science still shows it.
    science->GoldCost = 0;
    science->Progress = 10;
    map_.Economy.Resources[16]->Stock = 10;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    q = Quads();
    EXPECT_EQ(TextOf(q), "COST10");
    EXPECT_EQ(TextIn(q, 0xFF00FF00u), "10");
    EXPECT_TRUE(OfPicture(q, icons_[13]).empty());

    DrawScienceHint(map_, 1.0f, 500, 300, 1, nullptr);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(MarketScienceHintsTest, MissingPrerequisitesAreListedInTheirOrderThenThePopulationTakesOver) {
    CScience* five = Science(5, 0);
    CScience* three = Science(3, 0);
    CScience* science = Science(8, 0);
    science->Prerequisites.Add(5);
    science->Prerequisites.Add(99);  // no such science
    science->Prerequisites.Add(3);
    science->MinPopulation = 40;
    map_.Economy.ShownPopulation = 12.0f;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(TextOf(q), "LEARNFIVETHREE");
    // The heading and two names at 19 / 20: 19 + trunc(2 x 20 x 0.95) high, as wide as LEARN.
    const std::array<float, 4> f = FrameOf(q);
    EXPECT_EQ(f[3] - f[1], 19 + 38 + 10);
    EXPECT_EQ(f[2] - f[0], 47 + 14);
    // What is missing reads in the bold tips font, the heading as the names.
    for (const Quad& t : q) {
        if (t.glyph) {
            EXPECT_EQ(t.texture, fontTextures_[4]) << t.glyph;
        }
    }

    five->Progress = 10;
    three->Progress = 10;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    EXPECT_EQ(TextOf(Quads()), "NEED40NOW12");  // the population panel of the shop's cards

    // With the inhabitants there and no condition it can be researched.
    map_.Economy.ShownPopulation = 40.0f;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    EXPECT_EQ(TextOf(Quads()), "COST10");
}

TEST_F(MarketScienceHintsTest, MissingBuildingsDropTheOnesAlreadyBuilt) {
    CScience* science = Science(8, 0);
    auto* all = new CConditionDesc();
    all->NodeType = 3;
    for (int32_t index : {0, 1, 2, 7}) {  // 7: no such kind
        auto* leaf = new CConditionDesc();
        leaf->DescIndex = index;
        leaf->MinCount = 1;
        all->Children.Add(leaf);
    }
    science->Condition = all;
    map_.BuildingReg.BuildingDescs[1]->PlacedCount = 1;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    EXPECT_EQ(TextOf(Quads()), "BUILDHUTFORGE");

    // Every kind built: nothing is missing that the panel can name, and nothing is drawn.
    map_.BuildingReg.BuildingDescs[0]->PlacedCount = 1;
    map_.BuildingReg.BuildingDescs[2]->PlacedCount = 2;
    science->Condition = nullptr;
    delete all;
    auto* leaf = new CConditionDesc();
    leaf->ResourceKind = 9;
    leaf->MinAmount = 500;
    science->Condition = leaf;
    DrawScienceHint(map_, 1.0f, 500, 300, 1, science);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
