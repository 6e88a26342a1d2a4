#include "tests/menus/ingame/build_menu_fixture.h"

#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"

namespace {

using hud_test::Quad;
using ingame_test::KindTraits;

class BuildMenuDrawTest : public ingame_test::ShopTest {
protected:
    // The glyph quads of one character, in drawing order.
    static std::vector<Quad> Glyphs(const std::vector<Quad>& quads, char c) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.glyph == c) out.push_back(q);
        return out;
    }
    static uint32_t Rgb(const Quad& q) { return q.colour & 0xFFFFFF; }
    std::vector<Quad> DrawShop(CBuildMenu* shop) {
        Frame();
        shop->Draw();
        return Quads();
    }
};

TEST_F(BuildMenuDrawTest, FiveCostItemsGrowTheGridUpwardAndTheNumbersTellWhatIsCovered) {
    TownStands();
    AddIdleBuilders(2);
    map_.Economy.GetResource(12)->Stock = 3;  // item 4 asks for 5 of kind 12: not covered
    AddKind({.typeCode = 23,
             .builders = 3,
             .cost = {CResource(9, 1), CResource(10, 2), CResource(11, 4), CResource(13, 6), CResource(12, 5)}});
    CBuildMenu* shop = OpenShop();
    const std::vector<Quad> quads = DrawShop(shop);
    const auto builders = Glyphs(quads, '3');
    const auto item0 = Glyphs(quads, '1'), item1 = Glyphs(quads, '2'), item2 = Glyphs(quads, '4');
    const auto item3 = Glyphs(quads, '6'), item4 = Glyphs(quads, '5');
    for (const auto* g : {&builders, &item0, &item1, &item2, &item3, &item4}) ASSERT_EQ(g->size(), 1u);
    // Bottom row: the builders and item 0; then items 1 and 2; items 3 and 4 on top.
    EXPECT_EQ(builders[0].y1, item0[0].y1);
    EXPECT_EQ(item1[0].y1, item2[0].y1);
    EXPECT_EQ(item3[0].y1, item4[0].y1);
    EXPECT_FLOAT_EQ(item0[0].y1 - item1[0].y1, 27.0f);
    EXPECT_FLOAT_EQ(item1[0].y1 - item3[0].y1, 27.0f);
    EXPECT_FLOAT_EQ(item0[0].x1 - builders[0].x1, 60.0f);
    EXPECT_EQ(item1[0].x1, builders[0].x1);
    EXPECT_EQ(item4[0].x1, item0[0].x1);
    // 3 builders with 2 idle: red, though the buy button is disabled for that reason too.
    EXPECT_EQ(Rgb(builders[0]), 0xFF0000u);
    EXPECT_EQ(Rgb(item0[0]), 0x00FF00u);
    EXPECT_EQ(Rgb(item4[0]), 0xFF0000u);
    EXPECT_EQ(builders[0].colour >> 24, 255u);
    EXPECT_EQ(Buy(shop, 0)->enabled, 0);
    EXPECT_EQ(OfPicture(quads, framePicture_).size(), 1u);
}

TEST_F(BuildMenuDrawTest, RedAndLockedCardsLook) {
    AddScience(7, false);
    const int32_t card = Picture("building/card.png", 60, 60);
    const int32_t lockedCard = Picture("building/card_locked.png", 60, 60);
    // Without a city hall the first card is red; the second waits for its science.
    const int32_t red = AddKind({.typeCode = 23, .cost = {CResource(9, 2)}});
    const int32_t locked = AddKind({.typeCode = 23, .scienceId = 7, .cost = {CResource(9, 2)}});
    for (int32_t kind : {red, locked}) {
        map_.BuildingReg.BuildingDescs[kind]->CardPictureId = card;
        map_.BuildingReg.BuildingDescs[kind]->CardPicture2Id = lockedCard;
    }
    map_.Acts.BuildMenuTab = 0;
    CBuildMenu* shop = OpenShop();
    ASSERT_EQ(shop->kinds.count, 2);
    ASSERT_EQ(shop->kinds[0], red);
    const std::vector<Quad> quads = DrawShop(shop);
    const auto redFrames = OfPicture(quads, redPicture_), lockedFrames = OfPicture(quads, lockedPicture_);
    ASSERT_EQ(redFrames.size(), 1u);
    ASSERT_EQ(lockedFrames.size(), 1u);
    EXPECT_EQ(redFrames[0].x1, 95.0f);
    EXPECT_EQ(lockedFrames[0].x1, 95.0f + 225.0f);
    EXPECT_TRUE(OfPicture(quads, framePicture_).empty());
    const auto cards = OfPicture(quads, card), lockedCards = OfPicture(quads, lockedCard);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(lockedCards.size(), 1u);
    EXPECT_EQ(cards[0].x1, std::trunc(95.0f + (153 - 60) / 2.0f));
    EXPECT_EQ(cards[0].y1, std::trunc(437.0f + (212 - 60) / 2.0f - 30.0f));
    const auto keys = OfPicture(quads, keyPicture_);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].x1, 225.0f + 169.0f);
    EXPECT_EQ(keys[0].y1, 443.0f);
    // Numbers: the red card's as usual, the locked card's grey at half alpha.
    const auto twos = Glyphs(quads, '2');
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0].colour, 0xFF00FF00u);
    EXPECT_EQ(twos[1].colour, 0x7FC8C8C8u);
}

// The demo data's key of a locked card, drawn from (169, 443) on the first card (95 to 248
// across), leaves the card's name plate clear (it hangs from 445, one line of the menu font in its
// frame, down to 477) and stays on the card.
TEST(BuildMenuKeyPicture, TheKeyOfALockedCardLeavesItsNameClear) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(KH_BINARY_DIR) + "/run/data/menu_shop/key.png";
    ASSERT_NE(png_image_begin_read_from_file(&png, file.c_str()), 0) << file;
    png.format = PNG_FORMAT_RGBA;
    const auto w = static_cast<int32_t>(png.width), h = static_cast<int32_t>(png.height);
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(png));
    ASSERT_NE(png_image_finish_read(&png, nullptr, px.data(), 0, nullptr), 0);
    png_image_free(&png);
    int32_t solid = 0, top = 10000, left = 10000, right = -1;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (px[static_cast<size_t>((y * w + x) * 4 + 3)] > 32) {
                ++solid;
                top = std::min(top, 443 + y);
                left = std::min(left, 169 + x);
                right = std::max(right, 169 + x);
            }
    ASSERT_GT(solid, 100);
    EXPECT_GE(top, 478) << "the key's first solid row lies on the name plate";
    EXPECT_GE(left, 95);
    EXPECT_LT(right, 248);
}

TEST_F(BuildMenuDrawTest, ANewKindIsSeenOnlyOnceTheShopIsOpenAndMarksItsOwnTab) {
    TownStands();
    const int32_t kind = AddKind({.typeCode = 41});
    AddKind({.typeCode = 8});
    map_.BuildingReg.BuildingDescs[kind]->IsNew = 1;
    map_.Acts.BuildMenuTab = 0;
    auto* shop = static_cast<CBuildMenu*>(scene_->OpenMenu(MENU_TYPE_BUILD));
    ASSERT_NE(shop, nullptr);
    shop->Update(0.1f);
    std::vector<Quad> quads = DrawShop(shop);
    EXPECT_EQ(OfPicture(quads, newPicture_).size(), 1u);  // the mark shows while fading in
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[kind]->NewSeen, 0);
    const auto small = OfPicture(quads, newSmallPicture_);
    ASSERT_EQ(small.size(), 1u);  // tab 3 only, not tab 0 which lists it too
    EXPECT_EQ(small[0].x1, 264.0f + 300.0f - 9.0f);
    EXPECT_EQ(small[0].y1, 363.0f - 4.0f);
    shop->Update(1.0f);
    DrawShop(shop);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[kind]->NewSeen, 1);
}

}  // namespace

namespace {

class BuildMenuPanelTest : public ingame_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        const char* pieces[] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                "tile_left_middle", "tile_center",        "tile_right_middle",
                                "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};
        for (const char* p : pieces) WritePicture(std::string("data/hint/") + p + ".png", 8, 8);
        rightTop_ = scene_->FindOrAddTexture("data\\hint\\tile_right_top.png", 0);
        leftTop_ = scene_->FindOrAddTexture("data\\hint\\tile_left_top.png", 0);
    }
    int32_t rightTop_ = -1, leftTop_ = -1;
};

TEST_F(BuildMenuPanelTest, AHoveredCardShowsItsPanelOnItsTopEdgeKeptOnTheScreen) {
    WriteTexts("",
               "[ShopMenu]\r\nSHOP_MENU_HINT_TEXT_2=GIVES\r\nSHOP_MENU_HINT_TEXT_14=SCIENCE %d\r\n"
               "[BuildingText]\r\nSHORT=SCHOOL\r\nLONG=" +
                   std::string(40, 'W') + "\r\n");
    iniFreeAll();
    TownStands();
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t kind = AddKind({.typeCode = 23});
        map_.BuildingReg.BuildingDescs[kind]->NameTextId = scene_->AddText(k == 3 ? "LONG" : "SHORT", "BuildingText");
    }
    CBuildMenu* shop = OpenShop();
    ASSERT_EQ(shop->kinds.count, 4);
    // Slot 0: a short panel centred over the card at x 171, standing on its top edge at 437.
    shop->cardFade[0].highlight = 1.0f;
    std::vector<hud_test::Quad> quads;
    Frame();
    shop->Draw();
    quads = Quads();
    const auto lefts = OfPicture(quads, leftTop_), rights = OfPicture(quads, rightTop_);
    ASSERT_EQ(lefts.size(), 1u);
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_NEAR((lefts[0].x1 + rights[0].x2) / 2.0f, 171.0f, 1.0f);
    // A value line of a school: "SCIENCE 50".
    EXPECT_NE(TextOf(quads).find("SCIENCE 50"), std::string::npos);
    EXPECT_NE(TextOf(quads).find("GIVES"), std::string::npos);

    // Slot 3 with a long name: pushed left to end at the screen's edge.
    shop->cardFade[0].highlight = 0.0f;
    shop->cardFade[3].highlight = 1.0f;
    Frame();
    shop->Draw();
    quads = Quads();
    const auto edge = OfPicture(quads, rightTop_);
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0].x2, 1024.0f);
}

// What a kind gives is listed under the heading: the goods of workers who take nothing too, and a
// kind that gives nothing has no heading over an empty list. Its small lines read at the height
// of the other panels' lines.
TEST_F(BuildMenuPanelTest, APanelListsWhatTheKindGivesAtAReadableSize) {
    WriteTexts("",
               "[ShopMenu]\r\nSHOP_MENU_HINT_TEXT_2=GIVES\r\nSHOP_MENU_HINT_TEXT_4=WORKERS\r\n"
               "SHOP_MENU_HINT_TEXT_8=USES\r\nSHOP_MENU_HINT_TEXT_9=MAKES\r\n");
    iniFreeAll();
    TownStands();
    struct Case {
        const char* name;
        int32_t typeCode, workers, takes, makes;
        bool gives, uses;
    };
    const Case cases[] = {
        {"fishers, who take nothing", 11, 2, -1, 0, true, false},
        {"a workshop", 13, 1, 1, 3, true, true},
        {"a statue", 32, 0, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        const int32_t kind = AddKind({.typeCode = c.typeCode, .workers = c.workers});
        CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->GetLevelDesc(0);
        if (c.takes >= 0) level->Consumption.Add(new CResource(c.takes, 1));
        if (c.makes >= 0) level->Production.Add(new CResource(c.makes, 2));
    }
    CBuildMenu* shop = OpenShop();
    ASSERT_EQ(shop->kinds.count, 3);
    for (int32_t slot = 0; slot < 3; ++slot) {
        const Case& c = cases[slot];
        SCOPED_TRACE(c.name);
        for (int32_t k = 0; k < 3; ++k) shop->cardFade[k].highlight = k == slot ? 1.0f : 0.0f;
        Frame();
        shop->Draw();
        const std::vector<hud_test::Quad> quads = Quads();
        const std::string text = TextOf(quads);
        EXPECT_EQ(text.find("GIVES") != std::string::npos, c.gives) << text;
        EXPECT_EQ(text.find("MAKES") != std::string::npos, c.gives) << text;
        EXPECT_EQ(text.find("USES") != std::string::npos, c.uses) << text;
        if (!c.gives) continue;
        // The first glyph of "MAKES", a line of the small font.
        const size_t at = text.find("MAKES");
        size_t glyph = 0;
        for (const hud_test::Quad& q : quads) {
            if (!q.glyph) continue;
            if (glyph++ == at) {
                EXPECT_GE(q.h(), 19.0f - 0.5f);
                break;
            }
        }
    }
}

}  // namespace

namespace {

class BuildMenuHintTest : public ingame_test::ShopTest {};

TEST_F(BuildMenuHintTest, ABuyButtonsHintSaysWhatStandsInTheWay) {
    WriteTexts("",
               "[ShopMenu]\r\nSHOP_MENU_BTN_HINT_NO_CITY_HALL=NO HALL\r\n"
               "SHOP_MENU_BTN_HINT_NO_SCIENCE=LEARN %s\r\n[Science]\r\nFIRE=FIRE\r\n");
    iniFreeAll();
    AddScience(7, false);
    map_.Research.FindScience(7)->TitleTextId = scene_->AddText("FIRE", "Science");
    AddKind({.typeCode = 23, .scienceId = 7});
    CBuildMenu* shop = OpenShop();
    CControl* buy = Buy(shop, 0);
    buy->hintAlpha = 1.0f;
    struct Case {
        int32_t cityHalls;
        const char* text;
    };
    for (const Case& c : {Case{0, "NO HALL"}, Case{1, "LEARN FIRE"}}) {
        SetFinished(6, c.cityHalls);
        SetFinished(0, 1);
        Frame();
        DrawBuildMenuCardHint(buy, 1.0f);
        EXPECT_NE(TextOf(Quads()).find(c.text), std::string::npos) << c.text;
    }
    buy->hintAlpha = 0.0f;
    Frame();
    DrawBuildMenuCardHint(buy, 1.0f);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
