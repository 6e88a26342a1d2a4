// The cost panel of a building shop card and its twin beside the pointer while a new building is
// placed.
#include "world/drawing/build_hints.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/drawing/cost_panel.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"

namespace {
const char16_t* BuildHintText(CMap& map, InterfaceEntry entry) {
    return g_pScene->GetText(map.Records.GetInterfaceSprite(entry));
}

// The build panel with its box's left edge given or centred on x; top at y.
void DrawBuildCostPanel(CMap& map, float alpha, int32_t x, int32_t y, bool centred, int32_t builders,
                        const TArray<CResource*>* cost, const char16_t* name) {
    CostPanel panel;
    MeasureCostPanel(map, &panel, BuildHintText(map, InterfaceEntry::BuildButtonHint), name, builders, cost);
    const int32_t bw = panel.contentWidth + ScaleXInt(14), bh = panel.contentHeight + ScaleYInt(10);
    int32_t left = centred ? static_cast<int32_t>(static_cast<float>(x) - static_cast<float>(bw) / 2.0f) : x;
    int32_t top = y;
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    DrawCostPanel(map, panel, left, top, bw, bh, alpha, false);
}
}  // namespace

int32_t DrawBuildHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t builders, const TArray<CResource*>* cost,
                      const char16_t* name) {
    if (alpha > 0.0f && g_pScene) DrawBuildCostPanel(map, alpha, x, y, true, builders, cost, name);
    return 1;
}

int32_t DrawPlacementBuildHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t builders,
                               const TArray<CResource*>* cost, const char16_t* name) {
    if (alpha > 0.0f && g_pScene) DrawBuildCostPanel(map, alpha, x, y, false, builders, cost, name);
    return 1;
}
