// The rows of the story table: who gives each quest, what it asks, what it pays and what makes it
// active; the path the follow-ups take from the first quest; the table as text.
#include "tools/story/story_table.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "settlement/buildings/building_desc.h"
#include "tools/story/story_tutorial.h"
#include "world/map.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace story {

namespace {
// The position in this table is the quest's GiverKind, so the order of the names must not change.
// StoryGiver tests against a literal 14, and that number has to change together with the size
// here.
constexpr const char* kStoryGivers[14] = {"deity 0", "deity 1", "deity 2",  "deity 3",  "deity 4",
                                          "deity 5", "tribe",   "farmers",  "builders", "workers",
                                          "traders", "priests", "deity 12", "deity 13"};

std::string StoryNumber(int32_t n) { return std::to_string(n); }

// A kind outside the list, a null entry or an empty name key gives a text such as "kind 7", so a
// bad number in the data still shows in the table. A key such as RES_WOOD comes out as "wood"; the
// prefix is cut at the start of the key and nowhere else.
std::string StoryResourceName(CMap& map, int32_t kind) {
    const CResource* r = kind >= 0 && kind < map.Economy.Resources.count ? map.Economy.Resources[kind] : nullptr;
    std::string name = r && !r->NameKey.empty() ? r->NameKey : "kind " + StoryNumber(kind);
    if (name.rfind("RES_", 0) == 0) name = name.substr(4);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Null entries are skipped before the separator is added, so they leave no stray commas. Two
// entries read like "5 wood, 3 stone", and a list without entries gives an empty text, which
// StoryReward relies on to tell whether anything is paid.
std::string StoryResources(CMap& map, const TArray<CResource*>& list) {
    std::string text;
    for (int32_t k = 0; k < list.count; ++k) {
        if (!list[k]) continue;
        if (!text.empty()) text += ", ";
        text += StoryNumber(list[k]->Stock) + " " + StoryResourceName(map, list[k]->Kind);
    }
    return text;
}

std::string StoryGiver(const CQuest& q) {
    std::string who =
        q.GiverKind >= 0 && q.GiverKind < 14 ? kStoryGivers[q.GiverKind] : "giver " + StoryNumber(q.GiverKind);
    // Only offer mode 2 names a place. A negative type code there means no building type is given,
    // and the text falls back to "at its building".
    if (q.OfferMode == 2)
        who += q.GiverTypeCode >= 0 ? ", at a type-" + StoryNumber(q.GiverTypeCode) + " building" : ", at its building";
    return who;
}

std::string StoryBuildingGoal(const CQuest& q) {
    std::string what;
    // Type codes 38 and 39 return at once with their own wording, so a minimum level set on such a
    // quest does not show in the text.
    if (q.TargetTypeCode == 38) return "clear " + StoryNumber(q.TargetCount) + " junk pile(s)";
    if (q.TargetTypeCode == 39) return "open " + StoryNumber(q.TargetCount) + " special object(s)";
    // The type code wins over the description index when both are set; with neither, any building
    // counts in the wording. A type code of 5 with a count of 2 and a minimum level of 3 reads
    // "have 2 type-5 building(s) at level 3 or more".
    if (q.TargetTypeCode >= 0)
        what = "type-" + StoryNumber(q.TargetTypeCode) + " building(s)";
    else if (q.TargetDescIndex >= 0)
        what = "building(s) of kind " + StoryNumber(q.TargetDescIndex);
    else
        what = "building(s)";
    std::string text = "have " + StoryNumber(q.TargetCount) + " " + what;
    if (q.TargetMinLevel >= 1) text += " at level " + StoryNumber(q.TargetMinLevel) + " or more";
    return text;
}

std::string StoryGoal(CMap& map, const CQuest& q) {
    // Built before the switch because two goal kinds use it, 0 (hand over) and 6 (hold); the other
    // kinds ignore it.
    const std::string needs = StoryResources(map, q.RequiredResources);
    switch (q.GoalKind) {
        case 0:
            return "hand over " + needs;
        case 1:
            return "have " + StoryNumber(q.TargetUnitCount) + " villager(s) of profession " +
                   StoryNumber(q.TargetProfession);
        case 2:
            return StoryBuildingGoal(q);
        case 3:
            return "research science " + StoryNumber(q.TargetScienceId);
        case 4:
            return "repair every damaged building";
        case 5:
            return "put out every fire";
        case 6:
            return "hold " + needs;
        case 7:
            return "end the revolt";
        case 8:
            return "link the city hall to (20, 11) by road";
        case 9:
            return "link the city hall to (21, 38) by stone road";
        case 10:
            return "pull down a building on temple ground, then clear the pile it leaves";
        case 11:
            return "irrigate the black swamp (cols 2-6, rows 37-50)";
        case 12:
            return "destroy the four spiders (kinds 115-118)";
        case 13:
            return "none";
        case 14:
            return "send a caravan";
        case 15:
            return "send a ship";
        case 16:
            return "open the five soldiers (kind 136)";
        case 17:
            return "find five crystals from the meteors (kind 138)";
        // A kind without wording of its own is printed by number, so a new goal kind still gets a
        // readable row until a case is added for it.
        default:
            return "goal kind " + StoryNumber(q.GoalKind);
    }
}

std::string StoryReward(CMap& map, const CQuest& q) {
    std::string text = StoryResources(map, q.Rewards);
    // The lambda works on the text that already holds the resources, so the comma appears only
    // between parts: 5 wood and a population reward of 10 give "5 wood, +10 population". Rewards
    // of zero or less are left out.
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (q.PopulationReward > 0) add("+" + StoryNumber(q.PopulationReward) + " population");
    if (q.ManaCapacityReward > 0) add("+" + StoryNumber(q.ManaCapacityReward) + " mana capacity");
    if (!q.RewardObjectName.empty()) add(q.RewardObjectName);
    return text.empty() ? "nothing" : text;
}

// Collects the ways a quest can come to the player, joined by "; ". The map leadsTo runs backwards
// along the follow-ups: its key is a quest id and its value the ids of the quests that name it as
// a follow-up.
std::string StoryUnlock(CMap& map, const CQuest& q, const std::map<int32_t, std::vector<int32_t>>& leadsTo) {
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    // The three flags are tested from the most to the least advanced state and one phrase at most
    // is added, so a quest that is both active and offered reads "offered at the start".
    if (q.IsOffered)
        add("offered at the start");
    else if (q.IsStarted)
        add("running at the start");
    else if (q.IsActive)
        add("waiting at the start");
    // Looked up with find because the map is const and a quest that nothing leads to has no entry.
    const auto from = leadsTo.find(q.Id);
    if (from != leadsTo.end())
        for (int32_t id : from->second) add("after quest " + StoryNumber(id));
    if (q.Id == kStoryRepairQuest) add("a damaged building");
    if (q.Condition && q.Condition->QuestId >= 0)
        add("offered once quest " + StoryNumber(q.Condition->QuestId) + " is in state " +
            StoryNumber(q.Condition->QuestState));
    (void)map;
    return text.empty() ? "nothing" : text;
}

// The first quest a new player gets: one offered or running in the start save, else the first
// that waits, in list order (the quest step offers them in that order).
int32_t StoryFirstQuest(CMap& map) {
    // The first pass takes active quests that are offered or started, the second any active one.
    // With quest 5 waiting and quest 8 offered later in the list, the answer is 8; without the
    // first pass it would be 5.
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
            const CQuest* q = map.QuestLog.Quests[i];
            if (q && q->IsActive && (pass == 1 || q->IsOffered || q->IsStarted)) return q->Id;
        }
    // With no active quest the result is -1, which StoryPath turns into an empty path.
    return -1;
}

// The quests in the order a player meets them: breadth first through the follow-ups.
std::vector<int32_t> StoryPath(CMap& map, int32_t first) {
    std::vector<int32_t> path;
    std::deque<int32_t> next;
    if (first >= 0) next.push_back(first);
    while (!next.empty()) {
        const int32_t id = next.front();
        next.pop_front();
        const CQuest* q = map.QuestLog.FindQuestById(id);
        // Repeats are dropped when an id leaves the queue, not when it enters, so an id may wait
        // there twice. This test also ends the loop when follow-ups run in a circle. If 1 leads to
        // 2 and 3, and both lead to 4, the path is 1, 2, 3, 4. Ids that match no quest are dropped
        // too.
        if (!q || std::find(path.begin(), path.end(), id) != path.end()) continue;
        path.push_back(id);
        for (int32_t k = 0; k < q->FollowUpIds.count; ++k) next.push_back(q->FollowUpIds[k]);
    }
    return path;
}

// Text as long as the column or longer is returned whole, so nothing is cut off but the columns
// after it move right.
std::string StoryPad(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}
}  // namespace

StoryReport ReadStory(CMap& map, const std::string& runDir) {
    StoryReport report;
    report.firstQuest = StoryFirstQuest(map);
    const CQuest* first = map.QuestLog.FindQuestById(report.firstQuest);
    // The tutorial needs both a first quest, whose start tip begins the chain, and a run folder to
    // read the tips from; otherwise the list stays empty.
    const std::vector<std::string> tutorial = first && !runDir.empty()
                                                  ? ReadTutorialTips(runDir + "/data/tips.ini", first->StartTipName)
                                                  : std::vector<std::string>{};
    StorySight sight;
    if (!runDir.empty()) {
        sight.texts = ReadStoryTexts(runDir + "/data/translation.ini");
        sight.giverMarkPicture = StoryGiverMarkPictureFound(runDir);
    }
    const std::vector<int32_t> path = StoryPath(map, report.firstQuest);
    std::map<int32_t, std::vector<int32_t>> leadsTo;
    // This must be complete before the rows are built, since a quest late in the list may lead to
    // one that stands earlier.
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i)
        if (const CQuest* q = map.QuestLog.Quests[i])
            for (int32_t k = 0; k < q->FollowUpIds.count; ++k) leadsTo[q->FollowUpIds[k]].push_back(q->Id);
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
        const CQuest* q = map.QuestLog.Quests[i];
        if (!q) continue;
        StoryRow row;
        row.id = q->Id;
        const auto at = std::find(path.begin(), path.end(), q->Id);
        // The step counts from 0 and is the index in the path; FormatStory adds 1 when it prints
        // it.
        row.step = at == path.end() ? -1 : static_cast<int32_t>(at - path.begin());
        row.giver = StoryGiver(*q);
        row.goal = StoryGoal(map, *q);
        row.reward = StoryReward(map, *q);
        row.unlockedBy = StoryUnlock(map, *q, leadsTo);
        row.tip = q->StartTipName;
        report.rows.push_back(row);
    }
    report.faults = StoryFaults(map, path, report.firstQuest, tutorial, sight);
    return report;
}

std::string FormatStory(const StoryReport& report) {
    // Sorted as a copy, so the report keeps its rows in the file's order.
    std::vector<StoryRow> rows = report.rows;
    // The path first, in its order; then the rest in the file's order.
    std::stable_sort(rows.begin(), rows.end(), [](const StoryRow& a, const StoryRow& b) {
        // A step of -1 would sort ahead of step 0, so it is replaced by 1048576, far above the
        // step numbers of a real path. Rows off the path then compare equal, and the stable sort
        // keeps them in their old order.
        const int32_t sa = a.step < 0 ? 1 << 20 : a.step, sb = b.step < 0 ? 1 << 20 : b.step;
        return sa < sb;
    });
    // The widths 5, 6, 34, 72 and 60 are repeated for the rows below and must be changed in both
    // places to keep the headings over their columns.
    std::string out = StoryPad("step", 5) + StoryPad("quest", 6) + StoryPad("giver", 34) + StoryPad("goal", 72) +
                      StoryPad("reward", 60) + "unlocked by\n";
    for (const StoryRow& r : rows) {
        std::string goal = r.goal;
        // The tip is joined to the goal before padding, so it takes its room from the 72
        // characters of the goal column.
        if (!r.tip.empty()) goal += " [tip " + r.tip + "]";
        out += StoryPad(r.step < 0 ? "-" : StoryNumber(r.step + 1), 5) + StoryPad(StoryNumber(r.id), 6) +
               StoryPad(r.giver, 34) + StoryPad(goal, 72) + StoryPad(r.reward, 60) + r.unlockedBy + "\n";
    }
    for (const std::string& f : report.faults) out += "fault: " + f + "\n";
    // The closing line names the last quest from the constant, not from the rows; it rests on
    // StoryFaults having reported nothing.
    if (report.faults.empty())
        out += "the path leads from quest " + StoryNumber(report.firstQuest) + " to quest " +
               StoryNumber(kStoryLastQuest) + "\n";
    return out;
}

}  // namespace story
