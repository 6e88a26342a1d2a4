// The completed window's goal and target lines by goal type: what the tribe has achieved.
#include "game/scene/scene.h"
#include "menus/ingame/quest_window.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_buildings.h"
#include "world/map_research.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {
// Null without a scene or for a negative id, so callers need a fallback.
const char16_t* DoneGoalTextOf(int32_t textId) { return g_pScene && textId >= 0 ? g_pScene->GetText(textId) : nullptr; }

// Cuts the text to kQuestTextSize - 1 characters and always ends it with 0; a null text gives an
// empty string.
void DoneGoalCopy(char16_t* out, const char16_t* text) {
    int32_t n = 0;
    if (text)
        for (; text[n] && n < kQuestTextSize - 1; ++n) out[n] = text[n];
    out[n] = 0;
}

// Goal kind 2: junk, obelisks, special objects, other buildings by count or by level.
void DoneBuildingGoal(MapBuildings& buildings, CQuest& quest, QuestTextBuffers* out) {
    // The tests below run from special cases to the general one, and the first match writes the
    // line. Junk is recognised by the quest's own type code, so it needs no description; target
    // may be null and is checked before use.
    const int32_t c = quest.TargetCount;
    CBuildingDesc* target = buildings.GetBuildingDesc(quest.TargetDescIndex);
    if (quest.TargetTypeCode == BuildingType::Junk) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestJunkDone, &c, 1);
        return;
    }
    if (target && target->TypeCode == BuildingType::Obelisk) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestObeliskDone, nullptr, 0);
        return;
    }
    // A special object with a description is named in the line; when the quest gives just the
    // type, the next branch shows a count instead.
    if (target && target->TypeCode == BuildingType::SpecialObject) {
        const char16_t* name = DoneGoalTextOf(target->NameTextId);
        FormatQuestEntry(out->goal, InterfaceEntry::QuestSpecialObjectDone, nullptr, 0, name ? name : u"");
        return;
    }
    if (quest.TargetTypeCode == BuildingType::SpecialObject) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestSpecialObjectsDone, &c, 1);
        return;
    }
    CBuildingDesc* desc = nullptr;
    char16_t phrase[kQuestTextSize];
    BuildQuestBuildingPhrase(buildings, quest, phrase, &desc);
    const int32_t level = quest.TargetMinLevel;
    if (level < 1) {
        const int32_t type = desc ? desc->TypeCode : -1;
        // Road entries are picked by the type's distance from WoodRoad, so they must stand in the
        // same order as the road types: the type two after WoodRoad takes the third road entry.
        const InterfaceEntry entry =
            IsRoadType(type) ? InterfaceEntryAt(InterfaceEntry::QuestRoadDoneFirst, type - Code(BuildingType::WoodRoad))
                             : InterfaceEntry::QuestBuildingsDone;
        FormatQuestEntry(out->goal, entry, nullptr, 0);
        DoneGoalCopy(out->target, phrase);
        return;
    }
    FormatQuestEntry(out->goal, InterfaceEntry::QuestBuildingLevelDone, nullptr, 0, phrase);
    // Levels count from 0 in the quest and from 1 on screen, so a TargetMinLevel of 2 is shown as
    // 3.
    const int32_t shownLevel = level + 1;
    FormatQuestEntry(out->target, InterfaceEntry::QuestBuildingLevelDoneTarget, &shownLevel, 1);
}

// The entries of the goal kinds whose line takes no argument.
struct DoneGoalEntry {
    int32_t kind;
    InterfaceEntry entry;
};
// Kinds 0, 14 and 15 share one line. Kinds 1, 2 and 3 are absent because they are handled before
// this table is searched.
constexpr DoneGoalEntry kDoneGoalEntries[] = {
    {0, InterfaceEntry::QuestResourcesDone},   {14, InterfaceEntry::QuestResourcesDone},
    {15, InterfaceEntry::QuestResourcesDone},  {4, InterfaceEntry::QuestNoDamageDone},
    {5, InterfaceEntry::QuestNoFireDone},      {6, InterfaceEntry::QuestKind6Done},
    {7, InterfaceEntry::QuestIdleWorkersDone}, {8, InterfaceEntry::QuestKind8Done},
    {9, InterfaceEntry::QuestKind9Done},       {10, InterfaceEntry::QuestKind10Done},
    {11, InterfaceEntry::QuestKind11Done},     {12, InterfaceEntry::QuestKind12Done},
    {16, InterfaceEntry::QuestKind16Done},     {17, InterfaceEntry::QuestKind17Done},
};
}  // namespace

void BuildQuestDoneGoalTexts(MapBuildings& buildings, MapResearch& research, CQuest& quest, QuestTextBuffers* out) {
    // All four texts start empty because a branch fills goal and at times target, while progress
    // and row are left as they are set here.
    out->goal[0] = out->target[0] = out->progress[0] = out->row[0] = 0;
    const int32_t kind = quest.GoalKind;
    if (kind == 1) {
        const int32_t k = quest.TargetProfession, a = quest.TargetUnitCount;
        // Professions 0 to 4 have consecutive entries of their own, so k = 3 takes the fourth; 5
        // and 6 share one, and any other value leaves the line empty.
        if (k >= 0 && k <= 6)
            FormatQuestEntry(out->goal,
                             k <= 4 ? InterfaceEntryAt(InterfaceEntry::QuestVillagersDoneFirst, k)
                                    : InterfaceEntry::QuestOtherVillagersDone,
                             &a, 1);
        return;
    }
    if (kind == 2) {
        DoneBuildingGoal(buildings, quest, out);
        return;
    }
    if (kind == 3) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestScienceDone, nullptr, 0);
        CScience* science = research.FindScience(quest.TargetScienceId);
        // A science that is not found still gets the goal line, with an empty target.
        DoneGoalCopy(out->target, science ? DoneGoalTextOf(science->TitleTextId) : nullptr);
        return;
    }
    // A kind matched nowhere, such as 13, ends with all four texts empty.
    for (const DoneGoalEntry& g : kDoneGoalEntries)
        if (g.kind == kind) {
            FormatQuestEntry(out->goal, g.entry, nullptr, 0);
            return;
        }
}
