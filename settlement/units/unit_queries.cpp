// What the rules ask of a villager: its kind, its walking speed, its share of the work building's
// consumption, and the goods it carries.
#include <cmath>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/records/resource.h"

namespace {
// Null entries are skipped and the first match wins, so a second entry of the same kind stays
// unseen by the methods that search through here.
CResource* UnitFirstOfKind(const TArray<CResource*>& carried, int32_t kind) {
    for (int32_t k = 0; k < carried.count; ++k)
        if (carried[k] && carried[k]->Kind == kind) return carried[k];
    return nullptr;
}

// A carried amount stays whole and never drops below 0.
int32_t UnitCarriedAmount(float amount) {
    // Cutting toward zero turns 2.9 into 2 and -0.5 into 0.
    const float whole = std::trunc(amount);
    return whole > 0.0f ? static_cast<int32_t>(whole) : 0;
}
}  // namespace

CUnitDesc* CUnit::GetDesc() const { return g_pMap ? WorldUnitReg().GetUnitDesc(DescIndex) : nullptr; }

// The value -1 stands for a villager without a kind record and matches no profession, since 0 is
// the builder's.
int32_t CUnit::GetKind() const {
    const CUnitDesc* kind = GetDesc();
    return kind ? kind->Profession : -1;
}

int32_t CUnit::IsMale() const {
    const CUnitDesc* kind = GetDesc();
    return kind ? kind->IsMale : -1;
}

// Without a map or a cell the factor is 1, which leaves a speed multiplied by it unchanged.
float CUnit::GetSpeedFactor() const {
    const CMapEllement* cell = g_pMap ? WorldGrid().GetEllement(Col, Row) : nullptr;
    return cell ? cell->GetSpeedFactor() : 1.0f;
}

// The amount comes from the record of the building's current level. A building that is not working
// consumes nothing, whatever its record says.
float CUnit::GetWorkConsumption(int32_t kind) const {
    const CBuilding* work = g_pMap ? WorldBuildingReg().FindBuilding(WorkBuildingId) : nullptr;
    const CBuildingLevelDesc* level = work ? work->GetLevelDesc() : nullptr;
    if (!level || !work->IsWorking()) return 0.0f;
    const CResource* entry = UnitFirstOfKind(level->Consumption, kind);
    return entry ? static_cast<float>(entry->Stock) : 0.0f;
}

float CUnit::GetCarried(int32_t kind) const {
    const CResource* entry = UnitFirstOfKind(Carried, kind);
    return entry ? static_cast<float>(entry->Stock) : 0.0f;
}

// The entry stays in the list with a stock of 0, so a later AddCarried of this kind reuses it.
void CUnit::ClearCarried(int32_t kind) {
    if (CResource* entry = UnitFirstOfKind(Carried, kind)) entry->Stock = 0;
}

// Returns the new total, not the amount added.
float CUnit::AddCarried(int32_t kind, float amount) {
    CResource* entry = UnitFirstOfKind(Carried, kind);
    if (!entry) {
        // The villager owns the entries it creates; DropCarried and the destructor delete them.
        entry = new CResource(kind, UnitCarriedAmount(amount));
        Carried.Add(entry);
        return static_cast<float>(entry->Stock);
    }
    // The sum is cut to a whole number at each call: 3 plus 0.6 stays 3, so small fractions do not
    // build up over several calls.
    entry->Stock = UnitCarriedAmount(static_cast<float>(entry->Stock) + amount);
    return static_cast<float>(entry->Stock);
}

// Returns what is left, not what was taken. Taking 5 from a stock of 3 leaves 0, and nothing tells
// the caller about the missing 2.
float CUnit::TakeCarried(int32_t kind, float amount) {
    CResource* entry = UnitFirstOfKind(Carried, kind);
    if (!entry) return 0.0f;
    entry->Stock = UnitCarriedAmount(static_cast<float>(entry->Stock) - amount);
    return static_cast<float>(entry->Stock);
}

// Adds an entry without looking for one of the same kind and without clamping the amount, unlike
// AddCarried.
void CUnit::AppendCarried(int32_t kind, int32_t amount) { Carried.Add(new CResource(kind, amount)); }

void CUnit::DropCarried() { DeleteAllAndClear(Carried); }
