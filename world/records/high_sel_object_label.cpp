// A highlight's life and its name label: the fade of a hovered or selected map object's tooltip
// panel, and what it says.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/scenery/tree.h"

namespace {
constexpr uint32_t kLabelWord = 0x65010404;
// The names are white on the dark hint frame, as the hint boxes write theirs.
constexpr uint32_t kLabelInk = 0x00FFFFFFu;
// The label's frame hugs the name as the text hint boxes do: these margins around it, at most
// this wide.
// A hovered name comes up in a quarter of a second: a slow fade leaves it see-through.
constexpr float kLabelFadeIn = 4.0f;
constexpr int32_t kLabelMarginX = 10, kLabelMarginY = 5, kLabelWidest = 400;

// The interface-table entry of the name of a cell's terrain at that place, None for none.
InterfaceEntry LabelTerrainEntry(Terrain terrain, int32_t col, int32_t row) {
    switch (terrain) {
        case Terrain::Swamp:
            return col <= 6 && row > 36 && !(col == 6 && row == 37) ? InterfaceEntry::BlackSwampName
                                                                    : InterfaceEntry::SwampName;
        case Terrain::DeepWater:
        case Terrain::Water:
        case Terrain::Shallows:
            return InterfaceEntry::WaterName;
        case Terrain::Stone:
            return InterfaceEntry::StoneSourceName;
        case Terrain::GoldSource:
            return InterfaceEntry::GoldSourceName;
        case Terrain::OpenerSite:
            return InterfaceEntry::BridgeSiteName;
        case Terrain::PortSite:
            return InterfaceEntry::PortSiteName;
        case Terrain::Lava:
            return InterfaceEntry::LavaName;
        case Terrain::TempleGround:
            return InterfaceEntry::TempleName;
        case Terrain::WonderGround:
            return InterfaceEntry::WonderSiteName;
        default:
            return InterfaceEntry::None;
    }
}
}  // namespace

HighlightPanel MeasureHighlightPanel(float textWidth, float textHeight, int32_t closeWidth) {
    HighlightPanel panel;
    // The name at its font's own size, shrunk only when it is wider than a label may be.
    const float widest = static_cast<float>(ScaleXInt(kLabelWidest));
    panel.scale = textWidth > widest ? widest / textWidth : 1.0f;
    panel.line = static_cast<int32_t>(std::ceil(textHeight * panel.scale));
    panel.width = static_cast<int32_t>(std::ceil(textWidth * panel.scale)) + 2 * ScaleXInt(kLabelMarginX) +
                  std::max(closeWidth, 0);
    panel.height = panel.line + 2 * ScaleYInt(kLabelMarginY);
    return panel;
}

void CMapHighSelObjectDesc::Update(float dt) {
    if (selected) {
        strength = 0.0f;
        hoverTime = 0.0f;
    } else if (hovered) {
        hoverTime += dt;
        if (hoverTime >= 1.0f) {
            hoverTime = 1.0f;
            strength = std::min(strength + kLabelFadeIn * dt, 1.0f);
        } else {
            strength = std::max(strength - 3.0f * dt, 0.0f);
        }
    } else {
        strength -= 3.0f * dt;
        if (strength < 0.0f) {
            strength = 0.0f;
            finished = 1;
            hoverTime = 0.0f;
        }
    }
    if (!selected && strength <= 0.0f) anchorX = anchorY = -1;
    if (object.kind == 6 && !FindTree()) selected = hovered = 0;
}

int32_t CMapHighSelObjectDesc::GetNameText() {
    if (!g_pMap) return -1;
    InterfaceEntry entry = InterfaceEntry::None;
    if (object.kind == 6) {
        const CTree* tree = FindTree();
        if (!tree) return -1;
        entry = tree->Falling && tree->FallProgress >= 1.0f ? InterfaceEntry::StumpName : InterfaceEntry::TreeName;
    } else if (object.kind == 7 && object.object) {
        for (int32_t k = 0; k < WorldHitTesting().MapHitTestDescs.count; ++k)
            if (WorldHitTesting().MapHitTestDescs[k] == object.object)
                return WorldHitTesting().MapHitTestDescs[k]->TextId;
        return -1;
    } else if (object.kind == 7) {
        const CMapEllement* cell = WorldGrid().GetEllement(object.col, object.row);
        if (!cell) return -1;
        entry = LabelTerrainEntry(cell->TerrainType, object.col, object.row);
    }
    return entry == InterfaceEntry::None ? -1 : WorldRecords().GetInterfaceSprite(entry);
}

void CMapHighSelObjectDesc::Draw(float alpha) {
    const float b = selected ? alpha : alpha * strength;
    if (b <= 0.0f || !g_pMap || !g_pScene) return;
    CMap& map = *g_pMap;
    const char16_t* text = g_pScene->GetText(GetNameText());
    if (!text) return;
    // The name in the bold tips font at its own size, white in a frame fitted to it, as the text
    // hint boxes; a selected label keeps room for its close button at the right.
    const int32_t font = map.Fonts.TipsBigFont >= 0 ? map.Fonts.TipsBigFont : map.Fonts.TipsFont;
    CControl* close = selected ? MapHintButton(map, 0) : nullptr;
    const HighlightPanel panel = MeasureHighlightPanel(g_pScene->GetTextWidth(font, text),
                                                       g_pScene->GetFontHeight(font), close ? close->width : 0);
    const int32_t e = panel.line, u = panel.width, h = panel.height;
    const float m = panel.scale;
    int32_t x = static_cast<int32_t>(static_cast<float>(anchorX - u / 2) + map.Camera.CameraX);
    int32_t y = static_cast<int32_t>(static_cast<float>(anchorY - h) + map.Camera.CameraY);
    if (x < map.HintArea.HintAreaLeft) x = map.HintArea.HintAreaLeft;
    if (x + u > map.HintArea.HintAreaRight) x = map.HintArea.HintAreaRight - u;
    if (y < map.HintArea.HintAreaTop) y = map.HintArea.HintAreaTop;
    if (y + h > map.HintArea.HintAreaBottom) y = map.HintArea.HintAreaBottom - h;
    MapKeepClearOfHud(map, u, h, &x, &y);
    map.HintArea.NoteLabel(x, y, u, h);
    map.HintPictures.DrawButtonFrame(x, y, u, h, b, 0);
    const int32_t closeWidth = close ? close->width : 0;
    if (selected) {
        panelInnerWidth = u - 2 * ScaleXInt(kLabelMarginX) - closeWidth;
        panelInnerHeight = e;
        panelInnerX = x + ScaleXInt(kLabelMarginX);
        panelInnerY = y + ScaleYInt(kLabelMarginY);
    }
    if (close) {
        close->visible = 1;
        close->x = x + u - closeWidth;
        close->y = y + (h - close->height) / 2;
        close->Draw(b);
    }
    const uint32_t colour = HintBoxTextAlpha(b) | kLabelInk;
    g_pScene->DrawText(font, text, static_cast<float>(x + (u - closeWidth) / 2), static_cast<float>(y + (h - e) / 2), m,
                       kLabelWord, colour, 0, 0, -1);
}
