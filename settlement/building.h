#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

// A cost item of a building level: so much of a resource kind.
struct CBuildingCostItem {
    int32_t resource = 0;
    int32_t amount = 0;
};

// One level of a building kind.
class CBuildingLevelDesc {
public:
    TArray<CBuildingCostItem> costs;
};

// A building kind: its type code, its footprint and its levels.
class CBuildingDesc {
public:
    virtual ~CBuildingDesc();
    // Null outside the levels.
    CBuildingLevelDesc* GetLevelDesc(int32_t level);

    int32_t typeCode = -1;
    int32_t footprintW = 1, footprintH = 1;
    TArray<CBuildingLevelDesc*> levels;
};

// A placed building. Only what the tutorial tips read so far.
class CBuilding {
public:
    virtual ~CBuilding() = default;
    int32_t IsBuilt() const;
    // The type code of its description; -1 without one.
    int32_t GetType() const;
    void GetSpriteCentre(float* px, float* py) const;
    int32_t GetSpriteHeight() const;
    int32_t IsDamaged() const { return damaged; }
    int32_t IsOnFire() const { return fireLevel > 0.0f ? 1 : 0; }

    int32_t id = 0;
    int32_t descIndex = -1;
    int32_t level = 0;
    int32_t selected = 0;
    float fireLevel = 0.0f;
    int32_t damaged = 0;
    // Until construction and sprites exist: whether it is built, and where its sprite stands.
    int32_t built = 1;
    float spriteCentreX = 0.0f, spriteCentreY = 0.0f;
    int32_t spriteHeight = 0;
};
