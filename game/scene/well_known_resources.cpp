/*
 * Holds the fixed slots through which the game reaches its common pictures and particle files, the
 * list of those particle files, and the reset that empties the slots. An empty slot is -1, since 0
 * is a valid index.
 */
#include "game/scene/well_known_resources.h"

// Each -1 is written out because C++ fills elements left out of the list with 0, which would point
// at the first picture.
int32_t g_bubblePictures[kBubblePictureCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t g_whitePicture = -1;
int32_t g_backPicture = -1;
int32_t g_tilePicture = -1;
int32_t g_particleSlots[kPyroSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Stops the build when a slot is added to the enum, since the list above would then leave the new
// slot at 0 and not -1.
static_assert(kPyroSlotCount == 44);

// File positions and slot numbers agree only up to 33, the construction burst. Slots 34 and 35
// have no file, so SwampWalk is file 34 but slot 36, and Volcano is file 41 but slot 43. Code that
// fills the slots from this list has to skip those two.
const char* const kParticleFiles[kParticleFileCount] = {
    "data\\effect\\RepairDust_Center1.pyro",
    "data\\effect\\RepairDust_Center2.pyro",
    "data\\effect\\RepairDust_Left2.pyro",
    "data\\effect\\RepairDust_Right2.pyro",
    "data\\effect\\RepairDust_Center3.pyro",
    "data\\effect\\RepairDust_Left3.pyro",
    "data\\effect\\RepairDust_Right3.pyro",
    "data\\effect\\RepairDust_Center4.pyro",
    "data\\effect\\RepairDust_Left4.pyro",
    "data\\effect\\RepairDust_Right4.pyro",
    "data\\effect\\Hand_Grab_Wood.pyro",
    "data\\effect\\Hand_Grab_Fish.pyro",
    "data\\effect\\Hand_Grab_Building.pyro",
    "data\\effect\\Hand_Grab_Stone.pyro",
    "data\\effect\\Hand_SpeedUp01.pyro",
    "data\\effect\\Hand_MagicReady.pyro",
    "data\\effect\\RunningTrail01.pyro",
    "data\\effect\\Hand_MagicRepair.pyro",
    "data\\effect\\Hand_MagicWater.pyro",
    "data\\effect\\Hand_Antistrike.pyro",
    "data\\effect\\Hand_MagicMove1.pyro",
    "data\\effect\\Hand_MagicMove2.pyro",
    "data\\effect\\Hand_MagicMove3.pyro",
    "data\\effect\\Hand_MagicMove4.pyro",
    "data\\effect\\Hand_MagicMoveStart.pyro",
    "data\\effect\\Destroy1.pyro",
    "data\\effect\\Destroy2.pyro",
    "data\\effect\\Destroy3.pyro",
    "data\\effect\\Fireworks1.pyro",
    "data\\effect\\Fireworks2.pyro",
    "data\\effect\\Fireworks3.pyro",
    "data\\effect\\Hand_Grab_Gold.pyro",
    "data\\effect\\Abelisk1.pyro",
    "data\\effect\\ConstructionComplete.pyro",
    "data\\effect\\SwampWalk.pyro",
    "data\\effect\\CaravanDust.pyro",
    "data\\effect\\RoseLeaves.pyro",
    "data\\effect\\Sparkles1.pyro",
    "data\\effect\\Fireworks.pyro",
    "data\\effect\\Menu_torch.pyro",
    "data\\effect\\Menu_volcano.pyro",
    "data\\effect\\Volcano.pyro",
};

// Only the stored indexes are forgotten; the resources themselves stay with the scene. Once the
// scene's lists are emptied, old values here would point at whatever is registered next.
void ResetWellKnownResources() {
    for (int32_t& slot : g_bubblePictures) slot = -1;
    g_whitePicture = g_backPicture = g_tilePicture = -1;
    for (int32_t& slot : g_particleSlots) slot = -1;
}
