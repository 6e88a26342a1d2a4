// The pointers at the screen's edge toward the givers whose quests wait out of view.
#include "interaction/quest_giver_way.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "interaction/quest_way_edge.h"
#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
// A quest waits at the building: it is linked to one that is offered and not yet taken.
bool WayWaitsAt(CMap& map, const CBuilding& b) {
    if (b.GetLinkedQuest() < 0) return false;
    const CQuest* quest = map.QuestLog.FindQuestById(b.GetLinkedQuest());
    return quest && quest->IsActive && quest->IsOffered && !quest->IsStarted && !quest->IsFinished;
}

}  // namespace

std::vector<GiverPointer> FindGiverPointers(CMap& map) {
    std::vector<GiverPointer> pointers;
    std::vector<quest_way::EdgePoint> standing;
    std::optional<std::vector<MapHintArea::Rect>> glowing;
    const TextureRecord* mark = quest_way::Mark(map);
    const float w = g_pScene ? static_cast<float>(g_pScene->GetScreenWidth()) : 1024.0f;
    const float h = g_pScene ? static_cast<float>(g_pScene->GetScreenHeight()) : 768.0f;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !WayWaitsAt(map, *b)) continue;
        float gx = 0.0f, gy = 0.0f;
        b->GetSpriteCentre(&gx, &gy);
        float mx = gx, my = gy;
        if (mark) b->QuestMarkTopLeft(mark->width, mark->height, &mx, &my);
        const float sx = gx + map.Camera.CameraX, sy = gy + map.Camera.CameraY;
        // A giver in sight keeps its mark inside the screen and clear of the HUD, where a click on it
        // opens the quest: no pointer leads there. (A screen too small to hold the mark clear of
        // the HUD leaves the pointer.)
        const float markX = mx + map.Camera.CameraX, markY = my + map.Camera.CameraY;
        const bool markClear =
            !mark || (markX >= 0.0f && markY >= 0.0f && markX + static_cast<float>(mark->width) <= w + 0.5f &&
                      markY + static_cast<float>(mark->height) <= h + 0.5f &&
                      !quest_way::HudCovers(map, markX, markY, static_cast<float>(mark->width),
                                            static_cast<float>(mark->height)));
        if (markClear && b->IsInSight()) continue;
        quest_way::EdgePoint e = quest_way::EdgeToward(map, sx, sy);
        // Off the road's glowing cells in view, which take the clicks that lay their pieces.
        if (mark) quest_way::KeepOffGlowingRoad(map, *mark, &e, &glowing, standing, sx, sy);
        standing.push_back(e);
        if (mark && quest_way::PointerHidesReadable(map, *mark, e)) continue;
        GiverPointer p;
        p.buildingId = b->Id;
        p.x = e.x;
        p.y = e.y;
        p.angle = e.angle;
        p.giverX = gx;
        p.giverY = gy;
        p.markTop = std::min(my, gy);
        pointers.push_back(p);
    }
    return pointers;
}

void DrawGiverPointers(CMap& map, float alpha) {
    TextureRecord* mark = quest_way::Mark(map);
    if (!mark || !g_pScene) return;
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    const int32_t hovered = GiverPointerAt(map, g_pScene->mouseX, g_pScene->mouseY);
    for (size_t n = 0; n < pointers.size(); ++n) {
        const GiverPointer& p = pointers[n];
        quest_way::DrawTurnedMark(*mark, {p.x, p.y, p.angle}, a, 0x00FFFFFFu, static_cast<int32_t>(n) == hovered);
    }
}

int32_t GiverPointerAt(CMap& map, int32_t x, int32_t y) {
    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    for (size_t k = 0; k < pointers.size(); ++k)
        if (quest_way::PointerHit({pointers[k].x, pointers[k].y, pointers[k].angle}, x, y))
            return static_cast<int32_t>(k);
    return -1;
}

CBuilding* GiverMarkAt(CMap& map, int32_t x, int32_t y) {
    const auto mapX = static_cast<int32_t>(static_cast<float>(x) - map.Camera.CameraX);
    const auto mapY = static_cast<int32_t>(static_cast<float>(y) - map.Camera.CameraY);
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && WayWaitsAt(map, *b) && b->GetQuestSignAlpha() > 0.0f && b->HitQuestBubbles(mapX, mapY)) return b;
    }
    return nullptr;
}

int32_t PressGiverPointer(CMap& map, int32_t x, int32_t y) {
    const int32_t at = GiverPointerAt(map, x, y);
    if (at < 0) return 0;
    const GiverPointer p = FindGiverPointers(map)[static_cast<size_t>(at)];
    // The giver and the mark above it, together in the clear part of the screen.
    quest_way::GlideTo(map, p.giverX, p.markTop, p.giverY);
    return 1;
}
