// The animated parts of a building level: when a part shows and how it is drawn, and the work-spot
// layout of the workshops, which the main pass and the hit test both run.
#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_look.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_units.h"

namespace {
// Works out which moment of an animated part is due and draws it. BuildingPartTiming turns a clock
// into local time, fade and frame, and BuildingDrawPart joins these with the part's corner and the
// pass look. For workshops, BuildingWorkerAtWork supplies the time a worker has spent inside and
// BuildingLayoutWorkSpots turns it into the stage of each spot and the step being played. The
// layout also writes the level's WorkActionTime, which all buildings using that level description
// share.
constexpr float kPartsFade = 0.5f;

// The five phases of the schedule, three columns each: the worker part played, or -1.
constexpr int32_t kPartsSchedule[5][3] = {{0, 1, 2}, {3, -1, -1}, {0, 1, 2}, {3, -1, -1}, {4, -1, -1}};

// The stage a spot takes when the step of the phase and column ends there; 0 for an unmarked step.
bool PartsStageMark(int32_t phase, int32_t column, float* stage) {
    // Each phase marks its last step, so a spot passes through 0.1, 0.4, 0.7 and 0.9 and ends at
    // -1 after the closing step.
    static constexpr struct {
        int32_t phase, column;
        float stage;
    } kMarks[] = {{0, 2, 0.1f}, {1, 0, 0.4f}, {2, 2, 0.7f}, {3, 0, 0.9f}, {4, 0, -1.0f}};
    for (const auto& m : kMarks)
        if (m.phase == phase && m.column == column) {
            *stage = m.stage;
            return true;
        }
    // The stage is left untouched here; the 0 comes from the caller, which sets it beforehand.
    return false;
}

const CBuildingAnimation* PartsEntry(const CBuildingLevelDesc& level, int32_t index) {
    return index >= 0 && index < level.WorkerAnimations.count ? level.WorkerAnimations[index] : nullptr;
}

// A missing step has length 0 and so takes no time in the schedule.
float PartsLength(const CBuildingLevelDesc& level, int32_t index) {
    const CBuildingAnimation* e = PartsEntry(level, index);
    if (!e) return 0.0f;
    return e->Duration + (e->FadeIn ? kPartsFade : 0.0f) + (e->FadeOut ? kPartsFade : 0.0f);
}
}  // namespace

// Scales the part's offset from its reference size to the drawn body: an OffsetX of 50 at RefWidth
// 200 lands 25 from the left edge of a body 100 wide. The lower bound of 1 prevents a division by
// zero.
void BuildingPartCorner(const CBuildingAnimation& part, float anchorX, float anchorY, float bw, float bh, float* x,
                        float* y) {
    *x = anchorX - bw * 0.5f + part.OffsetX * bw / std::max(part.RefWidth, 1.0f);
    *y = anchorY - bh + part.OffsetY * bh / std::max(part.RefHeight, 1.0f);
}

bool BuildingPartInWindow(const CBuildingAnimation& part, float t) {
    return part.HasWindow && part.WindowStart <= t && t < part.WindowEnd;
}

bool BuildingPartTiming(const CBuildingAnimation& part, float t, BuildingPartTime* out) {
    const float start = part.StartTime - (part.FadeIn ? kPartsFade : 0.0f);
    const float end = part.StartTime + part.Duration + (part.FadeOut ? kPartsFade : 0.0f);
    if (!(start <= t && t < end)) return false;
    float l = t - start, k = 1.0f;
    if (part.FadeIn) {
        // The factor 2 here and in the fade-out is 1 / kPartsFade and must change with it.
        if (l < kPartsFade) k = 2.0f * l;
        l = std::max(l - kPartsFade, 0.0f);
    }
    if (part.FadeOut && l >= part.Duration) {
        k = 1.0f - 2.0f * (l - part.Duration);
        l = part.Duration;
    }
    out->local = l;
    out->fade = std::min(std::max(k, 0.0f), 1.0f);
    // A part without a positive length shows its first frame.
    out->frameMs = 0;
    if (part.Duration > 0.0f) {
        // The frame time is the share of the duration in thousandths: 1.5 of 3 gives 500, and the
        // end is held at 999.
        const float ms = l * 1000.0f / part.Duration;
        out->frameMs = ms >= 999.0f ? 999 : ms > 0.0f ? static_cast<int32_t>(ms) : 0;
    }
    return true;
}

void BuildingDrawPart(const CBuilding& building, const BuildingPassLook& look, const CBuildingAnimation& part, float bw,
                      float bh, const BuildingPartDraw& how) {
    // The body pass takes parts inside their window and the other pass takes the rest, so no part
    // is drawn by both at the same clock. A part without a window never belongs to the body pass.
    const bool inside = BuildingPartInWindow(part, how.clock);
    if (how.bodyPass ? !inside : inside) return;
    // The local time of a work step counts from the step's own start, fades included.
    const float clock = how.useLocalTime ? part.StartTime - (part.FadeIn ? kPartsFade : 0.0f) + how.clock : how.clock;
    BuildingPartTime time;
    if (!BuildingPartTiming(part, clock, &time)) return;
    TextureRecord* picture = part.GetImage();
    if (!picture) return;
    const float strength = look.a * how.intensity * time.fade;
    const auto shade = static_cast<float>(255 - look.d);
    uint32_t word = kBuildingWordNormal, colour;
    if (part.UseAlpha || how.forceNormal) {
        colour = BuildingArgb(BuildingByte(255.0f * strength), 255 - look.d, 255 - look.d, 255 - look.d);
    } else {
        // The additive colour is a plain grey, so shade and strength are both multiplied into it,
        // whereas the normal one carries strength as alpha.
        word = kBuildingWordAdditive;
        colour = BuildingGrey(static_cast<int32_t>(shade * strength));
    }
    float x = 0.0f, y = 0.0f;
    BuildingPartCorner(part, look.anchorX + how.shiftX, look.anchorY + how.shiftY, bw, bh, &x, &y);
    const int32_t w = picture->width, h = picture->height;
    // The red is added at all four corners. This branch returns early, so the selection highlight
    // is not drawn over it.
    if (how.redTint && building.IsInBlockedArea()) {
        const uint32_t colours[4] = {colour, colour, colour, colour};
        const uint32_t red = BuildingArgb(look.alphaByte, 255, 0, 0);
        const uint32_t added[4] = {red, red, red, red};
        grDrawSpriteEx(word, x, y, static_cast<float>(w), static_cast<float>(h), picture, 0, 0, w, h, colours, added,
                       time.frameMs);
        return;
    }
    const auto ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    grDrawSprite(word, ix, iy, w, h, picture, 0, 0, w, h, colour, time.frameMs);
    if (building.IsSelected || building.IsHovered)
        grDrawSprite(kBuildingWordAdditive, ix, iy, w, h, picture, 0, 0, w, h,
                     BuildingGrey(static_cast<int32_t>(kBuildingHighlight * 255.0f * strength)), time.frameMs);
}

// Spots lie on a slanted grid: a higher r moves right and down, a higher w left and down. At scale
// 1, w 1 and r 0 give -37.5 and 19.5.
void BuildingWorkSpotShift(int32_t w, int32_t r, float* x, float* y) {
    const float sx = ScaleX(75.0f) * 0.5f, sy = ScaleY(39.0f) * 0.5f;
    *x = sx * static_cast<float>(r - w);
    *y = sy * static_cast<float>(r + w);
}

// T is written only on success. The index w must not be negative, as only its upper limit is
// tested.
bool BuildingWorkerAtWork(const CBuilding& building, int32_t w, float* T) {
    if (w >= building.Workers.count || !g_pMap) return false;
    const CUnit* unit = WorldUnitReg().FindUnit(building.Workers[w]);
    if (!unit || unit->Action != UnitAction::Inside || !(unit->GetActionTime() >= 0.0f)) return false;
    *T = unit->GetActionTime();
    return true;
}

void BuildingLayoutWorkSpots(CBuildingLevelDesc& level, float T, WorkSpotLayout* out) {
    *out = WorkSpotLayout();
    const int32_t n = level.WorkerAnimations.count;
    float total = 0.0f;
    // This list is kPartsSchedule read row by row, so a change to one needs the same change in the
    // other.
    for (int32_t i : {0, 1, 2, 3, 0, 1, 2, 3, 4}) total += PartsLength(level, i);
    total = std::max(total, 0.00001f);
    if (!(level.WorkActionTime >= total)) level.WorkActionTime = total;
    // With a total of 10, a time of 27 and a second step of 2 without fades, there is room for 2
    // spots. The 7 left over allow 1 extra repeat on each, and the time becomes 2 * (10 + 2) = 24.
    const float spots = std::floor(level.WorkActionTime / total);
    const int32_t reps = spots >= 3.0f ? 3 : spots >= 2.0f ? 2 : 1;
    const CBuildingAnimation* second = PartsEntry(level, 1);
    const float d1 = std::max(second ? second->Duration : 0.0f, 0.00001f);
    const float more =
        std::floor((level.WorkActionTime - static_cast<float>(reps) * total) / (static_cast<float>(reps) * d1));
    // The rule sets no bound: a near-zero second step would repeat without end.
    const int32_t extra =
        more > 0.0f ? more >= static_cast<float>(kWorkSpotExtraCap) ? kWorkSpotExtraCap : static_cast<int32_t>(more)
                    : 0;
    level.WorkActionTime = static_cast<float>(reps) * (total + static_cast<float>(extra) * d1);
    out->reps = reps;
    out->extra = extra;
    // Past the end no step is playing, and out keeps just the counts and its defaults.
    if (T >= level.WorkActionTime) return;

    float R = T;
    auto runStep = [&](int32_t phase, int32_t column, int32_t r) {
        // The column loop does not test R itself, so this guard stops the steps that follow the
        // one being played.
        if (R < 0.0f) return;
        const int32_t index = kPartsSchedule[phase][column];
        const CBuildingAnimation* e = index >= 0 && index < n ? PartsEntry(level, index) : nullptr;
        if (!e) return;
        const float L = PartsLength(level, index);
        float stage = 0.0f;
        const bool marked = PartsStageMark(phase, column, &stage);
        // A step that fits into the remaining time is over and sets its mark; the first that does
        // not fit is the one being played.
        if (R >= L) {
            if (marked) out->stage[r] = stage;
        } else {
            out->step = index;
            out->stepTime = R;
            out->stepSpot = r;
            // The mark is already set while the step fades out.
            if (marked && R >= e->Duration + (e->FadeIn ? kPartsFade : 0.0f)) out->stage[r] = stage;
        }
        // After the step being played R is negative, which ends all the loops.
        R -= L;
    };
    for (int32_t phase = 0; phase < 5 && R >= 0.0f; ++phase)
        for (int32_t r = 0; r < reps && R >= 0.0f; ++r) {
            // Only the second step of the first phase is repeated, extra times for each spot; the
            // third phase plays the same step once.
            int32_t budget = extra;
            for (int32_t column = 0; column < 3; ++column) {
                runStep(phase, column, r);
                if (phase == 0 && column == 1)
                    for (; budget > 0 && R >= 0.0f; --budget) runStep(phase, column, r);
            }
        }
}
