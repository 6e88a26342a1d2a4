#include "interaction/hud_tabs.h"
#include "game/controls/control.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_hud_controls.h"

namespace {
// HUD list positions of the tabs, the resource slots and the statistics page.
constexpr int32_t kHudTabStatistics = 6;
constexpr int32_t kHudTabResources = 7;
constexpr int32_t kHudFirstSlot = 12;
constexpr int32_t kHudSlotCount = 13;
constexpr int32_t kHudFirstStatistic = 29;
constexpr int32_t kHudLastStatistic = 37;
}  // namespace

int32_t OnHudTabButton(CControl* control) {
    if (!control) return 1;
    control->highlighted = 1;
    control->enabled = 0;
    if (!g_pMap || (control->tag != 0 && control->tag != 1)) return 1;
    const bool resources = control->tag == 1;
    if (CControl* other = MapHudControl(*g_pMap, resources ? kHudTabStatistics : kHudTabResources)) {
        other->highlighted = 0;
        other->enabled = 1;
    }
    // A slot whose kind the world does not have stays hidden on either page.
    for (int32_t k = kHudFirstSlot; k < kHudFirstSlot + kHudSlotCount; ++k)
        if (CControl* c = MapHudControl(*g_pMap, k))
            c->visible = resources && WorldEconomy().GetResource(c->tag) ? 1 : 0;
    for (int32_t k = kHudFirstStatistic; k <= kHudLastStatistic; ++k)
        if (CControl* c = MapHudControl(*g_pMap, k)) c->visible = resources ? 0 : 1;
    return 1;
}
