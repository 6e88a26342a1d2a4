#include "world/scenery/bird.h"

#include "engine/core/random.h"

CMapBird::CMapBird() {
    kind = RandomInt(4);
    wingPhase = RandomFloat(1.0f);
}
