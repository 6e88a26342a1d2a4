/*
 * Fades a performer in and out: Advance lowers the strength while the wait runs, then raises it
 * until the on time is spent and both times are drawn anew.
 */
#include "settlement/buildings/theatre_work_anim_factor_desc.h"

#include "engine/core/random.h"

CTheatreWorkAnimFactorDesc::CTheatreWorkAnimFactorDesc() {
    Phase = RandomFloat(0.5f);
    Strength = 0.0f;
    OnTime = 5.0f + RandomFloat(5.0f);
    WaitTime = 2.0f + RandomFloat(15.0f);
}

void CTheatreWorkAnimFactorDesc::Advance(float dt) {
    Phase += dt;
    if (Phase >= 0.5f) Phase -= 0.5f;
    WaitTime -= dt;
    if (WaitTime > 0.0f) {
        Strength -= 3.0f * dt;
        if (Strength < 0.0f) Strength = 0.0f;
        return;
    }
    // WaitTime stays at or below 0 until the redraw, so this part keeps running; full strength
    // takes a third of a second.
    Strength += 3.0f * dt;
    if (Strength > 1.0f) Strength = 1.0f;
    OnTime -= dt;
    if (OnTime <= 0.0f) {
        OnTime = 5.0f + RandomFloat(5.0f);
        WaitTime = 2.0f + RandomFloat(15.0f);
    }
}
