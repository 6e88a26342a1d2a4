// The pointers at the screen's edge toward the places of the running quests out of view.
#include "interaction/quest_target_way.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_way_edge.h"
#include "world/map.h"
#include "world/map_hint_area.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"
#include "world/records/quest_targets.h"

namespace {
constexpr uint32_t kTargetWord = 0x65010404;
// The pointer of a running quest is the giver's mark with the quest's portrait on its badge, told
// apart from the pointers toward a waiting giver by it; the portrait's size (layout units).
constexpr uint32_t kTargetTint = 0x00FFFFFFu;
constexpr float kTargetPortrait = 34.0f;
// The goal kinds whose places are cells marked on the ground: the road quests and the swamp's.
constexpr int32_t kTargetWoodRoad = 8, kTargetStoneRoad = 9, kTargetSwamp = 11;
// A mark over a place stands at most this many times higher, each time over the label it would
// lie on, with this gap (layout units) between its tip and the label.
constexpr int32_t kTargetMostLifts = 6;
constexpr float kTargetLabelGap = 2.0f;

// Whether the mark standing so leaves the HUD, the quest column and the open panels whole, inside
// the part of the screen the HUD leaves clear.
bool MarkFits(CMap& map, const float box[4]) {
    const float top = quest_way::ClearTop(), bottom = quest_way::ClearBottom();
    return box[1] >= top && box[1] + box[3] <= bottom && quest_way::InView(box[0], box[1], top, bottom) &&
           quest_way::InView(box[0] + box[2], box[1], top, bottom) &&
           !quest_way::HudCovers(map, box[0], box[1], box[2], box[3]) &&
           !quest_way::QuestColumnCovers(map, box[0], box[1], box[2], box[3]) && !quest_way::BoxHidesReadable(map, box);
}

// The mark standing at `at` over a place in sight (upright, or turned where the screen's edge or
// the HUD leaves no room above it), kept off the labels on the map: an upright mark is lifted
// straight up over those it would lie on (a hovered building's panel, an object's name, a site's
// progress), its tip still toward the place, so that they read whole under it. False where it
// would cover an open panel, or a label it cannot rise over: it gives way while they show.
bool KeepMarkOffLabels(CMap& map, const TextureRecord& mark, quest_way::EdgePoint* at) {
    quest_way::EdgePoint e = *at;
    for (int32_t lift = 0; lift <= kTargetMostLifts; ++lift) {
        float box[4];
        quest_way::PointerBox(mark, e, box);
        if (lift > 0 ? !MarkFits(map, box) : quest_way::BoxHidesReadable(map, box)) return false;
        const MapHintArea::Rect whole{
            static_cast<int32_t>(std::floor(box[0])), static_cast<int32_t>(std::floor(box[1])),
            static_cast<int32_t>(std::ceil(box[0] + box[2])), static_cast<int32_t>(std::ceil(box[1] + box[3]))};
        const MapHintArea::Rect* label = map.HintArea.LabelUnder(whole);
        if (!label) {
            *at = e;
            return true;
        }
        if (e.angle != 0.0f) return false;
        e.y -= box[1] + box[3] - (static_cast<float>(label->top) - ScaleY(kTargetLabelGap));
    }
    return false;
}

// The quest's places wear marks: all but the road's and the swamp's cells, which glow on the
// ground.
bool WearsMarks(const CQuest& quest) {
    return quest.GoalKind != kTargetWoodRoad && quest.GoalKind != kTargetStoneRoad && quest.GoalKind != kTargetSwamp;
}

// Whether the player sees the place at the map point: in the clear part of the screen, out from
// under the HUD and the quest column, and, for a place that wears a mark, with room there for its
// mark (which `markAt` receives).
bool PlaceSeen(CMap& map, const TextureRecord* mark, bool wearsMark, const Vector2f& at, quest_way::EdgePoint* markAt) {
    const float sx = at.x + map.Camera.CameraX, sy = at.y + map.Camera.CameraY;
    if (!quest_way::InView(sx, sy, quest_way::ClearTop(), quest_way::ClearBottom()) ||
        quest_way::HudCovers(map, sx - 8.0f, sy - 8.0f, 16.0f, 16.0f) ||
        quest_way::QuestColumnCovers(map, sx - 8.0f, sy - 8.0f, 16.0f, 16.0f))
        return false;
    return !wearsMark || !mark || quest_way::MarkNear(map, *mark, sx, sy, markAt);
}

// The pointers beside those toward the givers, which keep their places.
std::vector<TargetPointer> TargetPointersBeside(CMap& map, const std::vector<GiverPointer>& givers) {
    std::vector<TargetPointer> pointers;
    if (!g_pScene) return pointers;
    std::vector<quest_way::EdgePoint> standing;
    for (const GiverPointer& g : givers) standing.push_back({g.x, g.y, g.angle});
    const float w = static_cast<float>(g_pScene->GetScreenWidth());
    const TextureRecord* mark = quest_way::Mark(map);
    // The middle of the clear part, on the map: the nearest place is the one nearest to it.
    const float mx = w * 0.5f - map.Camera.CameraX,
                my = (quest_way::ClearTop() + quest_way::ClearBottom()) * 0.5f - map.Camera.CameraY;
    // The road's glowing cells in view take the clicks that lay their pieces: the pointers keep off
    // them (found once, for the first pointer).
    std::optional<std::vector<MapHintArea::Rect>> glowing;
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position) {
        CQuest* quest = map.QuestLog.GetQuestByRef(position);
        if (!quest) continue;
        const std::vector<Vector2f> places = QuestTargetPoints(map, *quest);
        const bool wearsMarks = WearsMarks(*quest);
        // The nearest place out of sight. The places that wear marks each show theirs or lead a
        // pointer there, and so do a road's missing cells: while some of them lie beyond the
        // screen's edge a pointer leads on to them, whatever part of the road shows. The swamp's
        // wet cells lead one only while none of them shows.
        const bool leadsWhileSomeShow = wearsMarks || quest->GoalKind != kTargetSwamp;
        bool seen = false;
        const Vector2f* nearest = nullptr;
        float best = 0.0f;
        for (const Vector2f& at : places) {
            quest_way::EdgePoint markAt;
            if (PlaceSeen(map, mark, wearsMarks, at, &markAt)) {
                seen = true;
                continue;
            }
            const float d = (at.x - mx) * (at.x - mx) + (at.y - my) * (at.y - my);
            if (!nearest || d < best) {
                nearest = &at;
                best = d;
            }
        }
        if (!nearest || (seen && !leadsWhileSomeShow)) continue;
        const float tx = nearest->x + map.Camera.CameraX, ty = nearest->y + map.Camera.CameraY;
        quest_way::EdgePoint e = quest_way::EdgeToward(map, tx, ty);
        quest_way::KeepApart(map, &e, standing, tx, ty);
        if (mark) quest_way::KeepOffGlowingRoad(map, *mark, &e, &glowing, standing, tx, ty);
        standing.push_back(e);
        if (mark && quest_way::PointerHidesReadable(map, *mark, e)) continue;
        TargetPointer p;
        p.questId = quest->Id;
        p.x = e.x;
        p.y = e.y;
        p.angle = e.angle;
        p.targetX = nearest->x;
        p.targetY = nearest->y;
        pointers.push_back(p);
    }
    return pointers;
}

// The one of the pointers under the screen point, or -1.
int32_t TargetPointerIn(const std::vector<TargetPointer>& pointers, int32_t x, int32_t y) {
    for (size_t k = 0; k < pointers.size(); ++k)
        if (quest_way::PointerHit({pointers[k].x, pointers[k].y, pointers[k].angle}, x, y))
            return static_cast<int32_t>(k);
    return -1;
}

}  // namespace

std::vector<TargetPointer> FindTargetPointers(CMap& map) {
    return g_pScene ? TargetPointersBeside(map, FindGiverPointers(map)) : std::vector<TargetPointer>{};
}

std::vector<TargetPointer> FindTargetMarks(CMap& map) {
    std::vector<TargetPointer> marks;
    TextureRecord* mark = quest_way::Mark(map);
    if (!mark || !g_pScene) return marks;
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position) {
        CQuest* quest = map.QuestLog.GetQuestByRef(position);
        if (!quest || !WearsMarks(*quest)) continue;
        for (const Vector2f& at : QuestTargetPoints(map, *quest)) {
            // A mark over a place in sight gives way to a panel opened over it and keeps off the
            // labels under it.
            quest_way::EdgePoint e;
            if (!PlaceSeen(map, mark, true, at, &e) || !KeepMarkOffLabels(map, *mark, &e)) continue;
            TargetPointer p;
            p.questId = quest->Id;
            p.x = e.x;
            p.y = e.y;
            p.angle = e.angle;
            p.targetX = at.x;
            p.targetY = at.y;
            marks.push_back(p);
        }
    }
    return marks;
}

void DrawTargetPointers(CMap& map, float alpha) {
    TextureRecord* mark = quest_way::Mark(map);
    if (!mark || !g_pScene) return;
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    // The marks over the places in view, then the pointers toward those out of it.
    const std::vector<TargetPointer> marks = FindTargetMarks(map);
    const std::vector<TargetPointer> pointers = FindTargetPointers(map);
    const int32_t hovered = TargetPointerIn(pointers, g_pScene->mouseX, g_pScene->mouseY);
    for (size_t n = 0; n < marks.size() + pointers.size(); ++n) {
        const bool over = n < marks.size();
        const TargetPointer& p = over ? marks[n] : pointers[n - marks.size()];
        const bool lit = !over && static_cast<int32_t>(n - marks.size()) == hovered;
        quest_way::DrawTurnedMark(*mark, {p.x, p.y, p.angle}, a, kTargetTint, lit);
        const CQuest* quest = map.QuestLog.FindQuestById(p.questId);
        const InterfaceEntry entry = quest ? QuestPortraitEntry(quest->GiverKind) : InterfaceEntry::None;
        const int32_t id = entry != InterfaceEntry::None ? map.Records.GetInterfaceSprite(entry) : -1;
        TextureRecord* portrait = id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
        if (!portrait || portrait->width <= 0 || portrait->height <= 0) continue;
        const float side = ScaleX(kTargetPortrait);
        const float k = side / static_cast<float>(std::max(portrait->width, portrait->height));
        const auto pw = static_cast<int32_t>(k * static_cast<float>(portrait->width));
        const auto ph = static_cast<int32_t>(k * static_cast<float>(portrait->height));
        grDrawSprite(kTargetWord, static_cast<int32_t>(p.x) - pw / 2, static_cast<int32_t>(p.y) - ph / 2, pw, ph,
                     portrait, 0, 0, portrait->width, portrait->height, a << 24 | 0x00FFFFFFu, 0);
    }
}

int32_t TargetPointerAt(CMap& map, int32_t x, int32_t y) { return TargetPointerIn(FindTargetPointers(map), x, y); }

int32_t PressTargetPointer(CMap& map, int32_t x, int32_t y) {
    const int32_t at = TargetPointerAt(map, x, y);
    if (at < 0) return 0;
    const TargetPointer p = FindTargetPointers(map)[static_cast<size_t>(at)];
    quest_way::GlideTo(map, p.targetX, p.targetY, p.targetY);
    return 1;
}

bool QuestWayAt(CMap& map, int32_t x, int32_t y) {
    if (!g_pScene) return GiverPointerAt(map, x, y) >= 0;
    // The givers' pointers found once serve both asks.
    const std::vector<GiverPointer> givers = FindGiverPointers(map);
    for (const GiverPointer& g : givers)
        if (quest_way::PointerHit({g.x, g.y, g.angle}, x, y)) return true;
    return TargetPointerIn(TargetPointersBeside(map, givers), x, y) >= 0;
}
