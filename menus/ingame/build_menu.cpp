// The building shop's window: its texts, pictures and buttons, the refresh from the world, the
// card hover and the rules that decide whether a kind can be bought.
#include "menus/ingame/build_menu.h"

#include <cstdio>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/paths/world_queries.h"
#include "world/records/object_count_desc.h"
#include "world/records/science.h"

namespace {
constexpr const char* kShopSection = "ShopMenu";
// Buildings with this worker kind skip the unit capacity check in LacksUnitCapacity.
constexpr int32_t kShopAnyWorkerKind = 6;

// Picture slots and their files; the tab icons come in pairs (selected, other).
struct ShopPictureSlot {
    // Index into CBuildMenu::pictures, so it must stay below kSlotCount. Slots without a row, such
    // as 15 to 19, keep the -1 set in the constructor.
    int32_t slot;
    const char* file;
};
constexpr ShopPictureSlot kShopPictures[] = {
    {0, "data\\menu_shop\\place_n.png"},
    {1, "data\\menu_shop\\place_dis.png"},
    {2, "data\\menu_shop\\place_red.png"},
    {3, "data\\menu_shop\\zakladka.png"},
    {4, "data\\menu_shop\\zakladka_dis.png"},
    {5, "data\\menu_shop\\housebuilding.png"},
    {6, "data\\menu_shop\\housebuilding_dis.png"},
    {7, "data\\menu_shop\\adminbuilding.png"},
    {8, "data\\menu_shop\\adminbuilding_dis.png"},
    {9, "data\\menu_shop\\manufactbuilding.png"},
    {10, "data\\menu_shop\\manufactbuilding_dis.png"},
    {11, "data\\menu_shop\\decor.png"},
    {12, "data\\menu_shop\\decor_dis.png"},
    {13, "data\\menu_shop\\sevenwonders.png"},
    {14, "data\\menu_shop\\sevenwonders_dis.png"},
    {20, "data\\menu_shop\\key.png"},
    {21, "data\\menu_shop\\new.png"},
    {22, "data\\menu_shop\\new_medium.png"},
    {23, "data\\menu_shop\\new_small.png"},
};

// Rebuilds both arrays with one blank entry for each kind of the tab. They run parallel to kinds
// and not to the visible cards, so a card's entry is found at slot + kCardsPerPage * page.
void ShopClearFades(TArray<int32_t>& hover, TArray<CBuildMenu::CardFade>& fades, int32_t count) {
    hover.Clear();
    fades.Clear();
    for (int32_t i = 0; i < count; ++i) {
        hover.Add(0);
        fades.Add(CBuildMenu::CardFade{});
    }
}
}  // namespace

CBuildMenu::CBuildMenu() {
    type = MENU_TYPE_BUILD;
    musicKind = 2;
    modal = 1;
    opaque = 1;
    dimmed = 0;
    SetBackground(MenuTexture("data\\menu_shop\\back.jpg"));
    titleOffsetX = 0;
    titleOffsetY = 2;
    // Everything starts at -1, so without a scene the ids read as missing and not as id 0.
    for (int32_t i = 0; i < kSlotCount; ++i) texts[i] = pictures[i] = -1;
    if (g_pScene) {
        titleText = g_pScene->FindText("SHOP_MENU_TITLE", kShopSection, 1);
        const char* keys[] = {"SHOP_MENU_BTN_TEXT_CLOSE", "SHOP_MENU_BTN_TEXT_BUY", "SHOP_MENU_BTN_HINT_NO_CITY_HALL",
                              "SHOP_MENU_BTN_HINT_NO_BUILDER_HOUSE"};
        // The text slots are fixed positions that other code uses by number: the close and buy
        // labels are 1 and 2, the two missing-building hints 3 and 4.
        for (int32_t k = 0; k < 4; ++k) texts[1 + k] = g_pScene->FindText(keys[k], kShopSection, 1);
        char key[48];
        for (int32_t k = 0; k < kTabCount; ++k) {
            std::snprintf(key, sizeof key, "SHOP_MENU_TAB_HINT_%d", k + 1);
            // Tab hints start at slot 5 and slot 10 is filled just below, so more than five tabs
            // would overlap it.
            texts[5 + k] = g_pScene->FindText(key, kShopSection, 1);
        }
        texts[10] = g_pScene->FindText("SHOP_MENU_BTN_HINT_NO_SCIENCE", kShopSection, 1);
        texts[11] = g_pScene->FindText("SHOP_MENU_BUILD_TEXT_1", kShopSection, 1);
        texts[12] = g_pScene->FindText("SHOP_MENU_BUILD_TEXT_2", kShopSection, 1);
        for (int32_t k = 0; k < 16; ++k) {
            std::snprintf(key, sizeof key, "SHOP_MENU_HINT_TEXT_%d", k + 1);
            // The keys count from 1 and the slots from 13, so hint 1 is in slot 13 and hint 16 in
            // slot 28.
            texts[13 + k] = g_pScene->FindText(key, kShopSection, 1);
        }
        for (const ShopPictureSlot& p : kShopPictures) pictures[p.slot] = MenuTexture(p.file);
        menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
        shopFont = g_pScene->FindFont("data\\font\\font_shop.png");
    }
    if (g_pMap) {
        // The shop reopens on the tab and page that Refresh last stored in the world.
        tab = WorldActs().BuildMenuTab;
        page = WorldActs().BuildMenuPage;
        g_pMap->GetBuildTabList(tab, &kinds);
    }
    // This has to follow the loading of the kinds, since the arrays take their length from it.
    // Without a map they are empty.
    ShopClearFades(cardHover, cardFade, kinds.count);
}

CBuildMenu::~CBuildMenu() {
    if (g_pScene) {
        g_pScene->UnloadTexture(background);
        for (int32_t i = 0; i < kSlotCount; ++i) g_pScene->UnloadTexture(pictures[i]);
        // Card pictures are unloaded for every building description, not only for those in the
        // current tab, because other tabs may have been open too.
        if (g_pMap)
            for (int32_t i = 0; i < WorldBuildingReg().BuildingDescs.count; ++i)
                if (const CBuildingDesc* desc = WorldBuildingReg().BuildingDescs[i]) {
                    g_pScene->UnloadTexture(desc->CardPictureId);
                    g_pScene->UnloadTexture(desc->CardPicture2Id);
                }
    }
    kinds.Free();
    cardHover.Free();
    cardFade.Free();
}

// The order of the Add calls is part of the contract: big close, previous, next, the buy buttons,
// corner close, the tabs. Refresh finds the controls by index through kPrevPage, kNextPage,
// kFirstBuy and kFirstTab, so a control inserted here shifts the later ones and those constants
// must follow.
void CBuildMenu::AddControls() {
    controls.Add(NewMenuBigClose(texts[1], menuFont, OnBuildMenuClose));
    defaultButton = kBigClose;

    const int32_t prevHint = g_pScene ? g_pScene->FindText("BUTTON_PREV_TEXT", "Menu", 1) : -1;
    const int32_t nextHint = g_pScene ? g_pScene->FindText("BUTTON_NEXT_TEXT", "Menu", 1) : -1;
    CControl* prev = NewMenuControl(0, 520, 76, 86, MenuTexture("data\\menu_shop\\Button_previos_n.png"));
    prev->hintText = prevHint;
    prev->SetPressSound("prev_btn_pressed");
    prev->onPress = ShopPrevPage;
    controls.Add(prev);
    CControl* next = NewMenuControl(948, 520, 76, 86, MenuTexture("data\\menu_shop\\Button_next_n.png"));
    next->hintText = nextHint;
    next->SetPressSound("next_btn_pressed");
    next->onPress = ShopNextPage;
    controls.Add(next);

    for (int32_t slot = 0; slot < kCardsPerPage; ++slot) {
        // Buttons repeat every 225 layout units, the same step as in CardLeft, so each stays under
        // its card: slot 2 gives 99 + 450 = 549.
        CControl* buy = NewMenuControl(99 + 225 * slot, 633, 145, 48, MenuTexture("data\\menu_shop\\button_n.png"));
        buy->Sprite(CControl::kDisabled, CControl::kLeft) = MenuTexture("data\\menu_shop\\button_dis.png");
        buy->Sprite(CControl::kHover, CControl::kLeft) = MenuTexture("data\\menu_shop\\button_a.png");
        buy->Sprite(CControl::kHighlighted, CControl::kLeft) = MenuTexture("data\\menu_shop\\button_p.png");
        // The tag carries the slot on the page, not the building kind. The kind depends on the
        // page, and KindInSlot works it out.
        buy->tag = slot;
        buy->labelText = texts[2];
        buy->labelFont = menuFont;
        buy->labelMaxWidth = ScaleXInt(106);
        buy->labelMaxHeight = ScaleYInt(26);
        buy->labelOffsetY = -static_cast<int32_t>(ScaleY(2.0f));
        buy->SetPressSound("default_btn_pressed_good");
        buy->SetRefusalSound("default_btn_pressed_bad");
        buy->onPress = OnBuildMenuCardPressed;
        // A disabled buy button still answers a press through its own handler and sound.
        buy->onPressDisabled = OnBuildMenuCardRefused;
        buy->onDrawHint = DrawBuildMenuCardHint;
        controls.Add(buy);
    }

    controls.Add(NewMenuCornerClose(texts[1], OnBuildMenuClose));

    for (int32_t t = 0; t < kTabCount; ++t) {
        // All tabs start with the unselected picture. The selected one is the highlighted sprite,
        // which Refresh turns on for a single tab.
        CControl* tabButton = NewMenuControl(264 + 100 * t, 363, 96, 59, pictures[4]);
        tabButton->Sprite(CControl::kHighlighted, CControl::kLeft) = pictures[3];
        tabButton->highlightAllowed = 1;
        tabButton->tag = t;
        tabButton->hintText = texts[5 + t];
        tabButton->hintSide = -1;
        tabButton->SetPressSound("tab_btn_pressed");
        tabButton->onPress = ShopSelectTab;
        controls.Add(tabButton);
    }
}

void CBuildMenu::CreateControls() {
    // The controls must exist first, because Refresh sets their visibility and enabled state.
    AddControls();
    Refresh();
}

int32_t CBuildMenu::LastPage() const {
    // Pages count from 0, and subtracting 1 keeps a full page from adding an empty one. If a page
    // held 4 cards, 4 kinds would give 3 / 4 = 0 and 5 kinds 4 / 4 = 1. An empty list yields 0.
    const int32_t last = (kinds.count - 1) / kCardsPerPage;
    return last < 0 ? 0 : last;
}

int32_t CBuildMenu::KindInSlot(int32_t slot) const {
    const int32_t index = slot + kCardsPerPage * page;
    // A slot past the end of the last page gives -1, which Refresh takes as a card to hide.
    return index >= 0 && index < kinds.count ? kinds[index] : -1;
}

// Loads the list only. The members tab and page stay as they are, so the caller sets them and then
// calls Refresh.
void CBuildMenu::SetKinds(int32_t newTab) {
    kinds.Clear();
    if (g_pMap) g_pMap->GetBuildTabList(newTab, &kinds);
    ShopClearFades(cardHover, cardFade, kinds.count);
}

int32_t CBuildMenu::CountFinished(CMap& map, int32_t typeCode) {
    // The type code indexes the count table directly; a code out of range or an empty entry counts
    // as no buildings.
    const CObjectCountDesc* entry =
        typeCode >= 0 && typeCode < map.Records.TypeCounts.count ? map.Records.TypeCounts[typeCode] : nullptr;
    return entry ? entry->Count : 0;
}

// Enforces the opening order of a settlement. Without a city hall everything but the city hall is
// red, even the builders' house. With one, the builders' house becomes available, and the rest
// stays red until that is finished too.
bool CBuildMenu::IsRed(CMap& map, const CBuildingDesc& desc) {
    const int32_t t = desc.TypeCode;
    if (CountFinished(map, Code(BuildingType::CityHall)) <= 0 && t != BuildingType::CityHall) return true;
    return CountFinished(map, Code(BuildingType::BuildersHouse)) <= 0 && t != BuildingType::BuildersHouse &&
           t != BuildingType::CityHall;
}

bool CBuildMenu::IsLocked(CMap& map, const CBuildingDesc& desc) {
    // A science id that finds nothing locks nothing, so buildings without a science pass this
    // test.
    const CScience* science = map.Research.FindScience(desc.ScienceId);
    if (science && !science->IsResearched()) return true;
    // Reaching the threshold exactly is enough: a threshold of 100 is met by a population of 100.
    return static_cast<float>(desc.PopulationThreshold) > map.Economy.ShownPopulation;
}

bool CBuildMenu::LacksUnitCapacity(CMap& map, const CBuildingDesc& desc) {
    const CBuildingLevelDesc* level = desc.GetLevelDesc(0);
    if (!level || level->WorkerCapacity <= 0 || desc.WorkerKind == kShopAnyWorkerKind) return false;
    // Filling the limit exactly is allowed. With a capacity of 50 and 3 workers needed, 47 units
    // pass (50 > 50 is false) and 48 do not.
    return map.UnitReg.Units.count + level->WorkerCapacity > map.Economy.UnitCapacity;
}

bool CBuildMenu::CanBuy(CMap& map, int32_t kind) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(kind);
    if (!desc || IsRed(map, *desc) || IsLocked(map, *desc)) return false;
    if (!CanAffordBuildingLevel(map, kind, 0, 1.0f)) return false;
    // The level test is needed here because LacksUnitCapacity returns false when the first level
    // is missing.
    return desc->GetLevelDesc(0) && !LacksUnitCapacity(map, *desc);
}

// Gives the first reason that applies, so the order of the tests sets which hint wins. It is meant
// for a kind that CanBuy has refused: the final kShortfall is the remainder and would also come
// back for a kind that can be bought.
int32_t CBuildMenu::FindRefusal(CMap& map, int32_t kind) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(kind);
    if (!desc) return kNoRefusal;
    const int32_t t = desc->TypeCode;
    if (CountFinished(map, Code(BuildingType::CityHall)) <= 0 && t != BuildingType::CityHall) return kNoCityHall;
    // The missing city hall has already returned above, so red can only mean the builders' house
    // here.
    if (IsRed(map, *desc)) return kNoBuilderHouse;
    const CScience* science = map.Research.FindScience(desc->ScienceId);
    if (science && !science->IsResearched()) return kNoScience;
    if (static_cast<float>(desc->PopulationThreshold) > map.Economy.ShownPopulation) return kLowPopulation;
    if (LacksUnitCapacity(map, *desc)) return kNoUnitCapacity;
    if (!HasIdleBuildersForLevel(map, kind, 0)) return kNoBuilders;
    return kShortfall;
}

void CBuildMenu::Refresh() {
    if (g_pMap) {
        // Stored on each refresh, so the constructor can restore the place when the shop is opened
        // again.
        WorldActs().BuildMenuTab = tab;
        WorldActs().BuildMenuPage = page;
    }
    for (int32_t t = 0; t < kTabCount; ++t)
        if (CControl* c = kFirstTab + t < controls.count ? controls[kFirstTab + t] : nullptr) c->highlighted = t == tab;
    const int32_t last = LastPage();
    // The arrows disappear at the ends of the list, which keeps the paging buttons from leaving
    // 0..LastPage().
    if (controls.count > kPrevPage && controls[kPrevPage]) controls[kPrevPage]->visible = page > 0;
    if (controls.count > kNextPage && controls[kNextPage]) controls[kNextPage]->visible = page < last;
    for (int32_t slot = 0; slot < kCardsPerPage; ++slot) {
        CControl* buy = kFirstBuy + slot < controls.count ? controls[kFirstBuy + slot] : nullptr;
        if (!buy) continue;
        const int32_t kind = KindInSlot(slot);
        if (kind < 0 || !g_pMap || !WorldBuildingReg().GetBuildingDesc(kind)) {
            buy->visible = 0;
            continue;
        }
        buy->visible = 1;
        // A kind that cannot be bought stays visible with its button disabled, so the refusal
        // handler can still respond.
        buy->enabled = CanBuy(*g_pMap, kind) ? 1 : 0;
    }
    // The cards under a resting pointer may have changed, so the hover is worked out again without
    // waiting for a mouse move.
    OnMouseMove(0, PointerPosition());
}

// The card fades in two stages: appear takes 0.1 s (10 per second), and only then does highlight
// rise, in about 0.67 s. On leaving, highlight falls within 0.4 s while appear holds its value,
// and both drop to 0 together at the end.
int32_t CBuildMenu::Update(float dt) {
    for (int32_t i = 0; i < cardFade.count; ++i) {
        CardFade& f = cardFade[i];
        if (i < cardHover.count && cardHover[i]) {
            f.appear += 10.0f * dt;
            if (f.appear >= 1.0f) {
                f.appear = 1.0f;
                f.highlight += 1.5f * dt;
                if (f.highlight > 1.0f) f.highlight = 1.0f;
            }
        } else {
            f.highlight -= 2.5f * dt;
            if (f.highlight <= 0.0f) {
                f.appear = 0.0f;
                f.highlight = 0.0f;
            }
        }
    }
    return CMenu::Update(dt);
}

// The hover test relies on this position matching the drawn frame. Slot 2 lies at 95 + 450 = 545
// before scaling.
int32_t CBuildMenu::CardLeft(int32_t slot) { return ScaleXInt(95 + 225 * slot); }
int32_t CBuildMenu::CardTop() { return ScaleYInt(437); }

int32_t CBuildMenu::OnMouseMove(int32_t code, int32_t position) {
    // Cleared before the state check, so that a window that is no longer open loses its hover and
    // the cards fade out.
    for (int32_t i = 0; i < cardHover.count; ++i) cardHover[i] = 0;
    if (state != MENU_STATE_OPEN) return 0;
    // A control that takes the move wins over the card beneath it, and no card is hovered then.
    if (CMenu::OnMouseMove(code, position)) return 1;
    if (!g_pScene) return 1;
    TextureRecord* frame = g_pScene->GetTextureImage(pictures[0]);
    if (!frame) return 1;
    const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY;
    // The frames are tested where they are drawn, whatever the window's corner.
    for (int32_t slot = 0; slot < kCardsPerPage; ++slot) {
        const int32_t index = slot + kCardsPerPage * page;
        // Slots ascend, so once one lies past the last kind the later ones do too.
        if (index >= cardHover.count) break;
        const int32_t left = CardLeft(slot), top = CardTop();
        if (px < left || py < top || px >= left + frame->width || py >= top + frame->height) continue;
        // The rectangle alone is not enough: the frame's pixel under the pointer must count as a
        // hit too.
        if (!g_pScene->HitTestTexture(pictures[0], px - left, py - top, 0)) continue;
        cardHover[index] = 1;
        break;
    }
    return 1;
}

int32_t CBuildMenu::OnPress(int32_t code, int32_t position) {
    if (state != MENU_STATE_OPEN) return 0;
    // A press no control took leaves the base without a result, so the card hover is brought up to
    // date. The press is reported as handled either way while the window is open.
    if (!CMenu::OnPress(code, position)) OnMouseMove(0, PointerPosition());
    return 1;
}

int32_t CBuildMenu::OnRelease(int32_t code, int32_t position) {
    if (state != MENU_STATE_OPEN) return 0;
    // The same hover update as after a press, for a release that no control took.
    if (!CMenu::OnRelease(code, position)) OnMouseMove(0, PointerPosition());
    return 1;
}
