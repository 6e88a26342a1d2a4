// The pointers' shared geometry: the clear part of the screen, the edge point toward a place, the
// glide that brings a place into the clear part and the turned mark.
#include "interaction/quest_way_edge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"

namespace quest_way {

namespace {
constexpr uint32_t kWayWord = 0x65010404;
constexpr uint32_t kWayAddWord = 0x25010402;
// The pointers' badges keep this far inside the screen (1024 x 768 layout units), so that the whole
// pointer, its arrow out toward the edge, stays clear of the HUD's top row, its bottom bar and the
// sides, the arrow's tip a few pixels off the top row's right panel and the tabs over the bottom bar
// (touching one, it read as pointing at it).
constexpr float kWaySide = 80.0f, kWayTop = 164.0f, kWayBottom = 200.0f;
// A press this near a pointer's middle takes it, or one on its arrow: this far out from the badge's
// middle to the arrow's tip, this far to either side of its line (layout units).
constexpr float kWayPressRadius = 30.0f;
constexpr float kWayArrowReach = 66.0f, kWayArrowHalfWidth = 16.0f;
// The HUD's pieces reach this far in: the top row's right panel and the ornament in its middle, the
// bottom bar with the tabs over it (layout units).
constexpr float kClearTop = 92.0f, kClearBottom = 134.0f;
// The mark's picture: the badge's middle and bottom (pixels).
constexpr int32_t kWayBadgeY = 22, kWayBadgeBottom = 45;

// The whole pixels a box (x, y, width, height) touches.
MapHintArea::Rect WholeRect(const float box[4]) {
    return {static_cast<int32_t>(std::floor(box[0])), static_cast<int32_t>(std::floor(box[1])),
            static_cast<int32_t>(std::ceil(box[0] + box[2])), static_cast<int32_t>(std::ceil(box[1] + box[3]))};
}

float ScreenW() { return g_pScene ? static_cast<float>(g_pScene->GetScreenWidth()) : 1024.0f; }
float ScreenH() { return g_pScene ? static_cast<float>(g_pScene->GetScreenHeight()) : 768.0f; }
}  // namespace

float ClearTop() { return ScaleY(kClearTop); }
float ClearBottom() { return ScreenH() - ScaleY(kClearBottom); }

bool HudCovers(CMap& map, float x, float y, float w, float h) {
    CMapHud* hud = FindMapHud(map);
    if (!hud) return false;
    // The HUD moves a panel off its pieces: one that moves lies over one.
    const auto x0 = static_cast<int32_t>(std::floor(x)), y0 = static_cast<int32_t>(std::floor(y));
    int32_t kx = x0, ky = y0;
    hud->KeepClearOf(static_cast<int32_t>(std::ceil(w)), static_cast<int32_t>(std::ceil(h)), &kx, &ky);
    return kx != x0 || ky != y0;
}

bool QuestColumnCovers(CMap& map, float x, float y, float w, float h) {
    if (!g_pScene) return false;
    const auto covers = [&](InterfaceEntry entry, float left, float top) {
        const int32_t id = map.Records.GetInterfaceSprite(entry);
        const TextureRecord* p = id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
        return p && x < left + static_cast<float>(p->width) && left < x + w &&
               y < top + static_cast<float>(p->height) && top < y + h;
    };
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position) {
        const CQuest* quest = map.QuestLog.GetQuestByRef(position);
        if (!quest || !quest->IsStarted) continue;
        if (covers(QuestPortraitEntry(quest->GiverKind), quest->IconX, quest->IconY)) return true;
        if (quest->TimeLimit > 0.0f &&
            covers(InterfaceEntry::QuestClock, quest->IconX + ScaleX(5.0f), quest->IconY + ScaleY(66.0f)))
            return true;
    }
    return false;
}

bool InView(float sx, float sy, float top, float bottom) {
    const float margin = ScaleX(24.0f);
    return sx >= margin && sx <= ScreenW() - margin && sy >= top && sy <= bottom;
}

float PointersLeft(CMap& map) {
    // Past the quest column's portraits by the arrow's reach: a pointer on the left edge turned
    // toward the screen's side keeps its arrow off them, so that a press on the arrow glides and
    // opens no quest's window.
    float left = ScaleX(kWaySide);
    if (!g_pScene) return left;
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position) {
        const CQuest* quest = map.QuestLog.GetQuestByRef(position);
        if (!quest || !quest->IsStarted) continue;
        const int32_t id = map.Records.GetInterfaceSprite(QuestPortraitEntry(quest->GiverKind));
        const TextureRecord* portrait = id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
        if (portrait)
            left = std::max(left, quest->IconX + static_cast<float>(portrait->width) + ScaleX(kWayArrowReach + 4.0f));
    }
    return std::min(left, ScreenW() * 0.5f);
}

EdgePoint EdgeToward(CMap& map, float sx, float sy) {
    const float w = ScreenW(), h = ScreenH();
    const float left = PointersLeft(map), right = w - ScaleX(kWaySide);
    const float top = ScaleY(kWayTop), bottom = h - ScaleY(kWayBottom);
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    const float dx = sx - cx, dy = sy - cy;
    float t = 1.0f;
    if (dx != 0.0f) t = std::min(t, (dx > 0.0f ? right - cx : left - cx) / dx);
    if (dy != 0.0f) t = std::min(t, (dy > 0.0f ? bottom - cy : top - cy) / dy);
    EdgePoint p;
    p.x = cx + dx * t;
    p.y = cy + dy * t;
    // The mark points down when unturned; turned clockwise by a, down becomes (-sin a, cos a).
    p.angle = std::atan2(-dx, dy);
    return p;
}

void KeepApart(CMap& map, EdgePoint* p, const std::vector<EdgePoint>& standing, float tx, float ty) {
    const float gap = 2.0f * ScaleX(kWayPressRadius);
    const float left = PointersLeft(map), right = ScreenW() - ScaleX(kWaySide);
    const float top = ScaleY(kWayTop), bottom = ScreenH() - ScaleY(kWayBottom);
    bool moved = false;
    // Along the edge: across the line the pointer points along.
    const float ax = std::cos(p->angle), ay = std::sin(p->angle);
    for (int32_t round = 0; round < 4; ++round) {
        bool clear = true;
        for (const EdgePoint& s : standing) {
            const float dx = p->x - s.x, dy = p->y - s.y, d = std::sqrt(dx * dx + dy * dy);
            if (d >= gap) continue;
            clear = false;
            const float side = dx * ax + dy * ay < 0.0f ? -1.0f : 1.0f;
            p->x = std::clamp(p->x + side * ax * (gap - d + 1.0f), left, right);
            p->y = std::clamp(p->y + side * ay * (gap - d + 1.0f), top, bottom);
            moved = true;
        }
        if (clear) break;
    }
    if (moved) p->angle = std::atan2(-(tx - p->x), ty - p->y);
}

bool PointerHit(const EdgePoint& p, int32_t x, int32_t y) {
    const float r = ScaleX(kWayPressRadius);
    const float dx = static_cast<float>(x) - p.x, dy = static_cast<float>(y) - p.y;
    if (dx * dx + dy * dy <= r * r) return true;
    // The arrow, from the badge out to its tip along (-sin a, cos a): a press on it is one on the
    // pointer too, as the arrow is what the eye takes for the pointer.
    const float along = -dx * std::sin(p.angle) + dy * std::cos(p.angle);
    const float across = dx * std::cos(p.angle) + dy * std::sin(p.angle);
    return along >= 0.0f && along <= ScaleX(kWayArrowReach) && std::fabs(across) <= ScaleX(kWayArrowHalfWidth);
}

void GlideTo(CMap& map, float x, float top, float bottom) {
    // The glide centres a map point on the screen: the span's middle, moved by as much as the clear
    // part's middle lies off the screen's. A point above or left of the map's first cells is aimed
    // at the map's edge (a point off the map aims no glide).
    const float clearMiddle = (ClearTop() + ClearBottom()) * 0.5f;
    const float y = (top + bottom) * 0.5f + (ScreenH() * 0.5f - clearMiddle);
    map.Camera.CenterCameraOn(std::max(x, 0.0f), std::max(y, 0.0f));
}

TextureRecord* Mark(CMap& map) {
    const int32_t id = g_pScene ? map.Records.GetInterfaceSprite(InterfaceEntry::QuestGiverMark) : -1;
    TextureRecord* mark = id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
    return mark && mark->height > kWayBadgeBottom ? mark : nullptr;
}

EdgePoint MarkOver(const TextureRecord& mark, float sx, float sy) {
    const float k = ScaleX(1.0f);
    return {sx, sy - k * static_cast<float>(mark.height - kWayBadgeY), 0.0f};
}

bool MarkNear(CMap& map, const TextureRecord& mark, float sx, float sy, EdgePoint* out) {
    constexpr float kQuarter = 0.785398163f;
    // Upright first, then leaning a quarter turn at a time either way, from beside it to below it.
    static constexpr float kTurns[] = {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f, 4.0f};
    const float reach = ScaleX(1.0f) * static_cast<float>(mark.height - kWayBadgeY);
    const float left = ScaleX(24.0f), right = ScreenW() - left, top = ClearTop(), bottom = ClearBottom();
    for (const float turn : kTurns) {
        const float a = turn * kQuarter;
        // The arrow runs from the badge's middle along (-sin a, cos a) to its tip on the place.
        const EdgePoint p{sx + std::sin(a) * reach, sy - std::cos(a) * reach, a};
        float box[4];
        PointerBox(mark, p, box);
        if (box[0] < left || box[0] + box[2] > right || box[1] < top || box[1] + box[3] > bottom ||
            HudCovers(map, box[0], box[1], box[2], box[3]) || QuestColumnCovers(map, box[0], box[1], box[2], box[3]))
            continue;
        *out = p;
        return true;
    }
    return false;
}

void MarkOverBox(const TextureRecord& mark, const EdgePoint& p, float box[4]) {
    const float k = ScaleX(1.0f);
    box[0] = p.x - k * static_cast<float>(mark.width) * 0.5f;
    box[1] = p.y - k * static_cast<float>(kWayBadgeY);
    box[2] = k * static_cast<float>(mark.width);
    box[3] = k * static_cast<float>(mark.height);
}

void PointerBox(const TextureRecord& mark, const EdgePoint& p, float box[4]) {
    const float k = ScaleX(1.0f);
    const float w = k * static_cast<float>(mark.width), h = k * static_cast<float>(mark.height);
    const float reach = k * (static_cast<float>(mark.height) * 0.5f - static_cast<float>(kWayBadgeY));
    const float s = std::sin(p.angle), c = std::cos(p.angle);
    const float cx = p.x - s * reach, cy = p.y + c * reach;
    const float hw = std::fabs(w * 0.5f * c) + std::fabs(h * 0.5f * s);
    const float hh = std::fabs(w * 0.5f * s) + std::fabs(h * 0.5f * c);
    const float badgeTop = p.y - k * static_cast<float>(kWayBadgeY);
    const float left = std::min(cx - hw, p.x - w * 0.5f), right = std::max(cx + hw, p.x + w * 0.5f);
    const float top = std::min(cy - hh, badgeTop);
    const float bottom = std::max(cy + hh, badgeTop + k * static_cast<float>(kWayBadgeBottom));
    box[0] = left;
    box[1] = top;
    box[2] = right - left;
    box[3] = bottom - top;
}

bool BoxHidesReadable(CMap& map, const float box[4]) { return map.HintArea.CoversPanel(WholeRect(box)); }

bool PointerHidesReadable(CMap& map, const TextureRecord& mark, const EdgePoint& p) {
    float box[4];
    PointerBox(mark, p, box);
    return BoxHidesReadable(map, box);
}

namespace {
// The screen boxes of the running road quest's missing cells that glow in view, where a click
// lays a piece (a cell's width and height around its middle); none without a road quest.
std::vector<MapHintArea::Rect> GlowingRoadCells(CMap& map) {
    std::vector<MapHintArea::Rect> boxes;
    int32_t col = 0, row = 0;
    bool stone = false;
    if (!RunningRoadQuest(map, &col, &row, &stone)) return boxes;
    const int32_t hw = std::max(map.Grid.CellWidth / 2, 1), hh = std::max(map.Grid.CellHeight / 2, 1);
    for (const Point2i c : FindRoadQuestGap(map, stone, col, row).cells)
        if (const CMapEllement* cell = map.Grid.GetEllement(c.x, c.y)) {
            const auto x = static_cast<int32_t>(cell->X + map.Camera.CameraX);
            const auto y = static_cast<int32_t>(cell->Y + map.Camera.CameraY);
            if (x + hw < 0 || x - hw > static_cast<int32_t>(ScreenW()) || y + hh < 0 ||
                y - hh > static_cast<int32_t>(ScreenH()))
                continue;
            boxes.push_back({x - hw, y - hh, x + hw, y + hh});
        }
    return boxes;
}

// The pointer moved round the edges, the least way, off the boxes and the pointers standing.
void KeepOffBoxes(CMap& map, const TextureRecord& mark, EdgePoint* p, const std::vector<MapHintArea::Rect>& boxes,
                  const std::vector<EdgePoint>& standing, float tx, float ty) {
    const auto covers = [&](const EdgePoint& e) {
        float box[4];
        PointerBox(mark, e, box);
        const MapHintArea::Rect r = WholeRect(box);
        return std::any_of(boxes.begin(), boxes.end(), [&r](const MapHintArea::Rect& b) { return r.Overlaps(b); });
    };
    if (boxes.empty() || !covers(*p)) return;
    const float left = PointersLeft(map), right = ScreenW() - ScaleX(kWaySide);
    const float top = ScaleY(kWayTop), bottom = ScreenH() - ScaleY(kWayBottom);
    const float gap = 2.0f * ScaleX(kWayPressRadius), step = ScaleX(8.0f);
    // Round the pointers' rectangle: its top edge left to right, the right side down, the bottom
    // edge right to left, the left side up; the pointer's place on it first.
    const float w = right - left, h = bottom - top, round = 2.0f * (w + h);
    if (w <= 0.0f || h <= 0.0f) return;
    const auto pointAt = [&](float t) {
        t = std::fmod(std::fmod(t, round) + round, round);
        if (t < w) return Vector2f(left + t, top);
        if (t < w + h) return Vector2f(right, top + t - w);
        if (t < 2.0f * w + h) return Vector2f(right - (t - w - h), bottom);
        return Vector2f(left, bottom - (t - 2.0f * w - h));
    };
    const float toTop = std::fabs(p->y - top), toRight = std::fabs(p->x - right), toBottom = std::fabs(p->y - bottom),
                toLeft = std::fabs(p->x - left);
    const float nearest = std::min({toTop, toRight, toBottom, toLeft});
    const float x = std::clamp(p->x, left, right), y = std::clamp(p->y, top, bottom);
    const float from = nearest == toTop      ? x - left
                       : nearest == toRight  ? w + (y - top)
                       : nearest == toBottom ? w + h + (right - x)
                                             : 2.0f * w + h + (bottom - y);
    // The least way round either side.
    for (float d = step; d <= round * 0.5f; d += step)
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2f at = pointAt(from + side * d);
            EdgePoint e{at.x, at.y, std::atan2(-(tx - at.x), ty - at.y)};
            if (covers(e) || std::any_of(standing.begin(), standing.end(),
                                         [&](const EdgePoint& s) { return std::hypot(e.x - s.x, e.y - s.y) < gap; }))
                continue;
            *p = e;
            return;
        }
}
}  // namespace

void KeepOffGlowingRoad(CMap& map, const TextureRecord& mark, EdgePoint* p,
                        std::optional<std::vector<MapHintArea::Rect>>* glowing, const std::vector<EdgePoint>& standing,
                        float tx, float ty) {
    if (!*glowing) *glowing = GlowingRoadCells(map);
    KeepOffBoxes(map, mark, p, **glowing, standing, tx, ty);
}

void DrawTurnedMark(TextureRecord& mark, const EdgePoint& p, uint32_t alphaByte, uint32_t tint, bool lit) {
    const float k = ScaleX(1.0f);
    const int32_t width = static_cast<int32_t>(k * static_cast<float>(mark.width));
    const int32_t tall = static_cast<int32_t>(k * static_cast<float>(mark.height));
    const int32_t badge = static_cast<int32_t>(k * static_cast<float>(kWayBadgeBottom));
    // From the badge's middle to the picture's middle, along the pointer.
    const float reach = k * (static_cast<float>(mark.height) * 0.5f - static_cast<float>(kWayBadgeY));
    // The whole mark turned so that its arrow points at the place, its badge on the pointer's
    // middle; then the badge again, upright, over the turned one.
    const auto cx = static_cast<int32_t>(p.x - std::sin(p.angle) * reach);
    const auto cy = static_cast<int32_t>(p.y + std::cos(p.angle) * reach);
    const auto x = static_cast<int32_t>(p.x - static_cast<float>(width) * 0.5f);
    const auto y = static_cast<int32_t>(p.y - k * static_cast<float>(kWayBadgeY));
    const uint32_t a = std::min(alphaByte, 255u);
    for (const uint32_t word : {kWayWord, kWayAddWord}) {
        if (word == kWayAddWord && !lit) continue;
        const uint32_t g = a / 3;
        const uint32_t colour = word == kWayWord ? a << 24 | (tint & 0x00FFFFFFu) : 0xFF000000u | g << 16 | g << 8 | g;
        grDrawSpriteRotated(word, cx, cy, width, tall, &mark, 0, 0, mark.width, mark.height, colour, 0, p.angle);
        grDrawSprite(word, x, y, width, badge, &mark, 0, 0, mark.width, kWayBadgeBottom, colour, 0);
    }
}

}  // namespace quest_way
