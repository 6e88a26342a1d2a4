// The action buttons of a selected building's panel: upgrade, repair or fire alarm, and the cost
// row with the builders and resources the action takes.
#include <cstring>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_hint.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/tear_down_offer.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "world/drawing/hint_pictures.h"
#include "world/level_costs.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_units.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
// Works out what a selected building's panel offers and draws it, in two steps over one
// BuildingHintPass. BuildingHintChooseOffer fills the offer with action, cost and enabled state,
// and grows pass.wc and pass.hc by the room it needs. BuildingHintDrawOffer then draws from the
// finished offer, moving pass.row down as it goes. The cost width measured in the first step
// centres the row in the second, so the spacings of both must change together.
constexpr float OfferkHintRepairShare = 0.25f;
constexpr int32_t OfferkHintFireButton = 4;

// A kind outside the economy's list gives null, so callers must check the result before using it.
CResource* OfferHintResourceKind(int32_t kind) {
    return kind >= 0 && kind < WorldEconomy().Resources.count ? WorldEconomy().Resources[kind] : nullptr;
}

void OfferHintHide(int32_t index) {
    if (CControl* c = BuildingHintButton(index)) c->visible = 0;
}
}  // namespace

std::u16string BuildingHintNumber(int32_t n) {
    std::u16string out;
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    return out;
}

// The alpha is 255 times p, truncated and held to 0..255: p = 0.5 gives 127. The negated test also
// sends a NaN to 0 before the cast, which would be undefined for it.
uint32_t BuildingHintNumberColour(bool red, float p) {
    const float v = 255.0f * p;
    const uint32_t alpha = !(v > 0.0f) ? 0u : (v >= 255.0f ? 255u : static_cast<uint32_t>(v));
    return alpha << 24 | (red ? 0xFF0000u : 0x00FF00u);
}

// Moves pass.row past the separator and the button, so the caller's next row starts right under
// it. The button's own hint is left to the caller, which draws it after the row below.
void BuildingHintPlaceButton(BuildingHintPass& pass, CControl& button, int32_t xb, bool enabled) {
    WorldHintPictures().DrawSeparator(pass.x, static_cast<int32_t>(pass.row), pass.width, 0, pass.a);
    pass.row += static_cast<float>(8 * pass.f.t);
    button.visible = 1;
    button.enabled = enabled ? 1 : 0;
    button.x = xb;
    button.y = static_cast<int32_t>(pass.row);
    button.Draw(pass.a);
    pass.row += static_cast<float>(button.height);
}

float BuildingHintIconStep(const BuildingHintPass& pass) { return static_cast<float>(27 * pass.f.k + 5 * pass.f.k); }

// Draws icon and number on the current row and returns the x just after the number, so that calls
// can be chained. A missing icon still takes its step, and pass.row is left for the caller to
// move.
float BuildingHintDrawAmount(const BuildingHintPass& pass, TextureRecord* icon, float x, int32_t amount, bool red) {
    const int32_t k = pass.f.k, t = pass.f.t;
    if (icon)
        grDrawSprite(0x65010404u, static_cast<int32_t>(x), static_cast<int32_t>(pass.row), 27 * k, 27 * t, icon, 0, 0,
                     icon->width, icon->height, pass.textColour, 0);
    x += BuildingHintIconStep(pass);
    const std::u16string text = BuildingHintNumber(amount);
    const float ym = pass.row + 27.0f * pass.sy / 2.0f;
    HintPanelTextLeftMid(pass.costFont, text.c_str(), x, ym, pass.costScale, BuildingHintNumberColour(red, pass.p));
    return x + HintPanelTextWidth(pass.costFont, text.c_str(), pass.costScale);
}

// The offer owns its cost records, so no pointer to them may outlive it.
BuildingHintOffer::~BuildingHintOffer() {
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    cost.Free();
}

// The first state that matches wins: damage, then fire, then a possible upgrade, then a next level
// that can't be started yet. A building both damaged and burning therefore offers repair, not the
// alarm.
void BuildingHintChooseOffer(const CBuilding& building, BuildingHintPass& pass, BuildingHintOffer* offer) {
    const CBuildingDesc* desc = building.GetDesc();
    if (!desc || !g_pMap) return;
    // The action is the index of the panel button: 3 by default, 5 for Junk, 6 for SpecialObject,
    // and 7 for the two special objects with description index 110 or 136.
    int32_t action = 3;
    if (desc->TypeCode == BuildingType::Junk) action = 5;
    if (desc->TypeCode == BuildingType::SpecialObject)
        action = building.DescIndex == 110 || building.DescIndex == 136 ? 7 : 6;
    const int32_t di = building.DescIndex;
    bool blockedMatters = false;
    if (building.IsDamaged()) {
        offer->index = action;
        // Repair is priced from the current level at the repair share, while an upgrade takes
        // Level + 1 at the full share. The cost and the affordability check must get the same
        // level and share.
        GetLevelCost(*g_pMap, di, building.Level, &offer->builders, &offer->cost, OfferkHintRepairShare);
        offer->enabled = CanAffordBuildingLevel(*g_pMap, di, building.Level, OfferkHintRepairShare) != 0;
        blockedMatters = true;
    } else if (building.IsOnFire()) {
        offer->fire = true;
    } else if (building.CanUpgrade()) {
        offer->index = action;
        GetLevelCost(*g_pMap, di, building.Level + 1, &offer->builders, &offer->cost, 1.0f);
        int32_t villagers = 0;
        for (int32_t k = 0; k < WorldUnitReg().Units.count; ++k)
            if (WorldUnitReg().Units[k]) ++villagers;
        // The upgraded building's places replace its present ones in the count. With 20 villagers
        // and a capacity going from 5 to 8, 20 - 5 + 8 = 23 must fit in UnitCapacity.
        const bool room =
            building.GetNextWorkerCapacity() <= 0 || desc->WorkerKind == 6 ||
            villagers - building.GetWorkerCapacity() + building.GetNextWorkerCapacity() <= WorldEconomy().UnitCapacity;
        offer->enabled = CanAffordBuildingLevel(*g_pMap, di, building.Level + 1, 1.0f) != 0 && room;
        blockedMatters = true;
    } else if (building.HasNextLevel()) {
        // The next level exists but can't be started now: its cost is still shown, under a
        // disabled button.
        offer->index = action;
        GetLevelCost(*g_pMap, di, building.Level + 1, &offer->builders, &offer->cost, 1.0f);
        offer->enabled = false;
    }
    if (blockedMatters && building.IsOnBlockedCell()) offer->enabled = false;
    if (!HasCityHall(*g_pMap)) offer->enabled = false;
    // Must stay after the checks above, because it overrides them all: the button is enabled even
    // without a city hall, and the numbers stay green.
    if (IsUpgradeForcedByTip()) {
        offer->enabled = true;
        offer->neverRed = true;
    }
    // Taken only when nothing else is offered, so the tear-down row and the cost row never compete
    // for costWidth.
    if (offer->index < 0 && !offer->fire && QuestAsksToTearDown(building)) {
        offer->tearDown = true;
        offer->tearDownMana = TearDownManaCost(di, desc);
    }
    const int32_t k = pass.f.k, t = pass.f.t;
    const int32_t m = offer->index >= 0 || offer->fire || offer->tearDown ? 1 : 0;
    if (m > 0) {
        pass.hc += 33 * t + 5 * t;
        if (m * 40 * k > pass.wc) pass.wc = m * 40 * k;
    }
    if (offer->tearDown) BuildingHintMeasureTearDown(pass, offer);
    if (offer->index < 0) return;
    // Mirrors the steps of BuildingHintDrawOffer: 5 and the builder icon before the first number,
    // then for each resource 42, which is the gap of 10 plus the icon step of 27 + 5.
    float r = 5.0f * pass.sx + pass.builderIconW +
              HintPanelTextWidth(pass.costFont, BuildingHintNumber(offer->builders).c_str(), pass.costScale);
    for (int32_t i = 0; i < offer->cost.count; ++i)
        if (offer->cost[i])
            r += 42.0f * pass.sx +
                 HintPanelTextWidth(pass.costFont, BuildingHintNumber(offer->cost[i]->Stock).c_str(), pass.costScale);
    offer->costWidth = r;
    pass.hc += 27 * t + 8 * t;
    if (static_cast<int32_t>(r) > pass.wc) pass.wc = static_cast<int32_t>(r);
}

void BuildingHintDrawOffer(const CBuilding& building, BuildingHintPass& pass, BuildingHintOffer& offer) {
    const int32_t k = pass.f.k, t = pass.f.t;
    const int32_t m = offer.index >= 0 || offer.fire || offer.tearDown ? 1 : 0;
    pass.row += static_cast<float>(5 * t);
    const int32_t span = m * 40 * k + (m - 1) * 5 * k;
    const int32_t xb = static_cast<int32_t>(pass.xc) - span / 2;
    const int32_t kind = building.GetWorkerKind();
    // For worker kind 6, buttons 1 and 2 are left as they are.
    if (kind != 6) {
        OfferHintHide(1);
        OfferHintHide(2);
    }
    if (kind != 6 && m == 0)
        for (int32_t i = 1; i <= 7; ++i) OfferHintHide(i);
    // Hides the action buttons that weren't chosen, which may still be visible from an earlier
    // offer. The fire button is settled at the end.
    for (int32_t i = 3; i <= 7; ++i)
        if (i != offer.index && i != OfferkHintFireButton) OfferHintHide(i);
    if (offer.index >= 0) {
        CControl* button = BuildingHintButton(offer.index);
        if (button) {
            BuildingHintPlaceButton(pass, *button, xb, offer.enabled);
        } else {
            // Without a button the separator and its gap are still drawn, so the cost row keeps
            // its place.
            WorldHintPictures().DrawSeparator(pass.x, static_cast<int32_t>(pass.row), pass.width, 0, pass.a);
            pass.row += static_cast<float>(8 * t);
        }
        float x = pass.xc - offer.costWidth / 2.0f;
        const float ym = pass.row + 27.0f * pass.sy / 2.0f;
        if (TextureRecord* icon = pass.builderIcon >= 0 ? g_pScene->GetTextureImage(pass.builderIcon) : nullptr) {
            const auto h = static_cast<int32_t>(27 * t);
            grDrawSprite(0x65010404u, static_cast<int32_t>(x), static_cast<int32_t>(ym) - h / 2,
                         static_cast<int32_t>(pass.builderIconW), h, icon, 0, 0, icon->width, icon->height,
                         pass.textColour, 0);
        }
        x += 5.0f * pass.sx + pass.builderIconW;
        const std::u16string builders = BuildingHintNumber(offer.builders);
        const bool fewIdle = !offer.neverRed && CountIdleWorkers(*g_pMap) < offer.builders;
        HintPanelTextLeftMid(pass.costFont, builders.c_str(), x, ym, pass.costScale,
                             BuildingHintNumberColour(fewIdle, pass.p));
        x += HintPanelTextWidth(pass.costFont, builders.c_str(), pass.costScale);
        for (int32_t i = 0; i < offer.cost.count; ++i) {
            const CResource* item = offer.cost[i];
            if (!item) continue;
            x += 10.0f * pass.sx;
            // The cost item holds only kind and amount here; icon and stock come from the
            // economy's record of that kind. An unknown kind counts as a stock of 0, so any
            // positive amount turns red unless neverRed is set.
            const CResource* kindRecord = OfferHintResourceKind(item->Kind);
            TextureRecord* icon =
                kindRecord && kindRecord->IconId >= 0 ? g_pScene->GetTextureImage(kindRecord->IconId) : nullptr;
            const int32_t stock = kindRecord ? kindRecord->GetStock() : 0;
            x = BuildingHintDrawAmount(pass, icon, x, item->Stock, !offer.neverRed && stock < item->Stock);
        }
        // Drawn after the cost row so that the hint lies over it.
        if (button) button->DrawHint(pass.a);
        pass.row = static_cast<float>(static_cast<int32_t>(pass.row + 27.0f * pass.sy));
    }
    // Called even when no tear-down is offered, since that call also hides its button.
    BuildingHintDrawTearDown(pass, offer, xb);
    if (CControl* fire = BuildingHintButton(OfferkHintFireButton)) {
        if (offer.fire) {
            fire->visible = 1;
            fire->x = xb;
            fire->y = static_cast<int32_t>(pass.row);
            fire->Draw(pass.a);
            fire->DrawHint(pass.a);
        } else {
            fire->visible = 0;
        }
    }
}
