#pragma once

class CMap;

// --- The quest step of the update (world/map_quest_step.cpp) ---
// Offers, tracks and retires the quests of both lists.
void UpdateQuests(CMap& map, float dt);
