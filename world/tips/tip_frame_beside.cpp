// A tip's text box beside what it must not cover: the building on the pointer, the open panels.
#include "world/tips/tip_frame_beside.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"
#include "settlement/buildings/building_desc.h"
#include "world/drawing/hint_pictures.h"
#include "world/map.h"
#include "world/map_hint_area.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"

namespace {
using Rect = MapHintArea::Rect;

// The screen box of the building on the pointer: its footprint's tiles and its picture standing
// on them; false while none is on the map.
bool GhostBox(CMap& map, Rect* box) {
    const MapPlacement& p = map.Placement;
    const CBuildingDesc* desc = p.PlacementDesc >= 0 ? map.BuildingReg.GetBuildingDesc(p.PlacementDesc) : nullptr;
    if (!desc || p.PlacementResult < 0 || p.PlacementWidth <= 0 || p.PlacementHeight <= 0 || !g_pScene) return false;
    const float cellW = static_cast<float>(map.Grid.CellWidth), cellH = static_cast<float>(map.Grid.CellHeight);
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int32_t i = 0; i < p.PlacementWidth; ++i)
        for (int32_t j = 0; j < p.PlacementHeight; ++j) {
            const Point2i at = map.Grid.OffsetCell(p.PlacementCol, p.PlacementRow, i, j);
            const Vector2f c = map.Grid.CellToScreen(at.x, at.y);
            left = std::min(left, c.x - cellW / 2.0f);
            right = std::max(right, c.x + cellW / 2.0f);
            top = std::min(top, c.y - cellH / 2.0f);
            bottom = std::max(bottom, c.y + cellH / 2.0f);
        }
    // The picture stands on the footprint's lowest corner, as the ghost draws it.
    const CBuildingLevelDesc* level = desc->GetLevelDesc(0);
    if (const TextureRecord* body = level ? g_pScene->GetTextureImage(level->SpriteId) : nullptr) {
        const float x = (left + right) / 2.0f + static_cast<float>(level->SpriteOffsetX);
        const float y = bottom + static_cast<float>(level->SpriteOffsetY);
        left = std::min(left, x - static_cast<float>(body->width) / 2.0f);
        right = std::max(right, x + static_cast<float>(body->width) / 2.0f);
        top = std::min(top, y - static_cast<float>(body->height));
    }
    *box = {static_cast<int32_t>(std::floor(left + map.Camera.CameraX)),
            static_cast<int32_t>(std::floor(top + map.Camera.CameraY)),
            static_cast<int32_t>(std::ceil(right + map.Camera.CameraX)),
            static_cast<int32_t>(std::ceil(bottom + map.Camera.CameraY))};
    return true;
}

// Moves the tip's frame (x, y, width, height) beside `around`: below it, above it, or at its right
// or left, the first place where the whole frame lies on the screen off the HUD and off every
// rectangle to keep off. The tip stays where it is when no such place is found.
void PlaceFrameBeside(CTipDesc& tip, const int32_t frame[4], const Rect& around, const Rect* keepOff,
                      int32_t keepOffCount) {
    const auto at = [&frame](int32_t x, int32_t y) { return Rect{x, y, x + frame[2], y + frame[3]}; };
    const int32_t sw = g_pScene->GetScreenWidth(), sh = g_pScene->GetScreenHeight();
    const int32_t gap = std::max(ScaleXInt(8), 1), middle = (around.left + around.right) / 2 - frame[2] / 2;
    const int32_t level = (around.top + around.bottom) / 2 - frame[3] / 2;
    const int32_t places[4][2] = {{middle, around.bottom + gap},
                                  {middle, around.top - gap - frame[3]},
                                  {around.right + gap, level},
                                  {around.left - gap - frame[2], level}};
    for (const auto& place : places) {
        int32_t x = std::clamp(place[0], 0, std::max(sw - frame[2], 0));
        int32_t y = std::clamp(place[1], 0, std::max(sh - frame[3], 0));
        if (TipHooks().keepClearOfHud) TipHooks().keepClearOfHud(frame[2], frame[3], &x, &y);
        if (x < 0 || y < 0 || x + frame[2] > sw || y + frame[3] > sh) continue;
        bool clear = true;
        for (int32_t k = 0; k < keepOffCount && clear; ++k) clear = !at(x, y).Overlaps(keepOff[k]);
        if (!clear) continue;
        tip.textX += x - frame[0];
        tip.textY += y - frame[1];
        return;
    }
}

// The selected building's panel button a tip asks the player to press; -1 for the other tips.
int32_t TipPanelButton(const CTipDesc& tip) {
    if (tip.name == "UPGRADE_2" || tip.name == "DAMAGE_2") return 3;
    if (tip.name == "FIRE_2") return 4;
    if (tip.name == "JUNK_REMOVE_4") return 5;
    return -1;
}
}  // namespace

void KeepTipTextOffGhost(CTipDesc& tip) {
    Rect ghost;
    int32_t frame[4] = {};
    if (!g_pMap || !g_pScene || !GhostBox(*g_pMap, &ghost) || !tip.FrameBox(frame)) return;
    if (!Rect{frame[0], frame[1], frame[0] + frame[2], frame[1] + frame[3]}.Overlaps(ghost)) return;
    PlaceFrameBeside(tip, frame, ghost, &ghost, 1);
}

void KeepTipTextOffPanels(CTipDesc& tip) {
    int32_t frame[4] = {};
    if (!g_pMap || !g_pScene || !tip.FrameBox(frame)) return;
    const MapHintArea& area = g_pMap->HintArea;
    Rect keepOff[MapHintArea::kPanelNotes + 5];
    int32_t n = 0;
    for (int32_t k = 0; k < area.PanelCount; ++k) keepOff[n++] = area.Panels[k];
    // The lit zone and the arrows pointing at it.
    const int32_t own = n;
    if (tip.zoneW > 0 && tip.zoneH > 0)
        keepOff[n++] = Rect{tip.zoneX, tip.zoneY, tip.zoneX + tip.zoneW, tip.zoneY + tip.zoneH};
    bool onArrow = false;
    const Rect box{frame[0], frame[1], frame[0] + frame[2], frame[1] + frame[3]};
    if (const TextureRecord* arrow = g_pScene->GetTextureImage(WorldHintPictures().arrow)) {
        TipArrowPlace arrows[4];
        const int32_t count = TipArrowPlaces(tip.zoneX, tip.zoneY, tip.zoneW, tip.zoneH, tip.horizontalArrows,
                                             tip.verticalArrows, arrow->width, arrow->height, arrows);
        for (int32_t k = 0; k < count; ++k) {
            keepOff[n++] =
                Rect{arrows[k].x, arrows[k].y, arrows[k].x + arrows[k].width, arrows[k].y + arrows[k].height};
            onArrow = onArrow || box.Overlaps(keepOff[n - 1]);
        }
    }
    if (area.CoversPanel(box)) {
        PlaceFrameBeside(tip, frame, area.PanelBounds(), keepOff, n);
    } else if (onArrow) {
        // The text box over one of its own arrows (a lit zone in the middle of the screen, the text
        // placed over it): it moves beside the zone and its arrows.
        Rect around = keepOff[own];
        for (int32_t k = own + 1; k < n; ++k)
            around = Rect{std::min(around.left, keepOff[k].left), std::min(around.top, keepOff[k].top),
                          std::max(around.right, keepOff[k].right), std::max(around.bottom, keepOff[k].bottom)};
        PlaceFrameBeside(tip, frame, around, keepOff, n);
    }
}

void KeepTipZoneOnPanelButton(CTipDesc& tip) {
    const int32_t index = TipPanelButton(tip);
    const CControl* button = index >= 0 && g_pMap ? MapHintButton(*g_pMap, index) : nullptr;
    if (!button || !button->visible || tip.zoneW <= 0 || tip.zoneH <= 0) return;
    // The lit zone's middle on the button's, as the tip's set-up placed it, the click area with it.
    const auto cx =
        static_cast<int32_t>(std::round(static_cast<float>(button->x) + static_cast<float>(button->width) / 2.0f));
    const auto cy =
        static_cast<int32_t>(std::round(static_cast<float>(button->y) + static_cast<float>(button->height) / 2.0f));
    const int32_t dx = cx - (tip.zoneX + tip.zoneW / 2), dy = cy - (tip.zoneY + tip.zoneH / 2);
    tip.hitX += dx;
    tip.zoneX += dx;
    tip.hitY += dy;
    tip.zoneY += dy;
}
