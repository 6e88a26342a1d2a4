/*
 * Builds the buttons that full-screen windows share and draws their common header and hints. Sizes
 * in layout units are scaled to the screen when a control is made, so a control holds screen
 * pixels from then on. The button builders stack: the small and the corner button start from the
 * plain control, and the big close button first measures its label and then sizes the three-piece
 * button around it. Each builder returns a new control that the caller must take over, as a window
 * does by adding it to its control list. The drawing functions keep no state between calls.
 */
#include "game/windows/menu_parts.h"

#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"

int32_t MenuTexture(const char* file) { return g_pScene ? g_pScene->FindOrAddTexture(file, 1) : -1; }

int32_t MenuText(const char* key) { return g_pScene ? g_pScene->FindText(key, "Menu", 1) : -1; }

// The digits are plain ASCII, so each char widens to one char16_t unchanged. A negative number
// keeps its minus sign.
std::u16string MenuNumber(int32_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// Alpha goes into the top byte, then red, green and blue: pure red with v = 127.5 gives
// 0x7FFF0000. The clamp comes before the cast, as a float out of range must not be converted.
uint32_t MenuColour(uint8_t red, uint8_t green, uint8_t blue, float v) {
    uint32_t a = 0;
    if (v >= 255.0f)
        a = 255;
    else if (v > 0.0f)
        a = static_cast<uint32_t>(v);
    return a << 24 | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
}

CControl* NewMenuControl(int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture) {
    auto* c = new CControl();
    c->x = ScaleXInt(x);
    c->y = ScaleYInt(y);
    c->width = ScaleXInt(w);
    c->height = ScaleYInt(h);
    // Only the normal picture is set; a caller that wants another look for another state fills
    // that slot itself, as NewMenuSmallButton does. For a control that is not three-part, the left
    // slot carries the whole picture.
    c->Sprite(CControl::kNormal, CControl::kLeft) = picture;
    return c;
}

CControl* NewMenuCornerClose(int32_t hintText, CControl::PressCallback onPress) {
    // In layout units the button ends at 964 + 50 = 1014, which leaves 10 to the right edge.
    CControl* c = NewMenuControl(964, 13, 50, 50, MenuTexture("data\\menu_all\\button_close2.png"));
    c->hintText = hintText;
    c->SetPressSound("close_btn_pressed");
    c->onPress = onPress;
    return c;
}

// The limit is in screen pixels already, so callers scale it first. With an unscaled layout, a
// label 800 wide and 64 high under a limit of 300 gets 48 / 64 = 0.75 for the height, is then 600
// wide, and ends with a factor of 0.375 and a width of 300.
int32_t MenuFitLabelWidth(int32_t labelText, int32_t font, int32_t maxWidth) {
    const char16_t* label = g_pScene ? g_pScene->GetText(labelText) : nullptr;
    if (!label) return 0;
    float s = 1.0f;
    const float lineHeight = g_pScene->GetFontHeight(font);
    const float width = g_pScene->GetTextWidth(font, label);
    if (lineHeight > static_cast<float>(ScaleYInt(48))) s = static_cast<float>(ScaleYInt(48)) / lineHeight;
    if (width * s > static_cast<float>(maxWidth)) s *= static_cast<float>(maxWidth) / (width * s);
    return static_cast<int32_t>(width * s);
}

// Unlike NewMenuControl, this takes the label width and the position in screen pixels; scaling
// them again would misplace the button.
CControl* NewMenuBigButton(int32_t labelText, int32_t font, int32_t labelWidth, int32_t left, int32_t top,
                           CControl::PressCallback onPress) {
    auto* c = new CControl();
    c->threePart = 1;
    c->Sprite(CControl::kNormal, CControl::kLeft) = MenuTexture("data\\menu_all\\button_big_left_n.png");
    c->Sprite(CControl::kNormal, CControl::kMiddle) = MenuTexture("data\\menu_all\\button_big_middle_n.png");
    c->Sprite(CControl::kNormal, CControl::kRight) = MenuTexture("data\\menu_all\\button_big_right_n.png");
    // The 97 layout units are the room for the two ends; NewMenuBigClose subtracts the same amount
    // when centring, so the two values must change together.
    c->width = labelWidth + ScaleXInt(97);
    c->height = ScaleYInt(77);
    c->x = left;
    c->y = top;
    c->labelText = labelText;
    c->labelFont = font;
    c->labelMaxWidth = labelWidth;
    // The same 48 that MenuFitLabelWidth fits to, so the label is drawn at the size its width was
    // measured for.
    c->labelMaxHeight = ScaleYInt(48);
    c->labelOffsetY = -ScaleYInt(3);
    c->SetPressSound("close_btn_pressed");
    c->onPress = onPress;
    return c;
}

CControl* NewMenuBigClose(int32_t labelText, int32_t font, CControl::PressCallback onPress) {
    const int32_t d = MenuFitLabelWidth(labelText, font, ScaleXInt(500));
    const int32_t screenWidth = g_pScene ? g_pScene->GetScreenWidth() : 0;
    // Centres label and ends together: with an unscaled layout, a 1024 wide screen and d = 300,
    // the left edge is (1024 - 300 - 97) / 2 = 313. A label without a text has d = 0, which leaves
    // only the ends.
    return NewMenuBigButton(labelText, font, d, (screenWidth - d - ScaleXInt(97)) / 2, ScaleYInt(692), onPress);
}

CControl* NewMenuSmallButton(const MenuSmallButton& b) {
    CControl* c = NewMenuControl(b.x, b.y, 108, 37, b.picture);
    c->Sprite(CControl::kDisabled, CControl::kLeft) = b.disabledPicture;
    c->labelText = b.label;
    c->labelFont = b.font;
    c->labelMaxWidth = ScaleXInt(78);
    c->labelMaxHeight = ScaleYInt(21);
    c->SetPressSound(b.pressSound);
    c->SetRefusalSound(b.refusalSound);
    c->tag = b.tag;
    c->onPress = b.onPress;
    c->onDrawHint = b.onDrawHint;
    c->hintDelay = 0.1f;
    c->hintGap = 0;
    return c;
}

// For a control at y = 100 that is 37 high with no gap, the anchor is 137, or 100 when the side is
// negative. A larger gap moves it further away from the control on either side.
int32_t MenuHintAnchorY(const CControl& control) {
    return control.hintSide < 0 ? control.y - control.hintGap : control.y + control.height + control.hintGap;
}

// Leaves out the controls themselves, so a window that uses this must draw them beforehand or they
// would cover their hints.
void DrawMenuHintsAndEffects(CMenu& menu, float a) {
    for (int32_t i = 0; i < menu.controls.count; ++i)
        if (menu.controls[i]) menu.controls[i]->DrawHint(a);
    for (int32_t i = 0; i < menu.effects.count; ++i)
        if (menu.effects[i]) menu.effects[i]->Draw(a);
    for (int32_t i = 0; i < menu.topEffects.count; ++i)
        if (menu.topEffects[i]) menu.topEffects[i]->Draw(a);
}

void DrawMenuHeader(int32_t font, const char16_t* text1, const char16_t* text2, const MenuHeaderItem* items,
                    int32_t count, float a) {
    if (!g_pScene || !text1 || !text2) return;
    const uint32_t white = MenuColour(255, 255, 255, a * 255.0f);
    TextLines lines;
    float scale = 1.0f;
    const float boxWidth = static_cast<float>(ScaleXInt(311));
    const int32_t gap = ScaleXInt(27);
    // The box is made shorter by the gap, which keeps room for the icon line beneath the text. The
    // call fills the lines and the scale used below.
    g_pScene->LayoutTextBox(text1, &lines, &scale, font, boxWidth, static_cast<float>(ScaleYInt(87) - gap), 1.0f);
    const float h = g_pScene->GetFontHeight(font) * scale;
    const int32_t n = lines.Count();
    const float centreX = static_cast<float>(ScaleXInt(543) + ScaleXInt(311) / 2);
    // Text and gap are centred as one block, hence half of each is subtracted. The icon line later
    // sits in the middle of that gap strip.
    const float blockTop = static_cast<float>(ScaleXInt(97) + ScaleYInt(87) / 2) - static_cast<float>(n) * h / 2.0f -
                           static_cast<float>(gap / 2);
    for (int32_t i = 0; i < n; ++i)
        g_pScene->DrawText(font, lines.At(i)->c_str(), centreX, blockTop + static_cast<float>(i) * h, scale,
                           CMenu::kDrawWord, white, 0, 0, -1);
    // The count was copied before, so the lines can be released here, ahead of the early return,
    // and neither path leaves them behind.
    lines.Free();
    if (n < 1) return;

    // The line: text 2, then per item a gap, the icon, a gap and the number.
    const float lineCentre = blockTop + static_cast<float>(n) * h + static_cast<float>(gap / 2);
    const int32_t pad = ScaleXInt(5), icon = ScaleXInt(27), iconHeight = ScaleYInt(27);
    // Room for four items; the loops stop there, and further ones are ignored.
    std::u16string numbers[4];
    float textWidth = g_pScene->GetTextWidth(font, text2);
    float gaps = 0.0f;
    for (int32_t k = 0; k < count && k < 4; ++k) {
        numbers[k] = MenuNumber(items[k].amount);
        textWidth += g_pScene->GetTextWidth(font, numbers[k].c_str());
        // Each item takes 5 + 27 + 5 = 37 layout units besides its number. These do not shrink
        // with the text, so they are summed apart from the text width.
        gaps += static_cast<float>(2 * pad + icon);
    }
    float s = 1.0f;
    const float lineHeight = g_pScene->GetFontHeight(font);
    if (lineHeight > static_cast<float>(iconHeight)) s = static_cast<float>(iconHeight) / lineHeight;
    // The factor is replaced, not multiplied, because textWidth is unscaled. With a 311 wide box,
    // two items (gaps 74) and a text width of 474, it is 237 / 474 = 0.5. This branch can only
    // make the text smaller than the height fit did.
    if (textWidth * s + gaps > boxWidth && textWidth > 0.0f) s = (boxWidth - gaps) / textWidth;
    // From here x is a running left edge: every piece drawn moves it on by its own width.
    float x = centreX - (textWidth * s + gaps) / 2.0f;
    g_pScene->DrawText(font, text2, x, lineCentre, s, CMenu::kDrawWord, white, 0, -1, 0);
    x += g_pScene->GetTextWidth(font, text2) * s;
    for (int32_t k = 0; k < count && k < 4; ++k) {
        x += static_cast<float>(pad);
        if (TextureRecord* picture = g_pScene->GetTextureImage(items[k].icon))
            grDrawSprite(CMenu::kDrawWord, static_cast<int32_t>(x), static_cast<int32_t>(lineCentre) - iconHeight / 2,
                         icon, iconHeight, picture, 0, 0, picture->width, picture->height, white, 0);
        // Advances even when the icon's picture is missing, so the numbers keep the places that
        // were measured for them.
        x += static_cast<float>(icon + pad);
        g_pScene->DrawText(font, numbers[k].c_str(), x, lineCentre, s, CMenu::kDrawWord, white, 0, -1, 0);
        x += g_pScene->GetTextWidth(font, numbers[k].c_str()) * s;
    }
}
