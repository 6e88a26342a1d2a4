// The drawn cursor's kind for the mouse mode and the act under the pointer, and the small framed
// hint beside the pointer that names the act and, for acts paid in mana, its price. Worked out
// again every frame from the interaction state; it changes nothing but the cursor's kind.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/screen_scale.h"
#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/cursor.h"
#include "game/scene/scene.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"

namespace {
constexpr uint32_t kCursorHintWord = 0x65010404;
constexpr uint32_t kCursorHintWhite = 0x00FFFFFF;

// The interface-table entries of "MOUSE_TEXT_01" to "_15", "_16" and "_17".
InterfaceEntry CursorTextEntry(int32_t n) {
    return n == 16   ? InterfaceEntry::PointerText16
           : n == 17 ? InterfaceEntry::PointerText17
                     : InterfaceEntryAt(InterfaceEntry::PointerTextFirst, n - 1);
}

enum CursorLineKind { kCursorLabel, kCursorCost, kCursorGains };

struct CursorLine {
    CursorLineKind kind = kCursorLabel;
    int32_t text = 0;  // the number of its "MOUSE_TEXT_nn"
};

// What this frame's pointer shows: the cursor kind, whether a frame is drawn, and its lines.
struct CursorContent {
    const char* cursor = nullptr;
    bool framed = false;
    int32_t lineCount = 0;
    CursorLine lines[2];
    void Add(CursorLineKind kind, int32_t text) { lines[lineCount++] = CursorLine{kind, text}; }
};

bool CursorCellHasRoad(CMap& map, int32_t col, int32_t row) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    return cell && (cell->RoadWood || cell->RoadStone);
}

// Sub-action 1: finish, repair or put out, by the state of the building under the hand.
void CursorHandOnBuilding(CMap& map, CursorContent* c) {
    const CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    if (!b) return;
    if (!b->IsBuilt())
        c->Add(kCursorCost, 7);
    else if (b->IsDamaged())
        c->Add(kCursorCost, 8);
    else if (b->IsOnFire())
        c->Add(kCursorCost, 9);
}

void CursorHandContent(CMap& map, CursorContent* c) {
    switch (map.Acts.HandOfGodAction) {
        case 0:
        case 5:
            c->cursor = "MOUSE_HAND_GET";
            c->Add(kCursorGains, 5);
            c->Add(kCursorCost, 6);
            break;
        case 1:
            c->cursor = "MOUSE_HAND_SPEED_UP";
            CursorHandOnBuilding(map, c);
            break;
        case 2:
            c->cursor = "MOUSE_HAND_MIRACLE";
            if (const CUnit* unit = map.UnitReg.FindUnit(map.Acts.ActionTargetId))
                c->Add(kCursorCost, unit->WorkBuildingId < 0 ? 10 : 11);
            break;
        case 3:
            c->cursor = "MOUSE_HAND_SPEED_UP";
            c->Add(kCursorCost, 12);
            break;
        case 4:
            c->cursor = "MOUSE_HAND";
            c->Add(kCursorLabel, 13);
            break;
        case 6:
            c->cursor = "MOUSE_HAND";
            c->Add(kCursorLabel, 16);
            break;
        case 7: {
            c->cursor = "MOUSE_HAND_GET";
            const CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
            if (b && b->IsBuilt()) c->Add(kCursorCost, 17);
            break;
        }
        default:  // nothing under the hand
            c->cursor = "MOUSE_HAND";
            c->framed = false;
            break;
    }
}

CursorContent CursorContentOf(CMap& map) {
    CursorContent c;
    c.framed = true;
    const bool noTarget =
        map.Acts.ActionTargetId < 0 && !CursorCellHasRoad(map, map.Acts.ActionCellCol, map.Acts.ActionCellRow);
    switch (map.Acts.Mode) {
        case MouseMode::Move:
            c.cursor = "MOUSE_MOVE";
            if (map.Placement.PlacementDesc >= 0)
                c.Add(kCursorLabel, 15);
            else if (noTarget)
                c.Add(kCursorLabel, 1);
            else
                c.Add(kCursorCost, 2);
            break;
        case MouseMode::Destroy:
            c.cursor = noTarget ? "MOUSE_DESTROY" : "MOUSE_DESTROY_READY";
            c.Add(noTarget ? kCursorLabel : kCursorCost, noTarget ? 3 : 4);
            break;
        case MouseMode::HandOfGod:
            CursorHandContent(map, &c);
            break;
        case MouseMode::Spell:
            c.cursor = "MOUSE_SPELL";
            c.Add(kCursorCost, 14);
            break;
        default:
            c.framed = false;
            break;
    }
    return c;
}

// A box keeps to the part of the screen the HUD leaves clear, as the map's other hints do.
void CursorKeepInArea(const MapHintArea& area, int32_t bw, int32_t bh, int32_t* bx, int32_t* by) {
    *bx = std::max(std::min(*bx, area.HintAreaRight - bw), area.HintAreaLeft);
    *by = std::max(std::min(*by, area.HintAreaBottom - bh), area.HintAreaTop);
}

// Whether the box would hide part of an open panel, of its cost panel or of a label on the map (the
// panel of the building under the pointer, pinned where the pointer came onto it).
bool CursorHidesReadable(const MapHintArea& area, const MapHintArea::Rect& box) {
    return area.CoversPanel(box) || area.CoversLabel(box);
}

// The box's corner from the pointer, its size and the mode's offset: below and right of the
// pointer, or above it when the pointer would lie in the box, inside the hint area. A box there
// that would hide part of an open panel, its cost panel or a label goes above the pointer, to its
// left, or beside them, the first of those that hides none of them and leaves the pointer free.
void CursorPlaceBox(const MapHintArea& area, MouseMode mode, int32_t px, int32_t py, int32_t bw, int32_t bh,
                    int32_t* bx, int32_t* by) {
    const int32_t offsetX = ScaleXInt(mode == MouseMode::Move ? 38 : mode == MouseMode::Destroy ? 51 : 39);
    const int32_t offsetY = ScaleYInt(mode == MouseMode::Move ? 46 : 45);
    auto holdsPointer = [&](int32_t x, int32_t y) { return px >= x && px < x + bw && py >= y && py < y + bh; };
    *bx = px + offsetX;
    *by = py + offsetY;
    CursorKeepInArea(area, bw, bh, bx, by);
    if (holdsPointer(*bx, *by)) {
        *by = py - ScaleYInt(5) - bh;
        CursorKeepInArea(area, bw, bh, bx, by);
    }
    const MapHintArea::Rect first{*bx, *by, *bx + bw, *by + bh};
    if (!CursorHidesReadable(area, first)) return;
    MapHintArea::Rect u = area.PanelBounds();
    if (const MapHintArea::Rect* label = area.LabelUnder(first))
        u = area.PanelCount > 0 ? MapHintArea::Rect{std::min(u.left, label->left), std::min(u.top, label->top),
                                                    std::max(u.right, label->right), std::max(u.bottom, label->bottom)}
                                : *label;
    const int32_t gap = ScaleXInt(4);
    const int32_t above = py - ScaleYInt(5) - bh, left = px - ScaleXInt(10) - bw;
    const int32_t tries[][2] = {{*bx, above},         {left, py + offsetY},     {left, above},
                                {u.right + gap, *by}, {u.left - gap - bw, *by}, {*bx, u.top - gap - bh},
                                {*bx, u.bottom + gap}};
    for (const auto& t : tries) {
        int32_t x = t[0], y = t[1];
        CursorKeepInArea(area, bw, bh, &x, &y);
        if (holdsPointer(x, y) || CursorHidesReadable(area, MapHintArea::Rect{x, y, x + bw, y + bh})) continue;
        *bx = x;
        *by = y;
        return;
    }
}

// The hint's lines measured and drawn in the tips font at one scale.
class CursorHintPainter {
public:
    CursorHintPainter(CMap& map, const CursorContent& content) : map_(map), content_(content) {
        font_ = map.Fonts.TipsFont;
        const float line = g_pScene->GetFontHeight(font_);
        const auto limit = static_cast<float>(ScaleYInt(16));
        scale_ = line > limit ? limit / line : 1.0f;
        bool priced = false, gathering = false;
        for (int32_t k = 0; k < content.lineCount; ++k) {
            priced = priced || content.lines[k].kind != kCursorLabel;
            gathering = gathering || content.lines[k].kind == kCursorGains;
        }
        if (gathering)
            cost_ = ControlsOf(map).GetActionCost(&gains_);
        else if (priced)
            cost_ = ControlsOf(map).GetActionCost(nullptr);
        costText_ = IntToText(cost_);
    }
    ~CursorHintPainter() {
        std::free(costText_);
        for (int32_t k = 0; k < gains_.count; ++k) delete gains_[k];
        gains_.Free();
    }
    CursorHintPainter(const CursorHintPainter&) = delete;
    CursorHintPainter& operator=(const CursorHintPainter&) = delete;

    int32_t ContentWidth() const {
        int32_t widest = 0;
        for (int32_t k = 0; k < content_.lineCount; ++k) {
            const int32_t w = LineWidth(content_.lines[k]);
            if (w > widest) widest = w;
        }
        return widest;
    }
    void Draw(int32_t bx, int32_t by, float alpha) {
        colour_ = HintBoxTextAlpha(alpha) | kCursorHintWhite;
        const auto lineX = static_cast<float>(bx + ScaleXInt(7));
        int32_t top = by + ScaleYInt(5);
        for (int32_t k = 0; k < content_.lineCount; ++k, top += ScaleYInt(23)) {
            const CursorLine& line = content_.lines[k];
            const char16_t* label = Label(line);
            Text(label, lineX, top);
            const float afterLabel = std::trunc(lineX + g_pScene->GetTextWidth(font_, label) * scale_);
            if (line.kind == kCursorCost) {
                const auto iconX = static_cast<int32_t>(afterLabel) + ScaleXInt(5);
                Icon(map_.Records.GetInterfaceSprite(InterfaceEntry::ManaIcon), iconX, top);
                Text(costText_, static_cast<float>(iconX + ScaleXInt(27) + ScaleXInt(5)), top);
            } else if (line.kind == kCursorGains) {
                float x = afterLabel;
                for (int32_t g = 0; g < gains_.count; ++g) {
                    if (!gains_[g]) continue;
                    x += static_cast<float>(ScaleXInt(7));
                    Icon(map_.Economy.GetResourceIcon(gains_[g]->Kind), static_cast<int32_t>(x), top);
                    const float amountX = x + static_cast<float>(ScaleXInt(27) + ScaleXInt(3));
                    char16_t* amount = IntToText(gains_[g]->Stock);
                    Text(amount, amountX, top);
                    x = std::trunc(amountX + g_pScene->GetTextWidth(font_, amount) * scale_);
                    std::free(amount);
                }
            }
        }
    }

private:
    const char16_t* Label(const CursorLine& line) const {
        return g_pScene->GetText(map_.Records.GetInterfaceSprite(CursorTextEntry(line.text)));
    }
    float Width(const char16_t* text) const { return g_pScene->GetTextWidth(font_, text) * scale_; }
    int32_t LineWidth(const CursorLine& line) const {
        float w = Width(Label(line));
        if (line.kind == kCursorCost)
            w += static_cast<float>(ScaleXInt(5) + ScaleXInt(27) + ScaleXInt(5)) + Width(costText_);
        if (line.kind == kCursorGains)
            for (int32_t g = 0; g < gains_.count; ++g) {
                if (!gains_[g]) continue;
                char16_t* amount = IntToText(gains_[g]->Stock);
                w += static_cast<float>(ScaleXInt(7) + ScaleXInt(27) + ScaleXInt(3)) + Width(amount);
                std::free(amount);
            }
        const auto whole = static_cast<int32_t>(w);
        return whole > 0 ? whole : 0;
    }
    void Text(const char16_t* text, float x, int32_t lineTop) const {
        g_pScene->DrawText(font_, text, x, static_cast<float>(lineTop + ScaleYInt(23) / 2), scale_, kCursorHintWord,
                           colour_, 0, -1, 0);
    }
    // Icons stand 11 unscaled pixels below the line's top less half their height.
    void Icon(int32_t texture, int32_t x, int32_t lineTop) const {
        TextureRecord* picture = g_pScene->GetTextureImage(texture);
        if (!picture) return;
        grDrawSprite(kCursorHintWord, x, lineTop - ScaleYInt(27) / 2 + 11, ScaleXInt(27), ScaleYInt(27), picture, 0, 0,
                     picture->width, picture->height, colour_, 0);
    }

    CMap& map_;
    const CursorContent& content_;
    int32_t font_ = -1;
    float scale_ = 1.0f;
    int32_t cost_ = 0;
    char16_t* costText_ = nullptr;
    TArray<CResource*> gains_;
    uint32_t colour_ = 0;
};

}  // namespace

void CMapControls::UpdateCursorHint(float alpha) {
    const CursorContent content = CursorContentOf(map_);
    if (g_pCursor) g_pCursor->SetKind(content.cursor);
    if (!content.framed || !g_pScene) return;
    CursorHintPainter painter(map_, content);
    const int32_t bw = painter.ContentWidth() + ScaleXInt(14);
    const int32_t bh = ScaleYInt(23) * content.lineCount + ScaleYInt(10);
    int32_t bx = 0, by = 0;
    CursorPlaceBox(map_.HintArea, map_.Acts.Mode, g_pScene->mouseX, g_pScene->mouseY, bw, bh, &bx, &by);
    // Off the HUD's pieces that reach into the hint area, while that leaves the pointer and the
    // panels free.
    int32_t kx = bx, ky = by;
    hud_.KeepClearOf(bw, bh, &kx, &ky);
    const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY;
    if (!(px >= kx && px < kx + bw && py >= ky && py < ky + bh) &&
        !CursorHidesReadable(map_.HintArea, MapHintArea::Rect{kx, ky, kx + bw, ky + bh})) {
        bx = kx;
        by = ky;
    }
    map_.HintArea.PointerHint = MapHintArea::Rect{bx, by, bx + bw, by + bh};
    map_.HintPictures.DrawButtonFrame(bx, by, bw, bh, alpha, 0);
    painter.Draw(bx, by, alpha);
}
