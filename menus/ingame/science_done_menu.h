#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"
#include "game/windows/menu.h"

class CControl;

// The science researched window (type 4): optionally two full-screen research animations, then a
// congratulation panel with the science's plate, name and description, a success sound, falling
// rose leaves and a population gain of 20 once the panel has faded in. When the window is gone,
// every idle villager cheers. A check box on the panel switches the animations of later
// researches on or off (the player's "IsScienceAnim").
class CScienceDoneMenu : public CMenu {
public:
    // The clock of the animations: the panel fades in once it reaches kAnimationEnd; the fade-out
    // lets it run on to kAnimationClosed.
    static constexpr float kAnimationEnd = 3.5f;
    static constexpr float kAnimationClosed = 4.0f;
    // How fast the animations run against world time.
    static constexpr float kAnimationSpeed = 0.7f;
    static constexpr int32_t kPopulationBonus = 20;
    // The emit time of the rose leaves.
    static constexpr float kLeavesEmitTime = 4.0f;

    explicit CScienceDoneMenu(int32_t scienceId);
    ~CScienceDoneMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;
    // Pointer moves stop here; the close button gets no hover from them. 1.
    int32_t OnMouseMove(int32_t code, int32_t position) override;

    // The current player's "IsScienceAnim" (0 or 1, 1 for a new player), the player selected first.
    static int32_t ReadScienceAnimSetting();
    // Whether a screen point lies on a solid pixel of the check box.
    bool PointOnCheckBox(int32_t px, int32_t py) const;

    int32_t showAnimation = 1;  // this window's choice, fixed at construction
    int32_t firstAnimation = -1, secondAnimation = -1;
    float animationTime = 0.0f;
    int32_t doneScienceId = -1;
    int32_t congratulationPicture = -1, farmPicture = -1, sciencePicture = -1, separatorPicture = -1;
    int32_t platePicture = -1, plateResearchedPicture = -1;
    int32_t menuFont = -1, dairyFont = -1;
    int32_t closeTitleText = -1, titleText = -1;
    TFixArray<std::u16string> titleLines;
    float titleScale = 1.0f;
    // The player's setting as last read or written: the drawn tick of the check box.
    int32_t profileShowAnimation = 1;

protected:
    // The big close button, the default button.
    void CreateControls() override;

private:
    void AddCloseButton();
    void AddLeaves();
    void DrawAnimations();
    void DrawPanel(float a, float aa);
    void DrawCheckBox(float aa);
};

// The close button's action: the open science researched window fades out. 1.
int32_t OnScienceDoneClose(CControl* control);
