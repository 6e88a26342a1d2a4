#pragma once

struct MapPlacement;
struct MapQuestLog;

// --- The quest step of the update (world/map_quest_step.cpp) ---
// Offers, tracks and retires the quests of both lists.
void UpdateQuests(MapQuestLog& questLog, const MapPlacement& placement, float dt);
