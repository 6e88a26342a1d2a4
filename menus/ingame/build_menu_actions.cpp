// The building shop's button callbacks: closing, paging, tabs, buying a card (which leaves the
// world placing it) and the refusal of a card that cannot be bought; and the buy buttons' hint.
#include <string>

#include "engine/core/format_args.h"
#include "game/controls/control.h"
#include "game/effects/text_effects.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "interaction/hint_boxes.h"
#include "interaction/map_controls.h"
#include "interaction/shop_hint.h"
#include "menus/ingame/build_menu.h"
#include "settlement/buildings/building_desc.h"
#include "world/drawing/build_hints.h"
#include "world/effects/resource_effects.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_placement.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// Button handlers that find the shop through the scene, change its tab, page or state, and pass a
// chosen kind on to the world's placement fields. Paging and tab changes end in Refresh, so the
// arrows and buy buttons match the new page. Card handlers turn the control's tag into a kind
// through ShopKindOf and stop when the slot has none. Closing, buying and refusing first drop a
// placement under way, so stale placement data does not outlive them. The refusal text and the
// hint both ask FindRefusal, so they name the same obstacle for the same world state.
constexpr int32_t kShopTextBufferSize = 1000;

// The cast relies on MENU_TYPE_BUILD being used for CBuildMenu alone; the callers test the result
// for null.
CBuildMenu* FindShop() { return g_pScene ? static_cast<CBuildMenu*>(g_pScene->FindMenu(MENU_TYPE_BUILD)) : nullptr; }

// A placement under way ends: its footprint tags go and nothing is placed or carried.
void ShopEndPlacement(CMap& map) {
    ControlsOf(map).ClearPlacementTags();
    // -1 means none in these fields, since cell 0 and kind 0 are valid values.
    map.Placement.MovedBuildingId = -1;
    map.Placement.PlacementDesc = -1;
    map.Placement.RoadStartCol = map.Placement.RoadStartRow = -1;
}

// The list holds owning pointers, so the objects are deleted before Free drops the array that
// leads to them. Null entries do no harm to delete.
void ShopFreeList(TArray<CResource*>& list) {
    for (int32_t i = 0; i < list.count; ++i) delete list[i];
    list.Free();
}

// The card's science name in the shop's "research it first" text.
std::u16string ShopNoScienceLine(const CBuildMenu& shop, CMap& map, const CBuildingDesc& desc) {
    // An unknown science or a missing title leaves a gap in the sentence rather than losing it;
    // only a missing format gives an empty line.
    const CScience* science = map.Research.FindScience(desc.ScienceId);
    const char16_t* name = science && g_pScene ? g_pScene->GetText(science->TitleTextId) : nullptr;
    const char16_t* format = g_pScene ? g_pScene->GetText(shop.texts[10]) : nullptr;
    if (!format) return {};
    const TextFormatArg arg = TextFormatArg::Text(name ? name : u"");
    char16_t line[kShopTextBufferSize] = {};
    FormatTextArgs(line, kShopTextBufferSize, format, &arg, 1);
    return line;
}

// How many villagers the card's kind waits for, in the shop's refusal text.
std::u16string ShopNoPopulationLine(const CBuildingDesc& desc) {
    // This text is looked up by key, unlike the science line, which uses an index the shop holds
    // in texts.
    const char16_t* format =
        g_pScene ? g_pScene->GetTextByKey("SHOP_MENU_BTN_HINT_NO_POPULATION1", "GlobalText") : nullptr;
    if (!format) return {};
    const TextFormatArg arg = TextFormatArg::Number(desc.PopulationThreshold);
    char16_t line[kShopTextBufferSize] = {};
    FormatTextArgs(line, kShopTextBufferSize, format, &arg, 1);
    return line;
}

// The kind of a buy button's card, with its description; -1 when the slot is empty.
int32_t ShopKindOf(const CBuildMenu& shop, const CControl* control, const CBuildingDesc** desc) {
    // The tag is the card's slot on the current page, so the same button stands for another kind
    // after paging.
    const int32_t kind = control ? shop.KindInSlot(control->tag) : -1;
    *desc = kind >= 0 && g_pMap ? WorldBuildingReg().GetBuildingDesc(kind) : nullptr;
    // A kind without a description also counts as -1. Callers can therefore use desc freely once
    // they have tested that the kind is not negative.
    return *desc ? kind : -1;
}
}  // namespace

int32_t OnBuildMenuClose(CControl*) {
    CBuildMenu* shop = FindShop();
    if (!shop) return 1;
    // Closing only starts the fade here; the shop object stays in use after this line.
    shop->state = MENU_STATE_FADE_OUT;
    if (g_pMap) ShopEndPlacement(*g_pMap);
    return 1;
}

int32_t ShopPrevPage(CControl*) {
    CBuildMenu* shop = FindShop();
    if (!shop) return 1;
    // Page 0 is the floor: a further press leaves the page alone but still refreshes the controls.
    if (shop->page > 0) --shop->page;
    shop->Refresh();
    return 1;
}

int32_t ShopNextPage(CControl*) {
    CBuildMenu* shop = FindShop();
    if (!shop) return 1;
    // LastPage is 0 for an empty tab, so the page stays at 0 there. With a last page of 2, page 1
    // moves to 2 and then stays.
    if (shop->page < shop->LastPage()) ++shop->page;
    shop->Refresh();
    return 1;
}

int32_t ShopSelectTab(CControl* control) {
    CBuildMenu* shop = FindShop();
    if (!shop || !control) return 1;
    // Pressing the tab already shown keeps its page and hover animations; another tab starts at
    // page 0 with its own list. The old tab must still be in shop->tab for this test, so it is
    // overwritten only afterwards.
    if (control->tag != shop->tab) {
        shop->page = 0;
        shop->SetKinds(control->tag);
    }
    shop->tab = control->tag;
    shop->Refresh();
    return 1;
}

int32_t OnBuildMenuCardPressed(CControl* control) {
    CBuildMenu* shop = FindShop();
    if (!shop) return 1;
    // The fade starts before the world is checked, so the shop closes even if no placement can
    // begin.
    shop->state = MENU_STATE_FADE_OUT;
    if (!g_pMap || !g_pScene) return 1;
    CMap& map = *g_pMap;
    // The old placement is cleared before the new one is written; done later, it would wipe the
    // kind set below.
    ShopEndPlacement(map);
    const CBuildingDesc* desc = nullptr;
    const int32_t kind = ShopKindOf(*shop, control, &desc);
    if (kind < 0) return 1;
    // Nothing is paid here: the release on the map tests the spot and the cost again and builds.
    map.Placement.PlacementDesc = kind;
    map.Placement.PlacementWidth = desc->PlotWidth;
    map.Placement.PlacementHeight = desc->PlotHeight;
    // Subtracting the camera offset turns the mouse position into map coordinates: mouse x 500
    // with CameraX -200 gives 700. The footprint thus starts under the cursor before the mouse
    // moves again.
    const Point2i cell =
        map.Grid.ScreenToCell(static_cast<int32_t>(static_cast<float>(g_pScene->mouseX) - map.Camera.CameraX),
                              static_cast<int32_t>(static_cast<float>(g_pScene->mouseY) - map.Camera.CameraY));
    map.Placement.PlacementCol = cell.x;
    map.Placement.PlacementRow = cell.y;
    map.Placement.PlacementResult = CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, kind, cell.x, cell.y,
                                                     map.Placement.PlacementWidth, map.Placement.PlacementHeight);
    // Zero or more means the plot fits, and its cells are marked with 1. A negative result is kept
    // in PlacementResult, but no cells are marked.
    if (map.Placement.PlacementResult >= 0)
        map.Grid.SetAreaValue(1, cell.x, cell.y, map.Placement.PlacementWidth, map.Placement.PlacementHeight);
    return 1;
}

int32_t OnBuildMenuCardRefused(CControl* control) {
    CBuildMenu* shop = FindShop();
    if (!shop || !g_pMap || !g_pScene) return 1;
    CMap& map = *g_pMap;
    // A refused press also cancels a placement under way, though the shop itself stays open.
    ShopEndPlacement(map);
    const CBuildingDesc* desc = nullptr;
    const int32_t kind = ShopKindOf(*shop, control, &desc);
    if (kind < 0) return 1;
    const float px = static_cast<float>(g_pScene->mouseX), py = static_cast<float>(g_pScene->mouseY);
    CEffect* message = nullptr;
    // The reason is worked out afresh at the press, not taken from the button, so it reflects the
    // world as it is now.
    switch (CBuildMenu::FindRefusal(map, kind)) {
        case CBuildMenu::kNoCityHall:
            message = new CTextEffect(0, px, py, map.Records.GetInterfaceSprite(InterfaceEntry::NoCityHallMessage));
            break;
        case CBuildMenu::kNoBuilderHouse:
            message = new CTextEffect(0, px, py, map.Records.GetInterfaceSprite(InterfaceEntry::NoBuilderHouseMessage));
            break;
        case CBuildMenu::kNoUnitCapacity:
            message =
                new CTextEffect(0, px, py, map.Records.GetInterfaceSprite(InterfaceEntry::LowUnitCapacityMessage));
            break;
        case CBuildMenu::kNoBuilders:
            message = new CTextEffect(0, px, py, map.Records.GetInterfaceSprite(InterfaceEntry::NoBuilderMessage));
            break;
        // The braces give the list its own scope; without them the later case labels would jump
        // over its initialisation, which C++ rejects.
        case CBuildMenu::kShortfall: {
            TArray<CResource*> missing;
            // The shortfall is asked for level 0 at factor 1. The objects put in the list are this
            // case's to delete, which happens once the effect has been constructed from them.
            GetResourceShortfall(map, kind, 0, &missing, 1.0f);
            message = new CResourceEffectText(0, px, py, &missing, 1.0f);
            ShopFreeList(missing);
            break;
        }
        // The grey cards name what holds them back: the science to research, the people to wait for.
        case CBuildMenu::kNoScience:
            message = new CTextEffect(0, px, py, ShopNoScienceLine(*shop, map, *desc));
            break;
        case CBuildMenu::kLowPopulation:
            message = new CTextEffect(0, px, py, ShopNoPopulationLine(*desc));
            break;
        default:
            // With nothing in the way any more, there is no message and no sound.
            return 1;
    }
    shop->AddEffect(message);
    if (g_pMusicManager) g_pMusicManager->PlaySoundAtX("effect_text_bad", g_pScene->mouseX, g_pScene->mouseY);
    return 1;
}

int32_t DrawBuildMenuCardHint(CControl* control, float a) {
    if (!control || !g_pMap || !g_pScene) return 1;
    // The control's, the menu's and the hint's own fades multiply: 1.0 * 0.5 * 0.5 draws the hint
    // at 0.25.
    const float h = control->alpha * a * control->hintAlpha;
    CBuildMenu* shop = FindShop();
    if (!(h > 0.0f) || !shop) return 1;
    const CBuildingDesc* desc = nullptr;
    const int32_t kind = ShopKindOf(*shop, control, &desc);
    if (kind < 0) return 1;
    CMap& map = *g_pMap;
    const int32_t x = control->x + control->width / 2;
    // A hintSide of zero or more anchors the hint below the button, a negative one above it. For a
    // button at y 400, 40 high with a gap of 5, that is 445 or 395.
    const int32_t y =
        control->hintSide >= 0 ? control->y + control->height + control->hintGap : control->y - control->hintGap;
    const int32_t side = control->hintSide;
    const int32_t refusal = CBuildMenu::FindRefusal(map, kind);
    if (refusal == CBuildMenu::kNoCityHall || refusal == CBuildMenu::kNoBuilderHouse) {
        // Entry 3 of the shop's texts speaks of the city hall, entry 4 of the builder house.
        const int32_t slot = refusal == CBuildMenu::kNoCityHall ? 3 : 4;
        DrawTextBox(h, x, y, side, g_pScene->GetText(shop->texts[slot]), 0, 0);
    } else if (refusal == CBuildMenu::kNoScience) {
        DrawTextBox(h, x, y, side, ShopNoScienceLine(*shop, map, *desc).c_str(), 0, 0);
    } else if (refusal == CBuildMenu::kLowPopulation) {
        DrawPopulationHint(map, h, x, y, side, desc);
    } else if (refusal == CBuildMenu::kNoUnitCapacity) {
        // Despite the getter's name, the number it returns is used here as a text index.
        DrawTextBox(h, x, y, side,
                    g_pScene->GetText(map.Records.GetInterfaceSprite(InterfaceEntry::LowUnitCapacityBuild)), 0, 0);
    } else {
        // The cost panel serves a kind that can be bought as well as one short of builders or
        // resources. Its cost list is built for each draw and freed right after it.
        int32_t builders = 0;
        TArray<CResource*> cost;
        GetLevelCost(map, kind, 0, &builders, &cost, 1.0f);
        DrawBuildHint(map, h, x, y, builders, &cost, desc->GetNameText());
        ShopFreeList(cost);
    }
    return 1;
}
