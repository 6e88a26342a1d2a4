/*
 * Drives the market window through the in-game scene. A test sets the stock, opens the window
 * until its fade is done, sends pointer moves and presses at screen points, then reads back the
 * stock, the gold, the played sounds and the drawn quads. The point helpers turn a row number into
 * a place on its sell button or plate, so they must follow the window's layout. The map's economy
 * is the state shared by window and tests, and stock changed behind an open window reaches its
 * buttons at an Update.
 */
#include "tests/menus/ingame/ingame_menu_fixture.h"

#include <set>
#include <vector>

#include "menus/ingame/market_menu.h"

namespace {

using hud_test::Quad;

class MarketMenuTest : public ingame_test::InGameMenuTest {
protected:
    void SetUp() override {
        InGameMenuTest::SetUp();
        WriteBackground("menu_market/back.jpg");
        Picture("menu_market/place_main.png", 105, 119);
        Picture("menu_market/place_main_dis.png", 105, 119);
        WriteTexts("", "[Menu]\r\nMARKET_MENU_SELL_TITLE=SELL\r\n[ResourceName]\r\nR2=CLAY\r\n");
        // The hint that names the resource reads this text id, so the text file has to be written
        // before R2 is looked up.
        map_.Economy.Resources[2]->NameTextId = scene_->AddText("R2", "ResourceName");
    }
    // Gives null when the scene opens no window or one of another type, which is why the tests
    // assert the result before using it.
    CShopMenu* OpenReady() {
        auto* menu = dynamic_cast<CShopMenu*>(scene_->OpenMenu(MENU_TYPE_MARKET));
        if (menu) OpenFully(menu);
        return menu;
    }
    // A point on the sell button and on the plate of a row.
    static int32_t SellX(int32_t row) { return (row < 6 ? 165 : 215) + 120 * (row % 6) + 10; }
    // Rows 0 to 5 form the upper line and rows 6 to 10 the lower one, 50 pixels further right and
    // 162 lower. Row 9 is thus pressed at x 215 + 360 + 10 = 585 and y 656.
    static int32_t SellY(int32_t row) { return (row < 6 ? 484 : 646) + 10; }
    static int32_t PlateX(int32_t row) { return SellX(row) + 2; }
    static int32_t PlateY(int32_t row) { return (row < 6 ? 376 : 538) + 20; }
};

TEST_F(MarketMenuTest, ElevenRowsNeverOfferKindsSevenAndEight) {
    CShopMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->controls.count, 24);
    std::set<int32_t> kinds;
    for (int32_t row = 0; row < CShopMenu::kRowCount; ++row) {
        EXPECT_EQ(menu->Plate(row)->tag, menu->SellButton(row)->tag);
        kinds.insert(menu->SellButton(row)->tag);
    }
    // Row and kind part company after the gap: row 9 carries kind 11, so the kind has to be read
    // from the tag and not from the row number.
    EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12}));
    EXPECT_EQ(menu->Plate(6)->x, 216);
    EXPECT_EQ(menu->SellButton(10)->y, 646);
}

TEST_F(MarketMenuTest, NineUnitsCannotBeSoldAndTenSellForThePrice) {
    SetStock(2, 9);
    SetStock(kResourceGold, 50);
    CShopMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Plate(2)->enabled, 0);
    EXPECT_EQ(menu->SellButton(2)->enabled, 0);
    PressAt(menu, SellX(2), SellY(2));
    EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"market_btn_pressed_bad"});
    EXPECT_EQ(map_.Economy.GetResourceStock(2), 9);
    EXPECT_EQ(map_.Economy.GetResourceStock(kResourceGold), 50);

    // The icon, stock and price of a row without a batch are drawn at half alpha.
    Quads();
    menu->Draw();
    const auto icon = OfPicture(Quads(), map_.Economy.GetResourceIcon(2));
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].colour, 0x7FFFFFFFu);
    EXPECT_EQ(icon[0].x1, 190 + 240);

    hud_test::PlayedSounds().clear();
    SetStock(2, 10);
    // A step of no time still refreshes the enabled flags from the stock, so the tenth unit
    // unlocks the row.
    menu->Update(0.0f);
    EXPECT_EQ(menu->SellButton(2)->enabled, 1);
    PressAt(menu, SellX(2), SellY(2));
    EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"market_btn_pressed_good"});
    EXPECT_EQ(map_.Economy.GetResourceStock(2), 0);
    EXPECT_EQ(map_.Economy.GetResourceStock(kResourceGold), 53);  // kind 2 sells for 3 a batch
    EXPECT_EQ(menu->state, MENU_STATE_OPEN);
    EXPECT_EQ(menu->SellButton(2)->enabled, 0);
}

TEST_F(MarketMenuTest, TenSalesInARowTakeAHundredAndPayTenPrices) {
    SetStock(11, 105);
    CShopMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    const int32_t row = 9;  // kind 11
    ASSERT_EQ(menu->SellButton(row)->tag, 11);
    for (int32_t i = 0; i < 10; ++i) PressAt(menu, SellX(row), SellY(row));
    EXPECT_EQ(map_.Economy.GetResourceStock(11), 5);
    // The gold starts at 0 and kind 11 pays 12 a batch. The 5 units left are less than a batch, so
    // the eleventh press takes nothing.
    EXPECT_EQ(map_.Economy.GetResourceStock(kResourceGold), 10 * 12);
    PressAt(menu, SellX(row), SellY(row));
    EXPECT_EQ(map_.Economy.GetResourceStock(11), 5);
}

TEST_F(MarketMenuTest, APointedPlateLightsItsButtonAndBothHintsShow) {
    SetStock(2, 30);
    CShopMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    MoveTo(menu, PlateX(2), PlateY(2));
    EXPECT_EQ(menu->Plate(2)->hovered, 1);
    EXPECT_EQ(menu->SellButton(2)->hovered, 1);
    EXPECT_EQ(menu->HighlightedKind(), 2);
    for (int32_t i = 0; i < 4; ++i) menu->Update(0.25f);
    EXPECT_GT(menu->Plate(2)->hintAlpha, 0.0f);
    EXPECT_GT(menu->SellButton(2)->hintAlpha, 0.0f);
    Quads();
    menu->Draw();
    const std::vector<Quad> q = Quads();
    EXPECT_NE(TextOf(q).find("CLAY"), std::string::npos);
    const auto icon = OfPicture(q, map_.Economy.GetResourceIcon(2));
    ASSERT_EQ(icon.size(), 3u);  // drawn, lit, then in the sell button's hint
    EXPECT_TRUE(icon[1].additive);
    EXPECT_EQ(icon[1].colour, 0xFF262626u);  // 255 x 0.15

    // A press on an enabled plate sells nothing and makes no sound.
    hud_test::PlayedSounds().clear();
    PressAt(menu, PlateX(2), PlateY(2));
    EXPECT_TRUE(hud_test::PlayedSounds().empty());
    EXPECT_EQ(map_.Economy.GetResourceStock(2), 30);
}

TEST_F(MarketMenuTest, EscapeClosesAndTheTipShowsOnceOpen) {
    map_.Tips.MarketTipPending = 1;
    CShopMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    menu->Update(0.0f);
    EXPECT_EQ(map_.Tips.MarketTipPending, 0);
    EXPECT_EQ(g_pTips->TipCount(), 1);
    menu->OnPress(27, 0);
    EXPECT_EQ(menu->state, MENU_STATE_FADE_OUT);
    // Closing a window that already fades out must not disturb the fade: the next step still ends
    // it.
    MarketClose(nullptr);
    menu->Update(1.0f);
    EXPECT_EQ(menu->closed, 1);
}

}  // namespace
