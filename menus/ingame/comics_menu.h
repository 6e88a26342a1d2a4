#pragma once
#include <cstdint>

#include "game/windows/menu.h"

class C_Animation;

// The comics window (type 9): a modal, opaque window over black that plays one ".anm" comics page
// by page. Playback waits at the animation's stops for a key or a button, with a press-any-key
// hint fading in meanwhile. The file name decides the kind: "1.anm" the opening comics (shown at
// once, clears the player's IsStartComics when it closes), "4.anm" the victory comics (ends on a
// victory page whose button saves and brings up the title screen), "child.anm" the child comics
// (removes the first building of kind 119).
class CComicsMenu : public CMenu {
public:
    explicit CComicsMenu(const char* fileName);
    ~CComicsMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;
    // Takes every move and does nothing.
    int32_t OnMouseMove(int32_t code, int32_t position) override;
    int32_t Init() override;

    C_Animation* Animation() const;

    int32_t winText = -1;
    float winAlpha = 0.0f;
    float winTimer = 0.0f;  // seconds since the victory page became opaque, at most 2.5
    int32_t winBackground = -1;
    int32_t winPicture = -1;
    int32_t isStart = 0, isWin = 0, isChild = 0;
    int32_t animation = -1;
    float time = 0.0f;

private:
    void GrowVictoryPage(float dt);
    void DrawVictoryPage(float a, float w);
};

// The animation's waiting indicator: the press-any-key hint under the page.
void DrawComicsHint(float time, float alpha, const float* position);
// The victory page's button: saves, marks the victory comics seen and adds the title screen over
// the game; the title screen then closes the window. 1.
int32_t OnWinComicsClose(CControl* button);
