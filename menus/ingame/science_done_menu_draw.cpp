// The science researched window's drawing: the research animations or the darkening, the panel
// with the science's plate and texts, the check box, the close button and the rose leaves.
#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/anim_check_box.h"
#include "menus/ingame/science_done_menu.h"
#include "world/map_access.h"
#include "world/map_research.h"
#include "world/records/science.h"

namespace {

// Height of the divider inside the panel, before scaling. It has to stay between the plate's lower
// edge at 344 and the description's band at 362.
constexpr int32_t kScienceDoneDividerY = 351;

// Null stands for no scene, a negative id or a picture the scene does not have. The callers test
// for it and leave the picture out, so one missing file does not stop the rest of the panel.
TextureRecord* ScienceDonePicture(int32_t texture) {
    return g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
}

// The picture centred on a point, in a colour.
void ScienceDoneCentred(int32_t texture, float cx, float cy, uint32_t colour, uint32_t word = CMenu::kDrawWord) {
    TextureRecord* p = ScienceDonePicture(texture);
    if (!p) return;
    // The centre is cut to whole pixels and the halves are integer divisions. A picture 161 wide
    // centred on 400.5 starts at 400 - 80 = 320.
    grDrawSprite(word, static_cast<int32_t>(cx) - p->width / 2, static_cast<int32_t>(cy) - p->height / 2, p->width,
                 p->height, p, 0, 0, p->width, p->height, colour, 0);
}

// Expects left and top already scaled by the caller; the picture itself is drawn at its own pixel
// size.
void ScienceDoneAt(int32_t texture, int32_t left, int32_t top, uint32_t colour) {
    TextureRecord* p = ScienceDonePicture(texture);
    if (!p) return;
    grDrawSprite(CMenu::kDrawWord, left, top, p->width, p->height, p, 0, 0, p->width, p->height, colour, 0);
}

// Lines centred on x, top-aligned, the block vertically centred in a band.
void ScienceDoneLines(int32_t font, TFixArray<std::u16string>& lines, float scale, float cx, float bandTop,
                      float bandHeight, uint32_t colour) {
    if (!g_pScene || lines.Count() < 1) return;
    const float h = g_pScene->GetFontHeight(font) * scale;
    // Two lines of height 20 in a band of 88 starting at 362 begin at 362 + (88 - 40) / 2 = 386. A
    // block taller than its band sticks out equally above and below.
    float top = bandTop + (bandHeight - h * static_cast<float>(lines.Count())) / 2.0f;
    for (int32_t i = 0; i < lines.Count(); ++i, top += h)
        g_pScene->DrawText(font, lines[i].c_str(), cx, top, scale, CMenu::kDrawWord, colour, 0, 0, -1);
}
}  // namespace

// Uses the scene without a check, which holds because Draw returns early when there is none. Both
// animations run on the one clock that Update advances.
void CScienceDoneMenu::DrawAnimations() {
    const float cx = static_cast<float>(g_pScene->GetScreenWidth()) / 2.0f;
    const float cy = static_cast<float>(g_pScene->GetScreenHeight()) / 2.0f;
    if (C_Animation* first = g_pScene->GetAnimation(firstAnimation)) {
        first->Play(animationTime, 1.0f, cx, cy, 1);
        // The animation only supplies a moving anchor. The researched plate and the icon of this
        // window's science are drawn at that object's position with its alpha, icon last so that
        // it lies on the plate.
        if (C_AnimationObject* plate = first->FindObject("Science01")) {
            const float o = plate->GetAlphaAt(animationTime);
            // Its screen position: the animation was just played with its origin at the centre.
            const Vector2f p = plate->GetPositionAt(animationTime);
            const uint32_t colour = MenuColour(255, 255, 255, o * 255.0f);
            ScienceDoneCentred(plateResearchedPicture, p.x, p.y, colour);
            if (CScience* science = g_pMap ? WorldResearch().FindScience(doneScienceId) : nullptr)
                ScienceDoneCentred(science->IconId, p.x, p.y, colour);
        }
    }
    // Played after the plate and icon have been drawn, so the order of these steps decides what
    // covers what.
    if (C_Animation* second = g_pScene->GetAnimation(secondAnimation)) second->Play(animationTime, 1.0f, cx, cy, 1);
}

void CScienceDoneMenu::DrawPanel(float a, float aa) {
    // The background fades with a, while the texts and pictures on it use aa, its square, and so
    // lag behind. At a = 0.5 the background is at half strength and its contents at 0.25.
    const uint32_t white = MenuColour(255, 255, 255, aa * 255.0f);
    const uint32_t brown = MenuColour(51, 36, 20, aa * 255.0f);
    DrawPicture(background, x, y, a);
    ScienceDoneAt(congratulationPicture, x + ScaleXInt(145), y + ScaleYInt(6), white);
    ScienceDoneAt(farmPicture, x + ScaleXInt(70), y + ScaleYInt(220), white);
    ScienceDoneAt(sciencePicture, x + ScaleXInt(416), y + ScaleYInt(208), white);
    // The divider runs under the science's plate (160 across, centred at 264, so down to 344),
    // above the description's band (from 362), not through the plate.
    ScienceDoneAt(separatorPicture, x + ScaleXInt(176), y + ScaleYInt(kScienceDoneDividerY), white);
    CScience* science = g_pMap ? WorldResearch().FindScience(doneScienceId) : nullptr;
    // Without the science, the plate, icon, heading, name and description are all left out; the
    // background, the pictures and the divider are already drawn.
    if (!science) return;
    const float cx = static_cast<float>(x + ScaleXInt(303));
    ScienceDoneCentred(platePicture, cx, static_cast<float>(y + ScaleYInt(264)), white);
    ScienceDoneCentred(science->IconId, cx, static_cast<float>(y + ScaleYInt(264)), white);
    ScienceDoneLines(dairyFont, titleLines, titleScale, cx, static_cast<float>(y + ScaleYInt(115)),
                     static_cast<float>(ScaleYInt(50)), brown);
    if (const char16_t* name = g_pScene->GetText(science->TitleTextId))
        g_pScene->DrawText(menuFont, name, cx, static_cast<float>(y + ScaleYInt(186)), titleScale, kDrawWord, white, 0,
                           0, 0);
    // This band ends at 362 + 88 = 450, just above the close button at 460.
    ScienceDoneLines(dairyFont, science->DescLines, science->DescScale, cx, static_cast<float>(y + ScaleYInt(362)),
                     static_cast<float>(ScaleYInt(88)), brown);
}

void CScienceDoneMenu::DrawCheckBox(float aa) {
    // The fade goes into the brightness and the alpha stays at 255. Fully faded in, the grey is
    // 255 * 0.25, cut to 63.
    const uint8_t grey = static_cast<uint8_t>(std::clamp(aa * 255.0f * 0.25f, 0.0f, 255.0f));
    // The tick follows the saved setting, so a click shows at once even though this window's own
    // animations do not change.
    DrawAnimCheckBox(dairyFont, profileShowAnimation == 1, aa, MenuColour(grey, grey, grey, 255.0f));
}

// Paints from back to front, using the alpha and clock that Update left behind.
int32_t CScienceDoneMenu::Draw() {
    if (!g_pScene) return 1;
    const float a = drawAlpha, aa = a * a;
    // The animations take the place of the darkening and are not given the window's alpha. The dim
    // picture is stretched over the whole screen at up to 0.55 of full strength.
    if (showAnimation) {
        DrawAnimations();
    } else if (dimmed) {
        if (TextureRecord* dim = ScienceDonePicture(dimPicture))
            grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), dim, 0, 0,
                         dim->width, dim->height, FadeWhite(a * 0.55f * 255.0f), 0);
    }
    DrawPanel(a, aa);
    DrawCheckBox(aa);
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) {
            controls[i]->Draw(aa);
            controls[i]->DrawHint(aa);
        }
    // Comes last so that the leaves fall over the panel and the button.
    DrawEffects(aa);
    return 1;
}
