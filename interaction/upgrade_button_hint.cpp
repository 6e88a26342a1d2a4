// The hint of the building panel's upgrade-type buttons: why the act cannot be had, or what the
// upgrade, repair, clearing or opening costs and, while the stock or the builders fall short, what
// is missing.
#include <string>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hint_boxes.h"
#include "interaction/hint_buttons.h"
#include "interaction/shop_hint.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_records.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
constexpr float kTipHintRepairShare = 0.25f;

void TipHintTextBox(MapRecords& records, float h, int32_t x, int32_t y, int32_t side, InterfaceEntry entry) {
    const char16_t* text = g_pScene ? g_pScene->GetText(records.GetInterfaceSprite(entry)) : nullptr;
    DrawTextBox(h, x, y, side, text, 0, 0);
}

const char16_t* TipHintEntryText(CMap& map, InterfaceEntry entry) {
    return g_pScene ? g_pScene->GetText(map.Records.GetInterfaceSprite(entry)) : nullptr;
}

// Why the act cannot be paid for now: no builder free for it, or the resources the stock does not
// cover, each by its name. Empty when it can be paid.
std::u16string TipHintShortfall(CMap& map, const CBuilding& b, int32_t level, float factor) {
    if (CanAffordBuildingLevel(map, b.DescIndex, level, factor)) return {};
    if (!HasIdleBuildersForLevel(map, b.DescIndex, level)) {
        const char16_t* text = TipHintEntryText(map, InterfaceEntry::NoBuilderMessage);
        return text ? text : u"";
    }
    const char16_t* head = TipHintEntryText(map, InterfaceEntry::NoResourceMessage);
    std::u16string line = head ? head : u"";
    TArray<CResource*> missing;
    GetResourceShortfall(map, b.DescIndex, level, &missing, factor);
    const char16_t* separator = u": ";
    for (int32_t k = 0; k < missing.count; ++k) {
        const char16_t* name =
            missing[k] && g_pScene ? g_pScene->GetText(map.Economy.GetResourceNameText(missing[k]->Kind)) : nullptr;
        if (name && *name) {
            line += separator;
            line += name;
            separator = u", ";
        }
        delete missing[k];
    }
    missing.Free();
    return line;
}

// An upgrade to a level that asks for a road to the city hall the building lacks: upgraded, it
// would pay nothing until that road is laid, so the hint says so beforehand. Empty otherwise.
std::u16string TipHintRoadNote(const CBuilding& b) {
    if (b.IsNextLevelConnected() != 0 || !g_pScene) return {};
    const CBuildingDesc* desc = b.GetDesc();
    const CBuildingLevelDesc* next = desc ? desc->GetLevelDesc(b.Level + 1) : nullptr;
    const char16_t* text = g_pScene->GetTextByKey(
        next && next->AccessType == 2 ? "UPGRADE_NEEDS_STONE_ROAD_TEXT" : "UPGRADE_NEEDS_ROAD_TEXT", "GlobalText");
    return text ? text : u"";
}

// The cost of the repair (a quarter of the current level) or of the next level, and what is
// missing for it unless a tutorial step pays.
void TipHintCost(CMap& map, const CBuilding& b, float h, int32_t x, int32_t y, int32_t side, bool forced) {
    const bool repair = b.IsDamaged() != 0;
    const int32_t level = repair ? b.Level : b.Level + 1;
    const float factor = repair ? kTipHintRepairShare : 1.0f;
    int32_t builders = 0;
    TArray<CResource*> cost;
    GetLevelCost(map, b.DescIndex, level, &builders, &cost, factor);
    std::u16string shortfall = forced ? std::u16string() : TipHintShortfall(map, b, level, factor);
    if (shortfall.empty() && !repair && !forced) shortfall = TipHintRoadNote(b);
    DrawShopHint(map, h, x, y, side, builders, &cost, b.GetName(), b.DescIndex, b.Level + 1, b.IsDamaged(),
                 shortfall.empty() ? nullptr : shortfall.c_str());
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    cost.Free();
}
}  // namespace

int32_t DrawTipBuildingHints(CControl* control, float a) {
    if (!control || !g_pMap) return 1;
    const float h = control->alpha * a * control->hintAlpha;
    if (!(h > 0.0f)) return 1;
    CMap& map = *g_pMap;
    MapBuildings& buildings = WorldBuildingReg();
    MapRecords& records = WorldRecords();
    const bool forced = IsUpgradeForcedByTip();
    const int32_t x = control->x + control->width / 2;
    const int32_t side = control->hintSide;
    const int32_t y = side < 0 ? control->y - control->hintGap : control->y + control->height + control->hintGap;
    for (int32_t k = 0; k < buildings.Buildings.count; ++k) {
        const CBuilding* b = buildings.Buildings[k];
        if (!b || !b->IsSelected) continue;
        // A plot shut in by blocked cells is out of reach.
        if (b->IsOnBlockedCell()) {
            TipHintTextBox(records, h, x, y, side, InterfaceEntry::UpgradeNoPathHint);
            return 1;
        }
        if (!HasCityHall(map) && !forced) {
            TipHintTextBox(records, h, x, y, side, InterfaceEntry::NoCityHallHint);
            continue;
        }
        if (b->CanUpgrade() || b->IsDamaged()) {
            if (!forced && !b->IsDamaged() && ExceedsUnitCapacity(map, *b))
                TipHintTextBox(records, h, x, y, side, InterfaceEntry::LowUnitCapacityUpgrade);
            else
                TipHintCost(map, *b, h, x, y, side, forced);
            return 1;
        }
        if (forced) {
            TipHintCost(map, *b, h, x, y, side, forced);
            return 1;
        }
        if (b->HasNextLevel()) {
            TipHintTextBox(
                records, h, x, y, side,
                b->Level == 0 ? InterfaceEntry::UpgradeNoScienceHint : InterfaceEntry::UpgradeLevel2NoScienceHint);
            return 1;
        }
    }
    return 1;
}
