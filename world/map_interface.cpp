// The HUD controls and hint buttons at the positions the world reads them from.
#include <cstdint>

#include "interaction/control.h"
#include "world/map.h"
#include "world/records/science.h"

namespace {
constexpr int32_t kInterfaceHudCount = 39;
constexpr int32_t kInterfaceHintCount = 8;
// Controls 0 to 3 (build, hand, move, destroy), the science and market buttons and the bar
// button wait for their unlocks; the spell, the fourth road tool and the bar button are hidden.
constexpr int32_t kInterfaceDisabled[] = {0, 1, 2, 3, 27, 28, 38};
constexpr int32_t kInterfaceHidden[] = {4, 11, 38};
// Road tools 0 to 2 (controls 8 to 10) and the science each needs.
constexpr int32_t kInterfaceRoadTools[3][2] = {{8, 29}, {9, 15}, {10, 28}};
constexpr int32_t kInterfaceTabs[2] = {6, 7};
}  // namespace

void CMap::CreateInterface() {
    const int32_t first = HudControls.count;
    for (int32_t k = 0; k < kInterfaceHudCount; ++k) HudControls.Add(new CControl());
    for (int32_t k : kInterfaceDisabled) HudControls[first + k]->enabled = 0;
    for (int32_t k : kInterfaceHidden) HudControls[first + k]->visible = 0;
    for (const auto& tool : kInterfaceRoadTools) {
        const CScience* science = FindScience(tool[1]);
        HudControls[first + tool[0]]->enabled = science && science->IsResearched() ? 1 : 0;
    }
    for (int32_t tab = 0; tab < 2; ++tab) {
        CControl* control = HudControls[first + kInterfaceTabs[tab]];
        control->value = tab;
        control->onPress = OnHudTabButton;
    }
    for (int32_t k = 0; k < kInterfaceHintCount; ++k) HintButtons.Add(new CControl());
}
