#pragma once

class CMap;
struct HintPictureSlots;
struct MapFonts;
struct MapCamera;
struct MapGrid;
struct MapStats;
struct MapEconomy;
struct MapTrade;
struct MapSight;
struct MapDisasters;
struct MapTips;
struct MapGoldSource;
struct MapResearch;
struct MapQuestLog;
struct MapBuildings;
struct MapUnits;
struct MapHitTests;
struct MapTreeKinds;
struct MapPassGrids;
struct MapMana;
struct MapActs;
struct MapPlacement;
struct MapScenery;
struct MapEffectLists;
struct MapRecords;
struct MapMilestones;
struct MapUpkeep;
struct MapHintArea;

// The one world of the running game; null while none exists.
extern CMap* g_pMap;

// The concerns of the running world, one accessor each, so that a file reaching the world includes
// this header and the headers of the concerns it uses instead of the whole world. Each needs a
// world (g_pMap set); they are the world's members of the same name.
HintPictureSlots& WorldHintPictures();
MapFonts& WorldFonts();
MapCamera& WorldCamera();
MapGrid& WorldGrid();
MapStats& WorldStats();
MapEconomy& WorldEconomy();
MapTrade& WorldTrade();
MapSight& WorldSight();
MapDisasters& WorldDisasters();
MapTips& WorldTips();
MapGoldSource& WorldGoldSource();
MapResearch& WorldResearch();
MapQuestLog& WorldQuestLog();
MapBuildings& WorldBuildingReg();
MapUnits& WorldUnitReg();
MapHitTests& WorldHitTesting();
MapTreeKinds& WorldTreeKinds();
MapPassGrids& WorldPassGrids();
MapMana& WorldManaBar();
MapActs& WorldActs();
MapPlacement& WorldPlacement();
MapScenery& WorldScenery();
MapEffectLists& WorldEffectLists();
MapRecords& WorldRecords();
MapMilestones& WorldMilestones();
MapUpkeep& WorldUpkeep();
MapHintArea& WorldHintArea();
