// Self-check of the records the rules find by id, read back from "data\description.dat": the
// resource kinds, the sciences with their index and dependents, the quests with their goal kinds
// and the story's chain, the rewarded achievements, the villager kinds and the found-object kinds.
#include <cstdio>
#include <cstring>
#include <set>

#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace datagen {

namespace {
bool IdCheckFails(const char* what, int32_t id, const char* rule) {
    std::fprintf(stderr, "data\\description.dat: %s %d: %s\n", what, id, rule);
    return false;
}

bool IdCheckListed(const TArray<int32_t>& ids, int32_t id) {
    for (int32_t k = 0; k < ids.count; ++k)
        if (ids[k] == id) return true;
    return false;
}

bool IdCheckResources(CMap& map) {
    if (map.Economy.Resources.count != 17)
        return IdCheckFails("resource list of", map.Economy.Resources.count, "must hold 17 kinds");
    bool ok = true;
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k)
        if (!map.Economy.Resources[k] || map.Economy.Resources[k]->Kind != k)
            ok = IdCheckFails("resource record", k, "must be kind");
    return ok;
}

bool IdCheckSciences(CMap& map) {
    bool ok = true;
    for (int32_t id : {1, 2, 3, 4, 5, 7, 11, 14, 15, 16, 26, 28, 29})
        if (!map.Research.FindScience(id)) ok = IdCheckFails("science", id, "missing");
    for (int32_t i = 0; i < map.Research.Sciences.count; ++i) {
        const CScience* s = map.Research.Sciences[i];
        if (s->Id < 0 || s->Id >= 46) ok = IdCheckFails("science", s->Id, "ids run from 0 to 45");
        for (int32_t k = 0; k < s->Prerequisites.count; ++k) {
            const CScience* p = map.Research.FindScience(s->Prerequisites[k]);
            if (!p || !IdCheckListed(p->Dependents, s->Id))
                ok = IdCheckFails("science", s->Id, "a prerequisite does not list it as dependent");
        }
        for (int32_t k = 0; k < s->Dependents.count; ++k) {
            const CScience* d = map.Research.FindScience(s->Dependents[k]);
            if (!d || !IdCheckListed(d->Prerequisites, s->Id))
                ok = IdCheckFails("science", s->Id, "a dependent does not need it");
        }
    }
    // The index lists every position once, in ascending order of the ids.
    if (map.Research.ScienceIndex.count != map.Research.Sciences.count)
        return IdCheckFails("science index of", map.Research.ScienceIndex.count, "entries, one per science");
    std::set<int32_t> seen;
    for (int32_t i = 0; i < map.Research.ScienceIndex.count; ++i) {
        const int32_t at = map.Research.ScienceIndex[i];
        if (at < 0 || at >= map.Research.Sciences.count || !seen.insert(at).second)
            return IdCheckFails("science index entry", i, "names no science or one twice");
        if (i > 0 && map.Research.Sciences[map.Research.ScienceIndex[i - 1]]->Id >= map.Research.Sciences[at]->Id)
            return IdCheckFails("science index entry", i, "out of the ids' order");
    }
    return ok;
}

// The goal kind whose test the scripted rule of each quest completes; -1 any.
struct IdCheckQuestGoal {
    int32_t id, goal;
};
constexpr IdCheckQuestGoal kIdCheckQuests[] = {
    {0, -1},   {7, 2},    {79, -1},  {103, 10}, {104, 8},  {108, 9},
    {110, 11}, {112, 12}, {125, -1}, {131, 16}, {132, 17}, {133, -1},
};

// The quests given by a figure standing on the map, and the giver whose portrait and name the
// quest window shows for it: drawn like the figure (the elder's hood, beard and staff for the
// council, the red cloak of the soldiers' envoy for the victor, the stranger's dark robe for Old
// Vornak, the child's basket of flowers for Flora).
struct IdCheckFigureGiver {
    int32_t quest, giver;
};
constexpr IdCheckFigureGiver kIdCheckFigureGivers[] = {{110, 6}, {112, 4}, {131, 12}, {132, 13}};

// Every page of a quest is spoken by its giver's figure, and a quest given by a figure on the map
// names the giver drawn like it.
bool IdCheckSpeakers(CMap& map) {
    bool ok = true;
    for (const IdCheckFigureGiver& f : kIdCheckFigureGivers) {
        const CQuest* q = map.QuestLog.FindQuestById(f.quest);
        if (q && q->GiverKind != f.giver)
            ok = IdCheckFails("quest", f.quest, "names a giver unlike its figure on the map");
    }
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
        const CQuest* q = map.QuestLog.Quests[i];
        if (!q) continue;
        const char* speaker = QuestSpeakerAnimation(q->GiverKind);
        for (const auto* pages : {&q->StartDialogs, &q->DoneDialogs, &q->EndTimeDialogs})
            for (int32_t k = 0; k < pages->count; ++k)
                if ((*pages)[k] && (*pages)[k]->AnimationName != speaker)
                    ok = IdCheckFails("quest", q->Id, "has a page spoken by another figure than its giver's");
    }
    return ok;
}

// Whether quest 125 is reached from quest 0 through the follow-ups, passing every scripted quest.
bool IdCheckStory(CMap& map) {
    std::set<int32_t> reached;
    int32_t at = 0;
    while (const CQuest* q = map.QuestLog.FindQuestById(at)) {
        if (!reached.insert(at).second || q->FollowUpIds.count <= 0) break;
        at = q->FollowUpIds[0];
    }
    bool ok = true;
    for (int32_t id : {7, 103, 104, 108, 110, 112, 131, 132, 133, 125})
        if (!reached.count(id)) ok = IdCheckFails("quest", id, "not on the story's chain of follow-ups from quest 0");
    return ok;
}

bool IdCheckQuests(CMap& map) {
    bool ok = true;
    for (const IdCheckQuestGoal& g : kIdCheckQuests) {
        const CQuest* q = map.QuestLog.FindQuestById(g.id);
        if (!q)
            ok = IdCheckFails("quest", g.id, "missing");
        else if (g.goal >= 0 && q->GoalKind != g.goal)
            ok = IdCheckFails("quest", g.id, "its goal kind is not the one its progress rule meets");
    }
    // A building goal's kind exists and, when the goal names a type code too, has it.
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
        const CQuest* q = map.QuestLog.Quests[i];
        if (!q || q->GoalKind != 2 || q->TargetDescIndex < 0) continue;
        const CBuildingDesc* target = map.BuildingReg.GetBuildingDesc(q->TargetDescIndex);
        if (!target || (q->TargetTypeCode >= 0 && target->TypeCode != q->TargetTypeCode))
            ok = IdCheckFails("quest", q->Id, "its target kind is missing or of another type code");
    }
    bool giver[14] = {};
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i)
        if (map.QuestLog.Quests[i] && map.QuestLog.Quests[i]->GiverKind >= 0 && map.QuestLog.Quests[i]->GiverKind < 14)
            giver[map.QuestLog.Quests[i]->GiverKind] = true;
    for (int32_t k = 0; k < 14; ++k)
        if (!giver[k]) ok = IdCheckFails("text number", k, "no quest uses it");
    return IdCheckStory(map) && IdCheckSpeakers(map) && ok;
}

bool IdCheckAchievements(CMap& map) {
    bool ok = true;
    for (int32_t id : {3, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26}) {
        const CAchivmentDesc* a = map.Records.FindAchivmentDesc(id);
        if (!a)
            ok = IdCheckFails("achievement", id, "missing");
        else if (a->PopulationBonus <= 0)
            ok = IdCheckFails("achievement", id, "no population bonus, so its reward is never granted");
    }
    if (map.Records.Achievements.count < 6)
        ok = IdCheckFails("achievement list of", map.Records.Achievements.count, "needs at least 6");
    return ok;
}

bool IdCheckVillagers(CMap& map) {
    bool ok = true;
    std::set<int32_t> professions, sexes;
    for (int32_t k = 0; k < map.UnitReg.UnitDescs.count; ++k) {
        const CUnitDesc* kind = map.UnitReg.UnitDescs[k];
        professions.insert(kind->Profession);
        sexes.insert(kind->IsMale ? 1 : 0);
        if (kind->Actions.count != 18) ok = IdCheckFails("villager kind", k, "needs actions 0 to 17");
    }
    for (int32_t p = 0; p <= 4; ++p)
        if (!professions.count(p)) ok = IdCheckFails("villager profession", p, "has no kind");
    if (sexes.size() != 2) ok = IdCheckFails("villager kinds:", map.UnitReg.UnitDescs.count, "need men and women");
    return ok;
}

bool IdCheckObjects(CMap& map) {
    static const char* const kNeeded[] = {"OBJECT_DIADEM",
                                          "OBJECT_NECKLACE",
                                          "OBJECT_FLASK",
                                          "OBJECT_GAUNTLETS",
                                          "OBJECT_URN",
                                          "OBJECT_SWORD",
                                          "OBJECT_ARTEFACT_1",
                                          "OBJECT_ARTEFACT_2",
                                          "OBJECT_ARTEFACT_3",
                                          "OBJECT_RING",
                                          "OBJECT_SCEPTER",
                                          "TRADE_TREATY_1",
                                          "TRADE_TREATY_2",
                                          "OBJECT_GOLD_MINE",
                                          "CRYSTALL",
                                          "SOLDIER",
                                          "VORNAK",
                                          "CORVAN",
                                          "BLOCK_OBJECT_FLASK"};
    bool ok = true;
    for (const char* key : kNeeded) {
        bool found = false;
        for (int32_t k = 0; k < map.Records.ObjectDescs.count && !found; ++k)
            found = map.Records.ObjectDescs[k] && map.Records.ObjectDescs[k]->Key == key;
        if (!found) {
            std::fprintf(stderr, "data\\description.dat: found-object kind %s missing\n", key);
            ok = false;
        }
    }
    return ok;
}
}  // namespace

bool CheckRecordIds(const Context& ctx) {
    if (!ReadWorldBack(ctx)) return false;
    CMap& map = *g_pMap;
    bool ok = IdCheckResources(map);
    ok = IdCheckSciences(map) && ok;
    ok = IdCheckQuests(map) && ok;
    ok = IdCheckAchievements(map) && ok;
    ok = IdCheckVillagers(map) && ok;
    ok = IdCheckObjects(map) && ok;
    ForgetWorldBack();
    return ok;
}

}  // namespace datagen
