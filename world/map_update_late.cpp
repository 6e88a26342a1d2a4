// The update's later steps: the pointer's effects, every villager, the selection display, the
// talk candidates, the scenery, the quests and side quests, the effects, the science counts and
// the achievements.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_achievements.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/map_quest_step.h"
#include "world/map_update.h"
#include "world/paths/map_passability.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"
#include "world/scenery/cloud.h"
#include "world/scenery/water.h"

namespace {
// These steps advance what depends on the pointer, the villagers and the quests, and drop what has
// finished. WorldStepUnits must follow WorldStepCycle, which zeroes the profession counts it adds
// to, and it leaves the selected villager's id in the marks for the selection display. An effect
// started in WorldStepPointerEffects is carried on in WorldStepLate, either as the cursor effect
// or among the map's effects. WorldStepLate ends with the totals, so the achievements are judged
// on the results of the same step.
void LatePointer(int32_t* x, int32_t* y) {
    *x = g_pScene ? g_pScene->mouseX : 0;
    *y = g_pScene ? g_pScene->mouseY : 0;
}

// The resource kinds the selected worker's building consumes, food as its four kinds.
void LateListConsumption(CMap& map, const CBuilding& work) {
    for (int32_t kind = 0; kind < map.Economy.Resources.count; ++kind) {
        float sum = 0.0f;
        // Ids that no longer lead to a villager add nothing, and a kind is listed once however
        // many workers use it.
        for (int32_t w = 0; w < work.Workers.count; ++w)
            if (const CUnit* worker = map.UnitReg.FindUnit(work.Workers[w])) sum += worker->GetWorkConsumption(kind);
        if (sum <= 0.0f) continue;
        if (kind == kResourceFood)
            for (int32_t food : kFoodKinds) map.Economy.ConsumptionKinds.Add(food);
        else
            map.Economy.ConsumptionKinds.Add(kind);
    }
}

void LateSelectionDisplay(CMap& map, float dt, const WorldStepMarks& marks) {
    const bool nothing = !marks.buildingSelected && marks.selectedUnitId < 0;
    if (CControl* close = nothing ? MapHintButton(map, 0) : nullptr) close->visible = 0;
    const CUnit* unit = map.UnitReg.FindUnit(marks.selectedUnitId);
    if (nothing || !unit || !IsRevoltAction(unit->Action)) {
        // When no revolting villager is selected, a cycle already under way runs to its end before
        // the list is emptied. A phase of 0.7 keeps the kinds for another 0.3 s, so they do not
        // vanish halfway.
        if (map.Economy.ConsumptionPhase > 0.0f) {
            map.Economy.ConsumptionPhase += dt;
            if (map.Economy.ConsumptionPhase >= 1.0f) {
                map.Economy.ConsumptionPhase = 0.0f;
                map.Economy.ConsumptionKinds.Clear();
            }
        }
        return;
    }
    // The list is built anew in each step of a revolt, so it follows changes among the workers;
    // without the clearing the kinds would pile up.
    map.Economy.ConsumptionKinds.Clear();
    if (const CBuilding* work = map.BuildingReg.FindBuilding(unit->WorkBuildingId)) LateListConsumption(map, *work);
    map.Economy.ConsumptionPhase += dt;
    // The phase wraps and keeps its remainder, 1.02 becoming 0.02, while the branch above stops it
    // at zero.
    if (map.Economy.ConsumptionPhase >= 1.0f) map.Economy.ConsumptionPhase -= 1.0f;
}

void LateScenery(CMap& map, float dt) {
    WorldRunAndPrune(map.Records.Highlights, dt);
    for (int32_t k = 0; k < map.Scenery.WaterWaves.count; ++k)
        if (map.Scenery.WaterWaves[k]) map.Scenery.WaterWaves[k]->Update(dt);
    if (map.Scenery.WaterCaustic) map.Scenery.WaterCaustic->Update(dt);
    if (map.Scenery.CloudLayer) map.Scenery.CloudLayer->Update(dt);
}

void LateQuests(CMap& map, float dt) {
    map.QuestLog.SideQuestTimer = std::max(map.QuestLog.SideQuestTimer - dt, 0.0f);
    map.QuestLog.QuestDelay = std::max(map.QuestLog.QuestDelay - dt, 0.0f);
    UpdateQuests(map.QuestLog, map.Placement, dt);
    // The index moves on only when nothing was removed, because RemoveAt brings the next entry to
    // the same place. List 0 points into Quests, any other value into SpawnedQuests.
    for (int32_t k = 0; k < map.QuestLog.Journal.count;) {
        const QuestRef& ref = map.QuestLog.Journal[k];
        const int32_t length = ref.list == 0 ? map.QuestLog.Quests.count : map.QuestLog.SpawnedQuests.count;
        if (ref.index >= length)
            map.QuestLog.Journal.RemoveAt(k);
        else
            ++k;
    }
    if (map.Placement.PlacementDesc >= 0 || map.QuestLog.QuestCountdown > 0 || map.QuestLog.QuestDelay > 0.0f) return;
    // The wait holds back a new side quest only while some quest is running; with none running,
    // the next one comes at once.
    if (map.QuestLog.SideQuestTimer > 0.0f && WorldRunningQuests(map.QuestLog) > 0) return;
    // The last test allows no second quest while one is in SpawnedQuests, so this function keeps
    // at most one there.
    if (WorldIsHeld() || map.QuestLog.Journal.count > 2 || map.QuestLog.SpawnedQuests.count > 0) return;
    const RuleConstants& rules = g_ruleConstants;
    map.QuestLog.SideQuestTimer = rules.SideQuestDelayMin + rules.SideQuestDelayRange * RandomFloat(1.0f);
    auto* quest = new CQuest();
    // The quest joins the log before Generate runs, so anything that looks through the log during
    // Generate already finds it.
    map.QuestLog.SpawnedQuests.Add(quest);
    quest->Generate();
}

void LateCursorEffect(CMap& map, float dt) {
    CParticleEffect* effect = map.Acts.CursorEffect;
    if (!effect) return;
    // While a mouse mode is on, the end of emission is pushed two steps ahead, to 3.04 for an
    // elapsed time of 3.0 and a dt of 0.02. With the mode off it drops to the elapsed time, and
    // the effect lives on only until it reports itself finished.
    effect->emitDuration = map.Acts.Mode != MouseMode::None ? effect->elapsed + 2.0f * dt : effect->elapsed;
    int32_t x = 0, y = 0;
    LatePointer(&x, &y);
    // The offset is 30 pixels on a 1024 by 768 screen and grows with it: 60 across at a width of
    // 2048.
    effect->x = static_cast<float>(x) + 30.0f * static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    effect->y = static_cast<float>(y) + 30.0f * static_cast<float>(ScreenScaleHeight()) / 768.0f;
    effect->Update(dt);
    if (!effect->finished) return;
    delete effect;
    // The cleared pointer lets WorldStepPointerEffects start a fresh effect when a mode is next
    // on.
    map.Acts.CursorEffect = nullptr;
}
}  // namespace

// Each entry in SpawnedQuests counts as running without a look at its state, while one in Quests
// must be active and either offered or started.
int32_t WorldRunningQuests(const MapQuestLog& questLog) {
    int32_t running = questLog.SpawnedQuests.count;
    for (int32_t k = 0; k < questLog.Quests.count; ++k) {
        const CQuest* q = questLog.Quests[k];
        if (q && q->IsActive && (q->IsOffered || q->IsStarted)) ++running;
    }
    return running;
}

void WorldStepPointerEffects(CMap& map, float dt) {
    // A road start counts only when both its column and its row are set.
    const bool carrying =
        map.Placement.MovedBuildingId >= 0 || (map.Placement.RoadStartCol >= 0 && map.Placement.RoadStartRow >= 0);
    if (map.Placement.PlacementDesc >= 0 && carrying && map.Placement.PlacementEffect) {
        int32_t x = 0, y = 0;
        LatePointer(&x, &y);
        Vector2f at(static_cast<float>(x), static_cast<float>(y));
        const Point2i far = map.Grid.OffsetCell(map.Placement.PlacementCol, map.Placement.PlacementRow,
                                                map.Placement.PlacementWidth, map.Placement.PlacementHeight);
        const CMapEllement* first = map.Grid.GetEllement(map.Placement.PlacementCol, map.Placement.PlacementRow);
        const CMapEllement* last = map.Grid.GetEllement(far.x, far.y);
        // With a valid result the effect sits midway between the plot's first and last cells, half
        // a cell higher: Y values of 300 and 340 with cells 40 high give 300. Otherwise it stays
        // at the pointer.
        if (map.Placement.PlacementResult >= 0 && first && last)
            at = Vector2f((first->X + last->X) / 2.0f,
                          (first->Y + last->Y) / 2.0f - static_cast<float>(map.Grid.CellHeight) / 2.0f);
        if (auto* particles = dynamic_cast<CParticleEffect*>(map.Placement.PlacementEffect)) {
            particles->x = at.x;
            particles->y = at.y;
        }
        map.Placement.PlacementEffect->Update(dt);
        if (map.Placement.PlacementEffect->finished) {
            delete map.Placement.PlacementEffect;
            map.Placement.PlacementEffect = nullptr;
        }
    } else if (map.Placement.PlacementEffect) {
        // It runs out among the map's effects.
        map.EffectLists.MapEffects.Add(map.Placement.PlacementEffect);
        // The list has taken over the effect, so the pointer must be cleared or two holders would
        // update and delete it.
        map.Placement.PlacementEffect = nullptr;
    }
    // An effect still running out is kept and picked up again by LateCursorEffect, which also
    // moves it from 0, 0 to the pointer before its first update.
    if (map.Acts.Mode != MouseMode::None && !map.Acts.CursorEffect)
        map.Acts.CursorEffect = new CParticleEffect(0, 0.0f, 0.0f, 1.0f, "data\\effect\\Hand_MagicReady.pyro");
}

void WorldStepUnits(CMap& map, float dt, WorldStepMarks& marks) {
    map.Stats.RevoltActive = 0;
    for (int32_t i = 0; i < map.UnitReg.Units.count;) {
        CUnit* unit = map.UnitReg.Units[i];
        if (!unit) {
            // A hole in the list is skipped: its index keeps the positions of the others.
            ++i;
            continue;
        }
        unit->Animate(dt);
        // The flag is read after Animate, so a villager removed during its own update leaves in
        // the same step and is not counted. The index stays, and whatever then stands at this
        // position is looked at next.
        if (unit->Removed) {
            map.UnitReg.RemoveUnit(unit->Id);
            continue;
        }
        if ((unit->Job == 2 || unit->Job == 3) && unit->WorkBuildingId >= 0) map.Stats.RevoltActive = 1;
        if (unit->Selected) marks.selectedUnitId = unit->Id;
        const int32_t profession = unit->GetKind();
        if (profession >= 0 && profession < map.Records.ProfessionCounts.count &&
            map.Records.ProfessionCounts[profession])
            ++map.Records.ProfessionCounts[profession]->Count;
        ++i;
    }
    // This has to wait for the loop above, which finds the selected villager.
    LateSelectionDisplay(map, dt, marks);
    map.UnitReg.MeetCandidates.Clear();
    for (int32_t i = 0; i < map.UnitReg.Units.count; ++i) {
        const CUnit* unit = map.UnitReg.Units[i];
        // The candidates are positions in Units, not ids. They are gathered after the removals,
        // which shift positions, and go stale when the list changes again.
        if (unit && unit->IsStrolling() && unit->GetPartnerId() < 0) map.UnitReg.MeetCandidates.Add(i);
    }
}

void WorldStepLate(CMap& map, float dt) {
    LateScenery(map, dt);
    LateQuests(map, dt);
    LateCursorEffect(map, dt);
    WorldRunAndPrune(map.EffectLists.Lightnings, dt);
    WorldRunAndPrune(map.EffectLists.MapEffects, dt);
    WorldRunAndPrune(map.EffectLists.ScreenEffects, dt);
    // WorldStepCells asked the same earlier; this second look catches what has marked the grids
    // since.
    if (map.PassGrids.PassabilityDirty) RebuildPassability(map);
    int32_t researched = 0;
    for (int32_t k = 0; k < map.Research.Sciences.count; ++k)
        if (map.Research.Sciences[k] && map.Research.Sciences[k]->IsResearched()) ++researched;
    map.Stats.UnresearchedCount = map.Research.Sciences.count - researched;
    // Seven researched sciences give 2, and five or fewer give 0.
    map.Stats.ResearchedBeyondFive = std::max(researched - 5, 0);
    UpdateAchievements(map, dt);
}
