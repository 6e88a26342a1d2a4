// The main pass of a building (site with its label, or body with its animated parts, work spots
// and signs) and the later body pass of the windowed parts.
#include <algorithm>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_look.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_sight.h"

namespace {
// Kinds whose plot counts toward the ambient sound's count of visible buildings.
bool DrawCountsAsScenery(int32_t type) {
    for (int32_t t : {9, 33, 34, 35, 38, 39, 40, 43})
        if (t == type) return true;
    return false;
}

// Every worker part of the level on its channel: the theatre's performers each on their own phase.
void DrawWorkerParts(const CBuilding& building, const TArray<CTheatreWorkAnimFactorDesc*>& factors,
                     const CBuildingLevelDesc& level, int32_t type, const BuildingPassLook& look, float bw, float bh,
                     bool bodyPass) {
    for (int32_t i = 0; i < level.WorkerAnimations.count; ++i) {
        const CBuildingAnimation* part = level.WorkerAnimations[i];
        if (!part) continue;
        BuildingPartDraw how;
        how.bodyPass = bodyPass;
        if (type == BuildingType::Theatre) {
            // Factors and parts are paired by index, so a performer beyond the end of the factor
            // list, or with a null factor or a strength of 0, is left out.
            const CTheatreWorkAnimFactorDesc* factor = i < factors.count ? factors[i] : nullptr;
            if (!factor || !(factor->Strength > 0.0f)) continue;
            how.clock = factor->Phase;
            how.intensity = factor->Strength;
        } else {
            // Outside the theatre the parts share the building's single worker clock and fade
            // together.
            how.clock = building.GetWorkerAnimTime();
            how.intensity = building.GetWorkerAnimAlpha();
        }
        BuildingDrawPart(building, look, *part, bw, bh, how);
    }
}
}  // namespace

// Draws the building once until DrawnMain is reset; further calls return at once. The path splits
// on the construction progress: a site gets its picture, effects and percent label, a built one
// its body, parts, icons and signs. Each path that gets past the flag ends in DrawTail, also when
// the description or the level is missing.
int32_t CBuilding::Draw(float alpha) {
    if (DrawnMain) return 1;
    DrawnMain = 1;
    RegisterHitRecord(1);
    BuildingPassLook look = BuildingLookOf(*this, alpha);
    const CBuildingDesc* desc = GetDesc();
    if (!desc) {
        DrawTail(look, alpha, false);
        return 1;
    }
    if (g_pMap) {
        // The counters grow by plot cells, not by buildings: a 2 x 3 plot adds 6, so large
        // buildings weigh more.
        const int32_t area = desc->PlotWidth * desc->PlotHeight;
        WorldSight().VisibleBuildings2 += area;
        if (DrawCountsAsScenery(desc->TypeCode)) WorldSight().VisibleBuildings += area;
    }
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    // Taken again after LookUpLevelForDraw, so that the drawing below works with the building's
    // state as it is after that call.
    look = BuildingLookOf(*this, alpha);
    if (!level) {
        DrawTail(look, alpha, true);
        return 1;
    }
    const int32_t type = desc->TypeCode;

    // Progress equal to Work already counts as built. DrawBody uses the same limit the other way
    // round, so a site gets no parts in the later pass.
    if (Progress < level->Work) {
        BuildingDrawWhole(*this, look, BuildingPicture(BuildingCurrentSpriteId(*this, *desc, *level, true)), look.body,
                          true);
        BuildingDrawEffects(SiteEffects, look.a);
        // A repair starts at a share of the work already done; its label still counts from 0.
        const float cx = g_pMap ? WorldCamera().CameraX : 0.0f, cy = g_pMap ? WorldCamera().CameraY : 0.0f;
        // With ProgressStart 40, Work 100 and Progress 70 the label is given 30 out of 60, half
        // done, although 70 of the 100 work units are there.
        BuildingDrawProgressLabel(BuildingLabelPercent(Progress - ProgressStart, level->Work - ProgressStart),
                                  cx + CenterX, cy + CenterY, look.body);
        BuildingDrawEffects(DoneEffects, look.a);
        DrawTail(look, alpha, true);
        return 1;
    }

    TextureRecord* body = BuildingPicture(Damaged ? level->DamagedSpriteId : level->SpriteId);
    // Parts are placed relative to the size of the body picture. Without a picture the size is 0
    // and the parts are skipped, while icons, signs, effects and the tail still get their calls.
    const float bw = body ? static_cast<float>(body->width) : 0.0f, bh = body ? static_cast<float>(body->height) : 0.0f;
    if (body) BuildingDrawWhole(*this, look, body, look.body, true);
    // These types take their work spots from DrawWorkSpots, which also draws the worker parts, so
    // DrawWorkerParts is not called for them; that would draw the same parts a second time.
    if (IsBuildingType20To22(type)) {
        if (body) {
            // The first run part is the spot picture of the work-spot layout.
            for (int32_t i = 1; i < level->RunAnimations.count; ++i) {
                if (!level->RunAnimations[i]) continue;
                BuildingPartDraw how;
                how.clock = RunAnimTime;
                how.forceNormal = true;
                how.redTint = false;
                BuildingDrawPart(*this, look, *level->RunAnimations[i], bw, bh, how);
            }
            DrawWorkSpots(look, bw, bh);
        }
        DrawIconRow(look, body, true);
    } else {
        if (body) {
            for (int32_t i = 0; i < level->RunAnimations.count; ++i) {
                if (!level->RunAnimations[i]) continue;
                BuildingPartDraw how;
                how.clock = RunAnimTime;
                how.intensity = RunAnimAlpha;
                BuildingDrawPart(*this, look, *level->RunAnimations[i], bw, bh, how);
            }
            DrawWorkerParts(*this, AnimFactors, *level, type, look, bw, bh, false);
        }
        DrawIconRow(look, body, false);
    }
    DrawBodySigns(look, body);
    BuildingDrawEffects(SiteEffects, look.a);
    BuildingDrawEffects(DoneEffects, look.a);
    DrawTail(look, alpha, true);
    return 1;
}

// Goes through the worker slots, and for each worker at work turns its time T into a layout: a
// number of spot pictures with a stage each, and at most one worker part with its own time. The
// spot pictures are drawn before the worker part of the same slot.
void CBuilding::DrawWorkSpots(const BuildingPassLook& look, float bw, float bh) {
    CBuildingDesc* desc = GetDesc();
    CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    if (!level) return;
    const CBuildingAnimation* spotPart = level->RunAnimations.count > 0 ? level->RunAnimations[0] : nullptr;
    TextureRecord* spotPicture = spotPart ? spotPart->GetImage() : nullptr;
    const float spotAlpha = WorkerAnimAlpha * 255.0f * look.a;
    const uint32_t spotColour = BuildingArgb(BuildingByte(spotAlpha), 255 - look.d, 255 - look.d, 255 - look.d);
    for (int32_t w = 0; w < kWorkSpotMax; ++w) {
        float T = 0.0f;
        if (!BuildingWorkerAtWork(*this, w, &T)) continue;
        WorkSpotLayout layout;
        BuildingLayoutWorkSpots(*level, T, &layout);
        // A missing spot picture ends just this loop; the worker part below is still drawn.
        for (int32_t r = 0; r < layout.reps && spotPicture; ++r) {
            const float s = layout.stage[r];
            // A negative stage marks a repetition that has nothing to show at this time; the
            // negated test skips a NaN too.
            if (!(s >= 0.0f)) continue;
            float px = 0.0f, py = 0.0f;
            BuildingWorkSpotShift(w, r, &px, &py);
            float x = 0.0f, y = 0.0f;
            BuildingPartCorner(*spotPart, look.anchorX + px, look.anchorY + py, bw, bh, &x, &y);
            const int32_t pw = spotPicture->width, ph = spotPicture->height;
            // The stage becomes a frame in thousandths: 0.25 gives 250. The cap keeps a stage of 1
            // at 999 instead of 1000, so the value stays within 0 to 999.
            const int32_t frame = s * 1000.0f >= 999.0f ? 999 : static_cast<int32_t>(s * 1000.0f);
            const auto ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
            grDrawSprite(kBuildingWordNormal, ix, iy, pw, ph, spotPicture, 0, 0, pw, ph, spotColour, frame);
            // The highlight repeats the same rectangle and frame in additive mode, so it brightens
            // exactly the pixels just drawn. It is scaled by spotAlpha and therefore fades along
            // with the spot.
            if (IsSelected || IsHovered)
                grDrawSprite(kBuildingWordAdditive, ix, iy, pw, ph, spotPicture, 0, 0, pw, ph,
                             BuildingGrey(static_cast<int32_t>(kBuildingHighlight * spotAlpha)), frame);
        }
        // A negative step means that no worker part belongs to this moment of the layout; the spot
        // pictures above have been drawn all the same.
        if (layout.step < 0 || !level->WorkerAnimations[layout.step]) continue;
        BuildingPartDraw how;
        how.clock = layout.stepTime;
        // The part runs on the step's own time from the layout, not on the building's shared
        // worker clock, so workers at different points of their cycle show different frames.
        how.useLocalTime = true;
        how.intensity = WorkerAnimAlpha;
        how.forceNormal = true;
        how.redTint = false;
        BuildingWorkSpotShift(w, layout.stepSpot, &how.shiftX, &how.shiftY);
        BuildingDrawPart(*this, look, *level->WorkerAnimations[layout.step], bw, bh, how);
    }
}

// Has its own flag, separate from DrawnMain, so one call of each pass gets through. Sites, and
// buildings without a level or a body picture, set the flag and draw nothing.
int32_t CBuilding::DrawBody(float alpha) {
    if (DrawnBody) return 1;
    DrawnBody = 1;
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = desc ? LookUpLevelForDraw() : nullptr;
    if (!level || Progress < level->Work) return 1;
    // The body itself is not drawn again here; its picture is needed for the width and height from
    // which the parts are placed.
    const TextureRecord* body = BuildingPicture(level->SpriteId);
    if (!body) return 1;
    const float bw = static_cast<float>(body->width), bh = static_cast<float>(body->height);
    // RunAnimAlpha goes into the look that both loops share, so it reaches the worker parts as
    // well as the run parts.
    const BuildingPassLook look = BuildingLookOf(*this, alpha * RunAnimAlpha);
    for (int32_t i = 0; i < level->RunAnimations.count; ++i) {
        if (!level->RunAnimations[i]) continue;
        BuildingPartDraw how;
        how.clock = RunAnimTime;
        how.intensity = RunAnimAlpha;
        how.bodyPass = true;
        BuildingDrawPart(*this, look, *level->RunAnimations[i], bw, bh, how);
    }
    DrawWorkerParts(*this, AnimFactors, *level, desc->TypeCode, look, bw, bh, true);
    return 1;
}
