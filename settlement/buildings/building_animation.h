#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

struct TextureRecord;

// One animated picture drawn over a building level while the building's animation clock lies in
// its window.
class CBuildingAnimation {
public:
    CBuildingAnimation() = default;
    virtual ~CBuildingAnimation();
    CBuildingAnimation(const CBuildingAnimation&) = default;
    CBuildingAnimation& operator=(const CBuildingAnimation&) = default;

    CBuildingAnimation* Clone() const;
    // The file record (37 fixed bytes, then the picture name, the sound delay and the sound name).
    void Load(int32_t handle);
    void Save(int32_t handle);
    void ResolveTexture();
    TextureRecord* GetImage() const;

    int32_t HasWindow = 0;  // the part shows only while WindowStart <= clock < WindowEnd
    float WindowStart = 0.0f, WindowEnd = 0.0f;
    int32_t FadeIn = 0;    // the window opens 0.5 s early and the part fades in
    int32_t FadeOut = 0;   // the window closes 0.5 s late, holding the last frame
    int32_t UseAlpha = 1;  // fading changes the alpha (1) or the brightness (0)
    int32_t FrameCount = 0;
    float OffsetX = 0.0f, OffsetY = 0.0f;
    float RefWidth = 1.0f, RefHeight = 1.0f;  // below 1 count as 1
    float Duration = 0.0f;
    float StartTime = 0.0f;
    std::string SpriteName;
    int32_t SpriteId = -1;
    std::string SoundName;
    float SoundDelay = 0.0f;  // after StartTime

private:
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& a, Io& io);
};

// How far a building's animation clock over these parts runs. With a period it starts again from 0
// on reaching the period. Without one it stops here: past the end of the last part (its fade-out
// and its window included) and half a second past its sound, which plays once the clock has passed
// its moment, nothing the parts show or play changes any more. 0 without parts.
float BuildingAnimClockReach(const TArray<CBuildingAnimation*>& parts, float period);
