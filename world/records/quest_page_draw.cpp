// One dialog page of a quest window: the speaker sliding in from its side, the speech box with the
// page's text and the prompt to click on.
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/map_records.h"
#include "world/records/quest_dialog_desc.h"

namespace {
// Draws one dialog page from its current time. GetSlide turns that time into a position between
// the speaker's start and end points and into a time for the speaker's animation. Draw places the
// speaker there and measures the box, text and prompt from the same point, so they all move
// together. Layout 1 puts the page on the right, any other value on the left.
constexpr uint32_t kPageWord = 0x65010404;
// Start and end points of the speaker on the reference screen, by layout.
constexpr float kPageStartX[2] = {-400.0f, 1424.0f};
// The right side mirrors the left across the 1024 wide layout: 1024 - 250 = 774, as 1024 + 400 =
// 1424 for the start.
constexpr float kPageEndX[2] = {250.0f, 774.0f};
constexpr float kPageY = 468.0f;

uint32_t PageAlpha(float v) { return static_cast<uint32_t>(v <= 0.0f ? 0.0f : v >= 255.0f ? 255.0f : v) << 24; }

void PageDrawPrompt(float centreX, float y, uint32_t colour) {
    const int32_t id = WorldRecords().GetInterfaceSprite(InterfaceEntry::QuestClickToContinue);
    const char16_t* prompt = g_pScene->GetText(id);
    if (!prompt) return;
    const int32_t font = WorldFonts().TipsBigFont;
    float scale = 1.0f;
    const float width = g_pScene->GetTextWidth(font, prompt), height = g_pScene->GetFontHeight(font);
    if (width > static_cast<float>(ScaleXInt(300))) scale = static_cast<float>(ScaleXInt(300)) / width;
    // Measured after the width fit, so both limits hold. Unscaled, a 600 x 60 prompt is halved to
    // 300 x 30, then brought to a third, 200 x 20. Smaller text is not enlarged.
    if (height * scale > static_cast<float>(ScaleYInt(20)))
        scale *= static_cast<float>(ScaleYInt(20)) / (height * scale);
    g_pScene->DrawText(font, prompt, centreX, y, scale, kPageWord, colour, 0, 0, 0);
}
}  // namespace

// Returns 0 at the start point and 1 at the resting place; at 0.5 the left speaker stands at -400
// + 0.5 * 650 = -75. The animation time stays at 0 during the slide in and at Duration during the
// slide out, which wins where the two overlap.
float CQuestDialogDesc::GetSlide(float* shownTime) {
    float t = Time, k = 1.0f;
    if (FadeIn) {
        t = Time - kQuestPageFade;
        if (t < 0.0f) t = 0.0f;
        if (Time < kQuestPageFade) k = Time / kQuestPageFade;
    }
    if (FadeOut) {
        const float d = GetDuration();
        if (Time > d - kQuestPageFade) {
            t = Duration;
            k = (d - Time) / kQuestPageFade;
        }
    }
    if (shownTime) *shownTime = t;
    return k;
}

int32_t CQuestDialogDesc::Draw(float alpha) {
    if (!g_pScene || !g_pMap) return 1;
    C_Animation* animation = g_pScene->GetAnimation(AnimationId);
    if (!animation) return 1;
    float t = 0.0f;
    const float k = GetSlide(&t);
    const int32_t side = Layout == 1 ? 1 : 0;
    const float sw = static_cast<float>(ScreenScaleWidth()) / 1024.0f,
                sh = static_cast<float>(ScreenScaleHeight()) / 768.0f;
    const float x = (kPageStartX[side] + k * (kPageEndX[side] - kPageStartX[side])) * sw;
    const float y = kPageY * sh;
    const float length = animation->GetLength();
    {
        // The inner block ends the mirroring before the box and text are drawn.
        ScopedAnimationMirror mirror(side ? -1 : 1);
        // The animation loops over its length; a length near 0 shows the first frame, since fmod
        // by 0 gives no number.
        animation->Play(length <= 0.00001f ? 0.0f : std::fmod(t, length), alpha, x, y, 1);
    }
    if (Alpha <= 0.0f) return 1;
    const uint32_t boxColour = PageAlpha(alpha * 255.0f * Alpha) | 0x00FFFFFFu;
    const int32_t boxId = WorldRecords().GetInterfaceSprite(InterfaceEntry::QuestDialogBox);
    if (TextureRecord* box = boxId >= 0 ? g_pScene->GetTextureImage(boxId) : nullptr) {
        const int32_t w = box->width;
        const float bx = side ? x - ScaleX(176.0f) - static_cast<float>(w) : x + sw * 176.0f;
        grDrawSprite(kPageWord, static_cast<int32_t>(bx), static_cast<int32_t>(y + sh * -284.0f), side ? -w : w,
                     box->height, box, 0, 0, w, box->height, boxColour, 0);
    }
    const float centreX = side ? x - ScaleX(431.0f) : x + sw * 431.0f;
    if (TextLines.Count() > 0) {
        const int32_t font = WorldFonts().DiaryFont;
        const float line = g_pScene->GetFontHeight(font) * TextScale;
        // Centres the block of lines on its anchor: four lines of height 20 start 40 above it.
        // Empty lines are counted and still move top on, so they leave a gap.
        float top = y + sh * -201.0f - static_cast<float>(TextLines.Count()) * line / 2.0f;
        // Alpha counts twice here, so the text lags behind the box: at Alpha 0.5 and full alpha
        // the box gets 127 and the text 63.
        const uint32_t brown = PageAlpha(alpha * 255.0f * Alpha * Alpha) | 51u << 16 | 36u << 8 | 20u;
        for (int32_t k2 = 0; k2 < TextLines.Count(); ++k2, top += line)
            if (!TextLines[k2].empty())
                g_pScene->DrawText(font, TextLines[k2].c_str(), centreX, top, TextScale, kPageWord, brown, 0, 0, -1);
    }
    PageDrawPrompt(centreX, y + sh * -124.0f, boxColour);
    return 1;
}
