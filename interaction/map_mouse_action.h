#pragma once
// What the mouse acts share: the pointer they act at, the payment in mana with its rising loss,
// and the glow over a building the hand has mended.
#include <cstdint>

class CMap;
class CBuilding;
class CUnit;
class CMapEllement;

namespace mouse_act {

// The pointer on the screen and on the map (the screen point less the camera).
struct ActPointer {
    int32_t x = 0, y = 0;
    float mapX = 0.0f, mapY = 0.0f;
};
ActPointer CurrentPointer(const CMap& map);

// Who cheers when an act is paid: the villagers within the radius around one of these, or nobody.
struct ActCheer {
    CBuilding* building = nullptr;
    CUnit* unit = nullptr;
    CMapEllement* cell = nullptr;
    int32_t radius = 0;
};

// The whole payment: refused with the no-mana message when the spendable mana is below the cost;
// else the cheering, the rising loss, the sound (none for null), the act counted and the mana spent.
bool Pay(CMap& map, int32_t cost, const ActPointer& at, const ActCheer& cheer, const char* sound);
// Its pieces, for the gathering acts that pay in their own order.
void ShowManaLoss(CMap& map, int32_t cost, const ActPointer& at);
void PlayActSound(const char* sound, const ActPointer& at);
void ChargeAct(CMap& map, int32_t cost);

// A map-relative particle effect of the file appended to the world's effects.
void AddMapEffect(CMap& map, const char* file, float x, float y, float duration);

// The glow over a building's plot, from the midpoint of its origin and far corner cells raised by
// lift, lasting base plus a random part of spread, kept with the far corner's last sub-cell.
void AddPlotGlow(CMap& map, const CBuilding& building, const char* file, float lift, float base, float spread);

// The hand of god's sub-action on its target (map_hand_of_god.cpp).
void ApplyHandOfGod(CMap& map, const ActPointer& at);

}  // namespace mouse_act
