/*
 * Shows texts that rise and fade: single lines, and a sale as a row of title, icon and number. The
 * constructors work out scale and layout once, in boxes given in reference pixels and scaled to
 * the screen; each Draw asks StartDraw for fade and position and then fetches text and font again.
 * Clones go through a constructor and afterwards take over the source's motion, life and scale.
 */
#include "game/effects/text_effects.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/effect_hooks.h"
#include "game/scene/scene.h"

namespace {
constexpr int32_t kGoldResourceKind = 13;
// A warning's words stay at the font's size on any line the screen can hold (reference pixels).
constexpr int32_t kWarningBoxWidth = 1000;

int32_t EffectMainFont() { return EffectHooks().mainFont ? EffectHooks().mainFont() : -1; }
// The warnings' own font, or the floating texts' font when the world has none.
int32_t EffectWarningFont() {
    // A negative index counts as no font, whether the hook is empty or returns it; the fallback
    // can itself be -1.
    const int32_t font = EffectHooks().warningFont ? EffectHooks().warningFont() : -1;
    return font >= 0 ? font : EffectMainFont();
}
const char16_t* SaleTitle() {
    return effect_text::OrEmpty(EffectHooks().saleTitle ? EffectHooks().saleTitle() : nullptr);
}
}  // namespace

// The text index is set in the initializer list because FitInto already reads the text through it.
CTextEffect::CTextEffect(int32_t mapRelativeFlag, float px, float py, int32_t text)
    : CFloatingEffect(mapRelativeFlag, "OBJECT_EFFECT", px, py), textIndex(text) {
    FitInto(static_cast<float>(ScaleXInt(kWarningBoxWidth)), static_cast<float>(ScaleYInt(50)));
}

CTextEffect::CTextEffect(int32_t mapRelativeFlag, float px, float py, const std::u16string& ownLine)
    : CFloatingEffect(mapRelativeFlag, "OBJECT_EFFECT", px, py), line(ownLine) {
    FitInto(static_cast<float>(ScaleXInt(kWarningBoxWidth)), static_cast<float>(ScaleYInt(50)));
}

const char16_t* CTextEffect::Text() const {
    // An own line wins over the index. Callers must expect null when there is neither a line nor a
    // scene.
    if (!line.empty()) return line.c_str();
    return g_pScene ? g_pScene->GetText(textIndex) : nullptr;
}

float CTextEffect::Width() const { return effect_text::Width(EffectWarningFont(), Text()) * scale; }

float CTextEffect::Height() const { return effect_text::Height(EffectWarningFont()) * scale; }

void CTextEffect::FitInto(float boxWidth, float boxHeight, float largest) {
    // Fitting only shrinks, so this start value is also the upper limit. With 1.6, a font 50 high
    // in a box 60 high would stand 80 high and comes down to 1.2.
    scale = largest;
    const char16_t* text = Text();
    if (!text) {
        // Without a text there is nothing to show, so the owner can drop the effect after its next
        // update.
        finished = 1;
        return;
    }
    scale = effect_text::Fit(EffectWarningFont(), text, scale, boxWidth, boxHeight);
}

int32_t CTextEffect::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    if (!StartDraw(alpha, &st, &result)) return result;
    const char16_t* text = Text();
    // The hook moves the draw state, not x and y, so the effect's own path is unchanged. When it
    // finds no place, this frame is skipped but the effect lives on and may show again later.
    if (mapRelative && text && EffectHooks().keepWordsInView &&
        !EffectHooks().keepWordsInView(Width(), Height(), &st.x, &st.y))
        return 1;
    if (text && g_pScene)
        g_pScene->DrawText(EffectWarningFont(), text, st.x, st.y, scale, kEffectBlendWord, st.colour, 0, 0, 0);
    return 1;
}

CEffect* CTextEffect::Clone() {
    // The constructor is chosen by the kind of text, since the fitting inside it needs the right
    // one.
    auto* copy =
        line.empty() ? new CTextEffect(mapRelative, x, y, textIndex) : new CTextEffect(mapRelative, x, y, line);
    copy->textIndex = textIndex;
    // Replaces the fresh life and random speed, so the copy rises and fades in step with its
    // source.
    copy->CopyFloating(*this);
    copy->scale = scale;
    return copy;
}

namespace {
// Eight seconds at 8 a second make a rise of 64, slower and shorter than the 87.5 or more of a
// usual floating text.
constexpr float kNoticeLife = 8.0f;
constexpr float kNoticeRiseSpeed = 8.0f;
}  // namespace

CNoticeTextEffect::CNoticeTextEffect(float px, float py, int32_t text) : CTextEffect(0, px, py, text) {
    life = kNoticeLife;
    vy = -kNoticeRiseSpeed;
    // The base constructor has already fitted the text with a limit of 1; this second fit starts
    // over and may enlarge it.
    FitInto(static_cast<float>(ScaleXInt(900)), static_cast<float>(ScaleYInt(60)), 1.6f);
}

CNoticeTextEffect::CNoticeTextEffect(float px, float py, const std::u16string& ownLine)
    : CTextEffect(0, px, py, ownLine) {
    life = kNoticeLife;
    vy = -kNoticeRiseSpeed;
    FitInto(static_cast<float>(ScaleXInt(900)), static_cast<float>(ScaleYInt(60)), 1.6f);
}

CEffect* CNoticeTextEffect::Clone() {
    // The base's Clone would make a plain CTextEffect. Notices are fixed to the screen, so no map
    // flag is passed.
    auto* copy = line.empty() ? new CNoticeTextEffect(x, y, textIndex) : new CNoticeTextEffect(x, y, line);
    copy->textIndex = textIndex;
    copy->CopyFloating(*this);
    copy->scale = scale;
    return copy;
}

CSmallTextEffect::CSmallTextEffect(int32_t mapRelativeFlag, float px, float py, int32_t text)
    : CTextEffect(mapRelativeFlag, px, py, text) {
    x = px;
    y = py;
    vx = 0.0f;
    vy = -(kEffectRiseSpeed + RandomFloat(kEffectRiseRandom));
    life = kEffectLife;
    textIndex = text;
    // The base constructor found no text, so there is nothing to fit.
    if (finished) return;
    // A tighter box than the base's. With a screen factor of 1, a text 400 x 32 shrinks to 0.75
    // for the height, is then 300 wide and ends at 0.6.
    FitInto(ScaleX(240.0f), ScaleY(24.0f));
}

CEffect* CSmallTextEffect::Clone() {
    auto* copy = new CSmallTextEffect(mapRelative, x, y, textIndex);
    copy->CopyFloating(*this);
    copy->scale = scale;
    return copy;
}

CSellResourceEffect::CSellResourceEffect(int32_t mapRelativeFlag, float px, float py, int32_t gold)
    : CFloatingEffect(mapRelativeFlag, "RESOURCE_SELL_EFFECT_TEXT", px, py), amount(gold) {
    const int32_t font = EffectMainFont();
    const char16_t* title = SaleTitle();
    const float titleHeight = effect_text::Height(font);
    // The height is 0 without a scene, hence the test before dividing. Title and number share the
    // scale, which never exceeds 1: a font 36 high in 27 gives 0.75.
    const float fitted = titleHeight > 0.0f ? std::min(1.0f, static_cast<float>(ScaleYInt(27)) / titleHeight) : 1.0f;
    titleScale = numberScale = fitted;
    const std::u16string number = effect_text::Number(amount);
    const float titleWidth = effect_text::Width(font, title) * titleScale;
    const float total =
        titleWidth + ScaleX(5) + ScaleX(27) + ScaleX(5) + effect_text::Width(font, number.c_str()) * numberScale;
    // The row is centred on x. With a screen factor of 1, a title 100 wide and a number 40 wide
    // make 177 with icon and gaps, so the title starts at -88.5, the icon at 16.5 and the number
    // at 48.5.
    titleOffsetX = -total / 2.0f;
    iconOffsetX = titleOffsetX + titleWidth + ScaleX(5);
    numberOffsetX = iconOffsetX + ScaleX(27) + ScaleX(5);
}

int32_t CSellResourceEffect::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    if (!StartDraw(alpha, &st, &result) || !g_pScene) return result;
    const int32_t font = EffectMainFont();
    g_pScene->DrawText(font, SaleTitle(), st.x + titleOffsetX, st.y, titleScale, kEffectBlendWord, st.colour, 0, -1, 0);
    int32_t goldIcon = -1;
    // Without an icon its space stays empty, as the offsets are fixed. The picture is raised by
    // half its height to put its middle on the line's y.
    if (EffectHooks().resourceIcon && EffectHooks().resourceIcon(kGoldResourceKind, &goldIcon))
        effect_text::DrawPicture(goldIcon, kEffectBlendWord, st.x + iconOffsetX, st.y - ScaleY(27) / 2.0f, st.colour, 0,
                                 ScaleXInt(27), ScaleYInt(27));
    const std::u16string number = effect_text::Number(amount);
    g_pScene->DrawText(font, number.c_str(), st.x + numberOffsetX, st.y, numberScale, kEffectBlendWord, st.colour, 0,
                       -1, 0);
    return 1;
}

CEffect* CSellResourceEffect::Clone() {
    // The constructor works out the offsets again from the same amount, so they are not copied.
    auto* copy = new CSellResourceEffect(mapRelative, x, y, amount);
    copy->CopyFloating(*this);
    copy->titleScale = titleScale;
    copy->numberScale = numberScale;
    return copy;
}
