#pragma once
#include <cstdint>

class CMap;
class CResource;

// --- Resources with the mana and the HUD (world/map_resources.cpp); the accounts are in
// MapEconomy, the mana in MapMana ---
// The free amount of a kind: the food kinds summed, the mana from its bar; 0 for a missing kind.
int32_t GetResourceFree(CMap& map, int32_t kind);
// Up to the maximum; the mana bar flashes.
void AddMana(CMap& map, float amount);
// The kind's resource-bar slot takes its icon and name; fireworks over it when the resource
// tab is open.
void BindResourceSlot(CMap& map, const CResource& resource, int32_t fireworks);
// Presses the resource tab.
void ShowResourceTab(CMap& map);
