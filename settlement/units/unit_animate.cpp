// The villager's per-frame step: relocation, the panel's fade, the speed-up and its trail, the
// swamp, the carry status, the call to a fire, the job step, the action and the selection pose.
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_economy.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {

constexpr float kRelocateSpeed = 2.0f;
constexpr float kPanelHoverDelay = 1.0f;
constexpr float kPanelFadeIn = 2.0f, kPanelFadeOut = 3.0f;
constexpr float kTrailPuffsPerSecond = 10.0f;
constexpr float kUnitMovedMin = 0.00001f;
constexpr float kSwampSink = 2.0f, kSwampRise = 4.0f, kSwampFade = 2.0f;
constexpr float kSwampRingSpeed = 1.2f;

// A particle effect of a slot, map-relative, on the villager's sub-cell.
void AddSubCellPuff(const CUnit& unit, int32_t slot, float size) {
    CMapEllement* cell = WorldGrid().GetEllement(unit.Col, unit.Row);
    CMapInnerEllement* sub = cell ? cell->GetInnerEllement(unit.SubCol, unit.SubRow) : nullptr;
    if (!sub) return;
    sub->Effects.Add(new CParticleEffect(1, unit.X, unit.Y, size, g_particleSlots[slot]));
    // The cell keeps a list built from its sub-cells' effects, so it is rebuilt after one is
    // added.
    cell->RebuildEffectList();
}

float ClampUnit(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

}  // namespace

// Runs one frame for the villager. The order matters: speed, swamp and a call to a fire are
// settled first, then AdvanceAction plays the action, and the selection pose comes last because it
// depends on the action just chosen.
void CUnit::Animate(float dt) {
    if (Removed || !g_pMap) return;
    if (Relocating) {
        const float before = RelocateTime;
        RelocateTime += kRelocateSpeed * dt;
        // A relocation takes half a second, as its time runs from 0 to 1 at 2 per second. The move
        // itself happens once, on the step that crosses the middle.
        if (before < 0.5f && RelocateTime >= 0.5f) Relocate();
        if (RelocateTime >= 1.0f) {
            Relocating = 0;
            RelocateTime = 0.0f;
        }
    }
    if (Selected) {
        PanelAlpha = 0.0f;
        HoverTime = 0.0f;
    } else if (Hovered) {
        HoverTime += dt;
        if (HoverTime >= kPanelHoverDelay) {
            HoverTime = kPanelHoverDelay;
            PanelAlpha = std::fmin(PanelAlpha + kPanelFadeIn * dt, 1.0f);
        } else {
            PanelAlpha = std::fmax(PanelAlpha - kPanelFadeOut * dt, 0.0f);
        }
    } else {
        PanelAlpha -= kPanelFadeOut * dt;
        // The hover time is only forgotten once the panel has faded out completely, so a pointer
        // that returns during the fade does not wait out the delay again.
        if (PanelAlpha < 0.0f) PanelAlpha = HoverTime = 0.0f;
    }
    // An overlay also stops the speed-up's clock, so time spent in the hand or greeting is not
    // taken from it.
    if (OverlayAction < 0) {
        SpeedUpTime -= dt;
        if (SpeedUpTime <= 0.0f) {
            SpeedUpTime = 0.0f;
            SpeedFactor = WorldEconomy().SpeedBonus;
        } else if (std::hypot(X - PrevX, Y - PrevY) > kUnitMovedMin) {
            // Puffs come every 0.1 s while the villager moves. A long frame still gives one: at dt
            // = 0.25 the timer goes from 0 to 2.5, one puff is added and 0.5 is carried over.
            TrailTimer += kTrailPuffsPerSecond * dt;
            if (TrailTimer >= 1.0f) {
                AddSubCellPuff(*this, kPyroRunningTrail, 0.2f + RandomFloat(0.1f));
                while (TrailTimer >= 1.0f) TrailTimer -= 1.0f;
            }
        }
    }
    // Stored before AdvanceAction moves the villager, so the trail test on the next frame sees the
    // distance covered in this one.
    PrevX = X;
    PrevY = Y;
    if (Job == 0 || Job == 1) JobTimer = std::fmax(JobTimer - dt, 0.0f);
    const int32_t wasInSwamp = InSwamp;
    const CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
    InSwamp = cell && cell->TerrainType == Terrain::Swamp ? 1 : 0;
    Visibility = ClampUnit(Visibility + (cell && cell->GhostFlag ? -kSwampFade : kSwampFade) * dt);
    // A held villager counts as out of the swamp whatever cell it is over. When it is let go over
    // one, wasInSwamp is 0 on the next frame and the entry puff plays.
    if (OverlayAction == UnitAction::Held) {
        SinkDepth = 0.0f;
        InSwamp = 0;
    }
    if (SinkDepth > 0.0f) {
        BobPhase += kSwampRingSpeed * dt;
        if (BobPhase >= 1.0f) BobPhase -= 1.0f;
    }
    if (InSwamp) {
        if (!wasInSwamp && cell) AddSubCellPuff(*this, kPyroSwampWalk, 0.5f + RandomFloat(0.1f));
        // Sinking in fully takes half a second, coming out a quarter.
        SinkDepth = std::fmin(SinkDepth + kSwampSink * dt, 1.0f);
    } else {
        SinkDepth = std::fmax(SinkDepth - kSwampRise * dt, 0.0f);
    }
    if (((Job == 2 || Job == 3) && WorkBuildingId >= 0) && IsRevoltAction(Action))
        StatusText = cell && cell->BuildingId == WorkBuildingId ? 1 : 20;
    // Only a villager without an existing work building, and not already on job 4, is called to a
    // fire. Phase and StepPending are reset together so that a step left over from the old job
    // cannot advance the new one.
    if (Job != 4 && !WorldBuildingReg().FindBuilding(WorkBuildingId)) {
        const int32_t burning = WorldBuildingReg().FindBurningBuilding(Col, Row);
        if (burning >= 0) {
            FireBuildingId = burning;
            Job = 4;
            Phase = 0;
            StepPending = 0;
            NextAction();
        }
    }
    Update();
    if (AdvanceAction(dt)) {
        if (StepPending) {
            WorkStep();
            // Tested a second time because WorkStep may have cleared it after choosing the phase
            // itself.
            if (StepPending) {
                ++Phase;
                StepPending = 0;
            }
        }
        if (NextAction()) {
            Strolling = 0;
            PartnerId = -1;
        } else {
            MeetUnit();
        }
    }
    // The action may have changed above, so a revolting greeting is swapped for the plain one as
    // soon as the revolt action has ended.
    if (OverlayAction == UnitAction::SelectedRevolting && !IsRevoltAction(Action))
        OverlayAction = Code(UnitAction::Selected);
    if (Selected && OverlayAction != UnitAction::Held) {
        SelectTime -= dt;
        if (SelectTime <= 0.0f) {
            Selected = 0;
            // The panel starts from full when the selection ends and, if the pointer is not on the
            // villager, fades out over a third of a second.
            PanelAlpha = 1.0f;
        } else if (OverlayAction != UnitAction::Selected && OverlayAction != UnitAction::Held &&
                   OverlayAction != UnitAction::SelectedRevolting) {
            OverlayAction = Code(IsRevoltAction(Action) ? UnitAction::SelectedRevolting : UnitAction::Selected);
            const CUnitDesc* desc = GetDesc();
            const CUnitActionDesc* record = desc ? desc->GetAction(OverlayAction) : nullptr;
            OverlayDirection = record ? record->RandomDirection() : Direction;
            if (record) {
                OverlayCycles = record->Cycles;
                OverlayLength = record->Length;
            }
            OverlayTime = 0.0f;
        }
    }
}
