#pragma once
#include <cstdint>

// The look shared by the information panels over buildings and villagers: the hint fonts at
// their scales, the text colour, and the box sized around its content and kept in the hint area.
struct HintPanelFonts {
    int32_t title = -1, body = -1;
    float titleScale = 1.0f, bodyScale = 1.0f;
    int32_t k = 1, t = 1;  // whole-number screen factors
};

// The world's hint fonts, each scaled down to its row height (19t title, 16t body), never up.
HintPanelFonts HintPanelFontsNow();
// White text with alpha min(255, trunc(255 x a x a)).
uint32_t HintPanelTextColour(float a);
// The width of a text in a font at a scale; 0 for no text.
float HintPanelTextWidth(int32_t font, const char16_t* text, float scale);
// The box around content wc x hc.
void HintPanelSize(const HintPanelFonts& f, int32_t wc, int32_t hc, int32_t* width, int32_t* height);
// Moves a box crossing an edge of the world's hint area inside it; a box wholly left of or above
// the area stays. With pullDown, a box wholly above is brought down as well.
void HintPanelClamp(int32_t width, int32_t height, bool pullDown, int32_t* x, int32_t* y);
// A text centred on cx, hanging down from y.
void HintPanelTextCentred(int32_t font, const char16_t* text, float cx, float y, float scale, uint32_t colour);
// A text starting at x, vertically centred on y.
void HintPanelTextLeftMid(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t colour);
// A text starting at x with its top at y.
void HintPanelTextLeftTop(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t colour);
