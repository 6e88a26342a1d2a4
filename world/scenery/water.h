#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// An animated wave at a fixed place of the water: it waits a random pause between its minimum
// and maximum, plays its animation once, and waits again.
class CWaterWave {
public:
    CWaterWave();
    virtual ~CWaterWave() = default;

    // The description-file record: x, y, minimum and maximum pause, animation name.
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    virtual void ResolveAnimation();
    virtual int32_t Update(float dt);
    // Plays the animation at the camera scroll while the wave is not pausing.
    virtual int32_t Draw(float alpha);

    CWaterWave* Clone() const;
    // Loads the animation's pictures and sound keys now.
    void PrepareAnimation();

    int32_t animation = -1;
    float x = 0.0f, y = 0.0f;
    float time = 0.0f;
    std::string animationName;
    float minPause = 0.0f, maxPause = 0.0f;
    float pause = 0.0f;  // the wave plays while it is below 0

private:
    void DrawPause();
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& wave, Io& io);
};

// Where the level preparation lays the caustic patches, in the 1024 x 768 reference, in the order
// they are added; each patch covers twice its picture's size (256 x 256 with the demo's picture).
struct CausticSpot {
    float x, y;
};
inline constexpr CausticSpot kCausticSpots[22] = {
    {0, 474},     {256, 474},   {0, 730},     {0, 1024},    {256, 1024},  {512, 1024},  {0, 1280},    {256, 1280},
    {512, 1280},  {768, 1280},  {1024, 1280}, {1280, 1280}, {1536, 1280}, {768, 1536},  {1024, 1536}, {1280, 1536},
    {1536, 1536}, {1792, 1536}, {1024, 1792}, {1280, 1792}, {1536, 1792}, {1792, 1792},
};

// The light over the water: an animation clock of 0.7 cycles per second.
class CWaterCaustic {
public:
    CWaterCaustic() = default;
    virtual ~CWaterCaustic() = default;

    // The picture of the world's id table entry 344 ("data\\Caustics11.jpg"), -1 without a world.
    virtual void ResolvePicture();
    virtual int32_t Update(float dt);
    // Every patch added over the water, twice the picture wide and high; 1.
    virtual int32_t Draw(float alpha);

    // A patch at a map point (the camera offset is added when drawn).
    void AddPosition(float x, float y) { Positions.Add(Vector2f{x, y}); }

    // The picture's frame time at the clock's phase: a whole second's frames, the last held.
    static int32_t FrameTime(float phase);

    TArray<Vector2f> Positions;
    int32_t PictureId = -1;
    float phase = 0.0f;
};
