// Stand-ins until fire and damage land: the flames follow the fire level, a fire stops at once,
// and damage only sets the flag.
#include <cmath>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_desc.h"

// Keeps a building's flames in step with FireLevel. UpdateFire works out how many flames are
// wanted, adds missing ones through AddFireEffect or marks surplus ones as Dying, then advances
// and frees them. New flames are inserted by ascending Y, so the list order can serve as a drawing
// order. StopFire just zeroes the level, which leaves the flames to fade out over the following
// updates.
void CBuilding::AddFireEffect() {
    auto* flame = new CFireDesc();
    Vector2f point(0.0f, 0.0f);
    float size = 1.0f;
    RandomFireSpot(&point, &size);
    flame->X = point.x;
    flame->Y = point.y;
    flame->Size = size;
    int32_t at = 0;
    while (at < FireSprites.count && FireSprites[at]->Y < flame->Y) ++at;
    FireSprites.InsertAt(at, flame);
}

void CBuilding::UpdateFire(float dt) {
    const CBuildingLevelDesc* level = GetLevelDesc();
    // Rounding up keeps at least one flame on any burning level with spots: 8 spots at FireLevel
    // 20 give 3.2, so 4 flames.
    const int32_t wanted =
        level && FireLevel > 0.0f ? static_cast<int32_t>(std::ceil(level->GetFireSpotCount() * FireLevel / 50.0f)) : 0;
    int32_t alive = 0;
    for (int32_t k = 0; k < FireSprites.count; ++k)
        if (!FireSprites[k]->Dying) ++alive;
    while (alive < wanted) {
        AddFireEffect();
        ++alive;
    }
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
        if (f->Dying && f->Strength <= 0.0f) {
            delete f;
            FireSprites.RemoveAt(k);
            // RemoveAt has moved the next flame to index k, so k must not advance.
            continue;
        }
        ++k;
    }
}

void CBuilding::StopFire() { FireLevel = 0.0f; }

void CBuilding::SetDamaged() { Damaged = 1; }
