// The villager kinds by index and profession, and names for new villagers: a surname with room
// and a first name no living villager of that sex carries with it; the name lists and the feet of
// a villager's picture.
#include "world/map_units.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/registry_lookup.h"

namespace {
constexpr const char* kInitTranslation = "data\\translation.ini";
constexpr const char* kInitWorkerPicture = "data\\worker_m_idle1_ne.png";

// One villager name list: n from the count key, then the keys "<prefix>%02i" from 01.
void InitLoadNameList(TArray<int32_t>& list, const char* countKey, const char* prefix) {
    list.Clear();
    const int32_t n = iniGetInt(kInitTranslation, "UnitName", countKey, 0);
    for (int32_t i = 1; i <= n; ++i) {
        char key[48];
        std::snprintf(key, sizeof key, "%s%02i", prefix, i);
        list.Add(g_pScene ? g_pScene->FindText(key, "UnitName", 1) : -1);
    }
}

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

void MapUnits::LoadUnitNames() {
    InitLoadNameList(ManNames, "MAN_NAME_COUNT", "MAN_NAME_");
    InitLoadNameList(WomanNames, "WOMAN_NAME_COUNT", "WOMAN_NAME_");
    InitLoadNameList(Surnames, "SURNAME_COUNT", "SURNAME_");
}

void MapUnits::SetUnitFootOffset() {
    UnitFootOffset = 13.0f;
    const TextureRecord* worker = g_pScene ? g_pScene->GetTextureImageByName(kInitWorkerPicture) : nullptr;
    if (worker && worker->height > 0) UnitFootOffset = static_cast<float>(worker->height) * 13.0f / 74.0f;
}
