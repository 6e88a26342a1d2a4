// Stand-in until the world's building unlocks land: the shop's tabs list their categories by type
// code, the kinds available now first, in description order (no exchange ordering, and no trophy
// kinds, which wait for the achievements that grant them).
#include <initializer_list>

#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/records/object_count_desc.h"
#include "world/records/science.h"

namespace {
bool TabsTypeIn(int32_t code, std::initializer_list<int32_t> codes) {
    for (int32_t c : codes)
        if (c == code) return true;
    return false;
}

// Whether a kind belongs to a category 1 to 4 now.
bool TabsInCategory(CMap& map, int32_t index, const CBuildingDesc& desc, int32_t category) {
    const int32_t t = desc.TypeCode;
    const bool unbuilt = desc.PlacedCount <= 0;
    switch (category) {
    case 1: {
        if (TabsTypeIn(t, {0, 7, 14, 15, 16})) return true;
        if (t == 6 || t == 37) return unbuilt;
        if (t != 54 || index == 121 || index == 122) return false;
        const CObjectCountDesc* count = map.TypeCounts.count > 54 ? map.TypeCounts[54] : nullptr;
        return !count || count->Count <= 0;
    }
    case 2:
        if (TabsTypeIn(t, {8, 10, 11, 12, 13, 17, 18, 19, 20, 22, 23, 24, 27, 28, 29, 30, 31, 36})) return true;
        return (t == 46 || t == 47) && unbuilt;
    case 3: return TabsTypeIn(t, {32, 41, 42, 43, 44, 45});
    case 4: return t >= 48 && t <= 53 && unbuilt;
    default: return false;
    }
}

bool TabsAvailable(CMap& map, const CBuildingDesc& desc) {
    if (static_cast<float>(desc.PopulationThreshold) > map.ShownPopulation) return false;
    const CScience* science = map.FindScience(desc.ScienceId);
    return !science || science->IsResearched();
}
}  // namespace

void CMap::GetBuildTabList(int32_t tab, TArray<int32_t>* out) {
    if (!out) return;
    out->Clear();
    if (tab < 0 || tab > 4) return;
    TArray<int32_t> later;
    for (int32_t category = 1; category <= 4; ++category) {
        if (tab != 0 && tab != category) continue;
        for (int32_t i = 0; i < BuildingDescs.count; ++i) {
            CBuildingDesc* desc = BuildingDescs[i];
            if (!desc || !TabsInCategory(*this, i, *desc, category)) continue;
            if (TabsAvailable(*this, *desc))
                out->Add(i);
            else
                later.Add(i);
        }
    }
    for (int32_t i = 0; i < later.count; ++i) out->Add(later[i]);
    later.Free();
}

int32_t CMap::HasNewBuildingsInTab(int32_t tab) {
    if (tab < 1 || tab > 4) return 0;
    for (int32_t i = 0; i < BuildingDescs.count; ++i) {
        const CBuildingDesc* desc = BuildingDescs[i];
        if (desc && desc->IsNew && TabsInCategory(*this, i, *desc, tab)) return 1;
    }
    return 0;
}
