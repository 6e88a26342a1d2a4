#include "interaction/control.h"
#include "world/map.h"

namespace {
// HUD list positions of the tabs, the resource slots and the building and road buttons.
constexpr int32_t kHudTabBuildings = 6;
constexpr int32_t kHudTabResources = 7;
constexpr int32_t kHudFirstSlot = 12;
constexpr int32_t kHudSlotCount = 13;
constexpr int32_t kHudFirstBuildButton = 29;
constexpr int32_t kHudLastBuildButton = 37;

void HudTabsShow(int32_t from, int32_t to, int32_t visible) {
    for (int32_t k = from; k <= to; ++k)
        if (CControl* c = g_pMap->GetControl(k)) c->visible = visible;
}
}  // namespace

int32_t OnHudTabButton(CControl* control) {
    if (!control) return 1;
    control->selected = 1;
    control->pressable = 0;
    if (!g_pMap) return 1;
    const int32_t kinds = g_pMap->Resources.count;
    const int32_t slots = kinds < kHudSlotCount ? kinds : kHudSlotCount;
    const int32_t lastSlot = kHudFirstSlot + slots - 1;
    if (control->value == 0 || control->value == 1) {
        const bool resources = control->value == 1;
        if (CControl* other = g_pMap->GetControl(resources ? kHudTabBuildings : kHudTabResources)) {
            other->selected = 0;
            other->pressable = 1;
        }
        HudTabsShow(kHudFirstSlot, lastSlot, resources ? 1 : 0);
        HudTabsShow(kHudFirstBuildButton, kHudLastBuildButton, resources ? 0 : 1);
    }
    return 1;
}
