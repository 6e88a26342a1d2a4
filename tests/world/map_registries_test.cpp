/*
 * Checks how the world's registries store and find their records. Items stay in insertion order,
 * while a separate index lists their positions by ascending id, and units and buildings keep a
 * matching list of ids beside it. Adding and removing must keep these lists in step, and lookups
 * must return null or -1 for whatever is absent. The later tests cover choosing among records, the
 * journal and its icons, and the world's two ways of emptying itself: Clear keeps the
 * descriptions, Reset drops them. Records are created with new and handed to the registry, which
 * deletes them on removal.
 */
#include <algorithm>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/support/building_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/map_lookups.h"
#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"
#include "world/scenery/bird.h"

namespace {
// A science counts as researched once its progress reaches its cost, so Science(1, 50, 50) is
// finished and the defaults make one not yet begun.
CScience* Science(int32_t id, int32_t cost = 100, int32_t progress = 0) {
    auto* s = new CScience;
    s->Id = id;
    s->PointsCost = cost;
    s->Progress = progress;
    return s;
}

CUnit* Unit(int32_t id, int32_t col = 0, int32_t row = 0) {
    auto* u = new CUnit;
    u->Id = id;
    u->Col = col;
    u->Row = row;
    return u;
}

// A building whose destructor looks itself up in the world while it goes.
class SelfFindingBuilding : public CBuilding {
public:
    // The results go into static members because the object itself is gone by the time the test
    // looks.
    ~SelfFindingBuilding() override {
        if (g_pMap) {
            foundWhileGoing = WorldBuildingReg().FindBuilding(Id) != nullptr;
            listedWhileGoing = WorldBuildingReg().Buildings.count;
        }
    }
    // Both start at values the test does not expect, so it would also fail if the destructor never
    // ran.
    static inline bool foundWhileGoing = true;
    static inline int32_t listedWhileGoing = -1;
};

std::vector<int32_t> Index(const TArray<int32_t>& index) {
    return std::vector<int32_t>(index.items, index.items + index.count);
}
}  // namespace

using MapRegistriesTest = WorldTest;

TEST_F(MapRegistriesTest, IndexKeepsIdOrderOverInsertionOrder) {
    map_.Research.AddScience(Science(5));
    map_.Research.AddScience(Science(2));
    map_.Research.AddScience(Science(9));
    // A null record is ignored: neither the list nor the index grows.
    map_.Research.AddScience(nullptr);
    EXPECT_EQ(map_.Research.Sciences.count, 3);
    EXPECT_EQ(map_.Research.Sciences[0]->Id, 5);
    // The items lie as 5, 2, 9, so in id order their positions are 1, 0, 2.
    EXPECT_EQ(Index(map_.Research.ScienceIndex), (std::vector<int32_t>{1, 0, 2}));
    for (int32_t id : {2, 5, 9}) EXPECT_EQ(map_.Research.FindScience(id)->Id, id);
    // The three misses fall between two ids, above the largest and below the smallest.
    EXPECT_EQ(map_.Research.FindScience(3), nullptr);
    EXPECT_EQ(map_.Research.FindScience(10), nullptr);
    EXPECT_EQ(map_.Research.FindScience(-1), nullptr);

    // Many ids in a scrambled order stay sorted and found.
    for (int32_t k = 0; k < 40; ++k) map_.UnitReg.AddUnit(Unit((k * 17) % 41 + 1));
    // 17 and 41 share no factor, so the 40 ids are all different and the comparison can be strict.
    // Of 1 to 41 only 25 is left out.
    for (int32_t k = 1; k < map_.UnitReg.UnitIndex.count; ++k)
        EXPECT_LT(map_.UnitReg.Units[map_.UnitReg.UnitIndex[k - 1]]->Id,
                  map_.UnitReg.Units[map_.UnitReg.UnitIndex[k]]->Id);
    for (int32_t k = 0; k < 40; ++k) EXPECT_NE(map_.UnitReg.FindUnit((k * 17) % 41 + 1), nullptr);
}

TEST_F(MapRegistriesTest, EqualIdGoesBeforeTheExistingEntry) {
    auto* first = new CBuilding;
    first->Id = 4;
    auto* second = new CBuilding;
    second->Id = 4;
    map_.BuildingReg.AddBuilding(first);
    map_.BuildingReg.AddBuilding(second);
    // The newcomer is placed ahead of an entry with the same id, and a lookup returns the first of
    // the equals, so the later building hides the earlier one.
    EXPECT_EQ(Index(map_.BuildingReg.BuildingIndex), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(map_.BuildingReg.FindBuilding(4), second);
}

TEST_F(MapRegistriesTest, RemovalLowersLaterEntriesAndUnlinksBeforeDeleting) {
    for (int32_t id : {30, 10, 20}) map_.UnitReg.AddUnit(Unit(id));
    map_.UnitReg.RemoveUnit(30);  // item position 0
    EXPECT_EQ(map_.UnitReg.Units.count, 2);
    // Items 10 and 20 were at positions 1 and 2. With position 0 gone, every index entry above it
    // must drop by one or it would point at the wrong unit.
    EXPECT_EQ(Index(map_.UnitReg.UnitIndex), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(map_.UnitReg.FindUnit(20)->Id, 20);
    // Removing an id that is not there changes nothing.
    map_.UnitReg.RemoveUnit(99);
    EXPECT_EQ(map_.UnitReg.Units.count, 2);

    auto* b = new SelfFindingBuilding;
    b->Id = 7;
    map_.BuildingReg.AddBuilding(b);
    auto* other = new CBuilding;
    other->Id = 3;
    map_.BuildingReg.AddBuilding(other);
    map_.BuildingReg.RemoveBuilding(7);
    // The building is out of both the list and the index before its destructor runs, so code
    // called from there cannot reach a half-destroyed object.
    EXPECT_FALSE(SelfFindingBuilding::foundWhileGoing);
    EXPECT_EQ(SelfFindingBuilding::listedWhileGoing, 1);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(3), other);
}

// The id list kept beside each index answers lookups: through scrambled adds and removes it holds
// the id of each entry's item, and every lookup answers as a search over the items would.
TEST_F(MapRegistriesTest, IdListsFollowAddsAndRemovesAndAnswerLookups) {
    std::vector<int32_t> live;
    for (int32_t step = 0; step < 120; ++step) {
        // The first 97 steps visit each id from 1 to 97 once. From step 97 on the ids come round
        // again, and those met on a step divisible by 3 are removed.
        const int32_t id = (step * 37) % 97 + 1;
        const bool listed = std::find(live.begin(), live.end(), id) != live.end();
        if (listed && step % 3 != 0) continue;
        if (listed) {
            map_.UnitReg.RemoveUnit(id);
            map_.BuildingReg.RemoveBuilding(id);
            live.erase(std::find(live.begin(), live.end(), id));
        } else {
            map_.UnitReg.AddUnit(Unit(id));
            auto* b = new CBuilding;
            b->Id = id;
            map_.BuildingReg.AddBuilding(b);
            live.push_back(id);
        }
        // The counts are compared with ASSERT because the loop below indexes the lists side by
        // side.
        ASSERT_EQ(map_.UnitReg.UnitIndexIds.count, map_.UnitReg.UnitIndex.count);
        ASSERT_EQ(map_.BuildingReg.BuildingIndexIds.count, map_.BuildingReg.BuildingIndex.count);
        for (int32_t k = 0; k < map_.UnitReg.UnitIndex.count; ++k) {
            EXPECT_EQ(map_.UnitReg.UnitIndexIds[k], map_.UnitReg.Units[map_.UnitReg.UnitIndex[k]]->Id);
            EXPECT_EQ(map_.BuildingReg.BuildingIndexIds[k],
                      map_.BuildingReg.Buildings[map_.BuildingReg.BuildingIndex[k]]->Id);
        }
    }
    // The range runs past both ends, as ids lie between 1 and 97.
    for (int32_t id = -1; id <= 99; ++id) {
        const bool listed = std::find(live.begin(), live.end(), id) != live.end();
        const CUnit* unit = map_.UnitReg.FindUnit(id);
        const CBuilding* building = map_.BuildingReg.FindBuilding(id);
        EXPECT_EQ(unit != nullptr, listed) << id;
        EXPECT_EQ(building != nullptr, listed) << id;
        if (unit) {
            EXPECT_EQ(unit->Id, id);
        }
        if (building) {
            EXPECT_EQ(building->Id, id);
        }
    }
}

// A villager list emptied behind the registry's back leaves its index pointing nowhere: lookups
// find nothing, as the walk over the items does.
TEST_F(MapRegistriesTest, ListEmptiedBehindTheRegistryFindsNothing) {
    for (int32_t id : {4, 8, 15}) map_.UnitReg.AddUnit(Unit(id));
    // The pointers are saved first because Clear on the bare list drops them without deleting,
    // which leaves the test to free the units.
    std::vector<CUnit*> taken(map_.UnitReg.Units.items, map_.UnitReg.Units.items + map_.UnitReg.Units.count);
    map_.UnitReg.Units.Clear();
    // The index still has three entries although the list is empty, so a lookup must check each
    // position against the list before using it. Id 16 was never there at all.
    for (int32_t id : {4, 8, 15, 16}) EXPECT_EQ(map_.UnitReg.FindUnit(id), nullptr);
    for (CUnit* u : taken) delete u;
}

TEST_F(MapRegistriesTest, DescriptionLookups) {
    const int32_t codes[] = {5, 7, 5, 9};
    for (int32_t k = 0; k < 4; ++k) {
        auto* d = new CBuildingDesc;
        d->TypeCode = codes[k];
        d->ScienceId = k % 2;
        map_.BuildingReg.BuildingDescs.Add(d);
    }
    // Two descriptions share code 5, and the first one is returned.
    EXPECT_EQ(map_.BuildingReg.FindBuildingDescByType(5), 0);
    EXPECT_EQ(map_.BuildingReg.FindBuildingDescByType(9), 3);
    EXPECT_EQ(map_.BuildingReg.FindBuildingDescByType(1), -1);
    EXPECT_EQ(map_.BuildingReg.FindBuildingDescIndex(map_.BuildingReg.BuildingDescs[2]), 2);
    EXPECT_EQ(map_.BuildingReg.FindBuildingDescIndex(nullptr), -1);
    EXPECT_EQ(map_.BuildingReg.GetBuildingDesc(4), nullptr);
    EXPECT_EQ(map_.UnitReg.GetUnitDesc(0), nullptr);
    EXPECT_EQ(map_.TreeKinds.GetTreeDesc(-1), nullptr);
    TArray<int32_t> list;
    // An old entry is put in beforehand; it must be gone after the call, which empties the list
    // before filling it.
    list.Add(77);
    map_.BuildingReg.ListBuildingDescsOfScience(1, &list);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 3);
    // A null list is accepted and nothing happens.
    map_.BuildingReg.ListBuildingDescsOfScience(1, nullptr);

    // One draw picks among the matches; no match, no draw.
    g_randomSeed = 1;
    const int32_t before = g_randomSeed;
    EXPECT_EQ(map_.BuildingReg.RandomBuildingDesc(8), -1);
    EXPECT_EQ(map_.UnitReg.RandomUnitDesc(2), -1);
    EXPECT_EQ(g_randomSeed, before);
    // The draw is repeated on a copy of the seed to predict the choice and to show that exactly
    // one draw was made.
    int32_t seed = before;
    const int32_t value = RandomStep(seed);
    // A draw runs from 0 to 32767 and is scaled to the two matches, at positions 0 and 2. A draw
    // of 20000 gives 40000 / 32768 = 1, the second match, so position 2.
    EXPECT_EQ(map_.BuildingReg.RandomBuildingDesc(5), value * 2 / 32768 == 0 ? 0 : 2);
    EXPECT_EQ(g_randomSeed, seed);
    auto* kind = new CUnitDesc;
    kind->Profession = 2;
    map_.UnitReg.UnitDescs.Add(kind);
    EXPECT_EQ(map_.UnitReg.RandomUnitDesc(2), 0);
}

// The science window shows a needed building as there only while one of its kind stands finished:
// a construction site, at any progress, is not yet the building the science asks for.
TEST_F(MapRegistriesTest, OnlyAFinishedBuildingIsABuildingOfItsKind) {
    auto* well = new CBuildingDesc;
    well->Levels.Add(new CBuildingLevelDesc());
    // Progress is measured against the level's work, so 10 means finished and 5 is half done.
    well->Levels[0]->Work = 10.0f;
    // An unrelated description takes position 0, which puts the well at 1 and shows that a
    // finished well does not count for another kind.
    map_.BuildingReg.BuildingDescs.Add(new CBuildingDesc);
    map_.BuildingReg.BuildingDescs.Add(well);
    struct Case {
        const char* name;
        bool placed;
        float progress;
        bool counts;
    };
    for (const Case& c : {Case{"no well", false, 0.0f, false}, Case{"a site at 0%", true, 0.0f, false},
                          Case{"a site half done", true, 5.0f, false}, Case{"a finished well", true, 10.0f, true}}) {
        SCOPED_TRACE(c.name);
        if (c.placed) {
            auto* b = new CBuilding;
            b->Id = 1;
            b->DescIndex = 1;
            b->Progress = c.progress;
            map_.BuildingReg.AddBuilding(b);
        }
        EXPECT_EQ(map_.BuildingReg.HasBuildingOfDesc(1), c.counts);
        EXPECT_FALSE(map_.BuildingReg.HasBuildingOfDesc(0));
        // The building is removed again so that the next case can reuse id 1.
        if (c.placed) map_.BuildingReg.RemoveBuilding(1);
    }
}

TEST_F(MapRegistriesTest, CheapestScienceSkipsRunningSlotsAndResearchedOnes) {
    map_.Research.AddScience(Science(1, 50, 50));  // researched
    map_.Research.AddScience(Science(2, 60));
    map_.Research.AddScience(Science(3, 70));
    map_.Research.AddScience(Science(4, 60));
    // Costs the same as science 2; on a tie the one added first is chosen.
    EXPECT_EQ(map_.Research.FindCheapestScience(), 2);
    map_.Research.ResearchScienceId = 2;
    EXPECT_EQ(map_.Research.FindCheapestScience(), 2);  // the slot is not running
    // A slot excludes its science only while its timer is above zero. The id alone, as in the
    // check before, has no effect.
    map_.Research.ResearchTimer = 1.0f;
    EXPECT_EQ(map_.Research.FindCheapestScience(), 4);
    map_.Research.ResearchScienceId2 = 4;
    map_.Research.ResearchTimer2 = 0.5f;
    EXPECT_EQ(map_.Research.FindCheapestScience(), 3);
    // Progress reaches the cost of 70, so nothing is left: 1 and 3 are researched, and 2 and 4 are
    // being worked on.
    map_.Research.Sciences[2]->Progress = 70;
    EXPECT_EQ(map_.Research.FindCheapestScience(), -1);
}

TEST_F(MapRegistriesTest, BurningBuildingAndNearbyVillagerAmongGatheredPositions) {
    for (int32_t id : {11, 12}) {
        auto* b = new CBuilding;
        b->Id = id;
        map_.BuildingReg.AddBuilding(b);
    }
    map_.BuildingReg.Buildings[0]->FireLevel = 5.0f;
    EXPECT_EQ(map_.BuildingReg.FindBurningBuilding(0, 0), -1);  // not gathered this frame
    // The list holds positions, not ids. Position 7 does not exist and the building at 1 is not on
    // fire, so both are passed over before 0 gives the building with id 11.
    map_.BuildingReg.BurningBuildings.Add(7);
    map_.BuildingReg.BurningBuildings.Add(1);
    map_.BuildingReg.BurningBuildings.Add(0);
    EXPECT_EQ(map_.BuildingReg.FindBurningBuilding(3, 3), 11);

    LayOutGrid(20, 40);
    map_.UnitReg.AddUnit(Unit(1, 10, 20));  // the one asking
    map_.UnitReg.AddUnit(Unit(2, 2, 4));    // far up and to the left
    map_.UnitReg.AddUnit(Unit(3, 10, 24));  // two steps down
    map_.UnitReg.AddUnit(Unit(4, 10, 22));
    // A removed villager stays in the list but must not be offered as a neighbour.
    map_.UnitReg.Units[3]->Removed = 1;
    for (int32_t k = 0; k < 4; ++k) map_.UnitReg.MeetCandidates.Add(k);
    // A position past the end of the list has to be skipped.
    map_.UnitReg.MeetCandidates.Add(9);
    // Villager 3 is the answer because the asker itself, the distant one and the removed one are
    // all ruled out.
    EXPECT_EQ(FindUnitNear(map_.UnitReg, map_.Grid, 1, 10, 20, 5), 3);
    EXPECT_EQ(FindUnitNear(map_.UnitReg, map_.Grid, 1, 10, 20, 2), -1);
    // A distance of 0 means no limit: the first suitable candidate is returned even though it
    // stands far away.
    EXPECT_EQ(FindUnitNear(map_.UnitReg, map_.Grid, 1, 10, 20, 0), 2);
    // The count takes in the removed villager as well.
    EXPECT_EQ(map_.UnitReg.GetUnitCount(), 4);

    CBuildingTestAccess(*map_.BuildingReg.Buildings[1]).BlockedAreaFlag = 1;
    map_.BuildingReg.ClearBuildingFlag();
    EXPECT_EQ(CBuildingTestAccess(*map_.BuildingReg.Buildings[1]).BlockedAreaFlag, 0);
}

TEST_F(MapRegistriesTest, FoundObjectsByExactName) {
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_GOLD_MINE", "gold.png"));
    // A record with an empty name exists, yet searching for an empty name must not find it.
    map_.Records.ObjectDescs.Add(new CObjectDesc("", "none.png"));
    EXPECT_NE(map_.Records.FindObject("OBJECT_GOLD_MINE"), nullptr);
    EXPECT_EQ(map_.Records.FindObject("object_gold_mine"), nullptr);
    EXPECT_EQ(map_.Records.FindObject(""), nullptr);
    EXPECT_EQ(map_.Records.FindObject(nullptr), nullptr);
    // Without a picture no object is created, so a null here does not add a blank record.
    EXPECT_EQ(map_.Records.GetOrAddObject("OBJECT_NEW", nullptr), nullptr);
    CObjectDesc* added = map_.Records.GetOrAddObject("OBJECT_NEW", "new.png");
    ASSERT_NE(added, nullptr);
    // A new object joins the found ones and leaves the descriptions alone.
    EXPECT_EQ(map_.Records.FoundObjects.count, 1);
    EXPECT_EQ(map_.Records.GetOrAddObject("OBJECT_NEW", "other.png"), added);
    // An object that is listed with a count of 0 does not count as owned.
    EXPECT_FALSE(map_.Records.HasObject("OBJECT_NEW"));
    added->Count = 1;
    EXPECT_EQ(map_.Records.GetObjectCount("OBJECT_NEW"), 1);
    EXPECT_TRUE(map_.Records.HasObject("OBJECT_NEW"));
    EXPECT_EQ(map_.Records.DecObjectCount("OBJECT_NEW"), 0);
    EXPECT_FALSE(map_.Records.HasObject("OBJECT_NEW"));
    EXPECT_FALSE(map_.Records.HasObject(nullptr));
    // The count stops at 0 and does not go negative, and an unknown name below gives 0 too.
    EXPECT_EQ(map_.Records.DecObjectCount("OBJECT_NEW"), 0);
    EXPECT_EQ(map_.Records.DecObjectCount("OBJECT_NONE"), 0);
    EXPECT_EQ(map_.Records.GetObjectCount("OBJECT_NONE"), 0);
}

TEST_F(MapRegistriesTest, QuestsAndTheJournal) {
    for (int32_t id : {101, 102}) {
        auto* q = new CQuest;
        q->Id = id;
        map_.QuestLog.Quests.Add(q);
    }
    auto* spawned = new CQuest;
    // The spawned quest shares its id with one in the main list. The lookup by id must return the
    // one from the main list.
    spawned->Id = 102;
    map_.QuestLog.SpawnedQuests.Add(spawned);
    int32_t position = -1;
    EXPECT_EQ(map_.QuestLog.FindQuestById(102, &position), map_.QuestLog.Quests[1]);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(map_.QuestLog.FindQuestById(5), nullptr);

    // The first argument picks the list, 1 for spawned quests and 0 for the main ones, and the
    // second is the position in it. The result is the place in the journal, and a repeated
    // reference returns its existing place.
    EXPECT_EQ(map_.QuestLog.AddQuestRef(1, 0), 0);
    EXPECT_EQ(map_.QuestLog.AddQuestRef(0, 1), 1);
    EXPECT_EQ(map_.QuestLog.AddQuestRef(1, 0), 0);
    // A reference past the end of its list is accepted into the journal, but following it gives
    // null.
    EXPECT_EQ(map_.QuestLog.AddQuestRef(0, 5), 2);
    EXPECT_EQ(map_.QuestLog.GetQuestByRef(0), spawned);
    EXPECT_EQ(map_.QuestLog.GetQuestByRef(1), map_.QuestLog.Quests[1]);
    EXPECT_EQ(map_.QuestLog.GetQuestByRef(2), nullptr);  // beyond its list
    EXPECT_EQ(map_.QuestLog.GetQuestByRef(3), nullptr);
    EXPECT_EQ(map_.QuestLog.FindQuestRef(0, 5), 2);
    map_.QuestLog.RemoveQuestRef(1, 0);
    // This reference is not in the journal, so only the removal before it takes effect and the
    // later entries move up by one.
    map_.QuestLog.RemoveQuestRef(1, 9);
    EXPECT_EQ(map_.QuestLog.GetJournalCount(), 2);
    EXPECT_EQ(map_.QuestLog.FindQuestRef(0, 5), 1);

    // One column at x 0, 97 apart and centred on 350, all scaled by the width.
    SetScreenScaleSize(2048, 768);
    const Vector2f p = map_.QuestLog.GetJournalIconPos(1);
    EXPECT_EQ(p.x, 0.0f);
    // Twice the width doubles the scale. Two icons span 194, so the column starts 97 above 350,
    // and icon 1 sits one step of 97 lower: 2 x 350 = 700.
    EXPECT_FLOAT_EQ(p.y, 2.0f * (97.0f + 350.0f - 97.0f));

    // However many quests run, their icons (80 high, the clock under them to 97) stay between the
    // menu button (to y 50) and the tabs of the bottom panel (from y 642), in order.
    SetScreenScaleSize(1024, 768);
    map_.QuestLog.Journal.Clear();
    for (int32_t count = 1; count <= 9; ++count) {
        while (map_.QuestLog.GetJournalCount() < count) map_.QuestLog.AddQuestRef(1, map_.QuestLog.GetJournalCount());
        const Vector2f first = map_.QuestLog.GetJournalIconPos(0);
        const Vector2f last = map_.QuestLog.GetJournalIconPos(count - 1);
        EXPECT_GT(first.y, 50.0f) << count << " quests";
        EXPECT_LE(last.y + 97.0f, 642.0f) << count << " quests";
        if (count > 1) {
            EXPECT_GE(map_.QuestLog.GetJournalIconPos(1).y - first.y, 60.0f) << count << " quests";
        }
        // Up to five icons keep the full spacing; five start at 350 - 242.5 = 107.5. Seven at that
        // spacing would start at 10.5, above the limit of 50, so longer journals have to move
        // closer together.
        if (count <= 5) {
            EXPECT_FLOAT_EQ(first.y, 350.0f - 97.0f * static_cast<float>(count) * 0.5f);
        }
    }
}

TEST_F(MapRegistriesTest, AchievementListEdits) {
    for (int32_t id : {1, 2, 3}) {
        auto* a = new CAchivmentDesc;
        a->Id = id;
        map_.Records.AddAchivmentDesc(a);
    }
    map_.Records.AddAchivmentDesc(nullptr);
    // Moving the first entry up or the last one down does nothing.
    map_.Records.MoveAchivmentUp(0);
    map_.Records.MoveAchivmentDown(2);
    EXPECT_EQ(map_.Records.Achievements[0]->Id, 1);
    // The order goes from 1, 2, 3 to 2, 1, 3 here, and the move below makes it 2, 3, 1.
    map_.Records.MoveAchivmentDown(0);
    EXPECT_EQ(map_.Records.Achievements[0]->Id, 2);
    EXPECT_EQ(map_.Records.Achievements[1]->Id, 1);
    map_.Records.MoveAchivmentUp(2);
    EXPECT_EQ(map_.Records.Achievements[1]->Id, 3);
    EXPECT_EQ(map_.Records.FindAchivmentDesc(1), map_.Records.Achievements[2]);
    map_.Records.RemoveAchivmentAt(0);
    // Position 5 is out of range and is ignored, so only one record goes.
    map_.Records.RemoveAchivmentAt(5);
    EXPECT_EQ(map_.Records.Achievements.count, 2);
    EXPECT_EQ(map_.Records.FindAchivmentDesc(2), nullptr);
}

TEST_F(MapRegistriesTest, HighlightFlagsAndVillageArea) {
    for (int32_t k = 0; k < 2; ++k) map_.Records.Highlights.Add(new CMapHighSelObjectDesc);
    map_.Records.Highlights[1]->hovered = 1;
    map_.Records.Highlights[1]->selected = 1;
    EXPECT_EQ(map_.Records.FindHoveredHighlight(), map_.Records.Highlights[1]);
    EXPECT_EQ(map_.Records.FindActiveHighlight(), map_.Records.Highlights[1]);
    map_.Records.ResetHighlightHover();
    EXPECT_EQ(map_.Records.FindHoveredHighlight(), nullptr);
    // Hovering and selection are reset separately, so clearing the hover leaves the selected one
    // active.
    EXPECT_NE(map_.Records.FindActiveHighlight(), nullptr);
    map_.Records.ResetHighlightActive();
    EXPECT_EQ(map_.Records.FindActiveHighlight(), nullptr);
    map_.Records.UpdateHighlights(0.1f);

    // This is the origin a new world starts with, before anything sets it.
    EXPECT_EQ(map_.BuildingReg.GetVillageAreaOrigin(), Point2i(6, 15));
    map_.BuildingReg.SetVillageAreaOrigin(3, 4);
    EXPECT_EQ(map_.BuildingReg.GetVillageAreaOrigin(), Point2i(3, 4));
    EXPECT_EQ(map_.BuildingReg.GetVillageAreaWidth(), 0);
    EXPECT_EQ(map_.BuildingReg.GetVillageAreaHeight(), 0);
}

TEST_F(MapRegistriesTest, ClearKeepsDescriptionsAndResetEmptiesThem) {
    LayOutGrid(3, 3);
    map_.Research.AddScience(Science(4, 10, 10));
    auto* a = new CAchivmentDesc;
    a->InitiallyActive = 1;
    a->IsMet = 1;
    map_.Records.AddAchivmentDesc(a);
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_A", "a.png"));
    map_.Records.ObjectDescs[0]->Count = 3;
    map_.Records.GetOrAddObject("OBJECT_B", "b.png");
    map_.UnitReg.AddUnit(Unit(1));
    auto* b = new CBuilding;
    b->Id = 2;
    map_.BuildingReg.AddBuilding(b);
    map_.Scenery.Birds.Add(new CMapBird);
    map_.QuestLog.AddQuestRef(0, 0);
    map_.Camera.CameraX = -40.0f;
    map_.Placement.PlacementDesc = 3;
    map_.Stats.RepairedCount = 5;
    map_.Stats.SwampCellCount = 9;

    // Clear makes three random draws, repeated here on a copy of the seed. The first sets the fire
    // timer, between 300 and 600, and the third the side quest timer, between 240 and 600. The
    // second is stepped over but still has to be counted.
    int32_t seed = g_randomSeed;
    const float fire = 300.0f + 300.0f * static_cast<float>(RandomStep(seed)) / 32768.0f;
    RandomStep(seed);
    const float sideQuest = 240.0f + 360.0f * static_cast<float>(RandomStep(seed)) / 32768.0f;
    map_.Clear();
    EXPECT_EQ(map_.Disasters.FireDisasterTimer, fire);
    EXPECT_EQ(map_.QuestLog.SideQuestTimer, sideQuest);
    EXPECT_EQ(g_randomSeed, seed);
    EXPECT_EQ(map_.Grid.Cells.count, 0);
    // Counts cannot be negative, so a sum of 0 means that every one of these lists is empty.
    EXPECT_EQ(map_.UnitReg.Units.count + map_.UnitReg.UnitIndex.count + map_.BuildingReg.Buildings.count +
                  map_.BuildingReg.BuildingIndex.count,
              0);
    EXPECT_EQ(map_.Scenery.Birds.count + map_.Records.FoundObjects.count + map_.QuestLog.Journal.count, 0);
    ASSERT_NE(map_.Research.FindScience(4), nullptr);
    // The science itself survives, but its progress is lost.
    EXPECT_EQ(map_.Research.FindScience(4)->Progress, 0);
    EXPECT_EQ(map_.Records.Achievements[0]->IsMet, 0);
    // Whether an achievement is active goes back to its initial setting, which was 1 here.
    EXPECT_EQ(map_.Records.Achievements[0]->IsActive, 1);
    EXPECT_EQ(map_.Records.ObjectDescs[0]->Count, 0);
    EXPECT_EQ(map_.Camera.CameraX, 0.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, 1.0f);
    EXPECT_EQ(map_.Camera.CameraMinX, -1024.0f);
    EXPECT_EQ(map_.Camera.CameraMinY, -1280.0f);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Stats.RepairedCount, 0);
    // This counter starts again at 1, unlike the repair count above it.
    EXPECT_EQ(map_.Stats.SwampCellCount, 1);

    map_.Reset();
    // Reset also drops what Clear had kept: the sciences with their index, the achievements and
    // the object descriptions.
    EXPECT_EQ(map_.Research.Sciences.count + map_.Research.ScienceIndex.count + map_.Records.Achievements.count +
                  map_.Records.ObjectDescs.count,
              0);
    EXPECT_EQ(map_.Camera.CameraMinX, -1024.0f);
    // The lower camera limit differs between the two: -1370 after Reset and -1280 after Clear.
    EXPECT_EQ(map_.Camera.CameraMinY, -1370.0f);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, 14);
    EXPECT_EQ(map_.QuestLog.QuestDelay, 1.0f);
}
