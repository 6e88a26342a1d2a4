#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "world/registry_lookup.h"

class CTreeDesc;

// The tree kinds of the description file, by index.
struct MapTreeKinds {
    TArray<CTreeDesc*> TreeDescs;

    CTreeDesc* GetTreeDesc(int32_t index) { return LookupAt(TreeDescs, index); }
};
