// Writing the saved game: the header scalars with the scene's progress notices,
// the resources, cells, buildings, villagers, the achievement, science and
// quest states, the found objects, the generated quests and the journal. A
// world whose fields do not fit refuses the whole save.
#include <memory>

#include "engine/files/file_log.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_state_fields.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/tips/tutorial_progress.h"

namespace {
// The value cut to what the field holds, with a log line when it had to be cut.
int32_t SaveStateSaturate(int32_t value, int32_t width, const char* name) {
    // Width 4 holds every int32_t, so only one- and two-byte fields ever go past this line.
    if (MapStateFits(value, width)) return value;
    // A value that does not fit lies above the top or below the bottom of the range, so its sign
    // alone picks the end to keep. At width 1, 200 becomes 127 and -300 becomes -128.
    const int32_t kept = value > 0 ? MapStateLimit(width) : -MapStateLimit(width) - 1;
    filesLog("saved game: %s %d kept as %d", name, value, kept);
    return kept;
}

// The lenient writer: an oversized value is logged and cut, and the save goes on. Values that must
// not change, such as ids and positions, go through SaveStateCheck beforehand instead.
void SaveStateInt(int32_t handle, int32_t value, int32_t width, const char* name) {
    DescWriteInt(handle, SaveStateSaturate(value, width, name), width);
}

// The strict counterpart of SaveStateSaturate: it changes nothing and reports a misfit. The log
// line already says the game is not saved, so a caller that gets false has to give up the save.
bool SaveStateCheck(int32_t value, int32_t width, const char* name) {
    if (MapStateFits(value, width)) return true;
    filesLog("saved game: %s %d does not fit its field; the game is not saved", name, value);
    return false;
}

// Tests only the number of slots, empty ones included; the entries need checks of their own.
template <typename T>
bool SaveStateCheckCount(const TArray<T>& list, int32_t width, const char* name) {
    return SaveStateCheck(list.count, width, name);
}

void SaveStateFields(CMap& map, int32_t handle, const MapStateField* fields, size_t n) {
    for (size_t k = 0; k < n; ++k) {
        const MapStateField& f = fields[k];
        // A float row has a null intField, so it must be handled and left here before the integer
        // path calls that pointer.
        if (f.floatField) {
            DescWriteFloat(handle, f.floatField(map));
            continue;
        }
        // The population row is recognised by the address of its accessor, which is the same
        // MapField instantiation as in kMapStateHead. The row gives the place and the width, while
        // the number comes from GetSavedPopulation rather than the field itself.
        const int32_t value = f.intField == &MapField<&CMap::Economy, &MapEconomy::Population>
                                  ? map.Economy.GetSavedPopulation()
                                  : f.intField(map);
        SaveStateInt(handle, value, f.width, f.name);
    }
}

// The chain stops at the first misfit, so one refused building logs one line. Held resources are
// checked by count only.
bool SaveStateCheckBuilding(const CBuilding& b) {
    bool ok = SaveStateCheck(b.DescIndex, 2, "building kind") && SaveStateCheck(b.Id, 2, "building id") &&
              SaveStateCheck(b.Col, 1, "building column") && SaveStateCheck(b.Row, 1, "building row") &&
              SaveStateCheck(b.Level, 1, "building level") && SaveStateCheckCount(b.Workers, 1, "workers") &&
              SaveStateCheckCount(b.Builders, 1, "builders") &&
              SaveStateCheckCount(b.GetHeldResources(), 1, "held resources");
    // Testing ok in the loop condition skips the id lists once something has failed, and ends the
    // loop at the first id that does not fit.
    for (int32_t k = 0; ok && k < b.Workers.count; ++k) ok = SaveStateCheck(b.Workers[k], 2, "worker id");
    for (int32_t k = 0; ok && k < b.Builders.count; ++k) ok = SaveStateCheck(b.Builders[k], 2, "builder id");
    return ok;
}
}  // namespace

// Looks at the whole world without writing, so that a refusal comes before the first byte of the
// file. SaveState relies on it wherever it hands a list count or journal number straight to
// DescWriteInt.
int32_t CMap::CanSaveState() {
    // Only the head table is scanned, since no row of kMapStateTail is exact. An exact row must be
    // an integer one, because intField is called here without a null test.
    for (const MapStateField& f : kMapStateHead)
        if (f.exact && !SaveStateCheck(f.intField(*this), f.width, f.name)) return 0;
    // These widths must match the ones SaveState writes the counts with: one byte allows 127
    // entries, two bytes 32767.
    if (!SaveStateCheckCount(Economy.Resources, 1, "resource kinds") || !SaveStateCheckCount(Grid.Cells, 2, "cells") ||
        !SaveStateCheckCount(BuildingReg.Buildings, 2, "buildings") ||
        !SaveStateCheckCount(UnitReg.Units, 2, "villagers") ||
        !SaveStateCheckCount(Records.Achievements, 1, "achievements") ||
        !SaveStateCheckCount(Research.Sciences, 1, "sciences") || !SaveStateCheckCount(QuestLog.Quests, 2, "quests") ||
        !SaveStateCheckCount(Records.ObjectDescs, 1, "found-object kinds") ||
        !SaveStateCheckCount(Records.FoundObjects, 1, "found objects") ||
        !SaveStateCheckCount(QuestLog.SpawnedQuests, 2, "generated quests") ||
        !SaveStateCheckCount(QuestLog.Journal, 2, "journal entries"))
        return 0;
    // Empty cells pass unchecked; SaveState later derives their column and row from the index.
    for (int32_t k = 0; k < Grid.Cells.count; ++k) {
        const CMapEllement* c = Grid.Cells[k];
        if (c && (!SaveStateCheck(c->Col, 1, "cell column") || !SaveStateCheck(c->Row, 1, "cell row") ||
                  !SaveStateCheck(c->BuildingId, 2, "cell building id")))
            return 0;
    }
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k] && !SaveStateCheckBuilding(*BuildingReg.Buildings[k])) return 0;
    for (int32_t k = 0; k < QuestLog.Journal.count; ++k)
        if (!SaveStateCheck(QuestLog.Journal[k].list, 2, "journal list") ||
            !SaveStateCheck(QuestLog.Journal[k].index, 2, "journal index"))
            return 0;
    return 1;
}

// Writes the sections in a fixed order with no tags between them, so a reader must take them in
// the same order and widths. Returns 0 with nothing written for a bad handle, a missing scene or a
// world that does not fit.
int32_t CMap::SaveState(int32_t handle) {
    if (handle <= 0 || !g_pScene) return 0;
    // Has to stay ahead of the first write; a later refusal would leave half a saved game behind.
    if (!CanSaveState()) return 0;
    const int32_t h = handle;
    SaveStateFields(*this, h, kMapStateHead, sizeof kMapStateHead / sizeof kMapStateHead[0]);
    g_pScene->SaveProgressScreens(h);
    SaveStateFields(*this, h, kMapStateTail, sizeof kMapStateTail / sizeof kMapStateTail[0]);

    DescWriteInt(h, Economy.Resources.count, 1);
    // An empty slot still writes a zero, so every later kind keeps its index. All the stocks come
    // first and all the shown flags after them: three kinds give stock 0, 1, 2, then flag 0, 1, 2.
    for (int32_t k = 0; k < Economy.Resources.count; ++k)
        SaveStateInt(h, Economy.Resources[k] ? Economy.Resources[k]->Stock : 0, 2, "resource stock");
    for (int32_t k = 0; k < Economy.Resources.count; ++k)
        SaveStateInt(h, Economy.Resources[k] ? Economy.Resources[k]->ShownOnHud : 0, 1, "resource shown flag");

    DescWriteInt(h, Grid.Cells.count, 2);
    for (int32_t k = 0; k < Grid.Cells.count; ++k) {
        if (Grid.Cells[k]) {
            Grid.Cells[k]->Save(h);
            continue;
        }
        // Cells lie row by row, so an empty one gets its place from its index: with a map width of
        // 10, index 25 is column 5, row 2. A width of 0 counts as 1 to avoid dividing by zero.
        CMapEllement blank(k % (Grid.MapWidth > 0 ? Grid.MapWidth : 1), k / (Grid.MapWidth > 0 ? Grid.MapWidth : 1));
        blank.Save(h);
    }
    SaveStateInt(h, Economy.Kind8Discovered, 1, "kind 8 discovered");

    // Unlike the lists saved by position, empty building slots are left out, so the count must
    // cover the filled ones only: building, empty, building writes 2 and then two records.
    int32_t buildings = 0;
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k) buildings += BuildingReg.Buildings[k] ? 1 : 0;
    DescWriteInt(h, buildings, 2);
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k]) BuildingReg.Buildings[k]->Save(h);
    // Villagers follow the same rule as buildings. The filled slots cannot outnumber the list,
    // whose count CanSaveState has already held to two bytes.
    int32_t units = 0;
    for (int32_t k = 0; k < UnitReg.Units.count; ++k) units += UnitReg.Units[k] ? 1 : 0;
    DescWriteInt(h, units, 2);
    for (int32_t k = 0; k < UnitReg.Units.count; ++k)
        if (UnitReg.Units[k]) UnitReg.Units[k]->Save(h);

    DescWriteInt(h, Records.Achievements.count, 1);
    // An empty slot writes four zero values, which keeps each entry the same shape and the later
    // ones in step.
    for (int32_t k = 0; k < Records.Achievements.count; ++k) {
        const CAchivmentDesc* a = Records.Achievements[k];
        SaveStateInt(h, a ? a->IsMet : 0, 1, "achievement met flag");
        SaveStateInt(h, a ? a->IsActive : 0, 1, "achievement active flag");
        DescWriteFloat(h, a ? a->HeldTime : 0.0f);
        SaveStateInt(h, a ? a->IsGranted : 0, 1, "achievement granted flag");
    }
    DescWriteInt(h, Research.Sciences.count, 1);
    for (int32_t k = 0; k < Research.Sciences.count; ++k)
        SaveStateInt(h, Research.Sciences[k] ? Research.Sciences[k]->Progress : 0, 2, "science progress");

    // An empty quest slot writes the state of a new quest, made only when one is
    // needed.
    std::unique_ptr<CQuest> spare;
    // The spare quest stays owned here and serves both quest loops, so it must outlive the second
    // one; callers only borrow the pointer.
    auto questAt = [&spare](CQuest* quest) {
        if (quest) return quest;
        if (!spare) spare = std::make_unique<CQuest>();
        return spare.get();
    };
    DescWriteInt(h, QuestLog.Quests.count, 2);
    for (int32_t k = 0; k < QuestLog.Quests.count; ++k) questAt(QuestLog.Quests[k])->SaveState(h);
    DescWriteInt(h, Records.ObjectDescs.count, 1);
    for (int32_t k = 0; k < Records.ObjectDescs.count; ++k)
        SaveStateInt(h, Records.ObjectDescs[k] ? Records.ObjectDescs[k]->Count : 0, 1, "found-object count");
    DescWriteInt(h, Records.FoundObjects.count, 1);
    // One default object stands in for every empty slot of the loop below.
    CObjectDesc none;
    for (int32_t k = 0; k < Records.FoundObjects.count; ++k) {
        CObjectDesc* object = Records.FoundObjects[k] ? Records.FoundObjects[k] : &none;
        object->Write(h);
        SaveStateInt(h, object->Count, 1, "found object count");
    }
    // A generated quest writes two parts, Save and then SaveState, where the quests above write
    // SaveState alone.
    DescWriteInt(h, QuestLog.SpawnedQuests.count, 2);
    for (int32_t k = 0; k < QuestLog.SpawnedQuests.count; ++k) {
        CQuest* quest = questAt(QuestLog.SpawnedQuests[k]);
        quest->Save(h);
        quest->SaveState(h);
    }
    // No cut is needed for these numbers: CanSaveState has refused any that exceed two bytes.
    DescWriteInt(h, QuestLog.Journal.count, 2);
    for (int32_t k = 0; k < QuestLog.Journal.count; ++k) {
        DescWriteInt(h, QuestLog.Journal[k].list, 2);
        DescWriteInt(h, QuestLog.Journal[k].index, 2);
    }
    SaveStateInt(h, QuestLog.QuestCountdown, 1, "quest countdown");
    DescWriteFloat(h, QuestLog.QuestDelay);
    // Last, so that a file written before they were kept ends here and still loads: the tutorial
    // step to go on from, and the capacities the capacity tips last showed at.
    DescWriteString(h, TutorialStepToSave(Tips));
    // Four bytes hold any capacity, and also the -1 of a tip that has not shown yet.
    DescWriteInt(h, Tips.ScienceTipCapacity, 4);
    DescWriteInt(h, Tips.ResourceTipCapacity, 4);
    DescWriteFloat(h, Tips.ManaTipCapacity);
    return 1;
}
