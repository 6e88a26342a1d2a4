#pragma once
#include <cstdint>

// Pictures and particle files whose scene indexes the game keeps in fixed slots, set when the
// resource lists are loaded. A slot without a resource holds -1.

constexpr int32_t kBubblePictureCount = 10;
// "data\bubble01.png" .. "data\bubble10.png": only found, never registered here.
extern int32_t g_bubblePictures[kBubblePictureCount];
extern int32_t g_whitePicture;  // "data\white.jpg", registered when missing
extern int32_t g_backPicture;   // "data\back.png"
extern int32_t g_tilePicture;   // "data\tile.png"

// The particle slots, in registration order; the two slots after the construction burst have no
// file.
enum WellKnownParticle : int32_t {
    kPyroRepairDustCenter1,
    kPyroRepairDustCenter2,
    kPyroRepairDustLeft2,
    kPyroRepairDustRight2,
    kPyroRepairDustCenter3,
    kPyroRepairDustLeft3,
    kPyroRepairDustRight3,
    kPyroRepairDustCenter4,
    kPyroRepairDustLeft4,
    kPyroRepairDustRight4,
    kPyroHandGrabWood,
    kPyroHandGrabFish,
    kPyroHandGrabBuilding,
    kPyroHandGrabStone,
    kPyroHandSpeedUp,
    kPyroHandMagicReady,
    kPyroRunningTrail,
    kPyroHandMagicRepair,
    kPyroHandMagicWater,
    kPyroHandAntistrike,
    kPyroHandMagicMove1,
    kPyroHandMagicMove2,
    kPyroHandMagicMove3,
    kPyroHandMagicMove4,
    kPyroHandMagicMoveStart,
    kPyroDestroy1,
    kPyroDestroy2,
    kPyroDestroy3,
    kPyroFireworks1,
    kPyroFireworks2,
    kPyroFireworks3,
    kPyroHandGrabGold,
    kPyroAbelisk,
    kPyroConstructionComplete,
    kPyroNoFile1,
    kPyroNoFile2,
    kPyroSwampWalk,
    kPyroCaravanDust,
    kPyroRoseLeaves,
    kPyroSparkles,
    kPyroFireworks,
    kPyroMenuTorch,
    kPyroMenuVolcano,
    kPyroVolcano,
    kPyroSlotCount
};
extern int32_t g_particleSlots[kPyroSlotCount];

// The particle files, in the order that gives them the indexes 0 .. 41.
constexpr int32_t kParticleFileCount = 42;
extern const char* const kParticleFiles[kParticleFileCount];

// Every slot back to -1.
void ResetWellKnownResources();
