#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CBuildingAnimation;
class CConditionDesc;
class CResource;

// One level of a building kind: what it costs, how much work it takes, its pictures, fire spots
// and animated parts.
class CBuildingLevelDesc {
public:
    CBuildingLevelDesc() = default;
    virtual ~CBuildingLevelDesc();
    CBuildingLevelDesc(const CBuildingLevelDesc&) = delete;
    CBuildingLevelDesc& operator=(const CBuildingLevelDesc&) = delete;

    // Flames at full fire: ceil(w x h / 1600) + 3 with the larger sizes of the two pictures.
    int32_t GetFireSpotCount() const;
    // A random fire spot and its scale; (0, 0) and 1 without spots.
    void RandomSpritePoint(Vector2f* point, float* scale) const;

    int32_t WorkerCapacity = 1;
    int32_t BuilderCapacity = 1;
    float Work = 10.0f;
    TArray<CResource*> BuildCost;
    TArray<Vector2f> FireSpots;
    TArray<float> FireSpotScales;
    TArray<CBuildingAnimation*> WorkerAnimations;
    TArray<CBuildingAnimation*> RunAnimations;
    std::string SpriteName;  // the built sprite
    int32_t SpriteId = -1;
    int32_t SiteSpriteId = -1;
};

// A building kind.
class CBuildingDesc {
public:
    CBuildingDesc() = default;
    virtual ~CBuildingDesc();
    CBuildingDesc(const CBuildingDesc&) = delete;
    CBuildingDesc& operator=(const CBuildingDesc&) = delete;

    // The level, or null outside the levels.
    CBuildingLevelDesc* GetLevelDesc(int32_t level) const;
    // The kind's name, null without a name text.
    const char16_t* GetNameText() const;
    // Loads the pictures of every level before play (stand-in:
    // settlement/buildings/building_desc_preload_placeholder.cpp).
    void PreloadSprites();

    int32_t PopulationThreshold = 0;  // population at which the kind becomes available
    int32_t ScienceId = -1;           // science whose research makes the kind available
    CConditionDesc* Condition = nullptr;
    int32_t TypeCode = 0;             // the building type code
    int32_t WorkerKind = 2;           // the profession of the villagers who work here
    std::string NameKey;              // the kind's name, section "BuildingText"
    // The footprint in cells: steps down-right and down-left.
    int32_t FootprintWidth = 1, FootprintHeight = 1;
    TArray<CBuildingLevelDesc*> Levels;
    int32_t NameTextId = -1;
    int32_t PlacedCount = 0;  // built buildings of the kind, recounted by the world
    int32_t IsNew = 0;
    int32_t NewSeen = 0;
};
