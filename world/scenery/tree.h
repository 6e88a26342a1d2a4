#pragma once
#include <cstdint>

struct CHitTestDesc;

// A tree on a sub-cell. It grows through the frames of its standing picture for 120 s, sways,
// shakes under each chop stroke, falls once its strokes are used up, lies as a stump for 20 s and
// is then Dead, for its cell to delete.
class CTree {
public:
    CTree() = default;
    // A tree planted at the map point: of the given kind when the world has it, else of a random
    // kind, shifted by the kind's anchor. Without any tree kind it stays Dead.
    CTree(float x, float y, int32_t kind);
    virtual ~CTree() = default;

    // Sway, growth, shake and fall; always 1.
    virtual int32_t Update(float dt);
    // The standing, growing or falling tree at the camera scroll; highlighted adds a glow pass.
    virtual int32_t Draw(float alpha, int32_t highlighted);
    // 1 with the entry filled (kind 6, this tree) when the standing picture is solid at the map
    // position; a falling or felled tree never hits.
    virtual int32_t HitTest(int32_t x, int32_t y, CHitTestDesc* out);
    // One stroke: a stroke fewer, two seconds of shaking, leaning the given way (+1 right, -1 left).
    void Chop(int32_t lean);

    int32_t ChopperId = -1;  // the villager that took the tree for felling; -1 or 0 none
    int32_t ChopsLeft = 5;
    float X = 0.0f, Y = 0.0f;  // drawing base point (bottom centre), map coordinates
    float PivotX = 0.0f, PivotY = 0.0f;
    float PivotOffset = 0.0f;
    float TintRed = 1.0f, TintGreen = 1.0f, TintBlue = 1.0f;
    float Scale = 1.0f;
    int32_t Kind = 0;
    int32_t StandingPicture = -1;
    int32_t FellingPicture = -1;
    float Age = 0.0f;
    float SwayPhase = 0.0f;
    float SwayAmplitude = 0.0f;  // fraction of the picture width
    float Shake = 0.0f;          // seconds of shaking left
    float ShakeAmplitude = 0.0f;
    int32_t Falling = 0;
    int32_t ShakeSign = 1;  // the side the tree leans and falls to
    float FallProgress = 0.0f;
    float LieTime = 20.0f;
    int32_t Dead = 0;  // fall and fade are over
};

// The growth frames a tree shows at an age: the first picture time (ms) and its fade, and a
// second picture fading out (time below 0 when there is none).
struct TreeGrowthFrames {
    int32_t firstTime = 0;
    float firstFade = 1.0f;
    int32_t secondTime = -1;
    float secondFade = 0.0f;
};
TreeGrowthFrames ChooseTreeGrowthFrames(float age, int32_t frameCount);
