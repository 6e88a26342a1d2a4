#pragma once
#include <cstdint>
#include <string>

#include "game/effects/effect.h"

struct TextureRecord;

// Render-state words of the effects: pictures and texts blended by their alpha, and added light.
constexpr uint32_t kEffectBlendWord = 0x65010404u;
constexpr uint32_t kEffectAddWord = 0x25010402u;

// Rise speed, its random extra and the life of the floating texts; the science card lives longer.
constexpr float kEffectRiseSpeed = 25.0f;
constexpr float kEffectRiseRandom = 5.0f;
constexpr float kEffectLife = 3.5f;
constexpr float kScienceCardLife = 4.0f;

// Where and how a floating effect draws this frame.
struct EffectDrawState {
    float x = 0.0f, y = 0.0f;  // the position, plus the camera scroll when map-relative
    uint32_t alphaByte = 0;
    uint32_t colour = 0;  // white with the alpha byte
};

// trunc (v x 255) as a colour byte, kept within 0..255.
uint32_t EffectByte(float v);

// The camera scroll added to map-relative positions (0 without a world).
float EffectScrollX(int32_t mapRelative);
float EffectScrollY(int32_t mapRelative);

// An effect that rises from a point and fades out during its last second.
class CFloatingEffect : public CEffect {
public:
    CFloatingEffect(int32_t mapRelative, const char* name, float x, float y, float life = kEffectLife);
    // Life runs down (finished at 0), the position moves by the velocity.
    int32_t Update(float dt) override;

    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    float life = kEffectLife;

protected:
    // The start of every draw: false with *result set when nothing is to be drawn (0 once
    // finished, 1 while faded out).
    bool StartDraw(float alpha, EffectDrawState* state, int32_t* result) const;
    // Takes the position, velocity and life of another floating effect.
    void CopyFloating(const CFloatingEffect& other);
};

// Scene texts and measures the floating effects share.
namespace effect_text {
// The interface text at that position of the world's id table; empty when there is none.
const char16_t* Interface(int32_t position);
// A scene text, empty when missing.
const char16_t* OrEmpty(const char16_t* text);
float Width(int32_t font, const char16_t* text);
float Height(int32_t font);
// Shrinks a scale so the text fits a box: first its height, then its width.
float Fit(int32_t font, const char16_t* text, float scale, float boxWidth, float boxHeight);
// The decimal text of a number.
std::u16string Number(int32_t n);
// Draws a picture of the scene (its whole frame, at its own size unless one is given).
void DrawPicture(int32_t picture, uint32_t word, float x, float y, uint32_t colour, int32_t timeMs = 0,
                 int32_t width = 0, int32_t height = 0);
TextureRecord* Picture(int32_t picture);
}  // namespace effect_text
