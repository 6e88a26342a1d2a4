// The villager kinds by index and profession, and names for new villagers: a surname with room
// and a first name no living villager of that sex carries with it.
#include "world/map_units.h"

#include <cstdint>

#include "engine/core/random.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/registry_lookup.h"

namespace {
// The first names of the villagers of that sex carrying the surname.
void NamesTaken(MapUnits& units, int32_t male, int32_t surname, TArray<int32_t>* out) {
    out->Clear();
    for (int32_t k = 0; k < units.Units.count; ++k) {
        const CUnit* unit = units.Units[k];
        const CUnitDesc* desc = unit ? units.GetUnitDesc(unit->DescIndex) : nullptr;
        if (!desc || (desc->IsMale != 0) != (male != 0) || unit->GetSurname() != surname) continue;
        out->Add(unit->GetFirstName());
    }
}

bool NamesContain(const TArray<int32_t>& list, int32_t value) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] == value) return true;
    return false;
}
}  // namespace

CUnitDesc* MapUnits::GetUnitDesc(int32_t index) { return LookupAt(UnitDescs, index); }

int32_t MapUnits::RandomUnitDesc(int32_t profession) {
    TArray<int32_t> matches;
    for (int32_t k = 0; k < UnitDescs.count; ++k)
        if (UnitDescs[k] && UnitDescs[k]->Profession == profession) matches.Add(k);
    return LookupRandomOf(matches);
}

int32_t MapUnits::GetUnitCount() { return Units.count; }

void MapUnits::PickUnitName(int32_t male, int32_t* firstName, int32_t* surname) {
    if (!firstName || !surname) return;
    *firstName = -1;
    *surname = -1;
    const TArray<int32_t>& names = male ? ManNames : WomanNames;
    const int32_t half = names.count / 2;
    // A surname takes at most half the first names of a sex: with fewer than two names, or every
    // surname full, there is no name to give, and nothing is drawn.
    TArray<int32_t> taken;
    bool room = false;
    for (int32_t k = 0; k < Surnames.count && half > 0 && !room; ++k) {
        NamesTaken(*this, male, Surnames[k], &taken);
        room = taken.count < half;
    }
    if (!room) return;
    for (;;) {
        const int32_t drawn = Surnames[RandomValueToInt(RandomStep(g_randomSeed), Surnames.count)];
        NamesTaken(*this, male, drawn, &taken);
        if (taken.count >= half) continue;
        int32_t name = -1;
        do {
            name = names[RandomValueToInt(RandomStep(g_randomSeed), names.count)];
        } while (NamesContain(taken, name));
        *firstName = name;
        *surname = drawn;
        return;
    }
}
