// The idle choice of a villager with nothing to do: talk with its partner, go back to work or to
// its free time, stroll, look for someone to talk with, or stand.
#include <cstdint>

#include "engine/core/random.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map.h"

namespace {

// Starts the talk action facing the villager's place: a length a little off the record's and a
// start a little into it, so that two talkers do not speak in step.
void StartTalking(CUnit& unit) {
    unit.Action = UnitAction::Talk;
    const CUnitDesc* desc = unit.GetDesc();
    const CUnitActionDesc* record = desc ? desc->GetAction(UnitAction::Talk) : nullptr;
    if (!record) return;
    unit.Direction =
        unit.GetDirectionTo(unit.GetPlaceCell().x, unit.GetPlaceCell().y, unit.GetPlaceSub().x, unit.GetPlaceSub().y);
    unit.ActionCycles = record->Cycles;
    unit.ActionLength = record->Length * (0.95f + RandomFloat(0.1f));
    unit.ActionTime = record->Length * RandomFloat(0.1f);
}

void StandIdle(CUnit& unit) {
    unit.Action = UnitAction::Stand;
    const CUnitDesc* desc = unit.GetDesc();
    if (const CUnitActionDesc* record = desc ? desc->GetAction(UnitAction::Stand) : nullptr)
        unit.Direction = record->RandomDirection();
    unit.ActionTime = 0.0f;
}

void StartMeetingWalk(CUnit& unit) {
    unit.Strolling = 0;
    unit.Action = UnitAction::Walk;
    unit.StartWalk();
}

}  // namespace

int32_t CUnit::MeetUnit() {
    if (Removed || !GetDesc()) return 0;
    FireBuildingId = -1;
    SpareBuildingId = -1;
    CMap* map = g_pMap;
    if (!map) return 0;

    if (PartnerId != -1) {
        CUnit* partner = map->UnitReg.FindUnit(PartnerId);
        if (partner && partner->PartnerId == Id) {
            const UnitAction theirs = partner->Action;
            if (theirs == UnitAction::Stand || theirs == UnitAction::Talk || theirs == UnitAction::StandStill) {
                StartTalking(*this);
                if (theirs != UnitAction::Talk) StartTalking(*partner);
            } else {
                StandIdle(*this);
            }
            return 1;
        }
        PartnerId = -1;
        Strolling = 0;
    }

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

    const float e = RandomFloat(kIdleWeightTotal);
    if (e <= kIdleWeightWander) {
        Strolling = 1;
        Action = UnitAction::Walk;
        Point2i cell, sub;
        PickWanderCellNearHome(&cell, &sub);
        TargetCol = cell.x;
        TargetRow = cell.y;
        TargetSubCol = sub.x;
        TargetSubRow = sub.y;
        StartWalk();
        return 1;
    }
    if (e <= kIdleWeightWander + kIdleWeightMeet) {
        CUnit* partner = map->UnitReg.FindUnit(map->FindUnitNear(Id, Col, Row, kPartnerSearchRadius));
        if (partner && partner != this) {
            PartnerId = partner->Id;
            TalkSide = RandomInt(2);
            TalkBubble = RandomInt(10);
            BubbleAlpha = 0.0f;
            partner->TalkSide = 1 - TalkSide;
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
            StartMeetingWalk(*this);
            partner->TalkBubble = RandomInt(10);
            partner->BubbleAlpha = 0.0f;
            StartMeetingWalk(*partner);
            return 1;
        }
        PartnerId = -1;
    }
    Strolling = 1;
    StandIdle(*this);
    return 1;
}
