#pragma once
#include <cstdint>

#include "settlement/units/unit.h"

// The private panel, fades, clocks and saved-only values of a villager, for tests that set a moment
// up or look at one directly: references to its fields.
struct CUnitTestAccess {
    explicit CUnitTestAccess(CUnit& u)
        : PanelWidth(u.PanelWidth),
          PanelHeight(u.PanelHeight),
          PanelX(u.PanelX),
          PanelY(u.PanelY),
          Relocating(u.Relocating),
          RelocateTime(u.RelocateTime),
          TrailTimer(u.TrailTimer),
          SwingSpeed(u.SwingSpeed),
          SwingPhase(u.SwingPhase),
          TalkBubble(u.TalkBubble),
          BubbleAlpha(u.BubbleAlpha),
          Visibility(u.Visibility),
          Reserved(u.Reserved),
          Reserved2(u.Reserved2),
          PrevX(u.PrevX),
          PrevY(u.PrevY) {}

    int32_t& PanelWidth;
    int32_t& PanelHeight;
    int32_t& PanelX;
    int32_t& PanelY;
    int32_t& Relocating;
    float& RelocateTime;
    float& TrailTimer;
    float& SwingSpeed;
    float& SwingPhase;
    int32_t& TalkBubble;
    float& BubbleAlpha;
    float& Visibility;
    int32_t (&Reserved)[4];
    int32_t (&Reserved2)[2];
    float& PrevX;
    float& PrevY;
};
