/*
 * Drives the in-game build shop through its handlers and checks both the window and the world
 * state it leaves behind. A test adds building kinds to the world, may set the remembered tab and
 * page in `map_.Acts`, opens the shop, then presses, hovers or steps time. The world comes first
 * because the opened shop shows the kinds, tab and page it finds there. Paging, the enable rule
 * with its refusal texts, closing, placing a bought building, hit testing and the hover animation
 * are covered in that order.
 */
#include "tests/menus/ingame/build_menu_fixture.h"

#include <algorithm>

#include "game/effects/text_effects.h"
#include "world/effects/resource_effects.h"

namespace {

using ingame_test::KindTraits;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BuildMenuTest : public ingame_test::ShopTest {};

// Four cards fit a page, so nine kinds fill pages 0 and 1 and leave one card on page 2. The arrows
// are hidden where there is nowhere to go, and the handlers themselves also hold the page at both
// ends.
TEST_F(BuildMenuTest, NineKindsMakeThreePagesWithTheArrowsAtTheEnds) {
    for (int32_t i = 0; i < 9; ++i) AddKind({.typeCode = 41});
    map_.Acts.BuildMenuTab = 3;
    CBuildMenu* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->kinds.count, 9);
    EXPECT_EQ(shop->LastPage(), 2);
    struct Step {
        int32_t page;
        int32_t visibleBuys;
        int32_t prev, next;
    };
    // The last row repeats the one before it: the third press of the next arrow on page 2 must
    // change nothing.
    const Step steps[] = {{0, 4, 0, 1}, {1, 4, 1, 1}, {2, 1, 1, 0}, {2, 1, 1, 0}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (k > 0) ShopNextPage(nullptr);
        EXPECT_EQ(shop->page, steps[k].page);
        // The page is mirrored into the world at once, which is what lets a later shop reopen on
        // it.
        EXPECT_EQ(map_.Acts.BuildMenuPage, steps[k].page);
        int32_t visible = 0;
        for (int32_t slot = 0; slot < 4; ++slot) visible += Buy(shop, slot)->visible;
        EXPECT_EQ(visible, steps[k].visibleBuys);
        EXPECT_EQ(Buy(shop, 0)->visible, 1);
        EXPECT_EQ(shop->controls[CBuildMenu::kPrevPage]->visible, steps[k].prev);
        EXPECT_EQ(shop->controls[CBuildMenu::kNextPage]->visible, steps[k].next);
    }
    // Three steps back from page 2 are one more than needed, so the last one checks the stop at
    // page 0.
    ShopPrevPage(nullptr);
    ShopPrevPage(nullptr);
    ShopPrevPage(nullptr);
    EXPECT_EQ(shop->page, 0);
}

TEST_F(BuildMenuTest, TheCurrentTabKeepsThePageAnotherStartsAtTheFirstAndTheShopReopensThere) {
    for (int32_t i = 0; i < 6; ++i) AddKind({.typeCode = 41});
    AddKind({.typeCode = 8});
    map_.Acts.BuildMenuTab = 3;
    // Six kinds make pages 0 and 1, so the remembered page 1 is a real one holding two cards.
    map_.Acts.BuildMenuPage = 1;
    CBuildMenu* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab, 3);
    EXPECT_EQ(shop->page, 1);
    // Pressing the tab already shown must not reset the page; only a change of tab does.
    ShopSelectTab(shop->controls[CBuildMenu::kFirstTab + 3]);
    EXPECT_EQ(shop->page, 1);
    ShopSelectTab(shop->controls[CBuildMenu::kFirstTab + 2]);
    EXPECT_EQ(shop->tab, 2);
    EXPECT_EQ(shop->page, 0);
    ASSERT_EQ(shop->kinds.count, 1);
    // The list holds indexes into the world's building descriptors, not type codes: the kind of
    // type 8 was added seventh, hence 6. The fade list is resized with it, one entry per kind.
    EXPECT_EQ(shop->kinds[0], 6);
    EXPECT_EQ(shop->cardFade.count, 1);
    for (int32_t t = 0; t < 5; ++t) EXPECT_EQ(shop->controls[CBuildMenu::kFirstTab + t]->highlighted, t == 2 ? 1 : 0);
    EXPECT_EQ(map_.Acts.BuildMenuTab, 2);
    EXPECT_EQ(map_.Acts.BuildMenuPage, 0);
    // A remembered page beyond the list shows no cards and steps back.
    scene_->Clear();
    map_.Acts.BuildMenuTab = 3;
    // Page 4 would start at card 16 of six. The shop does not clamp it on opening, and the back
    // arrow goes down by one to 3, not straight to the last filled page.
    map_.Acts.BuildMenuPage = 4;
    shop = OpenShop();
    for (int32_t slot = 0; slot < 4; ++slot) EXPECT_EQ(Buy(shop, slot)->visible, 0);
    EXPECT_EQ(shop->controls[CBuildMenu::kPrevPage]->visible, 1);
    EXPECT_EQ(shop->controls[CBuildMenu::kNextPage]->visible, 0);
    ShopPrevPage(nullptr);
    EXPECT_EQ(shop->page, 3);
}

// Walks the conditions for buying one at a time and checks that the first one failing decides the
// text of the refusal. The card stays visible either way; only its enabled flag changes.
TEST_F(BuildMenuTest, TheEnableRuleAndTheRefusalLadder) {
    AddScience(7, false);
    AddScience(8, false);
    struct Case {
        const char* name;
        int32_t cityHalls, builderHouses;
        KindTraits kind;
        int32_t idleBuilders;
        int32_t unitCapacity;
        int32_t enabled;
        int32_t entry;  // the text the refusal rises with; 0 silent, -1 the shortfall, -2 words of its own
    };
    // Type 6 is the city hall and type 0 the builder house, and both are exempt from the check for
    // the building they provide. Limits are inclusive: two builders wanted with two idle passes,
    // three fails; a cost of 100 passes where 150 falls short. A science id unknown to the world
    // sets no condition, and workers of kind 6 skip the room check, so three fit a capacity of
    // two.
    const Case cases[] = {
        {"no city hall", 0, 1, {.typeCode = 23}, 0, 10, 0, 324},
        {"the city hall itself without a builder house", 0, 0, {.typeCode = 6}, 0, 10, 1, 0},
        {"no builder house", 1, 0, {.typeCode = 23}, 0, 10, 0, 325},
        {"the builder house itself", 1, 0, {.typeCode = 0}, 0, 10, 1, 0},
        {"science not researched", 1, 1, {.typeCode = 23, .scienceId = 7}, 0, 10, 0, -2},
        {"science researched", 1, 1, {.typeCode = 23, .scienceId = 8}, 0, 10, 1, 0},
        {"a science the world lacks", 1, 1, {.typeCode = 23, .scienceId = 99}, 0, 10, 1, 0},
        {"population not reached", 1, 1, {.typeCode = 23, .population = 50}, 0, 10, 0, -2},
        {"no room for its workers", 1, 1, {.typeCode = 23, .workers = 3}, 0, 2, 0, 326},
        {"workers of any kind need no room", 1, 1, {.typeCode = 23, .workers = 3, .workerKind = 6}, 0, 2, 1, 0},
        {"too few builders", 1, 1, {.typeCode = 23, .builders = 3}, 2, 10, 0, 253},
        {"too few goods", 1, 1, {.typeCode = 23, .cost = {CResource(9, 150)}}, 0, 10, 0, -1},
        {"everything there", 1, 1, {.typeCode = 23, .builders = 2, .cost = {CResource(9, 100)}}, 2, 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shop of the previous row goes before the descriptors its list refers to are deleted.
        // The descriptors and type counts are then emptied by hand, so that this row's kind is the
        // only card and no finished building carries over.
        scene_->Clear();
        map_.Clear();
        for (int32_t i = 0; i < map_.BuildingReg.BuildingDescs.count; ++i) delete map_.BuildingReg.BuildingDescs[i];
        map_.BuildingReg.BuildingDescs.Clear();
        for (int32_t i = 0; i < map_.Records.TypeCounts.count; ++i) delete map_.Records.TypeCounts[i];
        map_.Records.TypeCounts.Clear();
        // Only science 8 gets progress; 7 stays unresearched for the row that needs it so.
        map_.Research.FindScience(8)->Progress = 10;  // the world's clearing forgets research
        SetFinished(6, c.cityHalls);
        SetFinished(0, c.builderHouses);
        map_.Economy.ShownPopulation = 10.0f;
        map_.Economy.UnitCapacity = c.unitCapacity;
        AddIdleBuilders(c.idleBuilders);
        AddKind(c.kind);
        map_.Acts.BuildMenuTab = 0;
        CBuildMenu* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->kinds.count, 1);
        EXPECT_EQ(Buy(shop, 0)->visible, 1);
        EXPECT_EQ(Buy(shop, 0)->enabled, c.enabled);
        if (c.enabled) continue;
        hud_test::PlayedSounds().clear();
        OnBuildMenuCardRefused(Buy(shop, 0));
        if (c.entry == 0) {
            EXPECT_EQ(shop->topEffects.count, 0);
            EXPECT_TRUE(hud_test::PlayedSounds().empty());
            continue;
        }
        ASSERT_EQ(shop->topEffects.count, 1);
        EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"effect_text_bad"});
        if (c.entry == -1) {
            EXPECT_NE(dynamic_cast<CResourceEffectText*>(shop->topEffects[0]), nullptr);
        } else if (c.entry == -2) {
            // Only the class is checked here, since the words depend on the kind; the next test
            // reads them.
            EXPECT_NE(dynamic_cast<CTextEffect*>(shop->topEffects[0]), nullptr);
        } else {
            const auto* text = dynamic_cast<CTextEffect*>(shop->topEffects[0]);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->textIndex, map_.Records.GetInterfaceSprite(static_cast<InterfaceEntry>(c.entry)));
        }
    }
}

TEST_F(BuildMenuTest, AGreyCardPressedNamesTheScienceOrTheVillageSizeItWaitsFor) {
    WriteTexts("SHOP_MENU_BTN_HINT_NO_POPULATION1=NEEDS %d PEOPLE\r\n",
               "[ShopMenu]\r\nSHOP_MENU_BTN_HINT_NO_SCIENCE=LEARN %s\r\n[Science]\r\nFIRE=FIRE\r\n");
    // Drops the ini data already held, so that the texts just written are the ones read.
    iniFreeAll();
    TownStands();
    map_.Economy.ShownPopulation = 10.0f;
    AddScience(7, false);
    map_.Research.FindScience(7)->TitleTextId = scene_->AddText("FIRE", "Science");
    AddKind({.typeCode = 23, .scienceId = 7});
    AddKind({.typeCode = 23, .population = 50});
    CBuildMenu* shop = OpenShop();
    ASSERT_EQ(shop->kinds.count, 2);
    for (int32_t slot = 0; slot < 2; ++slot) {
        hud_test::PlayedSounds().clear();
        OnBuildMenuCardRefused(Buy(shop, slot));
        EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"effect_text_bad"});
    }
    ASSERT_EQ(shop->topEffects.count, 2);
    std::vector<std::u16string> said;
    for (int32_t k = 0; k < 2; ++k) {
        const auto* text = dynamic_cast<CTextEffect*>(shop->topEffects[k]);
        ASSERT_NE(text, nullptr);
        // The second refusal must not end the first text; both stay up together.
        EXPECT_FALSE(text->finished);
        said.push_back(text->Text());
    }
    // Sorting keeps the comparison free of the order in which the effects are held.
    std::sort(said.begin(), said.end());
    EXPECT_EQ(said, (std::vector<std::u16string>{u"LEARN FIRE", u"NEEDS 50 PEOPLE"}));
}

TEST_F(BuildMenuTest, EscClosesLikeTheBigButtonAndEndsAPlacement) {
    TownStands();
    AddKind({.typeCode = 23});
    CBuildMenu* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->state, MENU_STATE_OPEN);
    EXPECT_EQ(shop->defaultButton, CBuildMenu::kBigClose);
    // Values other than -1 in all four fields, so that the reset on closing can be seen. Zero
    // counts as a placement too, being a valid descriptor index.
    map_.Placement.PlacementDesc = 0;
    map_.Placement.MovedBuildingId = 4;
    map_.Placement.RoadStartCol = map_.Placement.RoadStartRow = 2;
    EXPECT_EQ(shop->OnPress(27, 0), 1);  // the shop swallows every press while open
    EXPECT_EQ(shop->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Placement.MovedBuildingId, -1);
    EXPECT_EQ(map_.Placement.RoadStartCol, -1);
    EXPECT_EQ(map_.Placement.RoadStartRow, -1);
    EXPECT_EQ(shop->OnPress(1, 0), 0);  // closing: nothing taken
}

TEST_F(BuildMenuTest, ABoughtCardClosesTheShopAndLeavesTheWorldPlacingIt) {
    TownStands();
    AddKind({.typeCode = 23});
    const int32_t second = AddKind({.typeCode = 23, .cost = {CResource(9, 40)}});
    map_.Acts.BuildMenuTab = 0;
    CBuildMenu* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(Buy(shop, 1)->enabled, 1);
    map_.Camera.CameraX = -30.0f;
    map_.Camera.CameraY = -20.0f;
    // Ten pixels inside the second card's button: 99 is the left edge of the first, 225 the step
    // between cards, giving (334, 643). The press below packs y into the high sixteen bits and x
    // into the low.
    const int32_t px = 99 + 225 + 10, py = 633 + 10;
    PointerAt(px, py);
    EXPECT_EQ(scene_->OnKeyDown(1, py << 16 | px), 1);
    EXPECT_EQ(shop->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(map_.Placement.PlacementDesc, second);
    EXPECT_EQ(map_.Placement.PlacementWidth, 2);
    EXPECT_EQ(map_.Placement.PlacementHeight, 3);
    // The camera stands at (-30, -20), so the cell is found at the pointer plus (30, 20), that is
    // (364, 663). Without a shifted camera a handler ignoring it would pass.
    const Point2i cell = map_.Grid.ScreenToCell(px + 30, py + 20);
    EXPECT_EQ(map_.Placement.PlacementCol, cell.x);
    EXPECT_EQ(map_.Placement.PlacementRow, cell.y);
    EXPECT_EQ(map_.Economy.GetResourceStock(9), 100);  // paid only on the release over the map
    // The fade-out ends and the scene deletes the shop.
    for (int32_t i = 0; i < 30 && scene_->MenuCount() > 0; ++i) {
        // Steps of 40 ms, at most thirty, bound the wait to 1.2 s. The shop pointer must not be
        // used after this loop, as the scene has deleted the window.
        scene_->stepMs = 40;
        scene_->Update();
    }
    EXPECT_EQ(scene_->MenuCount(), 0);
    EXPECT_EQ(map_.Placement.PlacementDesc, second);
}

TEST_F(BuildMenuTest, AtAScreenOtherThanTheBackgroundsTheHoverLandsOnTheDrawnCard) {
    static int window;
    ASSERT_EQ(grInit(1280, 1024, 32, 0, 0, &window), 0);
    Jpeg("menu_shop/back.jpg", 1024, 768);
    TownStands();
    AddKind({.typeCode = 23});
    CBuildMenu* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The 1024 x 768 background is centred on 1280 x 1024: (1280 - 1024) / 2 = 128 and (1024 -
    // 768) / 2 = 128.
    EXPECT_EQ(shop->x, 128);
    EXPECT_EQ(shop->y, 128);
    // The frame is drawn at (95, 437) whatever the window's corner.
    PointerAt(96, 438);
    shop->OnMouseMove(0, 0);
    EXPECT_EQ(shop->cardHover[0], 1);
    // This point, (384, 566), would lie on the card if hit testing added the window's corner.
    // Measured from the drawn frame it is 289 pixels to the right, beyond the 225 of one card
    // step.
    PointerAt(128 + 96 + 160, 128 + 438);
    shop->OnMouseMove(0, 0);
    EXPECT_EQ(shop->cardHover[0], 0);
    Frame();
    shop->Draw();
    const auto frames = OfPicture(Quads(), framePicture_);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].x1, 95.0f);
    EXPECT_EQ(frames[0].y1, 437.0f);
}

TEST_F(BuildMenuTest, TheHoverAnimationRisesFirstThenTheHighlight) {
    TownStands();
    AddKind({.typeCode = 23});
    CBuildMenu* shop = OpenShop();
    PointerAt(100, 440);
    shop->OnMouseMove(0, 0);
    // Appear gains 0.5 in 0.05 s, ten per second. The next 0.1 s is more than it needs, and the
    // highlight starts within that same update.
    shop->Update(0.05f);
    EXPECT_FLOAT_EQ(shop->cardFade[0].appear, 0.5f);
    EXPECT_EQ(shop->cardFade[0].highlight, 0.0f);
    shop->Update(0.1f);
    EXPECT_EQ(shop->cardFade[0].appear, 1.0f);
    EXPECT_FLOAT_EQ(shop->cardFade[0].highlight, 0.15f);
    shop->Update(1.0f);
    EXPECT_EQ(shop->cardFade[0].highlight, 1.0f);
    PointerAt(600, 100);
    shop->OnMouseMove(0, 0);
    // Falling runs in reverse order: 0.2 s takes half of the highlight, and the next 0.2 s empties
    // it and drops appear to 0 in the same update.
    shop->Update(0.2f);
    EXPECT_FLOAT_EQ(shop->cardFade[0].highlight, 0.5f);
    EXPECT_EQ(shop->cardFade[0].appear, 1.0f);  // appear falls only with the highlight
    shop->Update(0.2f);
    EXPECT_EQ(shop->cardFade[0].highlight, 0.0f);
    EXPECT_EQ(shop->cardFade[0].appear, 0.0f);
}

}  // namespace
