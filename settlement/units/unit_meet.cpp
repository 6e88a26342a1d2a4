// The idle choice of a villager with nothing to do: talk with its partner, go back to work or to
// its free time, stroll, look for someone to talk with, or stand.
#include <cstdint>

#include "engine/core/random.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map_access.h"
#include "world/map_lookups.h"
#include "world/map_units.h"

// Starts the talk action facing the villager's place: a length a little off the record's and a
// start a little into it, so that two talkers do not speak in step.
void CUnit::StartTalking() {
    Action = UnitAction::Talk;
    const CUnitDesc* desc = GetDesc();
    const CUnitActionDesc* record = desc ? desc->GetAction(UnitAction::Talk) : nullptr;
    // Action is already Talk here, so a missing record still leaves the villager talking, with its
    // former direction and timing.
    if (!record) return;
    Direction = GetDirectionTo(GetPlaceCell().x, GetPlaceCell().y, GetPlaceSub().x, GetPlaceSub().y);
    ActionCycles = record->Cycles;
    // The factor runs from 0.95 to about 1.05, so a record length of 10 gives a talk of 9.5 to
    // 10.5, starting up to 1 into it.
    ActionLength = record->Length * (0.95f + RandomFloat(0.1f));
    ActionTime = record->Length * RandomFloat(0.1f);
}

// The direction is drawn anew at each call, unless the record is missing; then the villager keeps
// facing as it did.
void CUnit::StandIdle() {
    Action = UnitAction::Stand;
    const CUnitDesc* desc = GetDesc();
    if (const CUnitActionDesc* record = desc ? desc->GetAction(UnitAction::Stand) : nullptr)
        Direction = record->RandomDirection();
    ActionTime = 0.0f;
}

// Both partners pass through here after their targets and places have been stored, because the
// walk starts at once. Clearing Strolling sets this walk apart from the idle stroll.
void CUnit::StartMeetingWalk() {
    Strolling = 0;
    Action = UnitAction::Walk;
    StartWalk();
}

// The choices are tried in a fixed order: an existing partner first, then an expired JobTimer,
// then the random idle draw. A villager with a valid partner therefore finishes its meeting before
// it changes jobs. The result is 0 only when the villager cannot act or the re-plan reports 0.
int32_t CUnit::MeetUnit() {
    if (Removed || !GetDesc()) return 0;
    FireBuildingId = -1;
    SpareBuildingId = -1;
    if (!g_pMap) return 0;
    MapUnits& units = WorldUnitReg();

    if (PartnerId != -1) {
        CUnit* partner = units.FindUnit(PartnerId);
        // A partnership counts only while both sides name each other. A partner that has left the
        // world or joined someone else fails this test, and the link is dropped below.
        if (partner && partner->PartnerId == Id) {
            const UnitAction theirs = partner->Action;
            // These three actions show that the partner has stopped walking. In any other action
            // it may still be on its way, so this villager stands and waits.
            if (theirs == UnitAction::Stand || theirs == UnitAction::Talk || theirs == UnitAction::StandStill) {
                StartTalking();
                // A partner already talking is left alone, since a new start would reset its
                // running talk.
                if (theirs != UnitAction::Talk) partner->StartTalking();
            } else {
                StandIdle();
            }
            return 1;
        }
        PartnerId = -1;
        Strolling = 0;
    }

    // The period is over: work turns into free time, and any other job turns into work. Phase
    // returns to 0 so that the new job starts from its first step.
    if (JobTimer <= 0.0f) {
        Phase = 0;
        if (Job == 0) {
            Job = 1;
            JobTimer = kFreeTimePeriod;
        } else {
            Job = 0;
            JobTimer = kWorkPeriod;
        }
        return NextAction();
    }

    // One draw over the sum of 70 decides: up to 15 wanders, above that up to 20 looks for a
    // partner, and the rest stands. A failed partner search also ends in standing.
    const float e = RandomFloat(kIdleWeightTotal);
    if (e <= kIdleWeightWander) {
        Strolling = 1;
        Action = UnitAction::Walk;
        Point2i cell, sub;
        // The picker fills both points even when it finds nothing, falling back to the villager's
        // own position, so the target is set either way.
        PickWanderCellNearHome(&cell, &sub);
        TargetCol = cell.x;
        TargetRow = cell.y;
        TargetSubCol = sub.x;
        TargetSubRow = sub.y;
        StartWalk();
        return 1;
    }
    if (e <= kIdleWeightWander + kIdleWeightMeet) {
        CUnit* partner = units.FindUnit(FindUnitNear(units, WorldGrid(), Id, Col, Row, kPartnerSearchRadius));
        if (partner && partner != this) {
            PartnerId = partner->Id;
            TalkSide = RandomInt(2);
            TalkBubble = RandomInt(10);
            BubbleAlpha = 0.0f;
            // The sides are opposite, 0 and 1, so that one talks while the other listens.
            partner->TalkSide = 1 - TalkSide;
            // If the partner was linked to a third villager, that link is now one-sided and the
            // third villager drops it on its next pass through here.
            partner->PartnerId = Id;
            Point2i t, ts, p, ps, pt, pts, pp, pps;
            if (PickMeetingPlaces(&t, &ts, &p, &ps, partner->Col, partner->Row, &pt, &pts, &pp, &pps)) {
                TargetCol = t.x, TargetRow = t.y, TargetSubCol = ts.x, TargetSubRow = ts.y;
                PlaceCol = p.x, PlaceRow = p.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
                partner->TargetCol = pt.x, partner->TargetRow = pt.y;
                partner->TargetSubCol = pts.x, partner->TargetSubRow = pts.y;
                partner->PlaceCol = pp.x, partner->PlaceRow = pp.y;
                partner->PlaceSubCol = pps.x, partner->PlaceSubRow = pps.y;
            }
            StartMeetingWalk();
            partner->TalkBubble = RandomInt(10);
            partner->BubbleAlpha = 0.0f;
            partner->StartMeetingWalk();
            return 1;
        }
        PartnerId = -1;
    }
    Strolling = 1;
    StandIdle();
    return 1;
}
