// The sciences, buildings and villagers: item lists in insertion order, each with an index list of
// positions kept in ascending order of the items' ids and searched by halving.
#include <cstdint>
#include <cstdlib>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/records/science.h"

namespace {
int32_t RegistryId(const CScience* s) { return s->Id; }
int32_t RegistryId(const CBuilding* b) { return b->Id; }
int32_t RegistryId(const CUnit* u) { return u->Id; }

// The halving walk over the index list toward id k. Returns the index position holding an item
// with that id, or -1; *insertAt receives where a new entry with that id belongs.
template <typename T>
int32_t RegistryWalk(const TArray<T*>& items, const TArray<int32_t>& index, int32_t k, int32_t* insertAt) {
    const int32_t n = index.count;
    *insertAt = n;
    if (n == 0) return -1;
    int32_t lo = 0, hi = n - 1, mid = hi / 2;
    for (;;) {
        const int32_t position = index[mid];
        const T* item = position >= 0 && position < items.count ? items[position] : nullptr;
        if (!item) {
            *insertAt = n;
            return -1;
        }
        const int32_t id = RegistryId(item);
        if (id == k) {
            *insertAt = mid;
            return mid;
        }
        int32_t next;
        if (id < k) {
            lo = mid;
            if (std::abs(mid - hi) <= 1) lo = hi;
            next = (lo + hi) / 2;
            if (next == mid || next < 0 || next >= n) {
                *insertAt = next + 1;
                return -1;
            }
        } else {
            hi = mid;
            if (std::abs(lo - mid) <= 1) hi = lo;
            next = (lo + hi) / 2;
            if (next == mid || next < 0 || next >= n) {
                *insertAt = next;
                return -1;
            }
        }
        mid = next;
    }
}

template <typename T>
void RegistryAdd(TArray<T*>& items, TArray<int32_t>& index, T* item) {
    if (!item) return;
    int32_t insertAt = 0;
    RegistryWalk(items, index, RegistryId(item), &insertAt);
    index.InsertAt(insertAt, items.count);
    items.Add(item);
}

template <typename T>
T* RegistryFind(const TArray<T*>& items, const TArray<int32_t>& index, int32_t id) {
    int32_t insertAt = 0;
    const int32_t at = RegistryWalk(items, index, id, &insertAt);
    return at < 0 ? nullptr : items[index[at]];
}

// The item leaves both lists before it is deleted, so its destructor meets consistent lists.
template <typename T>
void RegistryRemove(TArray<T*>& items, TArray<int32_t>& index, int32_t id) {
    int32_t insertAt = 0;
    const int32_t at = RegistryWalk(items, index, id, &insertAt);
    if (at < 0) return;
    const int32_t q = index[at];
    T* item = items[q];
    index.RemoveAt(at);
    items.RemoveAt(q);
    for (int32_t k = 0; k < index.count; ++k)
        if (index[k] >= q) --index[k];
    delete item;
}
}  // namespace

void CMap::AddScience(CScience* science) { RegistryAdd(Sciences, ScienceIndex, science); }
void CMap::AddBuilding(CBuilding* building) { RegistryAdd(Buildings, BuildingIndex, building); }
void CMap::AddUnit(CUnit* unit) { RegistryAdd(Units, UnitIndex, unit); }

CScience* CMap::FindScience(int32_t id) { return RegistryFind(Sciences, ScienceIndex, id); }
CBuilding* CMap::FindBuilding(int32_t id) { return RegistryFind(Buildings, BuildingIndex, id); }
CUnit* CMap::FindUnit(int32_t id) { return RegistryFind(Units, UnitIndex, id); }

void CMap::RemoveScience(int32_t id) { RegistryRemove(Sciences, ScienceIndex, id); }
void CMap::RemoveBuilding(int32_t id) { RegistryRemove(Buildings, BuildingIndex, id); }
void CMap::RemoveUnit(int32_t id) { RegistryRemove(Units, UnitIndex, id); }
