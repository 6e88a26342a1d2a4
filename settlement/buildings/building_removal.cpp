// A building leaves the world only through its deletion, after the world has taken it out of its
// lists. It frees its villagers and cells, and a few kinds leave something in their place: a junk
// pile on the temple ground, the damaged building a special object stood on, and the two
// buildings that follow a zone opener without a zone of its own.
#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "game/effects/effect.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Sites of the temple ground: kinds whose removal from it may leave a pile, the pile, the quest
// that asks for it and the terrain.
constexpr int32_t kRemovalPileFromFirst = 47, kRemovalPileFromLast = 54;
constexpr int32_t kRemovalPileDesc = 110;
constexpr int32_t kRemovalPileQuest = 103;
// Special objects 111 to 113 stand on buildings of these descriptions.
constexpr int32_t kRemovalFirstObject = 111;
constexpr int32_t kRemovalRevealed[3] = {3, 12, 5};
// A zone opener without a zone tag is followed by two buildings on fixed cells.
struct RemovalFollower {
    int32_t desc, col, row;
};
constexpr RemovalFollower kRemovalFollowers[2] = {{121, 6, 52}, {122, 8, 52}};

// A new building registered at once; a missing kind leaves it kindless.
CBuilding* RemovalPlace(CMap& map, int32_t desc, int32_t col, int32_t row) {
    if (!map.BuildingReg.GetBuildingDesc(desc))
        diagWarning("building removal: building description %d is missing; its follow-up at (%d, %d) has no kind", desc,
                    col, row);
    auto* building = new CBuilding(desc, col, row);
    map.BuildingReg.AddBuilding(building);
    return building;
}

void RemovalFinish(CBuilding& building) {
    building.Progress = building.GetLevelWork();
    building.OnConstructionDone();
}

// The more sites the temple ground holds, the rarer a pile; a draw only in the bands that use one.
bool RemovalPileChance(int32_t sites) {
    if (sites <= 9) return true;
    if (sites <= 16) return (RandomStep(g_randomSeed) * 5) >> 15 == 0;
    if (sites <= 27) return RandomInt(11) == 0;
    return false;
}

void RemovalLeavePile(CMap& map, const CBuilding& removed) {
    if (removed.DescIndex < kRemovalPileFromFirst || removed.DescIndex > kRemovalPileFromLast) return;
    const CMapEllement* origin = map.Grid.GetEllement(removed.Col, removed.Row);
    if (!origin || origin->TerrainType != Terrain::TempleGround) return;
    CQuest* quest = map.FindQuestById(kRemovalPileQuest);
    if (!quest || quest->Progress > 0) return;
    if (!RemovalPileChance(map.Upkeep.Terrain15SiteCount)) return;
    RemovalFinish(*RemovalPlace(map, kRemovalPileDesc, removed.Col, removed.Row));
    quest->Progress = 1;
}
}  // namespace

CBuilding::~CBuilding() {
    DeleteAllAndClear(DoneEffects);
    DeleteAllAndClear(SiteEffects);
    DeleteAllAndClear(FireSprites);
    delete Condition;
    Condition = nullptr;
    OnRemoved();
    Builders.Free();
    Workers.Free();
    HeldResources.Free();
    FireSprites.Free();
    SiteEffects.Free();
    DoneEffects.Free();
    DeleteAllAndClear(AnimFactors);
    AnimFactors.Free();
}

void CBuilding::OnRemoved() {
    CMap* map = g_pMap;
    const CBuildingDesc* desc = map && !map->Upkeep.Clearing ? GetDesc() : nullptr;
    if (map && !map->Upkeep.Clearing) PendingRemoval = 1;
    if (desc) {
        const bool dwelling = IsHouseType(desc->TypeCode);
        for (int32_t k = 0; k < Workers.count; ++k) {
            CUnit* unit = map->UnitReg.FindUnit(Workers[k]);
            if (!unit) continue;
            if (dwelling)
                unit->RemoveFromWorld();
            else
                ReleaseWorker(*unit);
        }
        Workers.Clear();
        for (int32_t k = 0; k < Builders.count; ++k)
            if (CUnit* unit = map->UnitReg.FindUnit(Builders[k])) ReleaseWorker(*unit);
        Builders.Clear();
        // The cells are freed first, so a building made on the origin keeps its claim on them.
        for (int32_t i = 0; i < desc->PlotWidth; ++i)
            for (int32_t j = 0; j < desc->PlotHeight; ++j) {
                const Point2i at = map->Grid.OffsetCell(Col, Row, i, j);
                if (CMapEllement* cell = map->Grid.GetEllement(at.x, at.y)) cell->BuildingId = -1;
            }
        map->PassGrids.PassabilityDirty = 1;
        RemovalLeavePile(*map, *this);
        if (DescIndex >= kRemovalFirstObject && DescIndex < kRemovalFirstObject + 3) {
            CBuilding* revealed = RemovalPlace(*map, kRemovalRevealed[DescIndex - kRemovalFirstObject], Col, Row);
            RemovalFinish(*revealed);
            revealed->SetDamaged();
        }
        if (desc->TypeCode == BuildingType::ZoneOpener && desc->ZoneTag <= 0) {
            CBuilding* followers[2];
            for (int32_t k = 0; k < 2; ++k)
                followers[k] =
                    RemovalPlace(*map, kRemovalFollowers[k].desc, kRemovalFollowers[k].col, kRemovalFollowers[k].row);
            for (CBuilding* follower : followers) RemovalFinish(*follower);
        }
    }
    DeleteAllAndClear(HeldResources);
}
