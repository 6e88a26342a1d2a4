// The quest windows' shared rules: text keys and portraits, the background, the goal texts by
// goal type and the body layout.
#include "menus/ingame/quest_window.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_records.h"
#include "world/map_research.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"
#include "world/records/science.h"
#include "world/swamp_quest.h"

QuestTextBuffers g_QuestTexts;

namespace {
const char16_t* QuestEntryText(InterfaceEntry entry) {
    if (!g_pScene || !g_pMap) return nullptr;
    return g_pScene->GetText(WorldRecords().GetInterfaceSprite(entry));
}

// A negative id stands for no text and gives null, which QuestCopyBounded turns into an empty
// line.
const char16_t* QuestTextOf(int32_t textId) { return g_pScene && textId >= 0 ? g_pScene->GetText(textId) : nullptr; }

// The output must hold kQuestTextSize units: at most 999 are copied, so the closing zero fits even
// when a longer text is cut.
void QuestCopyBounded(char16_t* out, const char16_t* text) {
    int32_t n = 0;
    if (text)
        for (; text[n] && n < kQuestTextSize - 1; ++n) out[n] = text[n];
    out[n] = 0;
}

// A counted progress line: the key's text with the count in it. False (the plain line kept) when
// nothing is left to count or the text list lacks the key.
bool QuestCountedLine(const char* key, int32_t count, char16_t* out) {
    const char16_t* format = g_pScene->GetTextByKey(key, "QuestStartMenu");
    // The buffer is still untouched here, so a caller that gets false can format its plain line
    // into it.
    if (count <= 0 || !format) return false;
    const TextFormatArg arg = TextFormatArg::Number(count);
    FormatTextArgs(out, kQuestTextSize, format, &arg, 1);
    return true;
}

// A road quest's progress while its cell is not linked: the road cells still missing between the
// roads already laid (from either end) and the cells marked on the map, or, once every cell is
// laid, the pieces that still wait for their builders.
bool QuestRoadLinkProgress(CQuest& quest, char16_t* out) {
    // Progress above zero means the goal is already met, so the map search below is not run for
    // it. RoadQuestTarget must succeed first, as it supplies the cell and the road type the search
    // needs.
    int32_t col = 0, row = 0;
    bool stone = false;
    if (!g_pMap || !g_pScene || quest.GetProgress() > 0 || !RoadQuestTarget(quest.Id, &col, &row, &stone)) return false;
    const RoadQuestGap gap = FindRoadQuestGap(*g_pMap, stone, col, row);
    if (gap.missing > 0)
        return QuestCountedLine(stone ? "QUEST_START_MENU_PROGRESS_23_CELLS" : "QUEST_START_MENU_PROGRESS_22_CELLS",
                                gap.missing, out);
    // A gap of exactly 0 means the cells are laid and the waiting pieces are counted. A negative
    // gap passes 0 on, which makes QuestCountedLine return false and leaves the plain progress
    // line in use.
    return QuestCountedLine(stone ? "QUEST_START_MENU_PROGRESS_23_WAITING" : "QUEST_START_MENU_PROGRESS_22_WAITING",
                            gap.missing == 0 ? gap.waiting : 0, out);
}

// The black swamp's quest while its swamp is not yet dry: the cells its goal still waits for.
bool QuestSwampProgress(CQuest& quest, char16_t* out) {
    // Goal kind 11 alone is not enough: the wet cell count belongs to this one quest id, and other
    // quests of the kind keep their plain line.
    if (!g_pMap || !g_pScene || quest.Id != kSwampQuestId || quest.GetProgress() > 0) return false;
    return QuestCountedLine("QUEST_START_MENU_PROGRESS_26_CELLS", SwampQuestWetCells(WorldGrid()), out);
}

// The repair goal's progress while damaged buildings remain: how many are left to repair.
bool QuestRepairProgress(char16_t* out) {
    if (!g_pMap || !g_pScene) return false;
    return QuestCountedLine("QUEST_START_MENU_PROGRESS_06_COUNT", QuestDamagedBuildingCount(*g_pMap), out);
}
}  // namespace

// With no fixed description index, an arbitrary description of the type code is picked and its
// type name shown, since the pick's own name would mislead. The description is handed out even
// when it is null, so callers must test it. The output must hold kQuestTextSize units.
void BuildQuestBuildingPhrase(MapBuildings& buildings, CQuest& quest, char16_t* out, CBuildingDesc** descOut) {
    int32_t index = quest.TargetDescIndex;
    const bool any = index < 0;
    if (any) index = buildings.RandomBuildingDesc(quest.TargetTypeCode);
    CBuildingDesc* desc = buildings.GetBuildingDesc(index);
    *descOut = desc;
    const char16_t* name = nullptr;
    if (!desc)
        name = QuestEntryText(InterfaceEntry::QuestAnyBuildingName);
    else
        name = QuestTextOf(any ? desc->TypeNameTextId : desc->NameTextId);
    if (quest.TargetCount > 1) {
        const int32_t count = quest.TargetCount;
        // A missing name is passed as an empty string because FormatQuestEntry leaves a null text
        // out of the arguments, and the format would then get one argument instead of two.
        FormatQuestEntry(out, InterfaceEntry::QuestCountedName, &count, 1, name ? name : u"");
    } else {
        QuestCopyBounded(out, name);
    }
}

namespace {

// Goal kind 2: junk, obelisks, special objects, other buildings by count or by level.
void QuestBuildingGoal(MapBuildings& buildings, CQuest& quest, int32_t mode, QuestTextBuffers* out) {
    // The order of the cases matters: the narrower targets return early, and what remains is
    // treated as ordinary buildings. The early cases count with the Progress field, the ordinary
    // ones with GetProgress().
    const int32_t c = quest.TargetCount;
    // The count is capped so that the line never shows more than the goal: progress 7 toward 5
    // gives 5 of 5.
    const int32_t events = std::min(quest.Progress, c);
    const int32_t eventArgs[2] = {events, c};
    CBuildingDesc* target = buildings.GetBuildingDesc(quest.TargetDescIndex);
    // With 10 piles wanted and 4 cleared, the goal line names the 6 left. At 0 cleared, at 10 or
    // more, or without the counted text, it names the full 10. The status progress line keeps
    // counting 4 of 10.
    if (quest.TargetTypeCode == BuildingType::Junk) {
        // Piles cleared before the quest came count toward it (the tutorial's among them): the goal
        // then names the piles still to clear, so that it asks no more than the player has to do.
        if (events <= 0 || events >= c || !QuestCountedLine("QUEST_START_MENU_JUNK_LEFT", c - events, out->goal))
            FormatQuestEntry(out->goal, InterfaceEntry::QuestJunkGoal, &c, 1);
        if (mode == 1) FormatQuestEntry(out->progress, InterfaceEntry::QuestJunkProgress, eventArgs, 2);
        return;
    }
    if (quest.TargetIsObelisk()) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestObeliskGoal, nullptr, 0);
        if (mode == 1) FormatQuestEntry(out->progress, InterfaceEntry::QuestObeliskProgress, nullptr, 0);
        return;
    }
    // A special target without a description has no name to show, so it goes on to the tests below
    // instead of returning here.
    if (quest.TargetIsSpecial() && target) {
        const char16_t* name = QuestTextOf(target->NameTextId);
        FormatQuestEntry(out->goal, InterfaceEntry::QuestSpecialObjectGoal, nullptr, 0, name ? name : u"");
        if (mode == 1)
            FormatQuestEntry(out->progress, InterfaceEntry::QuestSpecialObjectProgress, nullptr, 0, name ? name : u"");
        return;
    }
    if (quest.TargetTypeCode == BuildingType::SpecialObject) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestSpecialObjectsGoal, &c, 1);
        if (mode == 1) FormatQuestEntry(out->progress, InterfaceEntry::QuestSpecialObjectsProgress, eventArgs, 2);
        return;
    }
    CBuildingDesc* desc = nullptr;
    // The phrase needs a buffer of its own: FormatQuestEntry empties its output before it reads
    // the text argument, so building the phrase in the goal line and passing it from there would
    // lose it.
    char16_t phrase[kQuestTextSize];
    BuildQuestBuildingPhrase(buildings, quest, phrase, &desc);
    const int32_t progressArgs[2] = {std::min(c, quest.GetProgress()), c};
    const int32_t level = quest.TargetMinLevel;
    // Below level 1 the goal asks for buildings of any level. The general entries apply unless the
    // description is a road or irrigation; a null description gives type -1 and keeps the general
    // ones.
    if (level < 1) {
        const int32_t type = desc ? desc->TypeCode : -1;
        InterfaceEntry goal = InterfaceEntry::QuestBuildingsGoal, progress = InterfaceEntry::QuestBuildingsProgress;
        if (type == BuildingType::WoodRoad)
            goal = InterfaceEntry::QuestWoodRoadGoal, progress = InterfaceEntry::QuestRoadProgress;
        if (type == BuildingType::StoneRoad)
            goal = InterfaceEntry::QuestStoneRoadGoal, progress = InterfaceEntry::QuestRoadProgress;
        if (type == BuildingType::Irrigation)
            goal = InterfaceEntry::QuestIrrigationGoal, progress = InterfaceEntry::QuestIrrigationProgress;
        FormatQuestEntry(out->goal, goal, nullptr, 0);
        QuestCopyBounded(out->target, phrase);
        if (mode == 1) FormatQuestEntry(out->progress, progress, progressArgs, 2);
        return;
    }
    // Without a phrase the goal line stays as BuildQuestGoalTexts left it, empty, while the level
    // and progress lines are still built.
    if (phrase[0]) FormatQuestEntry(out->goal, InterfaceEntry::QuestBuildingLevelGoal, nullptr, 0, phrase);
    // Levels count from 0 in the quest and from 1 on screen: a TargetMinLevel of 2 is shown as 3.
    const int32_t shownLevel = level + 1;
    FormatQuestEntry(out->target, InterfaceEntry::QuestBuildingLevelTarget, &shownLevel, 1);
    if (mode == 1) FormatQuestEntry(out->progress, InterfaceEntry::QuestBuildingLevelProgress, progressArgs, 2);
}

// The goal and progress entries of the goal kinds whose lines take no argument or the count of 5.
struct QuestPlainGoal {
    int32_t kind;
    InterfaceEntry goal, progress;
    // The count the progress line is measured against; 0 marks a line that takes no numbers.
    int32_t capped;
};
// Kinds 1, 2 and 3 are handled before this table is searched. A kind found in neither place, such
// as 13, leaves its lines empty. Kind 6 has its own goal line but shares the resource progress
// line.
constexpr QuestPlainGoal kQuestPlainGoals[] = {
    {0, InterfaceEntry::QuestResourcesGoal, InterfaceEntry::QuestResourcesProgress, 0},
    {14, InterfaceEntry::QuestResourcesGoal, InterfaceEntry::QuestResourcesProgress, 0},
    {15, InterfaceEntry::QuestResourcesGoal, InterfaceEntry::QuestResourcesProgress, 0},
    {4, InterfaceEntry::QuestNoDamageGoal, InterfaceEntry::QuestNoDamageProgress, 0},
    {5, InterfaceEntry::QuestNoFireGoal, InterfaceEntry::QuestNoFireProgress, 0},
    {6, InterfaceEntry::QuestKind6Goal, InterfaceEntry::QuestResourcesProgress, 0},
    {7, InterfaceEntry::QuestIdleWorkersGoal, InterfaceEntry::QuestIdleWorkersProgress, 0},
    {8, InterfaceEntry::QuestKind8Goal, InterfaceEntry::QuestKind8Progress, 0},
    {9, InterfaceEntry::QuestKind9Goal, InterfaceEntry::QuestKind9Progress, 0},
    {10, InterfaceEntry::QuestKind10Goal, InterfaceEntry::QuestKind10Progress, 0},
    {11, InterfaceEntry::QuestKind11Goal, InterfaceEntry::QuestKind11Progress, 0},
    {12, InterfaceEntry::QuestKind12Goal, InterfaceEntry::QuestKind12Progress, 0},
    {16, InterfaceEntry::QuestKind16Goal, InterfaceEntry::QuestKind16Progress, 5},
    {17, InterfaceEntry::QuestKind17Goal, InterfaceEntry::QuestKind17Progress, 5},
};
}  // namespace

// The same four kinds use QuestResourcesProgress in the table above. GetQuestBodyLayout picks its
// spacing by this test, so a new resource kind has to be added in both places.
bool QuestIsResourceGoal(int32_t goalKind) {
    return goalKind == 0 || goalKind == 6 || goalKind == 14 || goalKind == 15;
}

// The pattern must take exactly one int. With "%02i" the number 7 becomes "07"; a key longer than
// 95 characters is cut to fit the buffer.
std::string QuestTextKey(const char* pattern, int32_t textNumber) {
    char key[96];
    std::snprintf(key, sizeof key, pattern, static_cast<int>(textNumber));
    return key;
}

// Numbers 0 to 11 are reached as an offset from the first entry, so those twelve entries must stay
// in a row and in order for both moods.
InterfaceEntry QuestPortraitEntry(int32_t textNumber, bool smiling) {
    if (textNumber >= 0 && textNumber <= 11)
        return InterfaceEntryAt(smiling ? InterfaceEntry::SmilingPortraitFirst : InterfaceEntry::NeutralPortraitFirst,
                                textNumber);
    if (textNumber == 12) return smiling ? InterfaceEntry::SmilingPortrait12 : InterfaceEntry::NeutralPortrait12;
    if (textNumber == 13) return smiling ? InterfaceEntry::SmilingPortrait13 : InterfaceEntry::NeutralPortrait13;
    return InterfaceEntry::None;
}

void SetQuestWindowBackground(CMenu& menu) {
    const int32_t texture = g_pScene ? g_pScene->FindOrAddTexture("data\\quest\\interface\\window_q.png", 1) : -1;
    menu.SetBackground(texture);
    TextureRecord* picture = g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
    // Without a picture the height counts as 0, which puts the window's upper edge, not its
    // middle, 20 below the centre. With a 768 high screen, a 600 high picture and no scaling, y is
    // 84 + 20 = 104. The horizontal position is not set here.
    const int32_t h = picture ? picture->height : 0;
    menu.y = ((g_pScene ? g_pScene->GetScreenHeight() : 0) - h) / 2 + ScaleYInt(20);
    menu.dimmed = 1;
}

void FormatQuestEntry(char16_t* out, InterfaceEntry entry, const int32_t* numbers, int32_t numberCount,
                      const char16_t* text) {
    out[0] = 0;
    const char16_t* format = QuestEntryText(entry);
    if (!format) return;
    // There is room for three numbers and one text. Further numbers are dropped, and the text
    // always comes after the numbers, so the formats must expect it last.
    TextFormatArg args[4];
    int32_t n = 0;
    for (int32_t k = 0; k < numberCount && n < 3; ++k) args[n++] = TextFormatArg::Number(numbers[k]);
    if (text) args[n++] = TextFormatArg::Text(text);
    // With no arguments the text is copied without going through the formatter, so any placeholder
    // in it would appear as it stands.
    if (n == 0) {
        QuestCopyBounded(out, format);
        return;
    }
    FormatTextArgs(out, kQuestTextSize, format, args, n);
}

void BuildQuestGoalTexts(MapBuildings& buildings, MapResearch& research, CQuest& quest, int32_t mode,
                         QuestTextBuffers* out) {
    // Several paths below return without writing some lines. Emptying them first keeps the text of
    // an earlier quest or drawing from showing through.
    out->goal[0] = out->target[0] = out->progress[0] = out->row[0] = 0;
    if (mode == 2) {
        BuildQuestDoneGoalTexts(buildings, research, quest, out);
        return;
    }
    const int32_t kind = quest.GoalKind;
    if (kind == 1) {
        const int32_t k = quest.TargetProfession, a = quest.TargetUnitCount;
        // Professions outside 0 to 6 have no text and leave the lines empty. The static counter
        // logs this once per run, not at every drawing, since the texts are rebuilt each time.
        if (k < 0 || k > 6) {
            static int32_t reported = 0;
            if (!reported++) filesLog("quest %d: the villager goal names the kind %d", quest.Id, k);
            return;
        }
        const int32_t args[2] = {std::min(a, quest.GetProgress()), a};
        // Professions 0 to 4 have entries in a row, reached by offset; 5 and 6 share the "other
        // villagers" entries. The goal line takes the wanted count alone, the progress line the
        // capped count and then the wanted one.
        FormatQuestEntry(out->goal,
                         k <= 4 ? InterfaceEntryAt(InterfaceEntry::QuestVillagersGoalFirst, k)
                                : InterfaceEntry::QuestOtherVillagersGoal,
                         &a, 1);
        if (mode == 1)
            FormatQuestEntry(out->progress,
                             k <= 4 ? InterfaceEntryAt(InterfaceEntry::QuestVillagersProgressFirst, k)
                                    : InterfaceEntry::QuestOtherVillagersProgress,
                             args, 2);
        return;
    }
    if (kind == 2) {
        QuestBuildingGoal(buildings, quest, mode, out);
        return;
    }
    if (kind == 3) {
        FormatQuestEntry(out->goal, InterfaceEntry::QuestScienceGoal, nullptr, 0);
        CScience* science = research.FindScience(quest.TargetScienceId);
        // An unknown science leaves only the target line empty; the goal line above it still
        // shows.
        QuestCopyBounded(out->target, science ? QuestTextOf(science->TitleTextId) : nullptr);
        if (mode == 1)
            FormatQuestEntry(out->progress,
                             quest.GetProgress() != 0 ? InterfaceEntry::QuestScienceResearched
                                                      : InterfaceEntry::QuestScienceNotResearched,
                             nullptr, 0);
        return;
    }
    for (const QuestPlainGoal& g : kQuestPlainGoals) {
        if (g.kind != kind) continue;
        FormatQuestEntry(out->goal, g.goal, nullptr, 0);
        if (mode != 1) return;
        // The counted lines are tried first because they say what is still to be done. When one
        // returns false, control falls through to the table's plain progress entry.
        if ((kind == 8 || kind == 9) && QuestRoadLinkProgress(quest, out->progress)) return;
        if (kind == 11 && QuestSwampProgress(quest, out->progress)) return;
        if (kind == 4 && QuestRepairProgress(out->progress)) return;
        if (g.capped) {
            // For kind 16, whose limit is 5, a progress of 7 gives the numbers 5 and 5.
            const int32_t args[2] = {std::min(quest.GetProgress(), g.capped), g.capped};
            FormatQuestEntry(out->progress, g.progress, args, 2);
        } else {
            FormatQuestEntry(out->progress, g.progress, nullptr, 0);
        }
        return;
    }
}

bool QuestIsGroupA(CQuest& quest) {
    switch (quest.GoalKind) {
        case 1:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 16:
        case 17:
            return true;
        case 2: {
            // For these targets QuestBuildingGoal writes no target line, as long as a special
            // target's description is found. Ordinary buildings do get one, so they stay outside
            // the group and use other spacing.
            if (quest.TargetTypeCode == BuildingType::Junk || quest.TargetTypeCode == BuildingType::SpecialObject)
                return true;
            return quest.TargetIsSpecial() || quest.TargetIsObelisk();
        }
        default:
            return false;
    }
}

QuestBodyLayout GetQuestBodyLayout(CQuest& quest, int32_t mode) {
    const bool groupA = QuestIsGroupA(quest);
    if (mode == 2) {
        // The completed window: no time line, one layout each for group A and the rest.
        QuestBodyLayout done;
        // All three lengths share one value here, so a text line may be as high as the step
        // between lines and the icons match it.
        done.step = done.largest = done.row = ScaleYInt(groupA ? 30 : 27);
        done.top = ScaleYInt(groupA ? 300 : 286);
        return done;
    }
    const bool timed = quest.TimeLimit > 0.0f;
    // The window's default spacing; the cases below replace it where needed. In no case is a timed
    // step or top larger than its untimed partner, which leaves room for the extra time line.
    const int32_t kind = quest.GoalKind;
    // step, top, largest line height: timed, then untimed.
    int32_t v[6] = {40, 220, 30, 50, 230, 30};
    int32_t row = -1;  // the step
    if (mode == 0) {
        if (groupA) v[0] = 50, v[1] = 230, v[2] = 30, v[3] = 50, v[4] = 255, v[5] = 30;
    } else {
        // In the status window the resource icons keep a size of 27 whatever the line step; the
        // announcement leaves row at -1 and takes the step.
        row = 27;
        if (groupA) {
            // the defaults
        } else if (QuestIsResourceGoal(kind)) {
            v[0] = 22, v[1] = 220, v[2] = 22, v[3] = 30, v[4] = 223, v[5] = 30;
        } else if (kind == 2 || kind == 3) {
            v[0] = 30, v[1] = 220, v[2] = 30, v[3] = 40, v[4] = 220, v[5] = 30;
        } else {
            v[0] = 24, v[1] = 220, v[2] = 24, v[3] = 30, v[4] = 220, v[5] = 30;
        }
    }
    // The first three values serve timed quests, the last three untimed ones. A resource goal in
    // the status window gets step 22, top 220 and largest 22 when timed, but 30, 223 and 30 when
    // untimed, each scaled to the screen afterwards.
    const int32_t* pick = timed ? v : v + 3;
    QuestBodyLayout layout;
    layout.step = ScaleYInt(pick[0]);
    layout.top = ScaleYInt(pick[1]);
    layout.largest = ScaleYInt(pick[2]);
    layout.row = row < 0 ? layout.step : ScaleYInt(row);
    return layout;
}
