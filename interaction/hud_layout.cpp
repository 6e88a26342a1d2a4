// The in-game HUD: 39 controls at fixed positions of the world's HUD list and the 8 buttons of
// the hint panels. Other code addresses the HUD controls by position: 6 and 7 the tabs, 8 to 11
// the road tools, 12 to 24 the resource slots, 25 the day bar, 26 the population indicator, 27
// science, 28 market, 29 to 37 the statistics page, 38 the mana bar.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hint_buttons.h"
#include "interaction/hud_actions.h"
#include "interaction/hud_tabs.h"
#include "interaction/map_hud.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// Where a picture comes from: an entry of the interface table, or a file under data\interface\.
struct LayoutPicture {
    InterfaceEntry entry = InterfaceEntry::None;
    const char* file = nullptr;
};

// One picture button: pictures normal, hover, disabled, highlighted; reference rectangle.
struct LayoutButton {
    // Index into HudControls; each row needs its own, below kLayoutHudCount, since CreateInterface
    // writes straight to that place and a repeated one would lose the earlier control.
    int32_t position;
    LayoutPicture pictures[4];
    // Size comes before place, in pixels of the 1024 x 768 reference screen: 93, 55, 13, 657 is a
    // button 93 wide and 55 high at (13, 657). LayoutControl scales them to the window.
    int32_t w, h, x, y;
    // Starting flags. Every row has enabled at 0; CreateInterface then recomputes it for the three
    // road tools alone.
    int32_t visible, enabled, highlightAllowed;
    const char* sound;
    CControl::PressCallback onPress;
    InterfaceEntry hintEntry;  // an interface-table text, or
    const char* hintKey;       // a key of section "GlobalText"
};

// E and F each fill one source and leave the other empty, which is what LayoutPictureIndex relies
// on to choose between table and file.
constexpr LayoutPicture E(InterfaceEntry entry) { return LayoutPicture{entry, nullptr}; }
constexpr LayoutPicture F(const char* file) { return LayoutPicture{InterfaceEntry::None, file}; }

// The road tools' enabled flags are set from their sciences afterwards.
const LayoutButton kLayoutButtons[] = {
    {0,
     {E(InterfaceEntry::BuildButton), E(InterfaceEntry::BuildButtonHover), E(InterfaceEntry::BuildButtonDisabled),
      E(InterfaceEntry::BuildButtonHighlighted)},
     93,
     55,
     13,
     657,
     1,
     0,
     0,
     "build_btn_pressed",
     OnBuildButton,
     InterfaceEntry::None,
     "BUTTON_01"},
    {1,
     {E(InterfaceEntry::HandOfGodButton), E(InterfaceEntry::HandOfGodButtonHover),
      E(InterfaceEntry::HandOfGodButtonDisabled), E(InterfaceEntry::HandOfGodButtonHighlighted)},
     52,
     53,
     916,
     615,
     1,
     0,
     1,
     "magic_btn_pressed",
     OnHandOfGodButton,
     InterfaceEntry::None,
     "BUTTON_02"},
    {2,
     {E(InterfaceEntry::MoveButton), E(InterfaceEntry::MoveButtonHover), E(InterfaceEntry::MoveButtonDisabled),
      E(InterfaceEntry::MoveButtonHighlighted)},
     52,
     53,
     876,
     653,
     1,
     0,
     1,
     "move_btn_pressed",
     OnMoveButton,
     InterfaceEntry::None,
     "BUTTON_03"},
    {3,
     {E(InterfaceEntry::DestroyButton), E(InterfaceEntry::DestroyButtonHover), E(InterfaceEntry::DestroyButtonDisabled),
      E(InterfaceEntry::DestroyButtonHighlighted)},
     52,
     53,
     869,
     707,
     1,
     0,
     1,
     "destroy_btn_pressed",
     OnDestroyButton,
     InterfaceEntry::None,
     "BUTTON_04"},
    {4,
     {E(InterfaceEntry::SpellButton), E(InterfaceEntry::SpellButtonDisabled), E(InterfaceEntry::SpellButtonDisabled),
      E(InterfaceEntry::SpellButtonHighlighted)},
     48,
     48,
     916,
     630,
     0,
     0,
     1,
     "magic_btn_pressed",
     OnSpellButton,
     InterfaceEntry::None,
     "BUTTON_05"},
    {8,
     {E(InterfaceEntry::StoneRoadButton), E(InterfaceEntry::StoneRoadButtonHover),
      E(InterfaceEntry::StoneRoadButtonDisabled), E(InterfaceEntry::StoneRoadButtonHighlighted)},
     52,
     53,
     113,
     706,
     1,
     0,
     1,
     "build_road_btn_pressed",
     OnRoadButton1,
     InterfaceEntry::StoneRoadButtonHint,
     nullptr},
    {9,
     {E(InterfaceEntry::WoodRoadButton), E(InterfaceEntry::WoodRoadButtonHover),
      E(InterfaceEntry::WoodRoadButtonDisabled), E(InterfaceEntry::WoodRoadButtonHighlighted)},
     52,
     53,
     106,
     652,
     1,
     0,
     1,
     "build_road_btn_pressed",
     OnRoadButton2,
     InterfaceEntry::WoodRoadButtonHint,
     nullptr},
    {10,
     {E(InterfaceEntry::IrrigationButton), E(InterfaceEntry::IrrigationButtonHover),
      E(InterfaceEntry::IrrigationButtonDisabled), E(InterfaceEntry::IrrigationButtonHighlighted)},
     52,
     53,
     68,
     612,
     1,
     0,
     1,
     "build_road_btn_pressed",
     OnRoadButton3,
     InterfaceEntry::IrrigationButtonHint,
     nullptr},
    {11,
     {E(InterfaceEntry::RoadRemoveButton), E(InterfaceEntry::None), E(InterfaceEntry::RoadRemoveButtonDisabled),
      E(InterfaceEntry::RoadRemoveButtonHighlighted)},
     48,
     48,
     13,
     617,
     0,
     0,
     1,
     nullptr,
     OnRoadRemoveButton,
     InterfaceEntry::RoadRemoveButtonHint,
     nullptr},
    {27,
     {E(InterfaceEntry::ScienceButton), E(InterfaceEntry::ScienceButtonHover), E(InterfaceEntry::ScienceButtonDisabled),
      E(InterfaceEntry::ScienceButtonHighlighted)},
     52,
     77,
     6,
     687,
     1,
     0,
     0,
     "science_btn_pressed",
     OnScienceButton,
     InterfaceEntry::None,
     "BUTTON_27"},
    {28,
     {E(InterfaceEntry::MarketButton), E(InterfaceEntry::MarketButtonHover), E(InterfaceEntry::MarketButtonDisabled),
      E(InterfaceEntry::MarketButtonHighlighted)},
     54,
     78,
     59,
     686,
     1,
     0,
     0,
     "market_btn_pressed",
     OnMarketButton,
     InterfaceEntry::None,
     "BUTTON_28"},
};

// A statistics icon; its size is the same for all rows and is given in LayoutStatisticsPage.
struct LayoutStatistic {
    const char* picture;
    int32_t x, y;
    InterfaceEntry hintEntry;
};
// Row k becomes HUD control 30 + k. The order and places must agree with the values and places
// tables of DrawStatisticsPage, which centres each number 55 right of and 17 below the icon's
// corner: the house at (231, 689) has its number at (286, 706).
constexpr LayoutStatistic kLayoutStatistics[] = {
    {"data\\interface\\stats\\house.png", 231, 689, InterfaceEntry::HousesStatisticHint},
    {"data\\interface\\stats\\people.png", 231, 724, InterfaceEntry::PeopleStatisticHint},
    {"data\\interface\\stats\\science.png", 308, 689, InterfaceEntry::ScienceStatisticHint},
    {"data\\interface\\stats\\quest.png", 308, 724, InterfaceEntry::QuestsStatisticHint},
    {"data\\interface\\stats\\artefacts.png", 385, 689, InterfaceEntry::ArtifactsStatisticHint},
    {"data\\interface\\stats\\achieves.png", 385, 724, InterfaceEntry::AchievementsStatisticHint},
};

// A button of the statistics page that opens another screen; both share their x and size, so a row
// holds only y.
struct LayoutScreenButton {
    // In the order normal, hover, disabled, highlighted, matching the states array in
    // LayoutStatisticsPage.
    const char* pictures[4];
    int32_t y;
    CControl::PressCallback onPress;
    InterfaceEntry hintEntry;
};
// The rows become HUD controls 36 and 37, in this order.
constexpr LayoutScreenButton kLayoutScreenButtons[] = {
    {{"data\\interface\\stats\\btn_artifacts_n.png", "data\\interface\\stats\\btn_artifacts_a.png",
      "data\\interface\\stats\\btn_artifacts_dis.png", "data\\interface\\stats\\btn_artifacts_p.png"},
     690,
     OnArtifactsButton,
     InterfaceEntry::ArtifactsButtonHint},
    {{"data\\interface\\stats\\btn_achieves_n.png", "data\\interface\\stats\\btn_achieves_a.png",
      "data\\interface\\stats\\btn_achieves_dis.png", "data\\interface\\stats\\btn_achieves_p.png"},
     725,
     OnAchievementsButton,
     InterfaceEntry::AchievementsButtonHint},
};

// Hint-panel buttons: normal and disabled pictures, size, callbacks, sounds, hint.
struct LayoutHintButton {
    // A row whose disabled picture is {} falls back to the table entry None, as the close and fire
    // buttons do.
    LayoutPicture normal, disabled;
    int32_t w, h;
    // Rows with a callback for a refused press also carry a refusal sound, and draw their hint
    // through onDrawHint instead of naming a hintKey.
    CControl::PressCallback onPress, onPressDisabled;
    CControl::HintCallback onDrawHint;
    const char* sound;
    const char* refusal;
    const char* hintKey;
    int32_t hintSide;
};
// The rows are added to HintButtons in this order, so a row's index is also the button's position
// in that list; put in the middle, a new row would shift those after it.
const LayoutHintButton kLayoutHintButtons[] = {
    {F("data\\hint\\exit.png"),
     {},
     24,
     24,
     OnHintCloseButton,
     nullptr,
     nullptr,
     "hint_close_btn_pressed",
     nullptr,
     "BUTTON_HINT_CLOSE",
     -1},
    {F("data\\interface\\add_men.png"), F("data\\interface\\add_men_dis.png"), 40, 33, OnAssignWorkersButton, nullptr,
     nullptr, nullptr, nullptr, "BUTTON_HINT_01", 1},
    {F("data\\interface\\Men_extr.png"), F("data\\interface\\Men_extr_dis.png"), 40, 33, OnReleaseWorkersButton,
     nullptr, nullptr, nullptr, nullptr, "BUTTON_HINT_02", 1},
    {F("data\\interface\\house_upgrade.png"), F("data\\interface\\house_upgrade_dis.png"), 40, 33, OnHintUpgradePressed,
     OnHintUpgradeRefused, DrawTipBuildingHints, "hint_upgrade_btn_pressed_good", "hint_upgrade_btn_pressed_bad",
     nullptr, 1},
    {F("data\\interface\\fire_alarm.png"),
     {},
     40,
     33,
     OnHintFireButton,
     nullptr,
     nullptr,
     "hint_fire_btn_pressed",
     nullptr,
     "BUTTON_HINT_03",
     1},
    {E(InterfaceEntry::ShovelButton), E(InterfaceEntry::ShovelButtonDisabled), 40, 33, OnHintUpgradePressed,
     OnHintUpgradeRefused, DrawTipBuildingHints, "hint_upgrade_btn_pressed_good", "hint_upgrade_btn_pressed_bad",
     nullptr, 1},
    {E(InterfaceEntry::TreasureButton), E(InterfaceEntry::TreasureButtonDisabled), 40, 33, OnHintUpgradePressed,
     OnHintUpgradeRefused, DrawTipBuildingHints, "hint_treasure_btn_pressed_good", "hint_treasure_btn_pressed_bad",
     nullptr, 1},
    {E(InterfaceEntry::TakeButton), E(InterfaceEntry::TakeButtonDisabled), 40, 33, OnHintUpgradePressed,
     OnHintUpgradeRefused, DrawTipBuildingHints, "hint_treasure_btn_pressed_good", "hint_treasure_btn_pressed_bad",
     nullptr, 1},
    // Tear down, offered while a running quest asks for the building to be pulled down.
    {F("data\\interface\\house_tear_down.png"), F("data\\interface\\house_tear_down_dis.png"), 40, 33,
     OnHintTearDownPressed, nullptr, nullptr, "destroy_btn_pressed", nullptr, "BUTTON_04", 1},
};

// The kinds of the 13 resource slots, in slot order.
constexpr int32_t kLayoutSlotKinds[13] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 13};
// Slot i is HUD control 12 + i, so the 13 slots end at 24, just before the day bar at 25.
constexpr int32_t kLayoutFirstSlot = 12;
// One more than the highest position used, the mana bar's 38; a control added past it needs this
// raised.
constexpr int32_t kLayoutHudCount = 39;
// Pairs of HUD position and science id: the tool at position 8 is enabled when science 29 is
// researched.
constexpr int32_t kLayoutRoadSciences[3][2] = {{8, 29}, {9, 15}, {10, 28}};
// Compared with the font's height as it is, without scaling to the window.
constexpr float kLayoutLabelHeight = 25.0f;

// The file wins when a picture has one; the table entry is read only without it. A file needs the
// scene to register its texture, so without a scene the index is -1.
int32_t LayoutPictureIndex(CMap& map, const LayoutPicture& picture) {
    if (picture.file) return g_pScene ? g_pScene->FindOrAddTexture(picture.file, 1) : -1;
    return map.Records.GetInterfaceSprite(picture.entry);
}

// A null key is allowed and gives -1, which the rows without a hintKey rely on.
int32_t LayoutGlobalText(const char* key) { return key && g_pScene ? g_pScene->FindText(key, "GlobalText", 1) : -1; }

// Takes reference pixels, scaling x and width by the window's width and y and height by its
// height. The caller owns the new control until it goes into one of the HUD's lists, which
// LayoutDeleteAll later frees.
CControl* LayoutControl(int32_t w, int32_t h, int32_t x, int32_t y) {
    auto* c = new CControl();
    c->width = ScaleXInt(w);
    c->height = ScaleYInt(h);
    c->x = ScaleXInt(x);
    c->y = ScaleYInt(y);
    return c;
}

// The width of a label fitted into maxWidth x 25 at most; 0 without its text.
int32_t LayoutLabelWidth(int32_t font, int32_t textIndex, float maxWidth) {
    const char16_t* text = g_pScene ? g_pScene->GetText(textIndex) : nullptr;
    if (!text) return 0;
    float s = 1.0f;
    const float line = g_pScene->GetFontHeight(font);
    if (line > kLayoutLabelHeight) s = kLayoutLabelHeight / line;
    const float width = g_pScene->GetTextWidth(font, text);
    if (width * s > maxWidth) s = maxWidth / width;
    return static_cast<int32_t>(width * s);
}

// The button is as wide as its label needs in the current language and font, so the label is
// measured before the control is made.
CControl* LayoutMenuButton(CMap& map) {
    const int32_t label = map.Records.GetInterfaceSprite(InterfaceEntry::MenuButtonText);
    const int32_t labelWidth = LayoutLabelWidth(map.Fonts.MenuFont, label, 100.0f);
    // The 0 is a width filled in on the next line, because the label's width is already in window
    // pixels and must not be scaled again. The y of -4 lifts the top edge above the screen.
    CControl* c = LayoutControl(0, 54, 2, -4);
    c->width = labelWidth + ScaleXInt(65);
    c->threePart = 1;
    for (int32_t piece = 0; piece < 3; ++piece)
        c->Sprite(CControl::kNormal, piece) =
            map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::MenuButtonFirst, piece));
    c->labelFont = map.Fonts.MenuFont;
    c->labelText = label;
    // The limits are those the label was measured with, so it is drawn at the size the button was
    // made for.
    c->labelMaxWidth = labelWidth;
    c->labelMaxHeight = static_cast<int32_t>(kLayoutLabelHeight);
    c->SetPressSound("menu_btn_pressed");
    c->onPress = OnMenuButton;
    return c;
}

// The two tabs touch at the screen's centre line; their width fits the wider label.
void LayoutTabs(CMap& map, CControl* tabs[2]) {
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    int32_t widest = 0;
    for (int32_t t = 0; t < 2; ++t) {
        const int32_t width =
            LayoutLabelWidth(map.Fonts.MenuFont,
                             map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::TabTextFirst, t)), 200.0f);
        if (width > widest) widest = width;
    }
    // Rounds the label width up to a multiple of the scaled step: with a step of 9, 100 becomes
    // 108, and 108 stays. The check on step avoids a division by zero in a very small window.
    const int32_t step = ScaleXInt(9);
    if (step > 0 && widest % step != 0) widest = (widest / step + 1) * step;
    const int32_t tabWidth = ScaleXInt(80) + widest;
    for (int32_t t = 0; t < 2; ++t) {
        CControl* c = LayoutControl(0, 58, 0, 0);
        c->width = tabWidth;
        // Tab 0 ends at the centre and tab 1 starts there: on a screen 1024 wide with tabs of 188,
        // they begin at 324 and 512.
        c->x = RoundToInt(w * 0.5f - (t == 0 ? static_cast<float>(tabWidth) : 0.0f));
        c->y = RoundToInt(642.0f * h / 768.0f);
        c->threePart = 1;
        c->tileMiddle = 1;
        // Both tabs carry both looks, the inactive pieces as normal and the active ones as
        // highlighted, so switching pages needs only the flags to change, not the sprites.
        for (int32_t piece = 0; piece < 3; ++piece) {
            c->Sprite(CControl::kNormal, piece) =
                map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::InactiveTabFirst, piece));
            c->Sprite(CControl::kHighlighted, piece) =
                map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::TabFirst, piece));
        }
        c->highlightAllowed = 1;
        // Tab 1 starts as the chosen one: highlighted, and disabled so that the open page cannot
        // be chosen again. It is HUD control 7, whose highlight makes DrawInterface paint the
        // resource page, so the controls of the statistics page must start hidden.
        c->highlighted = t;
        c->enabled = 1 - t;
        // Both tabs share one press callback; the tag tells them apart.
        c->tag = t;
        c->labelFont = map.Fonts.MenuFont;
        c->labelText = map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::TabTextFirst, t));
        c->labelMaxWidth = 200;
        c->labelMaxHeight = static_cast<int32_t>(kLayoutLabelHeight);
        c->labelOffsetY = -6;
        c->labelGreen = 210;
        c->labelBlue = 200;
        c->SetPressSound("main_tab_btn_pressed");
        c->onPress = OnHudTabButton;
        tabs[t] = c;
    }
}

// A slot shows its kind's icon and name once the kind was shown; an unshown kind sits 10 pixels
// lower with the unknown icon, and a slot without its kind stays hidden.
CControl* LayoutResourceSlot(CMap& map, int32_t slot, int32_t kind) {
    // Slots stand 54 apart without a gap: slot 3 is at 167 + 162 = 329. DrawResourcePage centres
    // its numbers at 194 + 54 * i, the middle of the icon, so a change here must be made there
    // too.
    CControl* c = LayoutControl(54, 54, 167 + 54 * slot, 685);
    // A slot has no press action; it serves as a picture with a hint.
    c->enabled = 0;
    c->hintSide = -1;
    // The slot number cannot stand in for the kind: from slot 7 on they differ, as slot 7 holds
    // kind 9.
    c->tag = kind;
    const CResource* resource = map.Economy.GetResource(kind);
    if (!resource) {
        // The control is still returned, so every later HUD position keeps its meaning.
        c->visible = 0;
    } else if (resource->ShownOnHud) {
        c->Sprite(CControl::kNormal, CControl::kLeft) = resource->IconId;
        c->hintText = resource->NameTextId;
    } else {
        c->Sprite(CControl::kNormal, CControl::kLeft) =
            map.Records.GetInterfaceSprite(InterfaceEntry::UnknownResourceIcon);
        c->hintText = map.Records.GetInterfaceSprite(InterfaceEntry::UnknownResourceName);
        c->y = ScaleYInt(695);
    }
    return c;
}

// Turns one row of kLayoutButtons into a control; the result belongs to the caller.
CControl* LayoutPictureButton(CMap& map, const LayoutButton& b) {
    CControl* c = LayoutControl(b.w, b.h, b.x, b.y);
    const int32_t states[4] = {CControl::kNormal, CControl::kHover, CControl::kDisabled, CControl::kHighlighted};
    // The array translates the table's column order into the control's state constants, so the two
    // orders need not agree.
    for (int32_t k = 0; k < 4; ++k) c->Sprite(states[k], CControl::kLeft) = LayoutPictureIndex(map, b.pictures[k]);
    c->visible = b.visible;
    c->enabled = b.enabled;
    c->highlightAllowed = b.highlightAllowed;
    c->hintSide = -1;
    c->SetPressSound(b.sound);
    c->onPress = b.onPress;
    // The key wins over the entry; a row is meant to give just one of them.
    c->hintText = b.hintKey ? LayoutGlobalText(b.hintKey) : map.Records.GetInterfaceSprite(b.hintEntry);
    return c;
}

// The statistics page: the food indicator, six icons and the two screen buttons.
void LayoutStatisticsPage(CMap& map, CControl* hud[kLayoutHudCount]) {
    // Stands exactly where resource slot 0 does, which works because the two belong to different
    // tabs. Its centre, 194, is where DrawStatisticsPage puts the food's numbers.
    CControl* food = LayoutControl(54, 54, 167, 685);
    // Each control of this page starts hidden, because the resource tab is the one selected at
    // first.
    food->visible = 0;
    food->enabled = 0;
    food->hintSide = -1;
    food->tag = kResourceFood;
    // Unlike in LayoutResourceSlot, icon and name are taken whether or not the food was already
    // shown on the HUD.
    food->Sprite(CControl::kNormal, CControl::kLeft) = map.Economy.GetResourceIcon(kResourceFood);
    food->hintText = map.Economy.GetResourceNameText(kResourceFood);
    hud[29] = food;
    for (int32_t k = 0; k < 6; ++k) {
        const LayoutStatistic& s = kLayoutStatistics[k];
        CControl* c = LayoutControl(38, 35, s.x, s.y);
        c->visible = 0;
        c->enabled = 0;
        c->hintSide = -1;
        // Without a scene the sprite index is -1, and the control is still made so that its
        // position is filled.
        c->Sprite(CControl::kNormal, CControl::kLeft) = g_pScene ? g_pScene->FindOrAddTexture(s.picture, 1) : -1;
        c->hintText = map.Records.GetInterfaceSprite(s.hintEntry);
        hud[30 + k] = c;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const LayoutScreenButton& s = kLayoutScreenButtons[k];
        CControl* c = LayoutControl(40, 32, 465, s.y);
        const int32_t states[4] = {CControl::kNormal, CControl::kHover, CControl::kDisabled, CControl::kHighlighted};
        for (int32_t p = 0; p < 4; ++p)
            c->Sprite(states[p], CControl::kLeft) = g_pScene ? g_pScene->FindOrAddTexture(s.pictures[p], 1) : -1;
        // Only visible is cleared: unlike the icons above, these buttons keep the enabled value a
        // new CControl has, as they have a press action.
        c->visible = 0;
        c->hintSide = -1;
        c->SetPressSound("default_btn_pressed_good");
        c->SetRefusalSound("default_btn_pressed_bad");
        c->onPress = s.onPress;
        c->hintText = map.Records.GetInterfaceSprite(s.hintEntry);
        hud[36 + k] = c;
    }
}

// The day bar, the population indicator and the mana bar.
void LayoutIndicators(CMap& map, CControl* hud[kLayoutHudCount]) {
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    CControl* day = LayoutControl(375, 85, 0, 0);
    // On a 1024 x 768 screen this gives (649, -1), and with its width of 375 the bar ends exactly
    // at the right edge, 1024.
    day->x = RoundToInt(649.0f * w / 1024.0f);
    day->y = RoundToInt(-1.0f * h / 768.0f);
    CControl* people = LayoutControl(130, 46, 884, 38);
    CControl* mana = LayoutControl(95, 96, 924, 666);
    const int32_t dayPicture = map.Records.GetInterfaceSprite(InterfaceEntry::DayBarEmpty),
                  peoplePicture = map.Records.GetInterfaceSprite(InterfaceEntry::PeopleBarFull);
    const int32_t manaPicture = g_pScene ? g_pScene->FindOrAddTexture("data\\interface\\bar_full_btn.png", 1) : -1;
    // The hover state is left without a picture of its own; both controls are disabled a few lines
    // below.
    for (int32_t state : {CControl::kNormal, CControl::kDisabled, CControl::kHighlighted}) {
        day->Sprite(state, CControl::kLeft) = dayPicture;
        people->Sprite(state, CControl::kLeft) = peoplePicture;
    }
    // The mana bar looks the same in all states. The loop counts on the four state constants being
    // 0 to 3.
    for (int32_t state = 0; state < 4; ++state) mana->Sprite(state, CControl::kLeft) = manaPicture;
    // None of the three has a press action; they are there for their hints.
    for (CControl* c : {day, people, mana}) c->enabled = 0;
    // These two draw their hints through callbacks, while the mana bar has a plain text.
    day->onDrawHint = DrawDayBarHint;
    people->onDrawHint = DrawPopulationBarHint;
    // DrawManaBar paints the bar at the same place, (924, 666), whether or not this control shows,
    // so the two places must be changed together. While it is hidden, KeepClearOf does not count
    // it among the covers.
    mana->visible = 0;
    mana->hintSide = -1;
    mana->hintText = LayoutGlobalText("MANA_GROW_TEXT");
    hud[25] = day;
    hud[26] = people;
    hud[38] = mana;
}

// Builds the buttons hidden and at (0, 0): a place has to be set before one of them is shown. The
// list owns them from here on.
void LayoutHintButtons(CMap& map, TArray<CControl*>* buttons) {
    for (const LayoutHintButton& b : kLayoutHintButtons) {
        CControl* c = LayoutControl(b.w, b.h, 0, 0);
        c->Sprite(CControl::kNormal, CControl::kLeft) = LayoutPictureIndex(map, b.normal);
        c->Sprite(CControl::kDisabled, CControl::kLeft) = LayoutPictureIndex(map, b.disabled);
        c->visible = 0;
        c->hintDelay = 0.1f;
        c->onPress = b.onPress;
        c->onPressDisabled = b.onPressDisabled;
        c->onDrawHint = b.onDrawHint;
        c->SetPressSound(b.sound);
        c->SetRefusalSound(b.refusal);
        // For a row without a key this is -1, and onDrawHint supplies the hint instead.
        c->hintText = LayoutGlobalText(b.hintKey);
        c->hintSide = b.hintSide;
        buttons->Add(c);
    }
}

// Frees the controls a list owns and empties it. A pointer to one of them kept elsewhere is
// dangling afterwards, so code should look controls up by position again after a rebuild.
template <typename T>
void LayoutDeleteAll(TArray<T*>& list) {
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Clear();
}
}  // namespace

void CMapHud::CreateInterface() {
    // A second build replaces the first: the controls are never drawn or pressed twice.
    LayoutDeleteAll(HudControls);
    LayoutDeleteAll(HintButtons);
    // The builders fill positions out of order, so the controls are gathered here first and added
    // to the list in one pass. A position nobody fills would stay null and still take its place in
    // the list.
    CControl* hud[kLayoutHudCount] = {};
    for (const LayoutButton& b : kLayoutButtons) hud[b.position] = LayoutPictureButton(map_, b);
    // Must follow the loop over kLayoutButtons, which creates the controls used here. A science
    // that is not found leaves its tool disabled.
    for (const auto& road : kLayoutRoadSciences) {
        const CScience* science = map_.Research.FindScience(road[1]);
        hud[road[0]]->enabled = science && science->IsResearched() ? 1 : 0;
    }
    hud[5] = LayoutMenuButton(map_);
    // Fills positions 6 and 7.
    LayoutTabs(map_, hud + 6);
    // kDrawSlotKinds in hud_draw.cpp repeats this order of kinds; if they differed, a slot's icon
    // would stand over another resource's numbers.
    for (int32_t slot = 0; slot < 13; ++slot)
        hud[kLayoutFirstSlot + slot] = LayoutResourceSlot(map_, slot, kLayoutSlotKinds[slot]);
    LayoutIndicators(map_, hud);
    LayoutStatisticsPage(map_, hud);
    // Adding in array order is what makes a control's index in HudControls equal to its fixed
    // position.
    for (CControl* c : hud) HudControls.Add(c);
    LayoutHintButtons(map_, &HintButtons);
}
