#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "game/effects/floating_effect.h"

class CResource;

// One icon and number of a resource row.
class CResourceEffectEllement {
public:
    CResourceEffectEllement() = default;
    virtual ~CResourceEffectEllement() = default;

    std::u16string text;
    uint8_t red = 0, green = 255, blue = 0;
    int32_t icon = -1;
    float iconX = 0.0f, iconY = 0.0f;
    float textX = 0.0f, textY = 0.0f;
};

// The elements of a resource row, owned, with their drawing.
class CResourceRow {
public:
    CResourceRow();
    ~CResourceRow();
    CResourceRow(const CResourceRow&) = delete;
    CResourceRow& operator=(const CResourceRow&) = delete;

    // Appends one element per resource of the list: colour, the prefix and ceil (factor x amount).
    void AddResources(const TArray<CResource*>* list, float factor, const char16_t* prefix, uint8_t red, uint8_t green);
    // Places the elements one after another from a running position; the position after them.
    float Place(float start, float scale);
    // The width of every element: gap, icon, gap and text.
    float Width(float scale) const;
    void Draw(const EffectDrawState& state, float scale) const;
    void CopyFrom(const CResourceRow& other);
    void Free();

    TArray<CResourceEffectEllement*> elements;
};

// The resources gained (green, with the plus text) and lost (red, with the minus text) in one
// centred row.
class CResourceEffect : public CFloatingEffect {
public:
    CResourceEffect(int32_t mapRelative, float x, float y, const TArray<CResource*>* gained,
                    const TArray<CResource*>* lost, float factor);
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    float elementScale = 1.0f;
    CResourceRow row;

private:
    float factor_ = 1.0f;
};

// The resources a purchase lacks, after a title.
class CResourceEffectText : public CFloatingEffect {
public:
    CResourceEffectText(int32_t mapRelative, float x, float y, const TArray<CResource*>* missing, float factor);
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    float elementScale = 1.0f;
    float titleScale = 1.0f;
    float titleOffsetX = 0.0f;
    CResourceRow row;

private:
    float factor_ = 1.0f;
};
