// The cost panel of a building shop card and its twin beside the pointer while a new building is
// placed.
#include "world/drawing/build_hints.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "world/drawing/cost_panel.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"

namespace {
// A box given as x, y, width, height as a hint area rectangle.
MapHintArea::Rect BuildHintRect(int32_t x, int32_t y, int32_t w, int32_t h) { return {x, y, x + w, y + h}; }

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
    KeepBuildHintOffTip(map.HintArea, bw, bh, &left, &top);
    DrawCostPanel(map, panel, left, top, bw, bh, alpha, false);
}
}  // namespace

// A panel under a tutorial tip's box goes above the pointer, to its left, or above or below the
// box, the first of those inside the hint area that leaves the box and the pointer free: the tip is
// drawn over the world, and the panel's costs are what the tip's step asks to read.
void KeepBuildHintOffTip(const MapHintArea& area, int32_t bw, int32_t bh, int32_t* left, int32_t* top) {
    const CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    int32_t box[4];
    if (!tip || !tip->FrameBox(box)) return;
    const MapHintArea::Rect tipBox = BuildHintRect(box[0], box[1], box[2], box[3]);
    if (!tipBox.Overlaps(BuildHintRect(*left, *top, bw, bh))) return;
    // Above the pointer, over the line of a placement's refusal words there.
    const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY, gap = ScaleYInt(6), over = ScaleYInt(42);
    const int32_t tries[][2] = {{*left, py - over - bh},
                                {px - ScaleXInt(10) - bw, *top},
                                {px - ScaleXInt(10) - bw, py - over - bh},
                                {*left, box[1] - gap - bh},
                                {*left, box[1] + box[3] + gap}};
    for (const auto& t : tries) {
        int32_t x = t[0], y = t[1];
        KeepHintBoxOnScreen(&x, &y, bw, bh);
        const bool holdsPointer = px >= x && px < x + bw && py >= y && py < y + bh;
        if (x < 0 || y < area.HintAreaTop || x + bw > area.HintAreaRight || y + bh > area.HintAreaBottom ||
            holdsPointer || tipBox.Overlaps(BuildHintRect(x, y, bw, bh)))
            continue;
        *left = x;
        *top = y;
        return;
    }
}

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
