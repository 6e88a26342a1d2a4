// Playing a villager's action: overlays that freeze it, idling, chopping, hammering, talking,
// entering and leaving, and what the end of a job step does.
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_walk_rules.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/scenery/tree.h"

namespace {

constexpr float kChopStrokePoint = 0.6f;    // of the action's length
constexpr float kHammerSoundPoint = 0.65f;  // of a hammer cycle
constexpr float kActionLengthMin = 0.00001f;
constexpr float kDoorActionLength = 1.0f;  // entering and leaving, whatever the record says
constexpr float kHandSwingDecay = 2.0f;
constexpr float kHandSwingFloor = 1.0f;
// A bubble fades in over the first fifth of a speaking cycle and out over the last fifth.
constexpr float kTalkFadeIn = 0.2f, kTalkFadeOut = 0.8f, kTalkFadeSpan = 0.2f;

// The number of cycles played by a time: k t / L, or 0 for a length of (almost) nothing.
float ActionPhaseAt(float t, float length, int32_t cycles) {
    return length > kActionLengthMin ? static_cast<float>(cycles) * t / length : 0.0f;
}

float ActionFraction(float p) { return p - std::floor(p); }

// The world's building of an id, when both exist.
CBuilding* ActionBuilding(int32_t id) { return g_pMap ? WorldBuildingReg().FindBuilding(id) : nullptr; }

// One chop stroke on the place's tree: a stroke fewer, a shake, leaning away from the chopper.
void LandChopStroke(const CUnit& unit, CTree* tree) {
    if (tree) tree->Chop(unit.GetDirection() == 1 ? -1 : 1);
}

void PlayHammerSound(const CUnit& unit) {
    if (!g_pMusicManager || !g_pMap) return;
    g_pMusicManager->PlaySoundAtPoint(
        "anim_hammer", static_cast<int32_t>(unit.X + WorldCamera().CameraX),
        static_cast<int32_t>(unit.Y - WorldUnitReg().UnitFootOffset + WorldCamera().CameraY));
}

}  // namespace

void CUnit::SwingBy(float push, float minSpeed, float maxSpeed) {
    SwingSpeed += push;
    SwingSpeed = std::fmin(std::fmax(SwingSpeed, minSpeed), maxSpeed);
    if (SwingPhase <= 1.0f) SwingPhase += 1.0f;
}

// Plays dt seconds of the current action and returns 1 once it has ended, which is Animate's cue
// to finish the job step and ask for the next action. A return of 0 means it is still playing,
// frozen by an overlay, or the villager is out of play.
int32_t CUnit::AdvanceAction(float dt) {
    if (Removed) return 0;
    // A villager stays on the map only while its home or its work place can be found; losing both
    // marks it removed.
    if (!ActionBuilding(HomeBuildingId) && !ActionBuilding(WorkBuildingId)) {
        Removed = 1;
        return 0;
    }
    const CUnitDesc* desc = GetDesc();
    if (!desc) return 0;
    // An overlay returns before ActionTime is touched, so the action underneath resumes where it
    // stopped. It also drops the partner, which ends the villager's link to a talk.
    if (OverlayAction >= 0) {
        PartnerId = -1;
        if (OverlayAction == UnitAction::Held) {
            // A moving swing slows by 2 per second but not below 1, so from 1.5 a step of 0.5 s
            // gives 1 and not 0.5. A speed of 0 is left at 0.
            if (SwingSpeed > 0.0f) {
                SwingSpeed -= kHandSwingDecay * dt;
                if (SwingSpeed < kHandSwingFloor) SwingSpeed = kHandSwingFloor;
            }
            SwingPhase -= SwingSpeed * dt;
            if (SwingPhase <= 0.0f) SwingPhase += 1.0f;
            // The hand pose has no length of its own: it lasts until the map names another dragged
            // villager, or none.
            if (!g_pMap || WorldActs().DraggedUnitId != Id) OverlayAction = -1;
        } else {
            OverlayTime += dt;
            if (OverlayTime >= OverlayLength) OverlayAction = -1;
        }
        return 0;
    }
    const CUnitActionDesc* record = desc->GetAction(Action);
    // Without a record there is nothing to play, so the action counts as ended and the job can
    // move on.
    if (!record) return 1;
    if (IsWalkAction(Action)) return AdvanceWalk(dt);
    const float s = SpeedFactor, length = ActionLength;
    const float before = ActionTime;
    // The phase before the step is kept so that the cases below can tell whether a cycle boundary
    // was crossed during it.
    const float p0 = ActionPhaseAt(before, length, ActionCycles);
    switch (Action) {
        case UnitAction::Stand:
        case UnitAction::StandStill: {
            ActionTime += s * dt;
            // The choice is made once per finished cycle and not on each frame. With 4 cycles over
            // 2 s, a step from 0.45 to 0.55 s moves the phase from 0.9 to 1.1 and draws: 0 pauses,
            // 1 stands and turns to a neighbouring direction, anything else stands as before.
            if (std::floor(ActionPhaseAt(ActionTime, length, ActionCycles)) != std::floor(p0)) {
                const int32_t pick = RandomInt(3);
                if (pick == 0) {
                    Action = UnitAction::StandStill;
                } else {
                    Action = UnitAction::Stand;
                    if (pick == 1) Direction = record->NearDirection(Direction);
                }
            }
            break;
        }
        case UnitAction::Chop: {
            // The tree is looked up again on each step through the place's cell and sub-cell, so a
            // place that has lost its tree gives null here and the chopping ends below.
            CMapEllement* place = g_pMap ? WorldGrid().GetEllement(PlaceCol, PlaceRow) : nullptr;
            const CMapInnerEllement* sub = place ? place->GetInnerEllement(PlaceSubCol, PlaceSubRow) : nullptr;
            CTree* tree = sub ? sub->Tree : nullptr;
            ActionTime += s * dt;
            const float stroke = kChopStrokePoint * length;
            // An action of no length lands its stroke each time it wraps.
            if (length > kActionLengthMin && before < stroke && ActionTime >= stroke) LandChopStroke(*this, tree);
            if (ActionTime >= length) {
                if (length <= kActionLengthMin) LandChopStroke(*this, tree);
                if (!tree || tree->ChopsLeft < 1) {
                    ActionTime = length;
                    return 1;
                }
                // Strokes are left, so the action repeats; keeping the overrun instead of starting
                // from 0 holds the rhythm steady at any frame rate.
                ActionTime -= length;
            }
            return 0;
        }
        case UnitAction::Hammer: {
            const float f0 = ActionFraction(p0);
            ActionTime += s * dt;
            const float f1 = ActionFraction(ActionPhaseAt(ActionTime, length, ActionCycles));
            if ((f0 <= kHammerSoundPoint && f1 >= kHammerSoundPoint) || f0 > f1) PlayHammerSound(*this);
            if (ActionTime >= length) {
                const CBuilding* site = ActionBuilding(WorkBuildingId);
                // Hammering repeats until the site is built or gone. Clearing the work building
                // before returning 1 means NextAction already sees the villager without a work
                // place.
                if (!site || site->IsBuilt()) {
                    WorkBuildingId = -1;
                    ActionTime = length;
                    return 1;
                }
                ActionTime -= length;
            }
            return 0;
        }
        case UnitAction::Talk: {
            // Plain dt is used here, without the speed factor, so a speed-up does not shorten a
            // talk.
            ActionTime += dt;
            const float p = ActionPhaseAt(ActionTime, length, ActionCycles);
            const int32_t n = static_cast<int32_t>(std::floor(p));
            // Turns last two cycles: n counts cycles and h counts turns. Side 0 is silent in turns
            // 0, 2 and so on, side 1 in turns 1, 3 and so on, so two partners on different sides
            // alternate.
            const int32_t h = n / 2;
            if ((TalkSide == 0 && h % 2 == 0) || (TalkSide == 1 && h % 2 != 0)) {
                // The bubble is drawn anew on each silent step while it is invisible, so the last
                // draw is the one shown through the next speaking turn.
                TalkBubble = RandomInt(10);
                BubbleAlpha = 0.0f;
            } else {
                const float g = p - static_cast<float>(n);
                // The fade in belongs to the first cycle of a turn and the fade out to the second.
                // For side 0, p = 2.1 gives 0.1 / 0.2 = 0.5, p = 2.9 and 3.1 stay at 1, and p =
                // 3.9 gives 0.5 again.
                if (g < kTalkFadeIn && n % 2 == 0)
                    BubbleAlpha = g / kTalkFadeSpan;
                else if (g > kTalkFadeOut && n % 2 != 0)
                    BubbleAlpha = (1.0f - g) / kTalkFadeSpan;
                else
                    BubbleAlpha = 1.0f;
            }
            if (ActionTime >= length) {
                PartnerId = -1;
                ActionTime = length;
                return 1;
            }
            return 0;
        }
        case UnitAction::Enter:
        case UnitAction::Leave: {
            ActionTime += s * dt;
            if (std::floor(ActionPhaseAt(ActionTime, length, ActionCycles)) != std::floor(p0) && RandomInt(2) == 0)
                Direction = record->NearDirection(Direction);
            // The end is tested against the fixed door time, while the record's length still sets
            // how often a turn may happen above.
            if (ActionTime >= kDoorActionLength) {
                ActionTime = kDoorActionLength;
                return 1;
            }
            return 0;
        }
        default:
            ActionTime += s * dt;
            break;
    }
    // Reached by the two standing actions and by those without a case of their own. The time is
    // held at the length, so it does not run past the end.
    if (ActionTime >= length) {
        ActionTime = length;
        return 1;
    }
    return 0;
}

// Runs the effect of a finished job step, called by Animate while StepPending is set and before
// Phase moves on. Leaving StepPending set lets Animate advance the phase; clearing it keeps the
// phase chosen here.
void CUnit::WorkStep() {
    if (Removed || !GetDesc() || !g_pMap) return;
    if (Job == 4 && Phase == 4) {
        CBuilding* burning = ActionBuilding(FireBuildingId);
        if (burning && burning->IsOnFire()) burning->Extinguish();
        return;
    }
    if (Job != 0 || GetKind() != 2 || Phase != 2) return;
    const CBuilding* work = ActionBuilding(WorkBuildingId);
    const CBuildingDesc* desc = work ? work->GetDesc() : nullptr;
    // At a work place with no level record whose cycle value is 4, the villager takes the waiting
    // status and goes back to phase 0. StepPending must be cleared with it, or Animate would raise
    // the phase to 1 at once.
    if (!desc || GetWorkCycle(2, desc->TypeCode) != 4 || work->GetLevelDesc()) return;
    StatusText = GetWorkCycleWaitStatus(desc->TypeCode);
    Phase = 0;
    StepPending = 0;
}
