// The hint of the building panel's upgrade-type buttons: why the act cannot be had, or what the
// upgrade, repair, clearing or opening costs.
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hint_boxes.h"
#include "interaction/hint_buttons.h"
#include "interaction/shop_hint.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "world/level_costs.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_records.h"
#include "world/records/resource.h"

namespace {
constexpr float kTipHintRepairShare = 0.25f;

void TipHintTextBox(MapRecords& records, float h, int32_t x, int32_t y, int32_t side, InterfaceEntry entry) {
    const char16_t* text = g_pScene ? g_pScene->GetText(records.GetInterfaceSprite(entry)) : nullptr;
    DrawTextBox(h, x, y, side, text, 0, 0);
}

// The cost of the repair (a quarter of the current level) or of the next level.
void TipHintCost(CMap& map, const CBuilding& b, float h, int32_t x, int32_t y, int32_t side) {
    const bool repair = b.IsDamaged() != 0;
    int32_t builders = 0;
    TArray<CResource*> cost;
    GetLevelCost(map, b.DescIndex, repair ? b.Level : b.Level + 1, &builders, &cost,
                 repair ? kTipHintRepairShare : 1.0f);
    DrawShopHint(map, h, x, y, side, builders, &cost, b.GetName(), b.DescIndex, b.Level + 1, b.IsDamaged());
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
                TipHintCost(map, *b, h, x, y, side);
            return 1;
        }
        if (forced) {
            TipHintCost(map, *b, h, x, y, side);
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
