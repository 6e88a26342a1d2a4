#pragma once
#include <cstdint>
#include <string>

#include "game/effects/floating_effect.h"

// A warning text rising from a point: a registered text, or a line of its own (a text filled in
// with a name or a number).
class CTextEffect : public CFloatingEffect {
public:
    CTextEffect(int32_t mapRelative, float x, float y, int32_t textIndex);
    CTextEffect(int32_t mapRelative, float x, float y, const std::u16string& ownLine);
    int32_t Draw(float alpha) override;
    CEffect* Clone() override;
    // The words it shows; null when it has none.
    const char16_t* Text() const;
    // How wide its words are drawn across, and how tall.
    float Width() const;
    float Height() const;

    float scale = 1.0f;
    int32_t textIndex = -1;
    std::u16string line;  // shown instead of the registered text when not empty

protected:
    // Fits the scale, from the largest one, into the box; finishes the effect when the text is
    // missing. The warnings are written in the world's bold warning font at its own size, so they
    // read over the map: their box is as wide as the screen, only a longer line shrinks.
    void FitInto(float boxWidth, float boxHeight, float largest = 1.0f);
};

// The same in a smaller box.
class CSmallTextEffect : public CTextEffect {
public:
    CSmallTextEffect(int32_t mapRelative, float x, float y, int32_t textIndex);
    CEffect* Clone() override;
};

// A notice in the middle of the screen that the player must not miss: larger than a warning and
// longer on the screen.
class CNoticeTextEffect : public CTextEffect {
public:
    CNoticeTextEffect(float x, float y, int32_t textIndex);
    CNoticeTextEffect(float x, float y, const std::u16string& ownLine);
    CEffect* Clone() override;
};

// The gold a market sale brought: a title, the gold icon and the amount in one centred row.
class CSellResourceEffect : public CFloatingEffect {
public:
    CSellResourceEffect(int32_t mapRelative, float x, float y, int32_t amount);
    int32_t Draw(float alpha) override;
    CEffect* Clone() override;

    float numberScale = 1.0f;
    float titleScale = 1.0f;
    float titleOffsetX = 0.0f;
    float iconOffsetX = 0.0f;
    float numberOffsetX = 0.0f;
    int32_t amount = 0;
};
