#pragma once
#include <cstdint>
#include <string>

#include "game/controls/control.h"

class CMenu;

// Pieces that several full-screen in-game windows build and draw the same way. Positions are
// given in the 1024 x 768 layout and scaled here.

// A picture the window keeps registered (one frame); -1 without a scene.
int32_t MenuTexture(const char* file);
// A text of section "Menu", added when missing; -1 without a scene.
int32_t MenuText(const char* key);
// The decimal digits of a number.
std::u16string MenuNumber(int32_t n);
// A colour with trunc(v) as its alpha, v clamped to 0 .. 255.
uint32_t MenuColour(uint8_t red, uint8_t green, uint8_t blue, float v);

// A button at a layout rectangle with its normal picture.
CControl* NewMenuControl(int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture);
// The corner close button: its hint, the close sound and the action.
CControl* NewMenuCornerClose(int32_t hintText, CControl::PressCallback onPress);
// The width of a label fitted into 48 high (never enlarged), then into the width; 0 without the text.
int32_t MenuFitLabelWidth(int32_t labelText, int32_t font, int32_t maxWidth);
// The big three-piece button: the label's width plus its ends, 77 high, at a screen point, with the
// close sound and the action.
CControl* NewMenuBigButton(int32_t labelText, int32_t font, int32_t labelWidth, int32_t left, int32_t top,
                           CControl::PressCallback onPress);
// The big three-piece close button centred at the bottom, as wide as its label fitted into
// 500 x 48 plus its ends.
CControl* NewMenuBigClose(int32_t labelText, int32_t font, CControl::PressCallback onPress);

// A 108 x 37 button at a layout point with its normal and disabled pictures, its label fitted to
// 78 x 21 in the font, its press and refusal sounds and its tag; its hint drawer's hint comes
// after 0.1 s with no gap.
struct MenuSmallButton {
    int32_t x, y;
    int32_t picture, disabledPicture;
    int32_t label, font;
    const char* pressSound;
    const char* refusalSound;
    int32_t tag;
    CControl::PressCallback onPress;
    CControl::HintCallback onDrawHint;
};
CControl* NewMenuSmallButton(const MenuSmallButton& b);
// Where a control's hint hangs from: below it, or above it for a negative hint side.
int32_t MenuHintAnchorY(const CControl& control);
// Every control's hint, then the effects, then the top effects, at alpha a.
void DrawMenuHintsAndEffects(CMenu& menu, float a);

// One icon and number of a header's line.
struct MenuHeaderItem {
    int32_t icon;
    int32_t amount;
};
// The header at the top right of a window: the first text laid out in its box, then one line of
// the second text followed by each item's icon and number, at alpha a (already squared). Nothing
// without both texts.
void DrawMenuHeader(int32_t font, const char16_t* text1, const char16_t* text2, const MenuHeaderItem* items,
                    int32_t count, float a);
