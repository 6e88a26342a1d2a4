// The sciences, buildings and villagers: item lists in insertion order, each with an index list of
// positions kept in ascending order of the items' ids and searched by halving.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map_buildings.h"
#include "world/map_research.h"
#include "world/map_units.h"
#include "world/records/science.h"

namespace {
int32_t RegistryId(const CScience* s) { return s->Id; }
int32_t RegistryId(const CBuilding* b) { return b->Id; }
int32_t RegistryId(const CUnit* u) { return u->Id; }

// The halving walk over an index list of n entries toward id k; idAt(mid, &id) gives the id of
// the item at entry mid, false when there is none. Returns the entry holding an item with that
// id, or -1; *insertAt receives where a new entry with that id belongs.
template <typename IdAt>
int32_t HalvingWalk(int32_t n, IdAt idAt, int32_t k, int32_t* insertAt) {
    *insertAt = n;
    if (n == 0) return -1;
    int32_t lo = 0, hi = n - 1, mid = hi / 2;
    for (;;) {
        int32_t id = 0;
        if (!idAt(mid, &id)) {
            *insertAt = n;
            return -1;
        }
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

// The walk reading the items themselves.
template <typename T>
int32_t RegistryWalk(const TArray<T*>& items, const TArray<int32_t>& index, int32_t k, int32_t* insertAt) {
    const auto idAt = [&](int32_t mid, int32_t* id) {
        const int32_t position = index[mid];
        const T* item = position >= 0 && position < items.count ? items[position] : nullptr;
        if (item) *id = RegistryId(item);
        return item != nullptr;
    };
    return HalvingWalk(index.count, idAt, k, insertAt);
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

// The buildings and villagers also keep the id of each index entry's item beside the index, so a
// lookup walks a list of ids instead of reading an item at every halving. An item's id does not
// change while it is listed; the id list stays in step with the index in every add, remove and
// reset. While the three lists are of one length the id list answers a lookup; a found item is
// checked against the id, and on a mismatch, or with lists changed behind the registry's back,
// the lookup walks the items as before.
//
// The entry of id k in the ascending id list, or -1: the halving walk finds every id listed once
// at its own entry, so a plain binary search over the ids gives the same answers, faster. An id
// listed twice goes to the halving walk, which decides between the two as it always has.
int32_t IdListEntry(const TArray<int32_t>& ids, int32_t k) {
    const int32_t* begin = ids.items;
    const int32_t* end = begin + ids.count;
    const int32_t* at = std::lower_bound(begin, end, k);
    if (at == end || *at != k) return -1;
    if (at + 1 != end && at[1] == k) {
        int32_t insertAt = 0;
        const auto idAt = [&](int32_t mid, int32_t* id) {
            *id = ids[mid];
            return true;
        };
        return HalvingWalk(ids.count, idAt, k, &insertAt);
    }
    return static_cast<int32_t>(at - begin);
}

template <typename T>
void IdListAdd(TArray<T*>& items, TArray<int32_t>& index, TArray<int32_t>& ids, T* item) {
    if (!item) return;
    int32_t insertAt = 0;
    RegistryWalk(items, index, RegistryId(item), &insertAt);
    if (ids.count == index.count) ids.InsertAt(insertAt, RegistryId(item));
    index.InsertAt(insertAt, items.count);
    items.Add(item);
}

template <typename T>
T* IdListFind(const TArray<T*>& items, const TArray<int32_t>& index, const TArray<int32_t>& ids, int32_t id) {
    if (ids.count == index.count && index.count == items.count) {
        const int32_t at = IdListEntry(ids, id);
        if (at < 0) return nullptr;
        const int32_t position = index[at];
        T* item = position >= 0 && position < items.count ? items[position] : nullptr;
        if (item && RegistryId(item) == id) return item;
    }
    return RegistryFind(items, index, id);
}

template <typename T>
void IdListRemove(TArray<T*>& items, TArray<int32_t>& index, TArray<int32_t>& ids, int32_t id) {
    int32_t insertAt = 0;
    const int32_t at = RegistryWalk(items, index, id, &insertAt);
    if (at < 0) return;
    if (ids.count == index.count) ids.RemoveAt(at);
    RegistryRemove(items, index, id);
}
}  // namespace

void MapResearch::AddScience(CScience* science) { RegistryAdd(Sciences, ScienceIndex, science); }
CScience* MapResearch::FindScience(int32_t id) { return RegistryFind(Sciences, ScienceIndex, id); }
void MapResearch::RemoveScience(int32_t id) { RegistryRemove(Sciences, ScienceIndex, id); }

void MapBuildings::AddBuilding(CBuilding* building) { IdListAdd(Buildings, BuildingIndex, BuildingIndexIds, building); }
CBuilding* MapBuildings::FindBuilding(int32_t id) { return IdListFind(Buildings, BuildingIndex, BuildingIndexIds, id); }
void MapBuildings::RemoveBuilding(int32_t id) { IdListRemove(Buildings, BuildingIndex, BuildingIndexIds, id); }

void MapUnits::AddUnit(CUnit* unit) { IdListAdd(Units, UnitIndex, UnitIndexIds, unit); }
CUnit* MapUnits::FindUnit(int32_t id) { return IdListFind(Units, UnitIndex, UnitIndexIds, id); }
void MapUnits::RemoveUnit(int32_t id) { IdListRemove(Units, UnitIndex, UnitIndexIds, id); }
