// Operations over areas of cells: pushing villagers off a footprint, felling and gathering, the
// birds' flight, and keeping buildings' description indexes right when the list is edited.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"
#include "world/scenery/bird.h"
#include "world/scenery/tree.h"

namespace {
// The hand of god acts on 2 x 2 cells; every deposit there yields 5.
constexpr int32_t kAreaHandSide = 2;
constexpr int32_t kAreaDepositYield = 5;
constexpr int32_t kAreaKindWater = 0;
constexpr int32_t kAreaKindWood = 9;
constexpr int32_t kAreaKindMine = 11;
constexpr int32_t kAreaKindGold = 13;

CResource* AreaFindKind(TArray<CResource*>& list, int32_t kind) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] && list[k]->Kind == kind) return list[k];
    return nullptr;
}

// Counted once per call, whatever the number of such cells.
void AreaAddOnce(TArray<CResource*>* list, int32_t kind) {
    if (list && !AreaFindKind(*list, kind)) list->Add(new CResource(kind, kAreaDepositYield));
}
}  // namespace

void CMap::PushUnitsOut(int32_t col, int32_t row, int32_t w, int32_t h) {
    for (int32_t k = 0; k < UnitReg.Units.count; ++k) {
        CUnit* u = UnitReg.Units[k];
        if (!u) continue;
        const Point2i d = Grid.GetCellDelta(col, row, u->Col, u->Row);
        if (d.x < 0 || d.x >= w || d.y < 0 || d.y >= h) continue;
        if (CMapEllement* cell = Grid.GetEllement(u->Col, u->Row))
            cell->RemoveUnitFromInner(u->Id, u->SubCol, u->SubRow);
        const bool farI = w - d.x - 1 < d.x, farJ = h - d.y - 1 < d.y;
        const int32_t stepI = farI ? w - 1 : 0, subI = farI ? Grid.InnerCount - 1 : 0;
        const int32_t stepJ = farJ ? h - 1 : 0, subJ = farJ ? Grid.InnerCount - 1 : 0;
        const Point2i p = Grid.OffsetCell(col, row, stepI, stepJ);
        u->Col = p.x;
        u->Row = p.y;
        u->SubCol = subI;
        u->SubRow = subJ;
        const Vector2f centre = Grid.InnerCellToScreen(p.x, p.y, subI, subJ);
        u->X = centre.x;
        u->Y = centre.y;
        if (CMapEllement* cell = Grid.GetEllement(p.x, p.y)) cell->AddUnitToInner(u->Id, subI, subJ);
        u->RandomizeAnimPhase();
        u->Update();
    }
}

void CMap::FellTrees(int32_t col, int32_t row) {
    for (int32_t i = 0; i < kAreaHandSide; ++i) {
        for (int32_t j = 0; j < kAreaHandSide; ++j) {
            const Point2i p = Grid.OffsetCell(col, row, i, j);
            CMapEllement* cell = Grid.GetEllement(p.x, p.y);
            if (!cell) continue;
            for (int32_t k = 0; k < cell->TreeCells.count; ++k) {
                CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
                CTree* tree = sub ? sub->Tree : nullptr;
                if (!tree || tree->Falling) continue;
                tree->Falling = 1;
                if (g_pMusicManager)
                    g_pMusicManager->PlaySoundAtPoint("tree_fall_down", static_cast<int32_t>(Camera.CameraX + tree->X),
                                                      static_cast<int32_t>(Camera.CameraY + tree->Y));
                tree->ShakeSign = 1;
                if (((RandomStep(g_randomSeed) * 2) >> 15) == 0) tree->ShakeSign = -1;
                tree->Age = kTreeGrownAge;
            }
            cell->RebuildTreeList();
        }
    }
}

bool CMap::CollectDeposits(int32_t col, int32_t row, TArray<CResource*>* found) {
    if (found) {
        for (int32_t k = 0; k < found->count; ++k) delete (*found)[k];
        found->Clear();
    }
    bool any = false;
    for (int32_t i = 0; i < kAreaHandSide; ++i) {
        for (int32_t j = 0; j < kAreaHandSide; ++j) {
            const Point2i p = Grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = Grid.GetEllement(p.x, p.y);
            if (!cell) continue;
            const Terrain t = cell->TerrainType;
            const int32_t kind = t == Terrain::GoldSource ? kAreaKindGold
                                 : t == Terrain::Stone    ? kAreaKindMine
                                 : IsWaterTerrain(t)      ? kAreaKindWater
                                                          : -1;
            if (kind >= 0) {
                any = true;
                AreaAddOnce(found, kind);
            }
            for (int32_t k = 0; k < cell->TreeCells.count; ++k) {
                const CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
                if (!sub || !sub->Tree || sub->Tree->Falling) continue;
                any = true;
                if (!found) continue;
                if (CResource* wood = AreaFindKind(*found, kAreaKindWood))
                    wood->Stock += kAreaDepositYield;
                else
                    found->Add(new CResource(kAreaKindWood, kAreaDepositYield));
            }
        }
    }
    return any;
}

void CMap::SpawnBirds() {
    constexpr float pi = std::numbers::pi_v<float>;
    const float sx = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float sy = static_cast<float>(ScreenScaleHeight()) / 768.0f;
    float a = static_cast<float>(RandomStep(g_randomSeed)) * (pi / 6.0f) / 32768.0f - pi / 12.0f;
    if (((RandomStep(g_randomSeed) * 2) >> 15) == 0) a += pi;
    int32_t count = 1;
    if (((RandomStep(g_randomSeed) * 2) >> 15) != 1) count = 3 + ((RandomStep(g_randomSeed) * 4) >> 15);
    const float m = 15.0f * sx;
    float y = sy * 2048.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    float x = std::cos(a) > 0.0f ? -m : 2048.0f * sx + m;
    const float p = 8.0f * sx;
    const float lateralX = std::cos(a + pi / 2.0f), lateralY = std::sin(a + pi / 2.0f);
    const int32_t kind = (RandomStep(g_randomSeed) * 4) >> 15;
    const float speed = sx * (70.0f + 30.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f);
    float ox = 0.0f, oy = 0.0f;
    for (int32_t n = 0; n < count; ++n) {
        auto* bird = new CMapBird;
        bird->kind = kind;
        bird->heading = a;
        bird->velocityX = speed * std::cos(a);
        bird->velocityY = speed * std::sin(a);
        const float side = n % 2 == 0 ? 1.0f : -1.0f;
        bird->x = x + side * ox;
        bird->y = y + side * oy;
        Scenery.Birds.Add(bird);
        x -= m * std::cos(a);
        y -= m * std::sin(a);
        const float grow = n < 2 ? p : p * (0.4f + 0.6f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f);
        ox += grow * lateralX;
        oy += grow * lateralY;
    }
}

void CMap::RemoveBuildingsOfDesc(int32_t index) {
    TArray<int32_t> ids;
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k] && BuildingReg.Buildings[k]->DescIndex == index)
            ids.Add(BuildingReg.Buildings[k]->Id);
    for (int32_t k = 0; k < ids.count; ++k) BuildingReg.RemoveBuilding(ids[k]);
    PassGrids.PassabilityDirty = 1;
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k] && BuildingReg.Buildings[k]->DescIndex > index)
            --BuildingReg.Buildings[k]->DescIndex;
}
