// The start level's state as a new player meets it, read back with the game's readers: no fire
// strong enough to spread before the villagers reach it, random fires and damage left for the
// tutorial's tips to switch on, a mana bar that holds the price of every hand-of-god act on the
// level's buildings (a full fire, a repair, a finished construction), room for the villagers and
// for the next level of every building they live or work in, and the artifacts a new player owns
// in both the start save and the start progress file.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/object_desc.h"
#include "world/records/tree_desc.h"
#include "world/rule_constants.h"

namespace datagen {

namespace {
constexpr const char* kStartStateSave = "data\\start_save.dat";
constexpr const char* kStartStateProgress = "data\\start_save_achiv.dat";
constexpr int32_t kStartStateMendAct = 1;
constexpr int32_t kStartStateAltar = 17, kStartStateGreatAltar = 18;
// Villagers of this kind never count against the room for an upgrade.
constexpr int32_t kStartStatePriests = 6;

// The mana maximum at the level's start: the base and the altars standing in it, as the world
// update counts them.
float StartStateManaMax(const CMap& map) {
    const RuleConstants& rules = g_ruleConstants;
    float max = map.ManaBar.ManaMaxBase;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || (b->GetType() != kStartStateAltar && b->GetType() != kStartStateGreatAltar)) continue;
        int32_t level = b->Level - (b->IsBuilt() ? 0 : 1);
        if (level < 0) continue;
        if (level > 2) level = 2;
        max += static_cast<float>(b->GetType() == kStartStateAltar ? rules.AltarManaByLevel17[level]
                                                                   : rules.AltarManaByLevel18[level]);
    }
    return max;
}

// The hand's price for mending b (finishing, putting out or repairing it, whichever it needs).
int32_t StartStateMendPrice(CMap& map, const CBuilding& b) {
    map.Acts.Mode = MouseMode::HandOfGod;
    map.Acts.HandOfGodAction = kStartStateMendAct;
    map.Acts.ActionTargetId = b.Id;
    CMapControls controls(map);
    return controls.GetActionCost(nullptr);
}

bool StartStateFault(const char* what, int32_t id, int32_t value, int32_t limit) {
    std::fprintf(stderr, "%s: building %d: %s (%d against %d)\n", kStartStateSave, id, what, value, limit);
    return false;
}

bool StartStateCheckFires(const CMap& map) {
    bool ok = true;
    if (map.Disasters.FireDisastersOn || map.Disasters.DamageDisastersOn) {
        std::fprintf(stderr, "%s: random fires or damage are on before the tutorial switches them on\n",
                     kStartStateSave);
        ok = false;
    }
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->FireLevel > kFireDamageRules.StartLevel)
            ok = StartStateFault("it burns beyond a fire just broken out", b->Id, static_cast<int32_t>(b->FireLevel),
                                 static_cast<int32_t>(kFireDamageRules.StartLevel));
    }
    return ok;
}

// Each built building burning at full strength, each damageable one damaged, each site as it
// stands: the hand's price must fit the bar.
bool StartStateCheckMana(CMap& map) {
    const auto limit = static_cast<int32_t>(StartStateManaMax(map));
    // The flask's one-mana fire is not counted on: a tip can block it.
    CObjectDesc* flask = map.Records.FindObject("OBJECT_FLASK");
    const int32_t flaskCount = flask ? flask->Count : 0;
    if (flask) flask->Count = 0;
    bool ok = true;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingDesc* desc = b ? b->GetDesc() : nullptr;
        if (!desc) continue;
        const float fire = b->FireLevel;
        const int32_t damaged = b->IsDamaged();
        if (!b->IsBuilt()) {
            const int32_t price = StartStateMendPrice(map, *b);
            if (price > limit) ok = StartStateFault("the hand cannot pay to finish a site", b->Id, price, limit);
            continue;
        }
        if (desc->CanBurn) {
            b->SetDamageMark(0);
            b->FireLevel = kFireDamageRules.FullLevel;
            const int32_t price = StartStateMendPrice(map, *b);
            if (price > limit) ok = StartStateFault("the hand cannot pay to put out a full fire", b->Id, price, limit);
        }
        if (desc->CanBeDamaged) {
            b->FireLevel = 0.0f;
            b->SetDamageMark(1);
            const int32_t price = StartStateMendPrice(map, *b);
            if (price > limit) ok = StartStateFault("the hand cannot pay for a repair", b->Id, price, limit);
        }
        b->FireLevel = fire;
        b->SetDamageMark(damaged);
    }
    if (flask) flask->Count = flaskCount;
    return ok;
}

// The villagers once the level's sites are finished: a finished construction brings the residents
// or workers its level has places for.
int32_t StartStateSettledVillagers(const CMap& map) {
    int32_t villagers = map.UnitReg.Units.count;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingDesc* desc = b ? b->GetDesc() : nullptr;
        if (!desc || b->IsBuilt() || desc->WorkerKind == kStartStatePriests) continue;
        if (b->GetWorkerCapacity() > b->Workers.count) villagers += b->GetWorkerCapacity() - b->Workers.count;
    }
    return villagers;
}

// The villager capacity the load counted from the lodges holds every villager, those the sites
// bring included, and then each building whose next level takes more villagers passes the
// upgrade's population test.
bool StartStateCheckRoom(const CMap& map) {
    const int32_t settled = StartStateSettledVillagers(map);
    bool ok = true;
    if (settled > map.Economy.UnitCapacity) {
        std::fprintf(stderr,
                     "%s: %d villagers once the sites are finished, room for %d: lodges (type code %d) give more\n",
                     kStartStateSave, settled, map.Economy.UnitCapacity, kDemoLodgeType);
        ok = false;
    }
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingDesc* desc = b ? b->GetDesc() : nullptr;
        if (!desc || !desc->GetLevelDesc(b->Level + 1) || desc->WorkerKind == kStartStatePriests) continue;
        const int32_t wanted = settled - b->GetWorkerCapacity() + b->GetNextWorkerCapacity();
        if (b->GetNextWorkerCapacity() > 0 && wanted > map.Economy.UnitCapacity)
            ok = StartStateFault("its upgrade fails the population test", b->Id, wanted, map.Economy.UnitCapacity);
    }
    return ok;
}

bool StartStateCheckArtifacts(CMap& map, const char* file) {
    bool ok = true;
    for (const char* key : kDemoStartArtifacts)
        if (!map.Records.HasObject(key)) {
            std::fprintf(stderr, "%s: a new player does not own %s\n", file, key);
            ok = false;
        }
    return ok;
}
}  // namespace

bool CheckStartState(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    CMap& map = *g_pMap;
    map.Reset();
    bool ok = ReadWorldFile(ctx.runDir + "/data/description.dat", WorldFile::kDescriptions);
    // The trees of the cells are read without their pictures.
    for (int32_t k = 0; k < map.TreeKinds.TreeDescs.count; ++k)
        if (CTreeDesc* tree = map.TreeKinds.TreeDescs[k]) tree->StandingPicture = tree->FellingPicture = -1;
    ok = ok && ReadWorldFile(ctx.runDir + "/data/start_save.dat", WorldFile::kLevel);
    if (ok) {
        ok = StartStateCheckFires(map) && ok;
        ok = StartStateCheckMana(map) && ok;
        ok = StartStateCheckRoom(map) && ok;
        ok = StartStateCheckArtifacts(map, kStartStateSave) && ok;
        ok = ReadWorldFile(ctx.runDir + "/data/start_save_achiv.dat", WorldFile::kProgress) &&
             StartStateCheckArtifacts(map, kStartStateProgress) && ok;
    }
    map.Clear();
    map.Reset();
    g_pScene->Clear();
    g_pScene->ClearProgressScreens();
    return ok;
}

}  // namespace datagen
