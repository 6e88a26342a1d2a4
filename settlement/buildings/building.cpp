// A placed building's start: its defaults, the id counter, its plot and the quest link.
#include "settlement/buildings/building.h"

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_quest_log.h"
#include "world/map_units.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/scenery/tree.h"

namespace {
// The next id to give.
int32_t g_buildingIdCounter = 0;

// The quest sign's three marks stand this far above the building, in reference pixels.
constexpr float kQuestSignLifts[3] = {4.0f, 7.0f, 10.0f};

// A villager that was felling a tree of the plot drops the job and chooses anew.
void BuildingReleaseFeller(CTree& tree) {
    // Only ids above 0 count as a feller here.
    CUnit* feller = tree.ChopperId > 0 && g_pMap ? WorldUnitReg().FindUnit(tree.ChopperId) : nullptr;
    // The claim is dropped first, so the tree is already free when the villager chooses its next
    // action.
    tree.ChopperId = -1;
    if (!feller) return;
    feller->RestartJobSteps();
    feller->NextAction();
    feller->RandomizeAnimPhase();
    feller->Update();
}

// A forest clearing keeps the grown trees inside its plot; young trees and those on the plot's
// outer ring of sub-cells go.
void BuildingClearForestCell(CMapEllement& cell, int32_t i, int32_t j, int32_t pw, int32_t ph, int32_t n) {
    for (int32_t k = 0; k < cell.TreeCells.count; ++k) {
        const int32_t a = cell.TreeCells[k].x, b = cell.TreeCells[k].y;
        CMapInnerEllement* sub = cell.GetInnerEllement(a, b);
        CTree* tree = sub ? sub->Tree : nullptr;
        if (!tree) continue;
        // The ring follows the plot's edge, not each cell's. In a plot 2 cells wide with 4
        // sub-cells a side, a = 3 is on the ring in cell i = 1 but not in cell i = 0.
        const bool ring =
            (i == 0 && a == 0) || (i == pw - 1 && a == n - 1) || (j == 0 && b == 0) || (j == ph - 1 && b == n - 1);
        if (tree->Age < kTreeGrownAge || ring) tree->Dead = 1;
        // The feller is released from a tree that stays as well as from one that goes.
        BuildingReleaseFeller(*tree);
    }
    // Trees are only marked in the loop; the list is rebuilt once the walk over TreeCells has
    // ended.
    cell.RebuildTreeList();
}
}  // namespace

CBuilding::CBuilding() { Init(); }

CBuilding::CBuilding(int32_t descIndex, int32_t col, int32_t row) {
    // Init must come first, since it resets the kind and the origin. PlaceOnPlot and ClaimPlot
    // read both, so they follow the assignments.
    Init();
    DescIndex = descIndex;
    Col = col;
    Row = row;
    PlaceOnPlot();
    const CBuildingDesc* desc = GetDesc();
    if (!desc) return;
    // The building gets a copy of its own, which Init may delete without touching the kind's
    // condition.
    if (desc->Condition) Condition = desc->Condition->Clone();
    ClaimPlot();
}

void CBuilding::ResetIdCounter() { g_buildingIdCounter = 0; }

void CBuilding::RaiseIdCounter(int32_t loadedId) {
    // With the counter at 3, a loaded id of 7 lifts it to 8 and a loaded id of 2 leaves it alone.
    if (loadedId >= g_buildingIdCounter) g_buildingIdCounter = loadedId + 1;
}

int32_t CBuilding::GetIdCounter() { return g_buildingIdCounter; }

void CBuilding::Init() {
    DescIndex = -1;
    Col = Row = -1;
    // Each call takes a new id, so running Init again changes the building's identity.
    Id = g_buildingIdCounter++;
    Level = 0;
    CenterX = CenterY = AnchorX = AnchorY = 0.0f;
    SpriteOffsetX = SpriteOffsetY = 0;
    // The member starts as null, so this does nothing on a new building and frees the old copy on
    // a repeated call.
    delete Condition;
    Condition = nullptr;
    PendingRemoval = 0;
    Progress = ProgressStart = 0.0f;
    Connection = -1;
    RunAnimTime = WorkerAnimTime = RunAnimAlpha = WorkerAnimAlpha = 0.0f;
    FireLevel = FireCooldown = 0.0f;
    Damaged = 0;
    ZoneOpening = 0;
    ZoneRadius = 0.0f;
    ZoneSpeed = 1.0f;
    LinkedQuestId = -1;
    QuestSignAlpha = 0.0f;
    // One draw serves all three marks, so they start on the same phase.
    const float phase = RandomFloat(1.0f);
    for (float& p : QuestSignPhases) p = phase;
    UpdateQuestSignOffsets();
    FireSpreadTimer = 30.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    BobPhase = 0.0f;
    IsSelected = IsHovered = 0;
    for (int32_t& v : PanelRect) v = 0;
    HoverTime = TooltipAlpha = 0.0f;
    TooltipX = TooltipY = -1;
    Alpha = 1.0f;
    FadeOut = BlockedAreaFlag = 0;
    DrawnMain = DrawnBody = DrawnBase = 0;
    AnimFactors.Reserve(2);
    DoneEffects.Reserve(1);
    SiteEffects.Reserve(3);
    FireSprites.Reserve(20);
    HeldResources.Reserve(3);
    Workers.Reserve(10);
    Builders.Reserve(10);
}

// Rows lie half a cell height apart and odd rows are shifted right by half a width. With 64 by 32
// cells, origin (2, 3) lies at (160, 48); a 3 by 2 plot moves the centre to (176, 72) and puts the
// anchor at (176, 112). Without a map everything is 0, and without a kind both points stay on the
// origin cell.
void CBuilding::PlaceOnPlot() {
    const float w = g_pMap ? static_cast<float>(WorldGrid().CellWidth) : 0.0f;
    const float h = g_pMap ? static_cast<float>(WorldGrid().CellHeight) : 0.0f;
    CenterX = static_cast<float>(Col) * w + ((Row & 1) != 0 ? w / 2.0f : 0.0f);
    CenterY = static_cast<float>(Row) * h / 2.0f;
    AnchorX = CenterX;
    AnchorY = CenterY;
    const CBuildingDesc* desc = GetDesc();
    if (!desc) return;
    const float pw = static_cast<float>(desc->PlotWidth), ph = static_cast<float>(desc->PlotHeight);
    // The far cell lies w - 1 steps along the first axis and h - 1 along the second; the centre
    // halfway there.
    CenterX += (w / 2.0f) * (pw - 1.0f) / 2.0f - (w / 2.0f) * (ph - 1.0f) / 2.0f;
    CenterY += (h / 2.0f) * (pw - 1.0f) / 2.0f + (h / 2.0f) * (ph - 1.0f) / 2.0f;
    AnchorX = CenterX;
    // The last half height leads from the far cell's centre down to its lower tip.
    AnchorY = static_cast<float>(Row) * h / 2.0f + (h / 2.0f) * (pw - 1.0f) + (h / 2.0f) * (ph - 1.0f) + h / 2.0f;
}

void CBuilding::ClaimPlot() {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return;
    const int32_t pw = desc->PlotWidth, ph = desc->PlotHeight, n = WorldGrid().InnerCount;
    const bool forest = desc->TypeCode == BuildingType::ForestClearing;
    for (int32_t i = 0; i < pw; ++i) {
        for (int32_t j = 0; j < ph; ++j) {
            // Rows are staggered, so plot steps cannot simply be added to Col and Row; OffsetCell
            // converts them.
            const Point2i p = WorldGrid().OffsetCell(Col, Row, i, j);
            CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y);
            // Plot cells outside the grid are skipped and the rest are still claimed.
            if (!cell) continue;
            cell->BuildingId = Id;
            if (forest)
                BuildingClearForestCell(*cell, i, j, pw, ph, n);
            else
                cell->RemoveAllTrees();
        }
    }
}

void CBuilding::UpdateQuestSignOffsets() {
    for (int32_t k = 0; k < 3; ++k) {
        QuestSignOffsets[k][0] = 0.0f;
        // Negative because map y grows downwards. The lift goes through the screen scale, so the
        // offsets must be computed again when that changes.
        QuestSignOffsets[k][1] = -ScaleX(kQuestSignLifts[k]);
    }
}

void CBuilding::SetLinkedQuest(int32_t quest) {
    LinkedQuestId = quest;
    // A sign still showing keeps its fade and phases; only the quest id changes.
    if (QuestSignAlpha > 0.0f) return;
    QuestSignAlpha = 0.0f;
    const float phase = RandomFloat(1.0f);
    for (float& p : QuestSignPhases) p = phase;
    UpdateQuestSignOffsets();
}

void CBuilding::ActivateLinkedQuest() {
    if (LinkedQuestId < 0) return;
    if (CQuest* quest = g_pMap ? WorldQuestLog().FindQuestById(LinkedQuestId) : nullptr) quest->Activate();
    // The link is dropped even when the quest was not found.
    LinkedQuestId = -1;
}
