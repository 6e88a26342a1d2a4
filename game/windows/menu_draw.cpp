// The in-game window base's drawing: darkening, background, title bar and text, buttons, hints and
// effects. The background and the darkening follow the fade; everything else its square.
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"

namespace {
// White with trunc(v) as its alpha, v within 0 .. 255.
uint32_t MenuWhite(float v) {
    // The range is checked before the cast because converting a float outside the target's range
    // is undefined. A value of 127.5 gives alpha 127 and the colour 0x7FFFFFFF.
    uint32_t a = 0;
    if (v >= 255.0f)
        a = 255;
    else if (v > 0.0f)
        a = static_cast<uint32_t>(v);
    return a << 24 | 0xFFFFFF;
}

// Null stands for no scene, a negative index or a picture the scene cannot give; callers skip the
// drawing then.
TextureRecord* MenuPicture(int32_t texture) {
    return g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
}
}  // namespace

uint32_t CMenu::FadeWhite(float v) { return MenuWhite(v); }

// Source and target have the same size, so nothing is stretched. Alpha runs from 0 to 1 here and
// is brought to 0 .. 255 for the colour.
void CMenu::DrawPicture(int32_t texture, int32_t left, int32_t top, float alpha) {
    TextureRecord* picture = MenuPicture(texture);
    if (!picture) return;
    grDrawSprite(kDrawWord, left, top, picture->width, picture->height, picture, 0, 0, picture->width, picture->height,
                 MenuWhite(alpha * 255.0f), 0);
}

void CMenu::DrawControls(float a) {
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->Draw(a);
}

// Hints get a pass of their own after the controls; drawn together with its control, a hint could
// be covered by the next button.
void CMenu::DrawHints(float a) {
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->DrawHint(a);
}

void CMenu::DrawEffects(float a) {
    for (int32_t i = 0; i < effects.count; ++i)
        if (effects[i]) effects[i]->Draw(a);
    for (int32_t i = 0; i < topEffects.count; ++i)
        if (topEffects[i]) topEffects[i]->Draw(a);
}

void CMenu::DrawControlsAndEffects(float a) {
    DrawControls(a);
    DrawHints(a);
    DrawEffects(a);
}

// The two kinds of window differ: an opaque one draws its title bar but no darkening, the other
// darkens what lies beneath and draws no title here.
int32_t CMenu::Draw() {
    if (opaque) {
        DrawPicture(background, x, y, drawAlpha);
        DrawTitle();
    } else {
        // The picture is stretched over the whole screen. At full fade its alpha is 0.55 * 255,
        // cut to 140, so the game stays visible behind the window.
        TextureRecord* dim = dimmed ? MenuPicture(dimPicture) : nullptr;
        if (dim && g_pScene)
            grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), dim, 0, 0,
                         dim->width, dim->height, MenuWhite(drawAlpha * 0.55f * 255.0f), 0);
        DrawPicture(background, x, y, drawAlpha);
    }
    // Squaring makes the controls lag behind the background: at a fade of 0.5 they are drawn at
    // 0.25, and both reach 1 together.
    DrawControlsAndEffects(drawAlpha * drawAlpha);
    return 1;
}

int32_t CMenu::DrawTitle() {
    if (!g_pScene) return 1;
    const int32_t screenWidth = g_pScene->GetScreenWidth();
    const char16_t* text = titleText >= 0 ? g_pScene->GetText(titleText) : nullptr;
    // The width of the bar's middle piece. Without a text it stays 2, plus the margin added below,
    // so a short empty bar is still drawn.
    int32_t d = 2;
    float s = 0.0f;
    int32_t anchorX = 0, anchorY = 0;
    if (text) {
        anchorX = x + screenWidth / 2;
        anchorY = y + ScaleYInt(48);
        s = 1.0f;
        const float width = g_pScene->GetTextWidth(titleFont, text);
        const float lineHeight = g_pScene->GetFontHeight(titleFont);
        // Width is fitted first, then the height of the line as already shrunk. With an unscaled
        // layout, a text 800 wide and 80 high gets 600 / 800 = 0.75, which leaves it 60 high, so
        // the factor becomes 0.75 * 48 / 60 = 0.6 and d becomes 480.
        if (width > static_cast<float>(ScaleXInt(600))) s = static_cast<float>(ScaleXInt(600)) / width;
        if (lineHeight * s > static_cast<float>(ScaleYInt(48)))
            s *= static_cast<float>(ScaleYInt(48)) / (lineHeight * s);
        d = static_cast<int32_t>(width * s);
    }
    d += ScaleXInt(10);
    const uint32_t colour = MenuWhite(drawAlpha * drawAlpha * 255.0f);
    TextureRecord* left = MenuPicture(titleLeft);
    TextureRecord* middle = MenuPicture(titleMiddle);
    TextureRecord* right = MenuPicture(titleRight);
    // The bar is drawn whole or not at all; the text below does not depend on it.
    if (left && middle && right) {
        const int32_t lw = left->width, rw = right->width;
        // Centres the three pieces as one block. With ends of 40 each and d = 490 on a 1024 wide
        // screen, t is (1024 - 80 - 490) / 2 = 227. The ends keep their own width and only the
        // middle is stretched, to d.
        const int32_t t = (screenWidth - rw - lw - d) / 2 + titleOffsetX;
        const int32_t top = y + titleOffsetY;
        grDrawSprite(kDrawWord, x + t, top, lw, left->height, left, 0, 0, lw, left->height, colour, 0);
        grDrawSprite(kDrawWord, x + t + lw, top, d, middle->height, middle, 0, 0, middle->width, middle->height, colour,
                     0);
        grDrawSprite(kDrawWord, x + t + lw + d, top, rw, right->height, right, 0, 0, rw, right->height, colour, 0);
    }
    // Drawn after the bar so that it lies on top, and moved by the same title offsets so that the
    // two stay together.
    if (text)
        g_pScene->DrawText(titleFont, text, static_cast<float>(anchorX + titleOffsetX),
                           static_cast<float>(anchorY + titleOffsetY), s, kDrawWord, colour, 0, 0, 0);
    return 1;
}
