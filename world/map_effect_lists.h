#pragma once

#include "engine/core/tarray.h"

class CEffect;
class CLightningEffect;

// The running effects the world owns: lightnings, the effects drawn over the map and those drawn
// on the screen, and the wait before the next meteor.
struct MapEffectLists {
    float MeteorTimer = 5.0f;
    TArray<CLightningEffect*> Lightnings;
    TArray<CEffect*> MapEffects;
    TArray<CEffect*> ScreenEffects;
};
