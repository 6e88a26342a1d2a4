#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

struct TextureRecord;

// The animated parts of the title screen: its title letters (shared with the pause menu), its
// flying birds and its drifting clouds.

// One title letter. A size of 0 or more is used as it stands; a negative one takes the
// picture's own.
class CLetter {
public:
    // The drawn position: the wobble direction scaled by sin (bounce x 2 pi).
    float DrawnX() const;
    float DrawnY() const;
    // The letter at the screen alpha; then added in grey of the level (0..255) when it is above 0.
    void Draw(float alpha, uint32_t glowLevel) const;

    float x = 0.0f, y = 0.0f;
    float width = -1.0f, height = -1.0f;
    float wobbleX = 0.0f, wobbleY = 0.0f;
    int32_t picture = -1;  // the scene's picture index, -1 for none
    float bounce = 0.0f;   // 0..1, counts down
    float glow = 0.0f;     // 0..1
};

// Reads a letters file: [main] Count (0..255) and the shine order "high_index%02i", then one
// section "letter%02i" per letter with x, y, xs, ys and sprite. Each letter draws its wobble
// direction and amplitude from the global generator.
void LoadMenuLetters(const char* file, TArray<CLetter*>* letters, TArray<int32_t>* shineOrder);
// The glint that passes along the shine order from its last entry to its first: each letter
// glows for 0.35 s, 0.12 s after the one before. Restarts the timer at 5..13 s when it runs out.
void UpdateLetterShine(TArray<CLetter*>* letters, const TArray<int32_t>& shineOrder, float* shineTimer, float dt);

// One flying bird of a flock.
class CBird {
public:
    // The wing phase is drawn from the global generator.
    CBird();

    float scale = 1.0f;
    int32_t kind = 0;  // 0 flies behind the front clouds, 1 in front
    float x = 0.0f, y = 0.0f;
    float speedX = 0.0f, speedY = 0.0f;
    float wingPhase = 0.0f;  // 0..1
};

// One drifting cloud.
class CCloudUIMainMenu {
public:
    // Anywhere on the screen, or just off its left edge; a new kind, layer, height, scale and speed.
    void Reset(int32_t anywhere);

    float x = 0.0f, y = 0.0f;
    float speedX = 0.0f, speedY = 0.0f;
    int32_t kind = 0;   // 0..2: the picture
    int32_t layer = 0;  // 0 in front of the scenery, 1 and 2 behind it
    float scale = 1.0f;
};

// The display mode's size in pixels (0 without a device).
int32_t MenuScreenWidth();
int32_t MenuScreenHeight();
// Opaque grey of a level 0..255.
uint32_t MenuGrey(uint32_t level);
