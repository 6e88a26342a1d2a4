/*
 * Checks the controls that CreateInterface builds for the map HUD: their order, places, pictures,
 * sounds and states. The fixture fills the interface tables, a test adds resource kinds to the
 * economy and builds the HUD, and the checks then read controls by their index, so the order of
 * creation is part of what is fixed here. Further tests vary the screen width and the number of
 * kinds, press the two tabs, build twice and clear the map.
 */
#include "interaction/hud_tabs.h"
#include "tests/interaction/hud_fixture.h"

#include "interaction/map_hud.h"
#include "world/records/science.h"

namespace {

// The texts and pictures are registered before any test builds the HUD, because the expected
// sprite and text ids are looked up through the same table the HUD draws on.
class HudLayoutTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The labels: "MENU" 4 glyphs, "VILLAGE" 7, "STORES" 6.
        WriteTexts("MENU_BUTTON_MENU_TEXT=MENU\r\nMENU_STATISTIC_TEXT=VILLAGE\r\nMENU_RESOURCE_TEXT=STORES\r\n");
        Text(53, "MENU_BUTTON_MENU_TEXT");
        Text(54, "MENU_STATISTIC_TEXT");
        Text(55, "MENU_RESOURCE_TEXT");
        // Every picture entry names a picture of its own number.
        for (int32_t entry : {1, 270, 271, 272, 4, 329, 5, 15, 9, 50, 51, 52, 44, 47, 57, 59, 222, 225, 315, 319})
            map_.Records.MapIdTable[entry] =
                scene_->FindOrAddTexture(("data\\e" + std::to_string(entry) + ".png").c_str(), 1);
        map_.Records.MapIdTable[58] = scene_->AddText("RESOURCE_NAME_UNKNOWN", "ResourceName");
        map_.Records.MapIdTable[71] = scene_->AddText("BUTTON_08", "GlobalText");
    }
    // Icon and name ids are derived from the kind number, so a check can tell which kind fills a
    // slot: 1014 can only be the icon of kind 14. Kind 2 is left unshown to cover the placeholder
    // look. The new objects are handed to the economy's list and not deleted here.
    void AddKinds(int32_t count) {
        for (int32_t k = 0; k < count; ++k) {
            auto* r = new CResource(k, 0);
            r->IconId = 1000 + k;
            r->NameTextId = 2000 + k;
            r->ShownOnHud = k != 2;  // kind 2 not yet shown
            map_.Economy.Resources.Add(r);
        }
    }
    // The control is looked up afresh at each call, so no pointer is kept across a rebuild of the
    // HUD.
    CControl* Hud(int32_t k) { return FindMapHud(map_)->GetControl(k); }
};

TEST_F(HudLayoutTest, LayoutAt1024x768) {
    // Seventeen kinds, 0 to 16, reach the highest kind that has a slot, so no slot is hidden for
    // want of its kind.
    AddKinds(17);
    AddScience(29, true);
    AddScience(15, false);
    FindMapHud(map_)->CreateInterface();
    // The count is asserted, not just expected, because everything below addresses controls by a
    // fixed index.
    ASSERT_EQ(FindMapHud(map_)->HudControls.count, 39);
    // The eight of the panels, and the tear-down button a quest's target offers.
    ASSERT_EQ(FindMapHud(map_)->HintButtons.count, 9);
    struct Row {
        int32_t index;
        int32_t x, y, w, h;
        int32_t visible, enabled, allowed, highlighted, side;
        const char* sound;
        int32_t normalEntry;  // -1: not checked
    };
    // The menu button grows with its label: the measured width of the text plus 65. It is measured
    // here with the same font, so the row below does not depend on glyph sizes.
    const int32_t menuWidth = static_cast<int32_t>(scene_->GetTextWidth(fontIndex_[3], u"MENU")) + 65;
    const Row rows[] = {
        {0, 13, 657, 93, 55, 1, 0, 0, 0, -1, "build_btn_pressed", 1},
        {1, 916, 615, 52, 53, 1, 0, 1, 0, -1, "magic_btn_pressed", 4},
        {4, 916, 630, 48, 48, 0, 0, 1, 0, -1, "magic_btn_pressed", -1},
        {5, 2, -4, menuWidth, 54, 1, 1, 0, 0, 1, "menu_btn_pressed", 50},
        {8, 113, 706, 52, 53, 1, 1, 1, 0, -1, "build_road_btn_pressed", 59},
        {9, 106, 652, 52, 53, 1, 0, 1, 0, -1, "build_road_btn_pressed", -1},
        {10, 68, 612, 52, 53, 1, 0, 1, 0, -1, "build_road_btn_pressed", -1},
        {11, 13, 617, 48, 48, 0, 0, 1, 0, -1, "", -1},
        {12, 167, 685, 54, 54, 1, 0, 0, 0, -1, "", -1},
        {14, 167 + 108, 695, 54, 54, 1, 0, 0, 0, -1, "", 57},
        {24, 167 + 648, 685, 54, 54, 1, 0, 0, 0, -1, "", -1},
        {25, 649, -1, 375, 85, 1, 0, 0, 0, 1, "", 222},
        {26, 884, 38, 130, 46, 1, 0, 0, 0, 1, "", 225},
        {27, 6, 687, 52, 77, 1, 0, 0, 0, -1, "science_btn_pressed", 315},
        {28, 59, 686, 54, 78, 1, 0, 0, 0, -1, "market_btn_pressed", 319},
        {29, 167, 685, 54, 54, 0, 0, 0, 0, -1, "", -1},
        {30, 231, 689, 38, 35, 0, 0, 0, 0, -1, "", -1},
        {35, 385, 724, 38, 35, 0, 0, 0, 0, -1, "", -1},
        {36, 465, 690, 40, 32, 0, 1, 0, 0, -1, "default_btn_pressed_good", -1},
        {37, 465, 725, 40, 32, 0, 1, 0, 0, -1, "default_btn_pressed_good", -1},
        {38, 924, 666, 95, 96, 0, 0, 0, 0, -1, "", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const CControl* c = Hud(r.index);
        // Stops the test at a missing control, since the lines after it dereference the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x, r.x);
        EXPECT_EQ(c->y, r.y);
        EXPECT_EQ(c->width, r.w);
        EXPECT_EQ(c->height, r.h);
        EXPECT_EQ(c->visible, r.visible);
        EXPECT_EQ(c->enabled, r.enabled);
        EXPECT_EQ(c->highlightAllowed, r.allowed);
        EXPECT_EQ(c->highlighted, r.highlighted);
        EXPECT_EQ(c->hintSide, r.side);
        EXPECT_EQ(c->pressSound, r.sound);
        if (r.normalEntry >= 0) {
            // The scene hands out texture ids during set-up, so the row names a table entry and
            // the id is looked up from it.
            EXPECT_EQ(c->sprites[0], map_.Records.GetInterfaceSprite(static_cast<InterfaceEntry>(r.normalEntry)));
        }
    }
    // The build button's four looks, the road tool's hint text, the slots' kinds and texts.
    EXPECT_EQ(Hud(0)->Sprite(CControl::kHover, 0), map_.Records.GetInterfaceSprite(InterfaceEntry::BuildButtonHover));
    EXPECT_EQ(Hud(0)->Sprite(CControl::kDisabled, 0),
              map_.Records.GetInterfaceSprite(InterfaceEntry::BuildButtonDisabled));
    EXPECT_EQ(Hud(0)->Sprite(CControl::kHighlighted, 0),
              map_.Records.GetInterfaceSprite(InterfaceEntry::BuildButtonHighlighted));
    EXPECT_EQ(Hud(8)->hintText, map_.Records.GetInterfaceSprite(InterfaceEntry::StoneRoadButtonHint));
    EXPECT_EQ(Hud(12)->sprites[0], 1000);
    EXPECT_EQ(Hud(12)->hintText, 2000);
    EXPECT_EQ(Hud(14)->hintText, map_.Records.GetInterfaceSprite(InterfaceEntry::UnknownResourceName));
    // The slots stand 54 apart from x 167, which puts the thirteenth at 167 + 12 x 54 = 815. Their
    // kinds do not simply count up: slot 19 holds kind 9, slot 23 kind 16 and slot 24 kind 13.
    // Kind 14 sits outside the row, in control 29.
    const int32_t kinds[13] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 13};
    for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(Hud(12 + i)->tag, kinds[i]);
    EXPECT_EQ(Hud(29)->tag, 14);
    EXPECT_EQ(Hud(29)->sprites[0], 1014);
    EXPECT_EQ(Hud(36)->refusalSound, "default_btn_pressed_bad");
    EXPECT_EQ(Hud(25)->onDrawHint, &DrawDayBarHint);
    EXPECT_EQ(Hud(26)->onDrawHint, &DrawPopulationBarHint);
    // The tabs: the resources page is the one shown.
    EXPECT_EQ(Hud(6)->tag, 0);
    EXPECT_EQ(Hud(6)->enabled, 1);
    EXPECT_EQ(Hud(6)->highlighted, 0);
    // The tab of the page on show is highlighted and disabled, while the other one stays enabled
    // so that it can be pressed.
    EXPECT_EQ(Hud(7)->tag, 1);
    EXPECT_EQ(Hud(7)->enabled, 0);
    EXPECT_EQ(Hud(7)->highlighted, 1);
    EXPECT_EQ(Hud(6)->sprites[0], map_.Records.GetInterfaceSprite(InterfaceEntry::InactiveTabFirst));
    EXPECT_EQ(Hud(6)->Sprite(CControl::kHighlighted, 0), map_.Records.GetInterfaceSprite(InterfaceEntry::TabFirst));
    EXPECT_EQ(Hud(6)->tileMiddle, 1);
    EXPECT_EQ(Hud(6)->y, 642);
    // Hint-panel buttons: hidden, with the short delay.
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(FindMapHud(map_)->HintButtons[k]->visible, 0);
        EXPECT_EQ(FindMapHud(map_)->HintButtons[k]->hintDelay, 0.1f);
    }
    EXPECT_EQ(FindMapHud(map_)->HintButtons[0]->width, 24);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[0]->pressSound, "hint_close_btn_pressed");
    EXPECT_EQ(FindMapHud(map_)->HintButtons[6]->refusalSound, "hint_treasure_btn_pressed_bad");
    EXPECT_NE(FindMapHud(map_)->HintButtons[3]->onDrawHint, nullptr);
    EXPECT_EQ(FindMapHud(map_)->HintButtons[8]->pressSound, "destroy_btn_pressed");
}

// Both tabs take the width of the wider label, here "VILLAGE", so they stay equal and meet at the
// middle of the 1024 wide screen.
TEST_F(HudLayoutTest, TabsFitTheWiderLabelInStepsOfNine) {
    AddKinds(17);
    FindMapHud(map_)->CreateInterface();
    const int32_t widest = static_cast<int32_t>(scene_->GetTextWidth(fontIndex_[3], u"VILLAGE"));
    // Adding 8 before the integer division rounds up to a multiple of 9: a label 70 wide gives 78
    // / 9 = 8, so 72, while 72 itself stays 72.
    const int32_t rounded = (widest + 8) / 9 * 9;
    EXPECT_EQ(Hud(6)->width, 80 + rounded);
    EXPECT_EQ(Hud(7)->width, Hud(6)->width);
    EXPECT_EQ(Hud(6)->x + Hud(6)->width, 512);
    EXPECT_EQ(Hud(7)->x, 512);
    // The label's limit is the bare text width, without the 65 that the button adds around it.
    EXPECT_EQ(Hud(5)->labelMaxWidth, static_cast<int32_t>(scene_->GetTextWidth(fontIndex_[3], u"MENU")));
}

// The exact ratio is 1280 / 1024 = 1.25, so the middle moves from 512 to 640 and the day bar from
// 649 to 811.25, cut to 811. Control 1 stays at 916 because it follows the integer factor, which
// is still 1. The size has to be set before the build.
TEST_F(HudLayoutTest, At1280WideTheTabsAndTheDayBarFollowTheExactRatio) {
    SetScreenScaleSize(1280, 768);
    AddKinds(17);
    FindMapHud(map_)->CreateInterface();
    EXPECT_EQ(Hud(6)->x + Hud(6)->width, 640);
    EXPECT_EQ(Hud(7)->x, 640);
    EXPECT_EQ(Hud(25)->x, 811);
    EXPECT_EQ(Hud(25)->width, 375);  // the integer factor is still 1
    EXPECT_EQ(Hud(1)->x, 916);
}

// Slots are created even for kinds the economy lacks, because later controls are found by index
// and would otherwise shift.
TEST_F(HudLayoutTest, TenKindsStillGiveThirtyNineControlsWithTheMissingSlotsHidden) {
    AddKinds(10);
    FindMapHud(map_)->CreateInterface();
    ASSERT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_EQ(Hud(25)->onDrawHint, &DrawDayBarHint);  // nothing moved down
    EXPECT_EQ(Hud(38)->width, 95);
    for (int32_t slot : {20, 21, 22, 23, 24}) EXPECT_EQ(Hud(slot)->visible, 0) << slot;  // kinds 10 to 16
    EXPECT_EQ(Hud(19)->visible, 1);                                                      // kind 9
    OnHudTabButton(Hud(6));
    EXPECT_EQ(Hud(19)->visible, 0);
    EXPECT_EQ(Hud(30)->visible, 1);
    // Going back to the resources page must not simply show the whole row: slot 19 returns, but
    // slot 24 stays hidden because its kind 13 does not exist.
    OnHudTabButton(Hud(7));
    EXPECT_EQ(Hud(19)->visible, 1);
    EXPECT_EQ(Hud(24)->visible, 0);
    EXPECT_EQ(Hud(30)->visible, 0);
    EXPECT_EQ(Hud(7)->highlighted, 1);
    EXPECT_EQ(Hud(6)->enabled, 1);
    // A kind shown later takes its slot: the icon, the name and the row.
    map_.Economy.Resources[2]->ShowOnHud(1, 0);
    // Slot 14 belongs to kind 2, so its icon becomes 1000 + 2. Its y goes from the placeholder's
    // 695 to the row's 685.
    EXPECT_EQ(Hud(14)->sprites[0], 1002);
    EXPECT_EQ(Hud(14)->y, 685);
}

// Building again has to replace the old controls, as appending would give 78 and 18.
TEST_F(HudLayoutTest, ASecondBuildLeavesOneSetAndNoKindsLeaveEverySlotHidden) {
    FindMapHud(map_)->CreateInterface();
    FindMapHud(map_)->CreateInterface();
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_EQ(FindMapHud(map_)->HintButtons.count, 9);
    for (int32_t slot = 12; slot < 25; ++slot) EXPECT_EQ(Hud(slot)->visible, 0) << slot;
    // Clearing the map empties the control list, but the HUD itself can still be found afterwards.
    map_.Clear();
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 0);
}

}  // namespace
