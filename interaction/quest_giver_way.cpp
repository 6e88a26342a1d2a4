// The pointers at the screen's edge toward the givers whose quests wait out of view.
#include "interaction/quest_giver_way.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
constexpr uint32_t kWayWord = 0x65010404;
constexpr uint32_t kWayAddWord = 0x25010402;
// The pointers' badges keep this far inside the screen (1024 x 768 layout units), so that the whole
// pointer, its arrow out toward the edge, stays clear of the HUD's top row, its bottom bar and the
// sides; they are drawn at this share of the mark's size.
constexpr float kWaySide = 80.0f, kWayTop = 150.0f, kWayBottom = 190.0f;
constexpr float kWayScale = 1.0f;
// The mark's picture: the badge's middle and bottom (pixels).
constexpr int32_t kWayBadgeY = 22, kWayBadgeBottom = 45;
// A giver counts as in view while its middle lies this far inside the screen's sides, below the
// HUD's top row and above its bottom bar (its mark stands above it).
constexpr float kWayInView = 24.0f, kWayInViewTop = 60.0f, kWayInViewBottom = 130.0f;

float WayScreenW() { return g_pScene ? static_cast<float>(g_pScene->GetScreenWidth()) : 1024.0f; }
float WayScreenH() { return g_pScene ? static_cast<float>(g_pScene->GetScreenHeight()) : 768.0f; }

TextureRecord* WayMark(CMap& map) {
    const int32_t id = g_pScene ? map.Records.GetInterfaceSprite(InterfaceEntry::QuestGiverMark) : -1;
    return id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
}

// A quest waits at the building: it is linked to one that is offered and not yet taken.
bool WayWaitsAt(CMap& map, const CBuilding& b) {
    if (b.GetLinkedQuest() < 0) return false;
    const CQuest* quest = map.QuestLog.FindQuestById(b.GetLinkedQuest());
    return quest && quest->IsActive && quest->IsOffered && !quest->IsStarted && !quest->IsFinished;
}

float WayRadius() { return ScaleX(30.0f); }

}  // namespace

std::vector<GiverPointer> FindGiverPointers(CMap& map) {
    std::vector<GiverPointer> pointers;
    const float w = WayScreenW(), h = WayScreenH();
    const float left = ScaleX(kWaySide), right = w - ScaleX(kWaySide);
    const float top = ScaleY(kWayTop), bottom = h - ScaleY(kWayBottom);
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !WayWaitsAt(map, *b)) continue;
        float gx = 0.0f, gy = 0.0f;
        b->GetSpriteCentre(&gx, &gy);
        const float sx = gx + map.Camera.CameraX, sy = gy + map.Camera.CameraY;
        const float margin = ScaleX(kWayInView);
        if (sx >= margin && sx <= w - margin && sy >= ScaleY(kWayInViewTop) && sy <= h - ScaleY(kWayInViewBottom))
            continue;
        // Where the line from the middle of the free area to the giver leaves that area.
        const float dx = sx - cx, dy = sy - cy;
        float t = 1.0f;
        if (dx != 0.0f) t = std::min(t, (dx > 0.0f ? right - cx : left - cx) / dx);
        if (dy != 0.0f) t = std::min(t, (dy > 0.0f ? bottom - cy : top - cy) / dy);
        GiverPointer p;
        p.buildingId = b->Id;
        p.x = cx + dx * t;
        p.y = cy + dy * t;
        // The mark points down when unturned; turned clockwise by a, down becomes (-sin a, cos a).
        p.angle = std::atan2(-dx, dy);
        p.giverX = gx;
        p.giverY = gy;
        pointers.push_back(p);
    }
    return pointers;
}

void DrawGiverPointers(CMap& map, float alpha) {
    TextureRecord* mark = WayMark(map);
    if (!mark || !g_pScene || mark->height <= kWayBadgeBottom) return;
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    const float k = ScaleX(kWayScale);
    const int32_t width = static_cast<int32_t>(k * static_cast<float>(mark->width));
    const int32_t tall = static_cast<int32_t>(k * static_cast<float>(mark->height));
    const int32_t badge = static_cast<int32_t>(k * static_cast<float>(kWayBadgeBottom));
    // From the badge's middle to the picture's middle, along the pointer.
    const float reach = k * (static_cast<float>(mark->height) * 0.5f - static_cast<float>(kWayBadgeY));
    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    const int32_t hovered = GiverPointerAt(map, g_pScene->mouseX, g_pScene->mouseY);
    for (size_t n = 0; n < pointers.size(); ++n) {
        const GiverPointer& p = pointers[n];
        // The whole mark turned so that its arrow points at the giver, its badge on the pointer's
        // middle; then the badge again, upright, over the turned one.
        const auto cx = static_cast<int32_t>(p.x - std::sin(p.angle) * reach);
        const auto cy = static_cast<int32_t>(p.y + std::cos(p.angle) * reach);
        const auto bx = static_cast<int32_t>(p.x - static_cast<float>(width) * 0.5f);
        const auto by = static_cast<int32_t>(p.y - k * static_cast<float>(kWayBadgeY));
        const bool lit = static_cast<int32_t>(n) == hovered;
        for (const uint32_t word : {kWayWord, kWayAddWord}) {
            if (word == kWayAddWord && !lit) continue;
            const uint32_t g = a / 3;
            const uint32_t colour = word == kWayWord ? a << 24 | 0x00FFFFFFu : 0xFF000000u | g << 16 | g << 8 | g;
            grDrawSpriteRotated(word, cx, cy, width, tall, mark, 0, 0, mark->width, mark->height, colour, 0, p.angle);
            grDrawSprite(word, bx, by, width, badge, mark, 0, 0, mark->width, kWayBadgeBottom, colour, 0);
        }
    }
}

int32_t GiverPointerAt(CMap& map, int32_t x, int32_t y) {
    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    const float r = WayRadius();
    for (size_t k = 0; k < pointers.size(); ++k) {
        const float dx = static_cast<float>(x) - pointers[k].x, dy = static_cast<float>(y) - pointers[k].y;
        if (dx * dx + dy * dy <= r * r) return static_cast<int32_t>(k);
    }
    return -1;
}

int32_t PressGiverPointer(CMap& map, int32_t x, int32_t y) {
    const int32_t at = GiverPointerAt(map, x, y);
    if (at < 0) return 0;
    const GiverPointer p = FindGiverPointers(map)[static_cast<size_t>(at)];
    map.Camera.CenterCameraOn(p.giverX, p.giverY);
    return 1;
}
