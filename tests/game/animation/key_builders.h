#pragma once
#include "game/animation/animation_object.h"

// Keys appended to a track, as an authoring tool would make them (default curves unless a mode
// is given).
namespace anm_test {

inline C_FloatKey* FloatKey(TArray<C_FloatKey*>& track, float time, float value, int32_t mode = 0) {
    auto* k = new C_FloatKey();
    k->time = time;
    k->value = value;
    k->curve.mode = mode;
    track.Add(k);
    return k;
}

inline C_VectorKey* VectorKey(TArray<C_VectorKey*>& track, float time, float x, float y) {
    auto* k = new C_VectorKey();
    k->time = time;
    k->x = x;
    k->y = y;
    track.Add(k);
    return k;
}

}  // namespace anm_test
