// Self-check of the counted lists of "data\description.dat" read back: none written empty, each
// within what its count can hold (127 for a one-byte count), inside the records too.
#include <cstdio>

#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace datagen {

namespace {
// Reads the packed description data back into the global map and compares list counts with the
// limits of the field that stores them. The top-level lists go through one helper that also
// refuses an empty list, the lists inside records through another that tests the upper limit
// alone. Both print the fault and return false, and the caller folds the results together, so one
// run reports all the faults it finds. The map's contents are needed until the last loop ends and
// are released after it.
constexpr int32_t kCountByteMax = 127;
constexpr int32_t kCountShortMax = 32767;

// Both ends are inclusive: with a limit of 127, counts of 1 and 127 pass, while 0 and 128 are
// reported.
bool CountCheckList(const char* list, int32_t count, int32_t max) {
    if (count >= 1 && count <= max) return true;
    std::fprintf(stderr, "data\\description.dat: list of %s holds %d records, must hold 1 to %d\n", list, count, max);
    return false;
}

// A count of zero passes here, so a record may have no follow-ups or prerequisites. The id is
// printed to find the record.
bool CountCheckInner(const char* what, int32_t id, const char* list, int32_t count) {
    if (count <= kCountByteMax) return true;
    std::fprintf(stderr, "data\\description.dat: %s %d: %d %s, at most %d\n", what, id, count, list, kCountByteMax);
    return false;
}
}  // namespace

bool CheckRecordCounts(const Context& ctx) {
    if (!ReadWorldBack(ctx)) return false;
    CMap& map = *g_pMap;
    // The check stands left of "&& ok" in the lines below, so it still runs and prints after an
    // earlier failure.
    bool ok = CountCheckList("resources", map.Economy.Resources.count, kCountByteMax);
    ok = CountCheckList("building kinds", map.BuildingReg.BuildingDescs.count, kCountShortMax) && ok;
    ok = CountCheckList("villager kinds", map.UnitReg.UnitDescs.count, kCountByteMax) && ok;
    ok = CountCheckList("map objects", map.HitTesting.MapHitTestDescs.count, kCountShortMax) && ok;
    ok = CountCheckList("water waves", map.Scenery.WaterWaves.count, kCountShortMax) && ok;
    ok = CountCheckList("achievements", map.Records.Achievements.count, kCountByteMax) && ok;
    ok = CountCheckList("sciences", map.Research.Sciences.count, kCountByteMax) && ok;
    ok = CountCheckList("science index entries", map.Research.ScienceIndex.count, kCountByteMax) && ok;
    ok = CountCheckList("tree kinds", map.TreeKinds.TreeDescs.count, kCountByteMax) && ok;
    ok = CountCheckList("quests", map.QuestLog.Quests.count, kCountShortMax) && ok;
    ok = CountCheckList("found-object kinds", map.Records.ObjectDescs.count, kCountByteMax) && ok;
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(k))
            ok = CountCheckInner("building kind", k, "levels", kind->Levels.count) && ok;
    for (int32_t k = 0; k < map.UnitReg.UnitDescs.count; ++k)
        ok = CountCheckInner("villager kind", k, "actions", map.UnitReg.UnitDescs[k]->Actions.count) && ok;
    // Achievements, sciences and quests are reported by their own Id, building and villager kinds
    // by their position in the list.
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k)
        ok = CountCheckInner("achievement", map.Records.Achievements[k]->Id, "follow-ups",
                             map.Records.Achievements[k]->FollowUpIds.count) &&
             ok;
    for (int32_t k = 0; k < map.Research.Sciences.count; ++k)
        ok = CountCheckInner("science", map.Research.Sciences[k]->Id, "prerequisites",
                             map.Research.Sciences[k]->Prerequisites.count) &&
             ok;
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k)
        if (const CQuest* q = map.QuestLog.Quests[k])
            ok = CountCheckInner("quest", q->Id, "follow-ups", q->FollowUpIds.count) && ok;
    ForgetWorldBack();
    return ok;
}

}  // namespace datagen
