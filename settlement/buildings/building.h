#pragma once
#include <cstdint>

// A placed building.
class CBuilding {
public:
    CBuilding() = default;
    virtual ~CBuilding() = default;

    // --- What the tutorial tips ask (building_tips_placeholder.cpp) ---
    int32_t IsBuilt() const;
    // The type code of its description; -1 without one.
    int32_t GetType() const;
    void GetSpriteCentre(float* px, float* py) const;
    int32_t GetSpriteHeight() const;
    int32_t IsDamaged() const { return Damaged; }
    int32_t IsOnFire() const { return FireLevel > 0.0f ? 1 : 0; }

    int32_t DescIndex = -1;  // index of its kind in the world's description list
    int32_t Id = 0;
    int32_t Level = 0;  // 0 for the first level
    int32_t Selected = 0;
    float FireLevel = 0.0f;  // burning when above 0
    int32_t Damaged = 0;
    int32_t BlockedAreaFlag = 0;
    // Until construction and sprites exist: whether it is built, and where its sprite stands.
    int32_t Built = 1;
    float SpriteCentreX = 0.0f, SpriteCentreY = 0.0f;
    int32_t SpriteHeight = 0;
};
