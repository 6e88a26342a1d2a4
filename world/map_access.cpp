/*
 * Hands out references to the single parts of the current world, so that code needing one part can
 * do without the whole of world/map.h. The accessors dereference g_pMap untested at each call, so
 * a caller must know that a world exists or test g_pMap first, as the hooks do. The references
 * point into the world object itself and end with it.
 */
#include "world/map_access.h"

#include "world/map.h"

HintPictureSlots& WorldHintPictures() { return g_pMap->HintPictures; }
MapFonts& WorldFonts() { return g_pMap->Fonts; }
// Writes through the reference change the world directly, as when the tips' aimCamera hook sets
// the camera's target.
MapCamera& WorldCamera() { return g_pMap->Camera; }
MapGrid& WorldGrid() { return g_pMap->Grid; }
MapStats& WorldStats() { return g_pMap->Stats; }
MapEconomy& WorldEconomy() { return g_pMap->Economy; }
MapTrade& WorldTrade() { return g_pMap->Trade; }
MapSight& WorldSight() { return g_pMap->Sight; }
MapDisasters& WorldDisasters() { return g_pMap->Disasters; }
MapTips& WorldTips() { return g_pMap->Tips; }
MapGoldSource& WorldGoldSource() { return g_pMap->GoldSource; }
MapResearch& WorldResearch() { return g_pMap->Research; }
MapQuestLog& WorldQuestLog() { return g_pMap->QuestLog; }
MapBuildings& WorldBuildingReg() { return g_pMap->BuildingReg; }
MapUnits& WorldUnitReg() { return g_pMap->UnitReg; }
MapHitTests& WorldHitTesting() { return g_pMap->HitTesting; }
MapTreeKinds& WorldTreeKinds() { return g_pMap->TreeKinds; }
MapPassGrids& WorldPassGrids() { return g_pMap->PassGrids; }
MapMana& WorldManaBar() { return g_pMap->ManaBar; }
MapActs& WorldActs() { return g_pMap->Acts; }
MapPlacement& WorldPlacement() { return g_pMap->Placement; }
MapScenery& WorldScenery() { return g_pMap->Scenery; }
MapEffectLists& WorldEffectLists() { return g_pMap->EffectLists; }
MapRecords& WorldRecords() { return g_pMap->Records; }
MapMilestones& WorldMilestones() { return g_pMap->Milestones; }
MapUpkeep& WorldUpkeep() { return g_pMap->Upkeep; }
MapHintArea& WorldHintArea() { return g_pMap->HintArea; }
