#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/ui_base_menu.h"
#include "menus/frontend/artifakt.h"

struct TextureRecord;

// The artifacts screen ("MENU_ARTIFACT"): the eleven artifacts at their places, owned ones in
// their own pictures with a sparkle glow and locked ones greyed, a hint over the one under the
// pointer, and the tribe's evolution: the population against its maximum as a bar and a line.
// `achive` opens the achievements over it, `exit` fades it out. Ownership and the bar are read
// when the screen is made.
class UIMenuArtifact : public UIBaseMenu {
public:
    static constexpr int32_t kPictureSlots = 30;
    static constexpr int32_t kSeparatorSlot = 22;

    UIMenuArtifact();
    ~UIMenuArtifact() override;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // The scene picture artifact i shows: its owned one when owned, else its locked one.
    int32_t PictureOf(int32_t i) const;
    // The width of the evolution bar drawn for a bar picture of the width: the population ratio,
    // held to 0..1, of it.
    int32_t EvolutionBarWidth(int32_t barWidth) const;

    TArray<CArtifakt*> artifacts;
    TextureRecord* bar = nullptr;
    int32_t pictures[kPictureSlots];
    // Titles, two kept for the look of the hints, descriptions.
    int32_t fonts[4] = {-1, -1, -1, -1};
    const char* keys[CArtifakt::kCount] = {};
    float ratio = 0.0f;  // population against its maximum
    int32_t state = 0;   // 0 fading in, 1 shown, 2 fading out
    float fade = 0.0f;
    float fadeInTime = 0.4f;
    float fadeOutTime = 0.6f;
    float timer = 0.0f;
    float hintFadeInTime = 0.6f;
    float hintFadeOutTime = 0.4f;

private:
    void UpdateGlows(int32_t ms);
    void UpdateHints(int32_t ms);
    void DrawEvolution();
    void DrawHint(const CArtifakt& artifact);
};
