#include "settlement/buildings/fire_desc.h"

#include "engine/core/random.h"

CFireDesc::CFireDesc() {
    Size = 0.8f + RandomFloat(0.3f);
    Phase = RandomFloat(1.0f);
    PhaseSpeed = 0.7f + RandomFloat(0.4f);
}
