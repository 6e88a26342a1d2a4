// The drawing of a control: its state's pictures, the hover glow, the fitted label and the hint.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"

namespace {
constexpr uint32_t kControlWord = 0x65010404;
constexpr uint32_t kControlAdditiveWord = 0x25010402;

// trunc(v) as a colour byte.
uint32_t ControlByte(float v) {
    // Written as a negated test so that a NaN also ends as 0 and never reaches the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint32_t>(v);
}

TextureRecord* ControlPicture(int32_t index) {
    return g_pScene && index >= 0 ? g_pScene->GetTextureImage(index) : nullptr;
}

void ControlDrawWhole(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* picture,
                      uint32_t colour) {
    if (picture) grDrawSprite(word, x, y, w, h, picture, 0, 0, picture->width, picture->height, colour, 0);
}

int32_t ControlSign(int32_t v) { return (v > 0) - (v < 0); }
}  // namespace

// Picks the picture set by the first slot of each state alone, so a three-part control needs its
// left piece for a state to be chosen. Hover wins over highlight on an enabled control, the
// disabled picture wins over highlight on a disabled one, and the normal set is the fallback.
int32_t CControl::DrawnState() const {
    const bool showHighlight = highlightAllowed && highlighted && sprites[kHighlighted * 3] >= 0;
    if (!enabled) {
        if (sprites[kDisabled * 3] >= 0) return kDisabled;
        return showHighlight ? kHighlighted : kNormal;
    }
    if (hovered && sprites[kHover * 3] >= 0) return kHover;
    return showHighlight ? kHighlighted : kNormal;
}

void CControl::DrawPictures(int32_t state, uint32_t word, uint32_t colour) {
    if (!threePart) {
        ControlDrawWhole(word, x, y, width, height, ControlPicture(Sprite(state, kLeft)), colour);
        return;
    }
    TextureRecord* left = ControlPicture(Sprite(state, kLeft));
    TextureRecord* middle = ControlPicture(Sprite(state, kMiddle));
    TextureRecord* right = ControlPicture(Sprite(state, kRight));
    const int32_t lw = left ? left->width : 0, rw = right ? right->width : 0;
    ControlDrawWhole(word, x, y, lw, height, left, colour);
    ControlDrawWhole(word, x + width - rw, y, rw, height, right, colour);
    if (!middle) return;
    // What the end pieces leave over is the middle's share; a missing end piece counts as 0 wide.
    const int32_t free = width - lw - rw;
    if (!tileMiddle) {
        ControlDrawWhole(word, x + lw, y, free, height, middle, colour);
        return;
    }
    const int32_t mw = middle->width;
    if (mw <= 0) return;
    // Rounds up, so a remainder gets one more copy at full width: 50 free pixels and a 20 pixel
    // picture give 2 + 1 = 3 copies.
    const int32_t copies = free / mw + (free % mw != 0 ? 1 : 0);
    for (int32_t i = 0; i < copies; ++i) ControlDrawWhole(word, x + lw + i * mw, y, mw, height, middle, colour);
}

void CControl::DrawLabel(float a) {
    if (labelFont < 0 || labelText < 0 || !g_pScene) return;
    const char16_t* text = g_pScene->GetText(labelText);
    if (!text) return;
    float s = 1.0f;
    const float textWidth = g_pScene->GetTextWidth(labelFont, text);
    const float lineHeight = g_pScene->GetFontHeight(labelFont);
    if (static_cast<float>(labelMaxWidth) < textWidth) s = static_cast<float>(labelMaxWidth) / textWidth;
    // The height is tested after the width has scaled it, and a new scale here is always smaller,
    // so the width still fits. A text 200 wide and 20 high in a limit of 100 by 8 first gets 0.5,
    // then 8 / 20 = 0.4. A limit left at 0 shrinks the text to nothing.
    if (static_cast<float>(labelMaxHeight) < lineHeight * s) s = static_cast<float>(labelMaxHeight) / lineHeight;
    float ax = static_cast<float>(x), ay = static_cast<float>(y);
    if (labelAlignX == 0) ax += static_cast<float>(width) * 0.5f;
    if (labelAlignX > 0) ax += static_cast<float>(width);
    if (labelAlignY == 0) ay += static_cast<float>(height) * 0.5f;
    if (labelAlignY > 0) ay += static_cast<float>(height);
    ax += static_cast<float>(labelOffsetX);
    ay += static_cast<float>(labelOffsetY);
    // Squaring makes the label fade faster than the pictures: at 0.5 its alpha is trunc(63.75) =
    // 63, while the pictures have 127. A disabled label gets half of that again, unless the
    // control is highlighted.
    const float square = a * a;
    uint32_t labelAlpha = ControlByte(square * 255.0f);
    if (!enabled && !(highlightAllowed && highlighted)) labelAlpha = ControlByte(square * 255.0f * 0.5f);
    const uint32_t rgb = static_cast<uint32_t>(labelRed) << 16 | static_cast<uint32_t>(labelGreen) << 8 | labelBlue;
    const int32_t hAlign = ControlSign(labelAlignX), vAlign = ControlSign(labelAlignY);
    g_pScene->DrawText(labelFont, text, ax, ay, s, kControlWord, labelAlpha << 24 | rgb, 0, hAlign, vAlign);
    if (!enabled || !hovered) return;
    // The glow keeps full alpha and carries its strength in the colour: a channel of 255 with
    // glowFactor 0.4 and full opacity gives 102.
    const float k = glowFactor * square;
    const uint32_t glow =
        0xFF000000u | ControlByte(labelRed * k) << 16 | ControlByte(labelGreen * k) << 8 | ControlByte(labelBlue * k);
    g_pScene->DrawText(labelFont, text, ax, ay, s, kControlAdditiveWord, glow, 0, hAlign, vAlign);
}

int32_t CControl::Draw(float a) {
    if (!visible) return 1;
    const float A = alpha * a;
    const int32_t state = DrawnState();
    DrawPictures(state, kControlWord, ControlByte(A * 255.0f) << 24 | 0xFFFFFFu);
    // A control without a hover picture shows the hover by drawing its current pictures a second
    // time as a grey glow; one that has such a picture needs no glow.
    if (enabled && hovered && Sprite(kHover, kLeft) < 0) {
        const uint32_t g = ControlByte(A * A * glowFactor * 255.0f);
        DrawPictures(state, kControlAdditiveWord, 0xFF000000u | g << 16 | g << 8 | g);
    }
    DrawLabel(A);
    return 1;
}

int32_t CControl::DrawHint(float a) {
    if (!visible) return 1;
    if (onDrawHint) {
        // The callback replaces the whole hint and is called even while hintAlpha is 0. It
        // receives only a, so it has to apply the control's alpha and hintAlpha itself.
        onDrawHint(this, a);
        return 1;
    }
    const float H = alpha * a * hintAlpha;
    if (!(H > 0.0f) || hintText < 0 || !g_pScene) return 1;
    const char16_t* text = g_pScene->GetText(hintText);
    if (!text) return 1;
    const float line = g_pScene->GetFontHeight(hintFont);
    const int32_t lineLimit = ScaleYInt(16);
    // Only taller fonts are scaled, down to the line limit; smaller ones keep their size. The box
    // height is built from the limit, so it is the same for every font.
    const float s = line > static_cast<float>(lineLimit) ? static_cast<float>(lineLimit) / line : 1.0f;
    const float bw = g_pScene->GetTextWidth(hintFont, text) * s + static_cast<float>(ScaleXInt(14));
    const int32_t bh = lineLimit + ScaleYInt(10);
    const int32_t boxWidth = static_cast<int32_t>(bw);
    int32_t left = x + width / 2 - boxWidth / 2;
    int32_t top = y + height + hintGap;
    if (hintSide < 0) {
        left = x + RoundToInt(static_cast<float>(width) * 0.5f - static_cast<float>(boxWidth / 2));
        top = y + RoundToInt(static_cast<float>(-bh - hintGap));
    }
    const int32_t screenW = g_pScene->GetScreenWidth(), screenH = g_pScene->GetScreenHeight();
    // The right and bottom edges are corrected first and the left and top last, so a box larger
    // than the screen still shows its beginning. On a screen 800 wide, a box of 120 at 750 moves
    // to 680.
    if (static_cast<float>(left) + bw > static_cast<float>(screenW))
        left = static_cast<int32_t>(static_cast<float>(screenW) - bw);
    if (top + bh > screenH) top = screenH - bh;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (Hooks().drawHintFrame) Hooks().drawHintFrame(left, top, boxWidth, bh, H);
    g_pScene->DrawText(hintFont, text, static_cast<float>(left + ScaleXInt(7)), static_cast<float>(top + ScaleYInt(5)),
                       s, kControlWord, ControlByte(H * 255.0f) << 24 | 0xFFFFFFu, 0, -1, -1);
    return 1;
}
