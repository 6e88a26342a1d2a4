// The trade arrival window's drawing: the animation with its dust or fireworks (or the darkening
// without it), the small window with its pictures, title and amount, the check box, the button
// and the rose leaves.
#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/effects/particle_effect.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/anim_check_box.h"
#include "menus/ingame/trade_done_menu.h"

namespace {
// The alpha the particles take from the animation: the caravan's backdrop reaches full at 0.9.
float TradeParticleAlpha(C_Animation* anm, int32_t port, float t) {
    // The port and caravan animations name their backdrop object differently. When the animation
    // has no such object the result is 0, so the particles are drawn with zero alpha.
    C_AnimationObject* object = anm ? anm->FindObject(port ? "back_ctrl" : "back") : nullptr;
    if (!object) return 0.0f;
    const float alpha = object->GetAlphaAt(t);
    // A caravan backdrop at 0.45 gives its particles 0.5, and from 0.9 up they get the full 1. The
    // port's alpha passes through unscaled.
    return port ? alpha : std::min(alpha / 0.9f, 1.0f);
}
}  // namespace

void CTradeDoneMenu::DrawAnimation() {
    C_Animation* anm = g_pScene->GetAnimation(animation);
    if (!anm) return;
    // Played at the menu's own clock and centred on the screen. The particles follow it, so they
    // lie over the animation and take their alpha from the same moment.
    anm->Play(time, 1.0f, static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f,
              static_cast<float>(g_pScene->GetScreenHeight()) * 0.5f, 1);
    const float alpha = TradeParticleAlpha(anm, port, time);
    for (int32_t k = 0; k < particles.count; ++k) particles[k]->Draw(alpha);
}

// Centres the block of lines in a strip 50 units high that starts at blockTop. With no scaling,
// blockTop 91 and two lines of height 20, the first line starts at y + 91 + (50 - 40) / 2 = y + 96
// and the second at y + 116. A block taller than the strip gets a negative offset and overlaps it
// equally above and below.
void CTradeDoneMenu::DrawLines(TFixArray<std::u16string>& lines, float scale, int32_t blockTop, float aa) {
    if (lines.Count() < 1) return;
    const int32_t n = lines.Count();
    const float h = g_pScene->GetFontHeight(textFont) * scale;
    float top = static_cast<float>(y + ScaleYInt(blockTop)) + (static_cast<float>(ScaleYInt(50)) - n * h) / 2.0f;
    const uint32_t brown = MenuColour(0x33, 0x24, 0x14, aa * 255.0f);
    for (int32_t i = 0; i < n; ++i, top += h)
        g_pScene->DrawText(textFont, lines[i].c_str(), static_cast<float>(x + ScaleXInt(253)), top, scale, kDrawWord,
                           brown, 0, 0, -1);
}

int32_t CTradeDoneMenu::Draw() {
    if (!g_pScene) return 1;
    // The background fades with a, its contents with the square: at a = 0.5 the contents stand at
    // 0.25, so they appear after the window and vanish before it.
    const float a = drawAlpha, aa = a * a;
    if (!animFlag) {
        TextureRecord* dim = dimPicture >= 0 ? g_pScene->GetTextureImage(dimPicture) : nullptr;
        if (dim)
            grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), dim, 0, 0,
                         dim->width, dim->height, FadeWhite(a * 0.55f * 255.0f), 0);
    } else {
        DrawAnimation();
    }
    DrawPicture(background, x, y, a);
    DrawPicture(pictures[1], x + ScaleXInt(21), y + ScaleYInt(-24), aa);
    DrawPicture(pictures[0], x + ScaleXInt(93), y + ScaleYInt(-19), aa);
    DrawPicture(pictures[3], x + ScaleXInt(123), y + ScaleYInt(146), aa);
    DrawLines(titleLines, titleScale, 91, aa);
    DrawLines(goldLines, goldScale, 175, aa);
    // Red and blue of the check box colour: 63 at full fade, against a green of 255. The clamp
    // keeps the conversion to a byte in range.
    const uint8_t q = static_cast<uint8_t>(std::clamp(aa * 255.0f * 0.25f, 0.0f, 255.0f));
    DrawAnimCheckBox(textFont, ReadPlayerAnimSetting(SettingKey()) == 1, aa, MenuColour(q, 255, q, 255.0f));
    DrawControlsAndEffects(aa);
    return 1;
}
