// "data\description.dat": the world's eleven description lists, read and written in one order; a
// read ends with the level preparation.
#include <algorithm>
#include <vector>

#include "engine/diag/log.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/map_setup.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/water.h"

namespace {
constexpr const char* kDescriptionFile = "data\\description.dat";
// Reads a counted list of records; false (with a log line) when the data ends inside it.
template <typename T, typename ReadRecord>
bool DescReadList(int32_t handle, int32_t countWidth, const char* what, TArray<T*>& list, ReadRecord read) {
    // The width in bytes must be the one the list was written with, or every later read starts at
    // the wrong place. A zero or negative count reads no records.
    const int32_t n = DescReadInt(handle, countWidth);
    for (int32_t k = 0; k < n; ++k) {
        auto* record = new T();
        read(*record);
        // The failure is tested after each record, so one cut short is deleted and never joins the
        // list; the complete records before it stay there.
        if (DescReadFailed(handle)) {
            delete record;
            diagWarning("%s: the %s end after %d of %d records", kDescriptionFile, what, k, n);
            return false;
        }
        list.Add(record);
    }
    // Catches a failure in reading the count itself, when the loop may not have run at all.
    if (DescReadFailed(handle)) {
        diagWarning("%s: the data ends before the %s", kDescriptionFile, what);
        return false;
    }
    return true;
}

// A list longer than its count field holds cannot be written: its count would read back as
// another number.
template <typename T>
bool DescListFits(const TArray<T*>& list, int32_t countWidth, const char* what) {
    // The limits are the largest signed values of one and two bytes.
    const int32_t limit = countWidth == 1 ? 127 : 32767;
    if (list.count <= limit) return true;
    diagWarning("%s: %d %s do not fit a count of at most %d; nothing is written", kDescriptionFile, list.count, what,
                limit);
    return false;
}

// Writes the count, then the records, in the layout DescReadList expects for the same width. Every
// entry must be non-null, as each is dereferenced without a test.
template <typename T, typename WriteRecord>
void DescWriteList(int32_t handle, int32_t countWidth, const TArray<T*>& list, WriteRecord write) {
    DescWriteInt(handle, list.count, countWidth);
    for (int32_t k = 0; k < list.count; ++k) write(*list[k]);
}

// The science index must hold every position once, in ascending id order; otherwise it is
// rebuilt by sorting.
void DescCheckScienceIndex(CMap& map) {
    // Equal counts and strictly ascending ids are enough: no position can repeat when the ids
    // rise, so with as many entries as sciences each position occurs once. For ids 30, 10, 20 the
    // valid index is 1, 2, 0.
    bool valid = map.Research.ScienceIndex.count == map.Research.Sciences.count;
    for (int32_t k = 0; valid && k < map.Research.ScienceIndex.count; ++k) {
        const int32_t p = map.Research.ScienceIndex[k];
        // The range is tested before the position is used. The previous entry needs no second
        // test, because the loop stops at the first invalid one.
        if (p < 0 || p >= map.Research.Sciences.count)
            valid = false;
        else if (k > 0 && map.Research.Sciences[map.Research.ScienceIndex[k - 1]]->Id >= map.Research.Sciences[p]->Id)
            valid = false;
    }
    if (valid) return;
    diagWarning("%s: the science index does not order the sciences; rebuilt", kDescriptionFile);
    std::vector<int32_t> order(static_cast<size_t>(map.Research.Sciences.count));
    for (int32_t k = 0; k < map.Research.Sciences.count; ++k) order[static_cast<size_t>(k)] = k;
    // Sorts positions, not the sciences, so the list keeps its order. Two sciences sharing an id
    // fail the strict test above and lead here on each load; the stable sort then leaves them in
    // list order.
    std::stable_sort(order.begin(), order.end(), [&map](int32_t a, int32_t b) {
        return map.Research.Sciences[a]->Id < map.Research.Sciences[b]->Id;
    });
    map.Research.ScienceIndex.Clear();
    for (int32_t p : order) map.Research.ScienceIndex.Add(p);
}

// The order of the lists and their count widths are the file's format, and SaveDescriptions must
// match both. The first failure ends the reading, since nothing after it could be placed, and the
// lists filled so far are kept.
bool DescReadLists(CMap& map, int32_t h) {
    if (!DescReadList(h, 1, "resources", map.Economy.Resources, [h](CResource& r) { r.Read(h); })) return false;
    if (!DescReadList(h, 2, "building kinds", map.BuildingReg.BuildingDescs, [h](CBuildingDesc& d) { d.Load(h); }))
        return false;
    if (!DescReadList(h, 1, "villager kinds", map.UnitReg.UnitDescs, [h](CUnitDesc& d) { d.Load(h); })) return false;
    if (!DescReadList(h, 2, "map objects", map.HitTesting.MapHitTestDescs, [h](CMapHitTestDesc& d) { d.Load(h); }))
        return false;
    if (!DescReadList(h, 2, "water waves", map.Scenery.WaterWaves, [h](CWaterWave& w) { w.Load(h); })) return false;
    if (!DescReadList(h, 1, "achievements", map.Records.Achievements, [h](CAchivmentDesc& a) { a.Load(h); }))
        return false;
    if (!DescReadList(h, 1, "sciences", map.Research.Sciences, [h](CScience& s) { s.Load(h); })) return false;
    const int32_t n = DescReadInt(h, 1);
    // The count is a signed value but the entries are unsigned bytes. The loop also ends on a
    // failed read, so a count larger than the remaining data does no harm.
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t position = DescReadByte(h);
        // Tested again after the read so that the result of a failed one is not added as a
        // position.
        if (!DescReadFailed(h)) map.Research.ScienceIndex.Add(position);
    }
    // Runs before the failure test on purpose of order: an index cut short has too few entries and
    // is rebuilt here, so the sciences already read have a full index even when the load then
    // fails.
    DescCheckScienceIndex(map);
    if (DescReadFailed(h)) {
        diagWarning("%s: the data ends inside the science index", kDescriptionFile);
        return false;
    }
    if (!DescReadList(h, 1, "tree kinds", map.TreeKinds.TreeDescs, [h](CTreeDesc& t) { t.Load(h); })) return false;
    if (!DescReadList(h, 2, "quests", map.QuestLog.Quests, [h](CQuest& q) { q.Load(h); })) return false;
    return DescReadList(h, 1, "found-object kinds", map.Records.ObjectDescs, [h](CObjectDesc& o) { o.Read(h); });
}
}  // namespace

int32_t LoadDescriptions(CMap& map, int32_t handle) {
    if (handle <= 0) return 0;
    // Reading only appends to the lists, so the reset has to come before it.
    map.Reset();
    map.Upkeep.FarCellTime = 0.0f;
    map.Upkeep.SpreadTimer = 1.0f;
    map.PassGrids.PassabilityDirty = 1;
    map.Grid.CloudLayerDirty = 1;
    const bool whole = DescReadLists(map, handle);
    // The preparation runs even after a short read, on the records that did arrive; the result is
    // still 0 then, so the caller learns that the data was not whole.
    const int32_t prepared = PrepareLevel(map);
    return whole ? prepared : 0;
}

int32_t SaveDescriptions(CMap& map, int32_t handle) {
    if (handle <= 0) return 0;
    // Every list is checked before the first byte is written, so one that is too long cannot leave
    // a half-written set. The chain stops at the first that does not fit, and only that one is
    // logged.
    const bool fits = DescListFits(map.Economy.Resources, 1, "resources") &&
                      DescListFits(map.BuildingReg.BuildingDescs, 2, "building kinds") &&
                      DescListFits(map.UnitReg.UnitDescs, 1, "villager kinds") &&
                      DescListFits(map.HitTesting.MapHitTestDescs, 2, "map objects") &&
                      DescListFits(map.Scenery.WaterWaves, 2, "water waves") &&
                      DescListFits(map.Records.Achievements, 1, "achievements") &&
                      DescListFits(map.Research.Sciences, 1, "sciences") &&
                      DescListFits(map.TreeKinds.TreeDescs, 1, "tree kinds") &&
                      DescListFits(map.QuestLog.Quests, 2, "quests") &&
                      DescListFits(map.Records.ObjectDescs, 1, "found-object kinds");
    // The index count shares the science count's byte; each entry is one unsigned byte.
    if (!fits || map.Research.ScienceIndex.count > 127) {
        // A list that did not fit has already logged its own line; only the index still needs one.
        if (fits)
            diagWarning("%s: a science index of %d entries does not fit; nothing is written", kDescriptionFile,
                        map.Research.ScienceIndex.count);
        return 0;
    }
    const int32_t h = handle;
    DescWriteList(h, 1, map.Economy.Resources, [h](CResource& r) { r.Write(h); });
    DescWriteList(h, 2, map.BuildingReg.BuildingDescs, [h](CBuildingDesc& d) { d.Save(h); });
    DescWriteList(h, 1, map.UnitReg.UnitDescs, [h](CUnitDesc& d) { d.Save(h); });
    DescWriteList(h, 2, map.HitTesting.MapHitTestDescs, [h](CMapHitTestDesc& d) { d.Save(h); });
    DescWriteList(h, 2, map.Scenery.WaterWaves, [h](CWaterWave& w) { w.Save(h); });
    DescWriteList(h, 1, map.Records.Achievements, [h](CAchivmentDesc& a) { a.Save(h); });
    DescWriteList(h, 1, map.Research.Sciences, [h](CScience& s) { s.Write(h); });
    DescWriteInt(h, map.Research.ScienceIndex.count, 1);
    // With at most 127 sciences the highest valid position is 126, which fits the single byte.
    for (int32_t k = 0; k < map.Research.ScienceIndex.count; ++k) DescWriteInt(h, map.Research.ScienceIndex[k], 1);
    DescWriteList(h, 1, map.TreeKinds.TreeDescs, [h](CTreeDesc& t) { t.Save(h); });
    DescWriteList(h, 2, map.QuestLog.Quests, [h](CQuest& q) { q.Save(h); });
    DescWriteList(h, 1, map.Records.ObjectDescs, [h](CObjectDesc& o) { o.Write(h); });
    return 1;
}

// Returns 1 only when everything was handed to the file; 0 without a scene, when the file does not
// open or when a list does not fit.
int32_t CMap::WriteDescriptionFile() {
    if (!g_pScene) return 0;
    const int32_t handle = g_pScene->OpenFile(kDescriptionFile, 2, 0);
    if (handle <= 0) return 0;
    const int32_t written = SaveDescriptions(*this, handle);
    // Reached on success and on refusal alike, so the handle is closed in both cases.
    g_pScene->CloseFile(handle);
    return written;
}
