#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"
#include "game/effects/floating_effect.h"

// The card of a found object: a title, the object's picture, its name and its description. It
// waits, neither ageing nor drawn, while a window stands over the map (a quest's talk, a quest's
// or the shop's window), where its words would lie under the window or across a speaker's words,
// and behind a card of the world's screen effects that came before it and is still up.
class CObjectEffect : public CFloatingEffect {
public:
    CObjectEffect(int32_t mapRelative, float x, float y, const char* objectKey);
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    float titleX = 0.0f, titleY = 0.0f;
    float iconX = 0.0f, iconY = 0.0f;
    float nameX = 0.0f, nameY = 0.0f;
    float detailX = 0.0f, detailY = 0.0f;
    float titleScale = 1.0f;
    float textScale = 1.0f;
    // The dark frame behind the card, from its centre, so that it reads over any ground.
    float panelLeft = 0.0f, panelTop = 0.0f, panelRight = 0.0f, panelBottom = 0.0f;
    // How far the last draw moved the card off the panels open over the map.
    float shiftX = 0.0f, shiftY = 0.0f;
    std::string key;
    std::u16string detail;
    bool hasDetail = false;
};

// The card of a researched science: the place picture, the science's picture, a title of one or
// more lines above and the science's name below. It waits as the found-object card does.
class CScienceFoundEffect : public CFloatingEffect {
public:
    CScienceFoundEffect(int32_t mapRelative, float x, float y, int32_t scienceId);
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    float nameScale = 1.0f;
    TFixArray<std::u16string> titleLines;
    float titleScale = 1.0f;
    int32_t scienceId = -1;
    int32_t placePicture = -1;
};

// A description with its first integer placeholder ("%d" or "%i") replaced by the value and
// "%%" read as "%"; every other "%" stays as it stands.
std::u16string FormatEffectCount(const char16_t* format, int32_t value);
