// Stand-in until fire and damage land: a throw of water lowers the fire while no in-game window
// is open, and a fire at 0 stops.
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"

void CBuilding::Extinguish() {
    if (g_pScene && g_pScene->MenuCount() > 0) return;
    FireLevel -= 5.0f;
    if (FireLevel <= 0.0f) StopFire();
}
