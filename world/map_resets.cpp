// The description reset and the level clear.
#include <cstdint>

#include "engine/core/random.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"
#include "world/scenery/water.h"

namespace {
// For lists that own their objects. Until the Clear the list keeps its full length and the
// pointers already deleted, so a destructor run from here must not read the same list.
template <typename T>
void ResetDeleteAll(TArray<T*>& list) {
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Clear();
}

float ResetDrawTimer(float base, float range) {
    // The draw is scaled by 32768 and stretched over the range: with base 240 and range 360, a
    // draw of 16384 gives 240 + 360 * 0.5 = 420.
    return base + range * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
}

// The view, the mouse action and the placement back to idle.
void ResetViewFields(CMap& m) {
    m.Camera.CameraX = 0.0f;
    m.Camera.CameraY = 0.0f;
    m.Camera.CameraTargetX = 1.0f;
    m.Camera.CameraTargetY = 1.0f;
    m.Disasters.QuakeShakeStep = 0.0f;
    m.Disasters.QuakeDirX = 0.0f;
    m.Disasters.QuakeDirY = 0.0f;
    m.Grid.HoverCol = -1;
    m.Grid.HoverRow = -1;
    m.Acts.DraggedUnitId = -1;
    m.Acts.RoadTool = -1;
    m.Acts.Mode = MouseMode::None;
    m.Acts.HandOfGodAction = 0;
    m.Acts.ActionTargetId = -1;
    m.Acts.ActionCellCol = 0;
    m.Acts.ActionCellRow = 0;
    m.Placement.PreviewDrawn = 0;
    m.Placement.MovedBuildingId = -1;
    m.Placement.RoadStartCol = -1;
    m.Placement.RoadStartRow = -1;
    m.Placement.LaidCol = -1;
    m.Placement.LaidRow = -1;
    // StepQuest takes a value of 0 or more as a placement under way and offers no new quest
    // meanwhile, so idle has to be -1 and not 0.
    m.Placement.PlacementDesc = -1;
    m.Placement.PlacementCol = -1;
    m.Placement.PlacementRow = -1;
    m.Placement.PlacementWidth = 0;
    m.Placement.PlacementHeight = 0;
    m.Placement.PlacementResult = 0;
}

// The counters the achievements watch.
void ResetStatistics(CMap& m) {
    m.Stats.TreesGrownCount = 0;
    m.Stats.SpareStatCount = 0;
    m.Stats.JunkClearedCount = 0;
    m.Stats.ObjectsOpenedCount = 0;
    m.Stats.HandGatherCount = 0;
    m.Stats.RepairedCount = 0;
    m.Stats.FiresPutOutCount = 0;
    m.Stats.QuestsCompletedCount = 0;
    m.Stats.BuiltBuildingCount = 0;
    m.Stats.RoadCellCount = 0;
    m.Stats.QuestsMetOnOfferCount = 0;
    m.Stats.RevoltActive = 0;
    // These three start at 1, not 0, so a test for zero does not pass on the reset value alone; it
    // needs a later write to the count.
    m.Stats.SwampCellCount = 1;
    m.Stats.Terrain14CellCount = 1;
    m.Stats.UnresearchedCount = 1;
}

// The level's own timers, flags and counters that no other reset touches.
void ResetLevelState(CMap& m) {
    m.Camera.StopScrollKeys();
    m.Scenery.BirdTimer = 0.0f;
    m.EffectLists.MeteorTimer = 5.0f;
    m.Economy.SpeedBonus = 1.0f;
    m.Economy.StorageBonus = 0.0f;
    m.Scenery.MapEdgesOpened = 0;
    m.Scenery.MapEdgesFade = 0.0f;
    m.Trade.TradeTimer = 0.0f;
    m.Trade.TradeGold = 0;
    m.Trade.ShipTimer = 0.0f;
    m.Trade.ShipGold = 0;
    m.Trade.ShipFade = 0.0f;
    m.Trade.ShipPhase = 0.0f;
    m.Upkeep.Terrain15SiteCounting = 0;
    m.Upkeep.Terrain15SiteCount = 0;
    m.Stats.AchievementsDoneCount = 0;
    m.Stats.ArtifactCount = 0;
    m.Stats.ResearchedBeyondFive = 0;
    // The loop runs over addresses, so the assignment writes the map's own counters and not
    // copies. A further counter of this kind has to be added to the braces.
    for (int32_t* visible : {&m.Sight.VisibleClosedCells, &m.Sight.VisibleWaterCells, &m.Sight.VisibleSandCells,
                             &m.Sight.VisibleTrees, &m.Sight.VisibleLavaCells, &m.Sight.VisibleSwampCells,
                             &m.Sight.VisibleUnits, &m.Sight.VisibleBuildings, &m.Sight.VisibleBuildings2})
        *visible = 0;
    m.Disasters.QuakeTimer = 0.0f;
    m.Disasters.FireDisastersOn = 0;
    m.Disasters.DamageDisastersOn = 0;
    m.Disasters.JoySoundTimer = 0.0f;
    m.Disasters.FearSoundTimer = 0.0f;
    m.Acts.MousePressedOnMap = 0;
    m.Acts.DragScrolling = 0;
    m.Acts.DragPhase = 0.0f;
    m.Milestones.JunkClearedOnce = 0;
    m.Milestones.ScienceButtonUnlocked = 0;
    m.Milestones.MarketButtonUnlocked = 0;
    m.Camera.ScrollInertiaX = 0.0f;
    m.Camera.ScrollInertiaY = 0.0f;
    m.Economy.ConsumptionKinds.Clear();
    m.Economy.ConsumptionPhase = 0.0f;
    m.Tips.ScienceTipPending = 1;
    m.Tips.MarketTipPending = 1;
    m.Acts.BuildMenuTab = 0;
    m.Acts.BuildMenuPage = 0;
    m.GoldSource.GoldSourceOn = 0;
    m.GoldSource.GoldLightningTimer = 0.0f;
    m.Economy.CycleTimer = 0.0f;
    // Each slot is a timer and an id that go back together: FindCheapestScience passes over a
    // science only while a slot names it and that slot's timer is above 0.
    m.Research.ResearchTimer = 0.0f;
    m.Research.ResearchScienceId = -1;
    m.Research.ResearchTimer2 = 0.0f;
    m.Research.ResearchScienceId2 = -1;
    m.Economy.UnitCapacity = 5;
    m.Economy.Kind8Discovered = 0;
    m.Tips.ScienceTipTimer = m.Tips.ResourceTipTimer = m.Tips.ManaTipTimer = 10.0f;
    m.Tips.ScienceTipCapacity = m.Tips.ResourceTipCapacity = -1;
    // AddMana shows its tip only when ManaMax is above this value, so -1 lets the first maximum of
    // the level qualify once ManaTipTimer has run down from 10.
    m.Tips.ManaTipCapacity = -1.0f;
    m.Tips.TutorialStep.clear();
    m.Economy.ScienceCapacity = 0;
    m.Economy.ResourceCapacity = 50;
    m.Upkeep.FarCellTime = 0.0f;
    m.Upkeep.SpreadTimer = 1.0f;
    m.PassGrids.PassabilityDirty = 1;
    m.Grid.CloudLayerDirty = 1;
    m.BuildingReg.CityHallId = -1;
    m.BuildingReg.CityHallCol = 6;
    m.BuildingReg.CityHallRow = 15;
    m.BuildingReg.CityHallWidth = 0;
    m.BuildingReg.CityHallHeight = 0;
    m.ManaBar.ShownMana = m.ManaBar.PreviousMana = m.ManaBar.Mana = 0.0f;
    // With the maximum at 0, AddMana cuts any gain back to 0 until something raises ManaMax.
    m.ManaBar.ManaMaxBase = m.ManaBar.ManaMax = m.ManaBar.ManaFlash = 0.0f;
}

// Shared by the description reset and the level clear. A QuestDelay above 0 holds back new offers,
// and the countdown loses one for each quest whose goal is reached in StepQuest. The side quest
// timer is drawn anew from a base of 240 and a range of 360.
void ResetQuestClock(CMap& m) {
    m.QuestLog.QuestDelay = 1.0f;
    m.QuestLog.QuestCountdown = 14;
    m.QuestLog.SideQuestTimer = ResetDrawTimer(240.0f, 360.0f);
}
}  // namespace

// Drops what the descriptions supplied: the kinds, sciences, achievements, quests and resources.
// Buildings, villagers and grid cells are not touched here; Clear removes those and keeps the
// descriptions.
void CMap::Reset() {
    ResetViewFields(*this);
    if (controls_) controls_->ResetUnitMarks();
    Camera.SetResetCameraMinimum();
    delete Scenery.CloudLayer;
    // Set to null because Clear deletes the same pointer, and a second delete of a left-over
    // address would be undefined.
    Scenery.CloudLayer = nullptr;
    delete Scenery.WaterCaustic;
    Scenery.WaterCaustic = nullptr;
    ResetDeleteAll(Scenery.WaterWaves);
    ResetStatistics(*this);
    ResetDeleteAll(Records.Highlights);
    ResetDeleteAll(Records.Achievements);
    ResetDeleteAll(Research.Sciences);
    // The index holds positions in Sciences, so it has to be emptied along with that list.
    Research.ScienceIndex.Clear();
    ResetDeleteAll(Scenery.Birds);
    ResetDeleteAll(Records.ObjectDescs);
    ResetDeleteAll(Records.FoundObjects);
    ResetDeleteAll(QuestLog.Quests);
    ResetDeleteAll(QuestLog.SpawnedQuests);
    // Journal entries are pairs of list and position, which name nothing once both quest lists are
    // empty.
    QuestLog.Journal.Clear();
    ResetDeleteAll(Economy.Resources);
    ResetDeleteAll(BuildingReg.BuildingDescs);
    ResetDeleteAll(TreeKinds.TreeDescs);
    ResetDeleteAll(UnitReg.UnitDescs);
    ResetDeleteAll(HitTesting.MapHitTestDescs);
    ResetDeleteAll(Records.TypeCounts);
    ResetDeleteAll(Records.ProfessionCounts);
    ResetQuestClock(*this);
}

// Empties the level but keeps the loaded descriptions: kinds, sciences, achievements and the
// quests of list 0 stay in their lists and only have their progress put back.
void CMap::Clear() {
    // Stays raised while the level's objects are destroyed and drops on the last line, so an early
    // return added in between would have to lower it too.
    Upkeep.Clearing = 1;
    Economy.Population = 0;
    Economy.ShownPopulation = 0.0f;
    // This zero and the next hold only through the first part of the clear: ResetStatistics
    // further down sets both counts to 1.
    Stats.SwampCellCount = 0;
    Stats.Terrain14CellCount = 0;
    Upkeep.AutosaveTimer = 0.0f;
    Upkeep.CleanupTimer = 5.0f;
    Disasters.FireDisasterTimer = ResetDrawTimer(300.0f, 300.0f);
    Disasters.DamageDisasterTimer = ResetDrawTimer(300.0f, 300.0f);
    delete Scenery.CloudLayer;
    Scenery.CloudLayer = nullptr;
    delete Scenery.WaterCaustic;
    Scenery.WaterCaustic = nullptr;
    delete Acts.CursorEffect;
    Acts.CursorEffect = nullptr;
    delete Placement.PlacementEffect;
    Placement.PlacementEffect = nullptr;
    ResetViewFields(*this);
    ResetLevelState(*this);
    if (controls_) controls_->ResetPointerMarks();
    Camera.SetClearCameraMinimum();
    ResetDeleteAll(Records.Highlights);
    ResetQuestClock(*this);
    // The kinds stay listed with a count of 0, while the found objects are deleted, so a key known
    // only from those is unknown again.
    for (int32_t k = 0; k < Records.ObjectDescs.count; ++k)
        if (Records.ObjectDescs[k]) Records.ObjectDescs[k]->Count = 0;
    ResetDeleteAll(Records.FoundObjects);
    // Quests of list 0 are reset in place and keep their positions; the spawned ones belong to the
    // level and are deleted.
    for (int32_t k = 0; k < QuestLog.Quests.count; ++k)
        if (QuestLog.Quests[k]) QuestLog.Quests[k]->Reset();
    ResetDeleteAll(QuestLog.SpawnedQuests);
    QuestLog.Journal.Clear();
    ResetDeleteAll(Scenery.Birds);
    ResetDeleteAll(EffectLists.Lightnings);
    ResetDeleteAll(EffectLists.MapEffects);
    // This list owns its effects, among them the fireworks that BindResourceSlot adds.
    ResetDeleteAll(EffectLists.ScreenEffects);
    if (controls_) controls_->ClearHud();
    HitTesting.HitTests.Clear();
    // Index and id list are emptied before the villagers are deleted, so a FindUnit call made
    // during the deletion searches an empty index and returns null.
    UnitReg.UnitIndex.Clear();
    UnitReg.UnitIndexIds.Clear();
    ResetDeleteAll(UnitReg.Units);
    UnitReg.MeetCandidates.Clear();
    ResetStatistics(*this);
    for (int32_t k = 0; k < Records.Achievements.count; ++k) {
        if (!Records.Achievements[k]) continue;
        Records.Achievements[k]->IsMet = 0;
        // Activity goes back to the achievement's own starting value, not to a fixed one.
        Records.Achievements[k]->IsActive = Records.Achievements[k]->InitiallyActive;
    }
    // The start sciences lose their progress as well; GrantStartSciences is what fills them again.
    for (int32_t k = 0; k < Research.Sciences.count; ++k)
        if (Research.Sciences[k]) Research.Sciences[k]->Progress = 0;
    ResetDeleteAll(BuildingReg.Buildings);
    BuildingReg.BuildingIndex.Clear();
    // Emptied together with the index, because IdListFind relies on the id list only while items,
    // index and ids are of equal length.
    BuildingReg.BuildingIndexIds.Clear();
    BuildingReg.ConstructionSites.Clear();
    BuildingReg.BurningBuildings.Clear();
    Grid.DeleteCells();
    Upkeep.Clearing = 0;
}
