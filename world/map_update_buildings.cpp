// The update's building pass: every building steps, the sites and fires are listed, the removed
// ones go, the kinds and type codes are counted with the capacities they add; then the rules a few
// quests script on their own buildings.
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_events.h"
#include "world/map_hud_controls.h"
#include "world/map_update.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/rule_constants.h"

namespace {
// The descriptions the quest rules look after, in the order of WorldStepMarks::scripted.
constexpr int32_t kScriptedDescs[7] = {111, 112, 113, 114, 119, 123, 137};
constexpr int32_t kWanderingObjectDesc = 136;

bool BuildingsIsScriptedDesc(int32_t d) { return (d >= 110 && d <= 120) || d == 123 || d == 136 || d == 137; }

// A wandering object whose origin cell does not name it takes its next level at once.
void BuildingsSettleWanderer(CMap& map, CBuilding& b) {
    const CMapEllement* origin = map.Grid.GetEllement(b.Col, b.Row);
    if (origin && origin->BuildingId == b.Id) return;
    b.Upgrade(0);
    b.IsSelected = 0;
    const CBuildingLevelDesc* level = b.GetLevelDesc();
    b.Progress = level ? level->Work : 1.0f;
    b.OnConstructionDone();
}

// The counts and capacities of a building that is neither scripted nor removed.
void BuildingsCount(CMap& map, const CBuilding& b) {
    const RuleConstants& rules = g_ruleConstants;
    const int32_t type = b.GetType();
    const bool built = b.IsBuilt() != 0;
    if (built) {
        if (CBuildingDesc* desc = b.GetDesc()) ++desc->PlacedCount;
        if (type >= 0 && type < map.Records.TypeCounts.count && map.Records.TypeCounts[type])
            ++map.Records.TypeCounts[type]->Count;
        if (!IsFoundThingType(type) && type != BuildingType::ZoneOpener) ++map.Stats.BuiltBuildingCount;
    }
    int32_t level = b.Level - (built ? 0 : 1);
    if (level > 2) level = 2;
    if (level < 0) return;
    switch (static_cast<BuildingType>(type)) {
        case BuildingType::School:
            map.Economy.ScienceCapacity =
                WorldCapacitySum(map.Economy.ScienceCapacity, rules.SchoolScienceByLevel23[level]);
            break;
        case BuildingType::Academy:
            map.Economy.ScienceCapacity =
                WorldCapacitySum(map.Economy.ScienceCapacity, rules.SchoolScienceByLevel24[level]);
            break;
        case BuildingType::Altar:
            map.ManaBar.ManaMax += static_cast<float>(rules.AltarManaByLevel17[level]);
            break;
        case BuildingType::GreatAltar:
            map.ManaBar.ManaMax += static_cast<float>(rules.AltarManaByLevel18[level]);
            break;
        case BuildingType::Hangar:
            map.Economy.ResourceCapacity =
                WorldCapacitySum(map.Economy.ResourceCapacity, rules.StorageCapacityByLevel[level]);
            break;
        case BuildingType::Lodge:
            map.Economy.UnitCapacity = WorldCapacitySum(map.Economy.UnitCapacity, rules.UnitCapacityByLevel[level]);
            break;
        default:
            break;
    }
}

CQuest* BuildingsQuest(CMap& map, int32_t id) { return map.QuestLog.FindQuestById(id); }

// The scripted building of a finished quest fades out and goes once it is invisible.
void BuildingsFadeAway(CMap& map, int32_t buildingId) {
    CBuilding* b = map.BuildingReg.FindBuilding(buildingId);
    if (!b) return;
    b->StartFadeOut();
    if (b->GetAlpha() <= 0.0f) b->PendingRemoval = 1;
}

// The obelisk's crystal glow rises once from the last sub-cell of its origin cell.
void BuildingsObeliskGlow(CMap& map, const CBuilding& b) {
    CMapEllement* cell = map.Grid.GetEllement(b.Col, b.Row);
    if (!cell || cell->InnerCells.count == 0) return;
    CMapInnerEllement* last = cell->InnerCells[cell->InnerCells.count - 1];
    if (!last) return;
    const Vector2f at = map.Grid.InnerCellToScreen(b.Col, b.Row, 0, 0);
    const float lift = 20.0f * static_cast<float>(ScreenScaleHeight()) / 768.0f;
    const float duration = 4.0f + RandomFloat(1.0f);
    auto* glow = new CParticleEffect(1, at.x, at.y - lift, duration, "data\\effect\\Abelisk1.pyro");
    const int32_t steps = static_cast<int32_t>(6.0f * RandomFloat(1.0f));
    for (int32_t k = 0; k < steps; ++k) glow->Update(0.01f);
    last->Effects.Add(glow);
    cell->RebuildEffectList();
}

void BuildingsQuest132(CMap& map, float dt, int32_t obeliskId) {
    CQuest* quest = BuildingsQuest(map, 132);
    if (!quest) return;
    if (quest->IsFinished) {
        CBuilding* obelisk = map.BuildingReg.FindBuilding(obeliskId);
        if (obelisk && !obelisk->IsFadingOut()) BuildingsObeliskGlow(map, *obelisk);
        BuildingsFadeAway(map, obeliskId);
        return;
    }
    if (!quest->IsActive || !quest->IsStarted) return;
    map.EffectLists.MeteorTimer -= dt;
    if (map.EffectLists.MeteorTimer <= 0.0f) {
        map.EffectLists.MeteorTimer = 20.0f + 30.0f * RandomFloat(1.0f);
        DropMeteor(map);
    }
    quest->Progress = map.Records.GetObjectCount("CRYSTALL");
}
}  // namespace

void WorldStepBuildings(CMap& map, float dt, WorldStepMarks& marks) {
    // Each city hall names itself the hall as it updates, so a village with two names the last one
    // by the end of the step. A building that measures its road link during the step (the first
    // step after a load, when no hall is named yet) measured it to whichever hall updated before
    // it: when the step ends naming another hall than it began with, every link is measured again.
    const int32_t hallBefore = map.BuildingReg.CityHallId;
    for (int32_t i = 0; i < map.BuildingReg.Buildings.count;) {
        CBuilding* b = map.BuildingReg.Buildings[i];
        if (!b) {
            ++i;
            continue;
        }
        b->Update(dt);
        if (!b->IsBuilt()) map.BuildingReg.ConstructionSites.Add(i);
        if (b->FireLevel > 0.0f) map.BuildingReg.BurningBuildings.Add(i);
        if (b->IsDamaged()) marks.anyDamaged = 1;
        if (b->PendingRemoval) {
            // The list moves up: the next building takes this position and is examined now.
            map.BuildingReg.RemoveBuilding(b->Id);
            map.PassGrids.PassabilityDirty = 1;
            continue;
        }
        const int32_t d = b->DescIndex;
        if (d >= 115 && d <= 118) ++marks.obeliskStones;
        for (int32_t k = 0; k < 7; ++k)
            if (d == kScriptedDescs[k]) marks.scripted[k] = b->Id;
        if (d == kWanderingObjectDesc) BuildingsSettleWanderer(map, *b);
        if (!BuildingsIsScriptedDesc(d)) BuildingsCount(map, *b);
        if (b->IsSelected) marks.buildingSelected = 1;
        ++i;
    }
    if (map.BuildingReg.CityHallId != hallBefore)
        for (int32_t i = 0; i < map.BuildingReg.Buildings.count; ++i)
            if (CBuilding* b = map.BuildingReg.Buildings[i]) b->UpdateConnection();
}

void WorldStepQuestRules(CMap& map, float dt, const WorldStepMarks& marks) {
    if (marks.anyDamaged) {
        CQuest* repair = BuildingsQuest(map, 79);
        if (repair && !repair->IsActive && !repair->IsFinished) repair->IsActive = 1;
    }
    map.Stats.RoadCellCount = 0;
    for (int32_t type : {33, 34})
        if (type < map.Records.TypeCounts.count && map.Records.TypeCounts[type])
            map.Stats.RoadCellCount += map.Records.TypeCounts[type]->Count;
    if (CQuest* stones = BuildingsQuest(map, 112)) {
        if (!stones->IsFinished && marks.obeliskStones == 0) stones->Progress = 1;
        if (stones->IsFinished) BuildingsFadeAway(map, marks.scripted[4]);
    }
    if (CQuest* camp = BuildingsQuest(map, 110); camp && camp->IsFinished) {
        BuildingsFadeAway(map, marks.scripted[3]);
        if (!camp->IsActive)
            for (int32_t k = 0; k < 3; ++k)
                if (CBuilding* b = map.BuildingReg.FindBuilding(marks.scripted[k])) b->PendingRemoval = 1;
    }
    BuildingsQuest132(map, dt, marks.scripted[5]);
    if (CQuest* last = BuildingsQuest(map, 133); last && last->IsFinished) BuildingsFadeAway(map, marks.scripted[6]);
    if (!marks.buildingSelected)
        for (int32_t k = 1; k <= 8; ++k)
            if (CControl* button = MapHintButton(map, k)) button->visible = 0;
}
