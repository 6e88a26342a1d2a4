// Stand-in until the building update and fire land: the theatre's performers and the flames
// follow the level and the fire level.
#include <cmath>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_desc.h"

// The new flame belongs to FireSprites from here on; Update deletes it once it has burnt out.
void CBuilding::AddFireEffect() {
    auto* flame = new CFireDesc();
    Vector2f point(0.0f, 0.0f);
    float size = 1.0f;
    RandomFireSpot(&point, &size);
    flame->X = point.x;
    flame->Y = point.y;
    flame->Size = size;
    // The list stays in ascending Y: with flames at 10 and 20, one at 15 goes in at index 1. At an
    // equal Y the newcomer goes first.
    int32_t at = 0;
    while (at < FireSprites.count && FireSprites[at]->Y < flame->Y) ++at;
    FireSprites.InsertAt(at, flame);
}

int32_t CBuilding::Update(float dt) {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (desc && level && desc->TypeCode == kBuildingTypeTheatre) {
        while (AnimFactors.count < level->WorkerCapacity) AnimFactors.Add(new CTheatreWorkAnimFactorDesc());
        for (int32_t k = 0; k < AnimFactors.count; ++k) AnimFactors[k]->Advance(dt);
    }
    // A fire level of 50 asks for one flame per spot. Six spots at level 20 give 2.4, rounded up
    // to 3, so even a faint fire shows a flame if the level has spots.
    const int32_t wanted =
        level && FireLevel > 0.0f ? static_cast<int32_t>(std::ceil(level->GetFireSpotCount() * FireLevel / 50.0f)) : 0;
    int32_t alive = 0;
    for (int32_t k = 0; k < FireSprites.count; ++k)
        if (!FireSprites[k]->Dying) ++alive;
    while (alive < wanted) {
        AddFireEffect();
        ++alive;
    }
    // Surplus flames are only marked, from the highest Y down, and fade out in the loop below. A
    // dying flame is not revived; if the fire grows again, a new one is added.
    for (int32_t k = FireSprites.count - 1; k >= 0 && alive > wanted; --k)
        if (!FireSprites[k]->Dying) {
            FireSprites[k]->Dying = 1;
            --alive;
        }
    for (int32_t k = 0; k < FireSprites.count;) {
        CFireDesc* f = FireSprites[k];
        if (f->Dying) {
            f->Strength -= 2.0f * dt;
        } else {
            f->Strength += dt;
            if (f->Strength > 1.0f) f->Strength = 1.0f;
        }
        f->Phase += f->PhaseSpeed * dt;
        while (f->Phase >= 1.0f) f->Phase -= 1.0f;
        // The index stays put after a removal because the next flame slides into this place.
        if (f->Dying && f->Strength <= 0.0f) {
            delete f;
            FireSprites.RemoveAt(k);
            continue;
        }
        ++k;
    }
    return 1;
}
