/*
 * Gives a new flame its own random size, starting frame and speed.
 */
#include "settlement/buildings/fire_desc.h"

#include "engine/core/random.h"

CFireDesc::CFireDesc() {
    Scale = 0.8f + RandomFloat(0.3f);
    Phase = RandomFloat(1.0f);
    Speed = 0.7f + RandomFloat(0.4f);
}
