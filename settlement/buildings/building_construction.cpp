// A construction completed: the builders go, the site sends up its dust, and the kind takes its
// effect on the world: roads are laid, swamps irrigated, forests cleared, dwellings filled,
// workshops staffed, the city hall registered, zones opened.
#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/well_known_resources.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_milestones.h"
#include "world/map_placement.h"
#include "world/map_quest_log.h"
#include "world/map_units.h"
#include "world/paths/map_passability.h"
#include "world/paths/pass_grids.h"
#include "world/paths/world_queries.h"
#include "world/records/quest.h"
#include "world/swamp_quest.h"

namespace {
// A worker made for a finished workshop starts with 252 to 360 s of work.
constexpr float kDoneJobTime = 360.0f;
constexpr float kDoneJobTimeSpread = 0.3f;
// No workers are made for kinds of this profession.
constexpr int32_t kDoneNoWorkers = 6;

bool DoneHasNoDust(int32_t type) {
    return IsRoadType(type) || IsFoundThingType(type) || type == BuildingType::ZoneOpener;
}

// Dust over every plot cell, each pre-run a random number of hundredths, and a sound there.
void DoneSpawnDust(const CBuilding& b, int32_t pw, int32_t ph, TArray<CEffect*>& dust) {
    // Puffs are placed relative to the plot's last cell and then shifted by the front tip, so on a
    // 1 by 1 plot the relative position is 0, 0.
    const Point2i farCell = WorldGrid().OffsetCell(b.Col, b.Row, pw - 1, ph - 1);
    const Vector2f far = WorldGrid().CellToScreen(farCell.x, farCell.y);
    const Vector2f tip = b.GetFrontTip();
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j) {
            const Point2i cell = WorldGrid().OffsetCell(b.Col, b.Row, i, j);
            const Vector2f p = WorldGrid().CellToScreen(cell.x, cell.y);
            // A step of 16384 gives 1.5 + 0.5 = 2.0. This draw and the one for the pre-run share
            // g_randomSeed, so swapping them changes both results.
            const float emit = 1.5f + static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
            auto* puff =
                new CParticleEffect(1, p.x - far.x, p.y - far.y, emit, g_particleSlots[kPyroConstructionComplete]);
            puff->offsetX = tip.x;
            puff->offsetY = tip.y;
            // The product is scaled back down by 32768: a step of 16384 gives 3 runs, or 0.03 s of
            // head start, which keeps the puffs from moving in unison.
            const int32_t runs = (RandomStep(g_randomSeed) * 6) >> 15;
            for (int32_t k = 0; k < runs; ++k) puff->Update(0.01f);
            dust.Add(puff);
            // The sound point has the camera position added to the cell's screen position, while
            // the puff above is placed without it.
            if (g_pMusicManager)
                g_pMusicManager->PlaySoundAtPoint("effect_build_done",
                                                  static_cast<int32_t>(p.x + WorldCamera().CameraX),
                                                  static_cast<int32_t>(p.y + WorldCamera().CameraY));
        }
}

// The flag is set even when there is no tip display, so a tip missed that way is not shown by a
// later building.
void DoneUnlockButton(int32_t& unlocked, const char* tip) {
    if (unlocked) return;
    unlocked = 1;
    if (g_pTips) g_pTips->ShowTip(tip, -1.0f);
}

// A neighbour of an irrigated cell: its building clears its blocked marks, or bare swamp opens.
void DoneFreeNeighbour(int32_t col, int32_t row) {
    CMapEllement* cell = WorldGrid().GetEllement(col, row);
    if (!cell) return;
    // A building takes the whole decision: its cell's own mark is left to ClearBlockedFlags, and
    // the terrain is looked at just when no building is found.
    if (CBuilding* other = WorldBuildingReg().FindBuilding(cell->BuildingId))
        other->ClearBlockedFlags();
    else if (cell->TerrainType == Terrain::Swamp || cell->TerrainType == Terrain::Lava)
        cell->Blocked = 0;
}

void DoneIrrigateCell(CMapEllement& cell, int32_t col, int32_t row) {
    // Anything that is not lava becomes irrigated swamp. Terrain and both road marks are settled
    // before the overlay is chosen.
    cell.TerrainType = cell.TerrainType == Terrain::Lava ? Terrain::IrrigatedLava : Terrain::IrrigatedSwamp;
    cell.RoadWood = cell.RoadStone = 0;
    cell.ChooseOverlay();
    cell.Blocked = 0;
    // Rows are staggered, so the diagonal neighbours depend on the row's parity. From column 7,
    // row 4 they are (7,5), (6,3), (6,5) and (7,3); from column 7, row 5 they are (8,6), (7,4),
    // (7,6) and (8,4).
    const int32_t odd = (row & 1) != 0 ? 1 : 0, even = 1 - odd;
    DoneFreeNeighbour(col + odd, row + 1);
    DoneFreeNeighbour(col - even, row - 1);
    DoneFreeNeighbour(col - even, row + 1);
    DoneFreeNeighbour(col + odd, row - 1);
}

// Roads and irrigation lay themselves into the cells and leave.
void DoneLayCells(CBuilding& b, int32_t type, int32_t pw, int32_t ph) {
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j) {
            const Point2i p = WorldGrid().OffsetCell(b.Col, b.Row, i, j);
            CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y);
            if (!cell) continue;
            if (type == BuildingType::Irrigation) {
                DoneIrrigateCell(*cell, p.x, p.y);
                continue;
            }
            // Both marks are written, so a stone road laid over a wooden one replaces it, and the
            // other way round.
            cell->RoadStone = type == BuildingType::StoneRoad ? 1 : 0;
            cell->RoadWood = type == BuildingType::WoodRoad ? 1 : 0;
            cell->ChooseOverlay();
        }
    // Checked after the whole plot is converted, because the count runs over the grid and must
    // include the last cell. A finished quest is left alone.
    if (type == BuildingType::Irrigation) {
        CQuest* quest = WorldQuestLog().FindQuestById(kSwampQuestId);
        if (quest && !quest->IsFinished && SwampQuestWetCells(WorldGrid()) == 0) quest->Progress = 1;
    }
    // The road or irrigation now lives in the cells, so the building itself can go. The dirty mark
    // is needed because the cells changed under the passability grids.
    b.PendingRemoval = 1;
    WorldPassGrids().PassabilityDirty = 1;
}

void DoneClearForest(CBuilding& b, int32_t pw, int32_t ph) {
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j) {
            const Point2i p = WorldGrid().OffsetCell(b.Col, b.Row, i, j);
            CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y);
            if (!cell) continue;
            // The cell lets go of the building here, ahead of the building's own removal, so the
            // cleared ground no longer points to it.
            cell->BuildingId = -1;
            cell->RemoveAllTrees();
        }
    b.PendingRemoval = 1;
    WorldPassGrids().PassabilityDirty = 1;
}

// One new villager of the profession on a work place of the building; null when its place was
// taken (it never entered the world, and is not listed anywhere).
CUnit* DoneMakeVillager(const CBuilding& b, int32_t profession, bool worker) {
    const int32_t kind = WorldUnitReg().RandomUnitDesc(profession);
    Point2i cell(b.Col, b.Row), sub(0, 0);
    // The building's own cell is just the starting value; the pick receives both points by address
    // and can replace them before the unit is built.
    b.PickWorkPlace(&cell, &sub);
    auto* u = new CUnit(kind, cell.x, cell.y, sub.x, sub.y);
    if (worker) u->StartShift(kDoneJobTime * (1.0f - RandomFloat(kDoneJobTimeSpread)));
    // Checked before AddUnit, so a unit that found no place is freed here and its id never reaches
    // a worker list.
    if (u->Removed) {
        delete u;
        return nullptr;
    }
    WorldUnitReg().AddUnit(u);
    return u;
}

// Homeless villagers of the profession move in first; the places left get new villagers.
void DoneFillDwelling(CBuilding& b, int32_t profession) {
    const int32_t capacity = b.GetWorkerCapacity();
    // Setting the home is what keeps the next search from returning the same villager. The loop
    // ends when the dwelling is full or no homeless villager is left.
    while (b.Workers.count < capacity) {
        CUnit* u = WorldUnitReg().FindUnit(FindUnitWithoutHome(*g_pMap, profession));
        if (!u) break;
        b.Workers.Add(u->Id);
        u->HomeBuildingId = b.Id;
    }
    // One creation per missing place, listed only when it was placed.
    for (int32_t missing = capacity - b.Workers.count; missing > 0; --missing) {
        CUnit* u = DoneMakeVillager(b, profession, false);
        // A failed try still uses up its turn, so a crowded site cannot loop forever. With
        // capacity 5, two villagers moved in and one failure, the dwelling ends up with 4.
        if (!u) continue;
        u->HomeBuildingId = b.Id;
        b.Workers.Add(u->Id);
    }
}

void DoneStaffWorkshop(CBuilding& b, int32_t profession) {
    if (profession == kDoneNoWorkers) return;
    // Unlike a dwelling, a workshop does not look for existing villagers first: the missing places
    // get new ones, tied to it by WorkBuildingId and given no home here.
    for (int32_t missing = b.GetWorkerCapacity() - b.Workers.count; missing > 0; --missing) {
        CUnit* u = DoneMakeVillager(b, profession, true);
        if (!u) continue;
        u->WorkBuildingId = b.Id;
        b.Workers.Add(u->Id);
    }
    b.AddWorkers(-1);
}
}  // namespace

// Runs in a fixed order: builders are released, dust rises, buttons and zones open, and then one
// branch applies the effect of the kind. The builders come first so that they are freed even when
// the building has no description.
void CBuilding::OnConstructionDone() {
    ProgressStart = 0.0f;
    for (int32_t k = 0; k < Builders.count && g_pMap; ++k)
        if (CUnit* u = WorldUnitReg().FindUnit(Builders[k])) u->WorkBuildingId = -1;
    // Emptied with or without a map; without one, the units themselves are not touched.
    Builders.Clear();
    CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return;
    const int32_t type = desc->TypeCode, pw = desc->PlotWidth, ph = desc->PlotHeight;
    if (!DoneHasNoDust(type)) DoneSpawnDust(*this, pw, ph, DoneEffects);

    // These checks stand apart from the chain further down, so a school, market or zone opener
    // goes on into it as well.
    if (IsSchoolType(type)) DoneUnlockButton(WorldMilestones().ScienceButtonUnlocked, "MENU_SCIENCE_BUTTON");
    if (type == BuildingType::Market) DoneUnlockButton(WorldMilestones().MarketButtonUnlocked, "MENU_MARKET_BUTTON");
    if (type == BuildingType::ZoneOpener) {
        // An opener without a positive tag has no zone to open and is marked for removal at once.
        // Otherwise the edges open, the camera is given a new target and the zone starts from
        // radius 0.
        if (desc->ZoneTag > 0) {
            OpenMapEdges(*g_pMap);
            WorldCamera().CameraTargetX = static_cast<float>(ScaleXInt(desc->FocusX));
            WorldCamera().CameraTargetY = static_cast<float>(ScaleYInt(desc->FocusY));
            ZoneOpening = 1;
            ZoneRadius = 0.0f;
            ZoneSpeed = 1.0f;
        } else {
            PendingRemoval = 1;
        }
    }

    if (type == BuildingType::Junk || type == BuildingType::SpecialObject) {
        OpenAsJunk();
    } else if (type == BuildingType::WoodRoad || type == BuildingType::StoneRoad || type == BuildingType::Irrigation) {
        DoneLayCells(*this, type, pw, ph);
    } else if (type == BuildingType::ForestClearing) {
        DoneClearForest(*this, pw, ph);
    } else if (IsHouseType(type)) {
        DoneFillDwelling(*this, desc->WorkerKind);
    } else if (type == BuildingType::CityHall) {
        // The plot is copied into the registry along with the id. ConnectionFor answers -1 while
        // CityHallId is negative, so road links can be worked out from here on.
        WorldBuildingReg().CityHallCol = Col;
        WorldBuildingReg().CityHallRow = Row;
        WorldBuildingReg().CityHallWidth = pw;
        WorldBuildingReg().CityHallHeight = ph;
        WorldBuildingReg().CityHallId = Id;
    } else {
        // Every kind not matched above lands here, so a new kind without workers needs its own
        // branch or the profession that DoneStaffWorkshop skips.
        DoneStaffWorkshop(*this, desc->WorkerKind);
    }
}
