// Junk piles and special objects: placed at level 0, opened by their upgrade to level 1, when they
// free the cells around them, pay the level's reward and leave.
#include "engine/core/screen_scale.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_events.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Turns an upgraded junk pile or special object into its outcome: cells are freed, a reward is
// paid or a found object is shown, quest progress is written and the building is flagged for
// removal. OpenAsJunk drives all of it and the helpers before it do the single steps. Some
// building kinds have a quest of their own, and the quest arrow in the overlay code reads the
// progress written here for quest 103.
constexpr int32_t kOpeningJunkPile = 110;  // the pile of the terrain-15 sites
constexpr int32_t kOpeningSoldier = 136;   // the soldiers quest 131 counts
constexpr int32_t kOpeningCrystal = 138;   // shows the crystal while quest 132 runs
constexpr int32_t kOpeningPileQuest = 103;
constexpr int32_t kOpeningSoldierQuest = 131;
constexpr int32_t kOpeningCrystalQuest = 132;
constexpr int32_t kOpeningSoldierCount = 5;
constexpr int32_t kOpeningEventJunk = 2;
constexpr int32_t kOpeningEventObject = 3;

void OpeningFreeCell(int32_t col, int32_t row) {
    CMapEllement* cell = WorldGrid().GetEllement(col, row);
    if (!cell) return;
    // A ring cell may belong to a neighbour, and then the flags are cleared through that building
    // instead of on this one cell.
    if (CBuilding* other = WorldBuildingReg().FindBuilding(cell->BuildingId))
        other->ClearBlockedFlags();
    else
        cell->Blocked = 0;
}

// The ring of cells around the plot, corners left out.
void OpeningFreeRing(const CBuilding& b, int32_t pw, int32_t ph) {
    // Rows -1 and ph lie just outside the plot. A plot of 2 by 3 gives 4 cells in this loop and 6
    // in the next.
    for (int32_t i = 0; i < pw; ++i) {
        Point2i p = WorldGrid().OffsetCell(b.Col, b.Row, i, -1);
        OpeningFreeCell(p.x, p.y);
        p = WorldGrid().OffsetCell(b.Col, b.Row, i, ph);
        OpeningFreeCell(p.x, p.y);
    }
    for (int32_t j = 0; j < ph; ++j) {
        Point2i p = WorldGrid().OffsetCell(b.Col, b.Row, -1, j);
        OpeningFreeCell(p.x, p.y);
        p = WorldGrid().OffsetCell(b.Col, b.Row, pw, j);
        OpeningFreeCell(p.x, p.y);
    }
}

bool OpeningQuestRuns(const CQuest* q) { return q && q->IsActive && q->IsStarted; }

void OpeningPay(const CBuilding& b, const CBuildingLevelDesc& level, int32_t type) {
    const TArray<CResource*>& reward = level.Production;
    // Null entries and resources without a stock are passed over, so the rest of the reward is
    // still paid.
    for (int32_t k = 0; k < reward.count; ++k)
        if (reward[k])
            if (CResource* stock = WorldEconomy().GetResource(reward[k]->Kind)) stock->AddAmount(reward[k]->Stock);
    // An empty reward starts neither the effect nor the sound.
    if (reward.count == 0) return;
    float x = 0.0f, y = 0.0f;
    b.GetSpriteCentre(&x, &y);
    WorldEffectLists().MapEffects.Add(new CResourceEffect(1, x, y - ScaleY(10.0f), &reward, nullptr, 1.0f));
    if (g_pMusicManager)
        g_pMusicManager->PlaySoundAtPoint(
            type == BuildingType::Junk ? "effect_resource_junk" : "effect_resource_treasure",
            static_cast<int32_t>(x + WorldCamera().CameraX), static_cast<int32_t>(y + WorldCamera().CameraY));
}
}  // namespace

void CBuilding::OpenAsJunk() {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return;
    // Set before the level test, so the call at level 0 marks the passability as changed too.
    WorldPassGrids().PassabilityDirty = 1;
    if (Level == 0) return;
    ClearBlockedFlags();
    OpeningFreeRing(*this, desc->PlotWidth, desc->PlotHeight);
    WorldMilestones().JunkClearedOnce = 1;
    const int32_t type = desc->TypeCode;
    if (!IsQuestMadeThing(DescIndex))
        OnEvent(*g_pMap, type == BuildingType::Junk ? kOpeningEventJunk : kOpeningEventObject);
    const CQuest* crystalQuest = WorldQuestLog().FindQuestById(kOpeningCrystalQuest);
    // OpeningQuestRuns is false for a null quest, so it must stand before the read of IsFinished.
    const bool crystal = DescIndex == kOpeningCrystal && OpeningQuestRuns(crystalQuest) && !crystalQuest->IsFinished;
    PendingRemoval = 1;
    if (const CBuildingLevelDesc* level = GetLevelDesc()) {
        // The crystal takes the place of the reward, and nothing is paid in that case.
        if (crystal)
            g_pMap->ShowFoundObject("CRYSTALL", "data\\object\\crystal.png");
        else
            OpeningPay(*this, *level, type);
    }
    if (DescIndex == kOpeningJunkPile) {
        // Progress 2 matches neither case of OverlaysTempleMarks, so the arrow of this quest goes
        // out.
        if (CQuest* quest = WorldQuestLog().FindQuestById(kOpeningPileQuest)) quest->Progress = 2;
        return;
    }
    if (DescIndex != kOpeningSoldier) return;
    g_pMap->ShowFoundObject("SOLDIER", "data\\object\\soldier.png");
    CQuest* quest = WorldQuestLog().FindQuestById(kOpeningSoldierQuest);
    if (!OpeningQuestRuns(quest)) return;
    int32_t others = 0;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        const CBuilding* b = WorldBuildingReg().Buildings[k];
        // This object is only flagged for removal and may still be listed, so it is left out of
        // the count here.
        if (b && b != this && b->DescIndex == kOpeningSoldier) ++others;
    }
    // With 3 others standing the progress becomes 2, with none it becomes 5; 6 others would give
    // -1, which is held at 0.
    const int32_t left = kOpeningSoldierCount - others;
    quest->Progress = left < 0 ? 0 : left > kOpeningSoldierCount ? kOpeningSoldierCount : left;
}
