// A click on a building: each of the three passes that register a record answers with the same
// geometry it drew, and asks the picture's mask, so that a click hits what is drawn.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_look.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_grid.h"
#include "world/map_records.h"
#include "world/records/hit_test_desc.h"

namespace {
// Decides whether a map point hits a building, with one test for each of three draw passes:
// HitTestSite, HitTestBase and HitTest. Each tries the selected panel's rectangle first, then the
// pictures its pass shows, and stops at the first hit, which HitAnswer records. Picture tests end
// in BuildingHitPicture, which checks the rectangle and then the mask. Positions are built from
// the anchor plus the sprite offset, without the camera, so the point must be in map pixels. A
// change to where something is drawn needs the same change here.
constexpr float kHitPi = 3.14159265358979f;

// The descriptor is written only on a hit, so after a miss it keeps what the caller had in it. It
// holds a plain pointer to the building and owns nothing.
int32_t HitAnswer(CBuilding* building, CHitTestDesc* hit) {
    hit->kind = 1;
    hit->id = building->Id;
    hit->object = building;
    return 1;
}

// A sign centred on the middle of the body, its corner rounded to whole pixels.
bool HitSign(InterfaceEntry entry, float cx, float cy, int32_t x, int32_t y) {
    const int32_t id = g_pMap ? WorldRecords().GetInterfaceSprite(entry) : -1;
    const TextureRecord* p = BuildingPicture(id);
    if (!p) return false;
    const Point2i corner =
        Point2i::FromFloats(cx - static_cast<float>(p->width) / 2.0f, cy - static_cast<float>(p->height) / 2.0f);
    return BuildingHitPicture(id, static_cast<float>(corner.x), static_cast<float>(corner.y), x, y, 0);
}
}  // namespace

// The rectangle is half open: with left = 100 and a width of 50, x from 100 to 149 can hit. timeMs
// picks the moment of an animated picture whose mask is asked.
bool BuildingHitPicture(int32_t pictureId, float left, float top, int32_t x, int32_t y, int32_t timeMs) {
    const TextureRecord* p = BuildingPicture(pictureId);
    if (!p) return false;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < left || fx >= left + static_cast<float>(p->width) || fy < top || fy >= top + static_cast<float>(p->height))
        return false;
    // The range check above keeps both differences at 0 or more and below the size, so truncating
    // gives a valid pixel: left = 10.5 and x = 12 give column 1.
    return g_pScene->HitTestTexture(pictureId, static_cast<int32_t>(fx - left), static_cast<int32_t>(fy - top),
                                    timeMs) != 0;
}

// PanelRect is read as width, height, left, top. The whole rectangle counts, with no mask, and
// only while the building is selected.
int32_t CBuilding::HitPanel(int32_t x, int32_t y) const {
    return IsSelected && x >= PanelRect[2] && x < PanelRect[2] + PanelRect[0] && y >= PanelRect[3] &&
                   y < PanelRect[3] + PanelRect[1]
               ? 1
               : 0;
}

// The picture stands bottom-centred on the anchor. Only the left edge is cut to a whole pixel: an
// anchor x of 100 and a width of 51 give 74.5, used as 74.
int32_t CBuilding::HitAnchored(int32_t x, int32_t y, int32_t pictureId) const {
    const TextureRecord* p = BuildingPicture(pictureId);
    if (!p) return 0;
    const float ax = AnchorX + static_cast<float>(SpriteOffsetX), ay = AnchorY + static_cast<float>(SpriteOffsetY);
    const auto left = static_cast<int32_t>(ax - static_cast<float>(p->width) * 0.5f);
    return BuildingHitPicture(pictureId, static_cast<float>(left), ay - static_cast<float>(p->height), x, y, 0) ? 1 : 0;
}

// Besides the panel, only the stage 1 picture can be hit, and only while work remains.
int32_t CBuilding::HitTestSite(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!hit || !GetDesc()) return 0;
    if (HitPanel(x, y)) return HitAnswer(this, hit);
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    if (!level) return 0;
    if (Progress < level->Work && HitAnchored(x, y, level->Stage1SpriteId)) return HitAnswer(this, hit);
    return 0;
}

// The site picture answers at any progress, the stage 2 picture only until the work is done.
int32_t CBuilding::HitTestBase(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!hit || !GetDesc()) return 0;
    if (HitPanel(x, y)) return HitAnswer(this, hit);
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    if (!level) return 0;
    if (HitAnchored(x, y, level->SiteSpriteId)) return HitAnswer(this, hit);
    if (Progress < level->Work && HitAnchored(x, y, level->Stage2SpriteId)) return HitAnswer(this, hit);
    return 0;
}

// Goes through the site, the body, its animated parts, the icon row, the signs, the progress bar
// and the quest bubbles. The bubbles lie outside the description check, so they can answer for a
// building that has none.
int32_t CBuilding::HitTest(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!hit) return 0;
    if (const CBuildingDesc* desc = GetDesc()) {
        if (HitPanel(x, y)) return HitAnswer(this, hit);
        if (const CBuildingLevelDesc* level = LookUpLevelForDraw()) {
            if (HitAnchored(x, y, level->SiteSpriteId)) return HitAnswer(this, hit);
            if (Progress < level->Work) {
                if (HitAnchored(x, y, BuildingCurrentSpriteId(*this, *desc, *level, false)))
                    return HitAnswer(this, hit);
            } else {
                // The built picture answers even while the damaged one is shown.
                if (HitAnchored(x, y, level->SpriteId)) return HitAnswer(this, hit);
                // Without a built picture the size is 0: parts and signs are skipped, and the icon
                // row is tested right at the anchor's height.
                const TextureRecord* body = BuildingPicture(level->SpriteId);
                const float bw = body ? static_cast<float>(body->width) : 0.0f;
                const float bh = body ? static_cast<float>(body->height) : 0.0f;
                const float ax = AnchorX + static_cast<float>(SpriteOffsetX);
                const float ay = AnchorY + static_cast<float>(SpriteOffsetY);
                const bool workshop = IsBuildingType20To22(desc->TypeCode);
                if (body && HitParts(x, y, bw, bh)) return HitAnswer(this, hit);
                // The row's top is the top of the body, raised by a scaled 57 for workshops: ay =
                // 300 and a height of 120 give 180, or 123 for a workshop at scale 1.
                if (HitIconRow(x, y, ay - bh - (workshop && body ? ScaleY(57.0f) : 0.0f))) return HitAnswer(this, hit);
                if (!workshop && body) {
                    const float cy = ay - bh / 2.0f;
                    // The damaged sign rises and falls by half a sine wave: a BobPhase of 0 or 1
                    // leaves it at the centre and 0.5 lifts it by one cell height. The road sign
                    // below stays still.
                    const float bob =
                        static_cast<float>(g_pMap ? WorldGrid().CellHeight : 0) * std::sin(kHitPi * BobPhase);
                    if (Damaged && HitSign(InterfaceEntry::DamagedSign, ax, cy - bob, x, y))
                        return HitAnswer(this, hit);
                    if (Connection == 0 && HitSign(level->AccessType == 2 ? InterfaceEntry::NoStoneRoadSign
                                                                          : InterfaceEntry::NoWoodRoadSign,
                                                   ax, cy, x, y))
                        return HitAnswer(this, hit);
                }
            }
        }
        // Tested with or without a level, during construction as well as after it.
        if (HitProgressBar(x, y)) return HitAnswer(this, hit);
    }
    if (HitQuestBubbles(x, y)) return HitAnswer(this, hit);
    return 0;
}

// Tests the animated parts on a body of bw by bh. For workshops it isn't free of side effects,
// since BuildingLayoutWorkSpots rewrites the level's WorkActionTime; that is why the level isn't
// const here.
int32_t CBuilding::HitParts(int32_t x, int32_t y, float bw, float bh) {
    CBuildingDesc* desc = GetDesc();
    CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    if (!level) return 0;
    const float ax = AnchorX + static_cast<float>(SpriteOffsetX), ay = AnchorY + static_cast<float>(SpriteOffsetY);
    // One part at clock t (or at its own local time), shifted.
    auto hitPart = [&](const CBuildingAnimation* part, float t, bool windowSkip, bool local, float sx, float sy) {
        if (!part) return false;
        if (windowSkip && BuildingPartInWindow(*part, t)) return false;
        // BuildingPartTiming expects the channel clock, so a local time is turned back into one.
        // With StartTime = 2, a fade-in and t = 0.25, the clock is 2 - 0.5 + 0.25 = 1.75.
        const float clock = local ? part->StartTime - (part->FadeIn ? 0.5f : 0.0f) + t : t;
        BuildingPartTime time;
        if (!BuildingPartTiming(*part, clock, &time)) return false;
        float left = 0.0f, top = 0.0f;
        BuildingPartCorner(*part, ax + sx, ay + sy, bw, bh, &left, &top);
        return BuildingHitPicture(part->SpriteId, left, top, x, y, time.frameMs);
    };
    if (IsBuildingType20To22(desc->TypeCode)) {
        // Starts at 1 because a workshop's entry 0 is the work-spot picture, placed for each
        // worker below.
        for (int32_t i = 1; i < level->RunAnimations.count; ++i)
            if (hitPart(level->RunAnimations[i], RunAnimTime, true, false, 0.0f, 0.0f)) return 1;
        // Worker parts can be hit only once fully faded in; the running parts above have already
        // had their turn.
        if (!(WorkerAnimAlpha >= 1.0f)) return 0;
        const CBuildingAnimation* spot = level->RunAnimations.count > 0 ? level->RunAnimations[0] : nullptr;
        for (int32_t w = 0; w < kWorkSpotMax; ++w) {
            float T = 0.0f;
            if (!BuildingWorkerAtWork(*this, w, &T)) continue;
            WorkSpotLayout layout;
            BuildingLayoutWorkSpots(*level, T, &layout);
            for (int32_t r = 0; r < layout.reps && spot; ++r) {
                const float s = layout.stage[r];
                // A negative stage, the layout's starting value, means this spot has nothing to
                // hit.
                if (!(s >= 0.0f)) continue;
                float sx = 0.0f, sy = 0.0f;
                BuildingWorkSpotShift(w, r, &sx, &sy);
                float left = 0.0f, top = 0.0f;
                BuildingPartCorner(*spot, ax + sx, ay + sy, bw, bh, &left, &top);
                // The stage serves as a time within one second: 0.25 gives 250 ms, and a full 1.0
                // is held at 999 instead of reaching 1000.
                const int32_t frame = s * 1000.0f >= 999.0f ? 999 : static_cast<int32_t>(s * 1000.0f);
                if (BuildingHitPicture(spot->SpriteId, left, top, x, y, frame)) return 1;
            }
            // A step of -1 means no worker part is playing, so it must be ruled out before it
            // indexes WorkerAnimations.
            if (layout.step < 0) continue;
            float sx = 0.0f, sy = 0.0f;
            BuildingWorkSpotShift(w, layout.stepSpot, &sx, &sy);
            if (hitPart(level->WorkerAnimations[layout.step], layout.stepTime, true, true, sx, sy)) return 1;
        }
        return 0;
    }
    if (RunAnimAlpha >= 1.0f)
        for (int32_t i = 0; i < level->RunAnimations.count; ++i)
            if (hitPart(level->RunAnimations[i], RunAnimTime, false, false, 0.0f, 0.0f)) return 1;
    for (int32_t i = 0; i < level->WorkerAnimations.count; ++i) {
        if (desc->TypeCode == BuildingType::Theatre) {
            // Each theatre part runs on its own factor's phase and strength, paired by index. A
            // part without a factor can't be hit.
            const CTheatreWorkAnimFactorDesc* f = i < AnimFactors.count ? AnimFactors[i] : nullptr;
            if (f && f->Strength >= 1.0f && hitPart(level->WorkerAnimations[i], f->Phase, false, false, 0.0f, 0.0f))
                return 1;
        } else if (WorkerAnimAlpha >= 1.0f &&
                   hitPart(level->WorkerAnimations[i], WorkerAnimTime, false, false, 0.0f, 0.0f)) {
            return 1;
        }
    }
    return 0;
}

int32_t CBuilding::HitIconRow(int32_t x, int32_t y, float top) const {
    bool lowered = false;
    const int32_t icon = BuildingIconPick(*this, GetType(), &lowered);
    const TextureRecord* p = BuildingPicture(icon);
    if (!p) return 0;
    const int32_t iw = p->width;
    // The row holds Level + 1 icons centred on the anchor. At level 2 with icons 30 wide it starts
    // 3 * 30 / 2 = 45 to the left; the division is whole, so one icon 25 wide starts 12 to the
    // left.
    const float x0 = AnchorX + static_cast<float>(SpriteOffsetX) - static_cast<float>((Level + 1) * iw / 2);
    const float y0 = top + (lowered ? ScaleY(10.0f) : 0.0f);
    for (int32_t i = 0; i <= Level; ++i)
        if (BuildingHitPicture(icon, x0 + static_cast<float>(i * iw), y0, x, y, 0)) return 1;
    return 0;
}

// The empty bar's picture stands for the whole bar, whatever its filling. Its top is cut to a
// whole pixel while its left edge is not.
int32_t CBuilding::HitProgressBar(int32_t x, int32_t y) const {
    float timer = 0.0f;
    if (!g_pMap || !BuildingBadgeTimer(*this, GetType(), &timer)) return 0;
    const int32_t id = WorldRecords().GetInterfaceSprite(InterfaceEntry::ScienceBarEmpty);
    const TextureRecord* p = BuildingPicture(id);
    if (!p) return 0;
    float cx = 0.0f, cy = 0.0f;
    GetSpriteCentre(&cx, &cy);
    const float top = static_cast<float>(static_cast<int32_t>(cy - static_cast<float>(p->height) * 0.5f));
    return BuildingHitPicture(id, cx - static_cast<float>(p->width) * 0.5f, top, x, y, 0) ? 1 : 0;
}

// Any opacity above 0 is enough, unlike the animated parts, which must be fully shown. A bubble
// without a picture is passed over, and the giver's mark is tried last.
int32_t CBuilding::HitQuestBubbles(int32_t x, int32_t y) const {
    if (!(QuestSignAlpha > 0.0f) || !g_pMap) return 0;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t id = WorldRecords().GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::QuestBubbleFirst, k));
        const TextureRecord* p = BuildingPicture(id);
        if (!p) continue;
        float cx = 0.0f, cy = 0.0f;
        QuestBubbleCentre(k, &cx, &cy);
        if (BuildingHitPicture(id, cx - static_cast<float>(p->width) * 0.5f, cy - static_cast<float>(p->height) * 0.5f,
                               x, y, 0))
            return 1;
    }
    const int32_t mark = WorldRecords().GetInterfaceSprite(InterfaceEntry::QuestGiverMark);
    if (const TextureRecord* p = BuildingPicture(mark)) {
        float mx = 0.0f, my = 0.0f;
        QuestMarkTopLeft(p->width, p->height, &mx, &my);
        if (BuildingHitPicture(mark, mx, my, x, y, 0)) return 1;
    }
    return 0;
}
