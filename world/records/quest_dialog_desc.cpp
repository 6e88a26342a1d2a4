/*
 * Keeps the timing, opacity and texts of a dialog page and reads or writes its file record. Load
 * brings in the keys and the stored duration; InitTexts then resolves the keys through the scene
 * and adjusts the duration to the text and animation. GetDuration adds the fades to that, and
 * Update measures its opacity changes and its time limit against the total. Since InitTexts
 * changes Duration, a total taken before it may no longer hold afterwards.
 */
#include "world/records/quest_dialog_desc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/wide_text.h"
#include "engine/files/file_object.h"
#include "game/animation/animation.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/records/record_io.h"

namespace {
// How fast a page's opacity changes, per second.
constexpr float kQuestPageAlphaSpeed = 2.5f;
// The page text's box in the 1024 x 768 layout.
constexpr int32_t kQuestPageBoxWidth = 390;
constexpr int32_t kQuestPageBoxHeight = 124;
// The shortest reading time of a page, and the time a text takes by its length.
constexpr float kQuestPageMinRead = 4.0f;
constexpr float kQuestPageReadBase = 2.0f;
constexpr float kQuestPageReadPerChar = 0.08f;
}  // namespace

// A duration of 5 with a length of 2 gives 2.5 plays, rounded up to 3, so 6; passing 6 back in
// gives 6 again. Without the tolerance, a rounding error just above a whole number would add
// another play on a later call. The negated comparisons also let NaN through unchanged.
float SnapQuestPageDuration(float duration, float length) {
    if (!(duration > 0.0f) || !(length > 0.00001f)) return duration;
    const double quotient = static_cast<double>(duration) / static_cast<double>(length);
    double loops = std::round(quotient);
    if (std::fabs(quotient - loops) > 1e-4) loops = std::ceil(quotient);
    return static_cast<float>(static_cast<double>(length) * loops);
}

float CQuestDialogDesc::AnimationLength() const {
    if (AnimationId < 0 || !g_pScene) return 0.0f;
    const C_Animation* animation = g_pScene->GetAnimation(AnimationId);
    return animation ? animation->GetLength() : 0.0f;
}

float CQuestDialogDesc::GetDuration() {
    // The raised value is stored, but the fades go only into the local total, so repeated calls
    // don't add them again. A duration of 5 with a 2 s animation and both fades returns 7.2 and
    // leaves Duration at 6.
    if (Duration > 0.0f && SnapToAnimation) Duration = SnapQuestPageDuration(Duration, AnimationLength());
    float total = Duration;
    if (FadeIn) total += kQuestPageFade;
    if (FadeOut) total += kQuestPageFade;
    return total;
}

int32_t CQuestDialogDesc::Update(float dt, float time) {
    const float total = GetDuration();
    // Opacity follows the Time left by the previous call, as Time is set further down. A full fade
    // takes 1 / 2.5 = 0.4 s, so a 7.2 s page with FadeOut starts to dim at 6.2 and is hidden by
    // about 6.6; without FadeOut it dims over its last 0.4 s. With FadeIn, the opacity holds until
    // 0.6 s.
    if (Time >= total - (FadeOut ? kQuestPageFade : 0.0f) - 1.0f / kQuestPageAlphaSpeed)
        Alpha = std::max(0.0f, Alpha - kQuestPageAlphaSpeed * dt);
    else if (!FadeIn || Time >= kQuestPageFade)
        Alpha = std::min(1.0f, Alpha + kQuestPageAlphaSpeed * dt);
    if (TextId < 0) Alpha = 0.0f;
    Time = time >= 0.0f ? time : Time + dt;
    Time = std::min(Time, total);
    return 1;
}

void CQuestDialogDesc::Rewind() {
    Time = 0.0f;
    Alpha = 0.0f;
}

void CQuestDialogDesc::InitTexts() {
    AnimationId = -1;
    TextId = -1;
    if (g_pScene && !AnimationName.empty()) AnimationId = g_pScene->FindOrLoadAnimation(AnimationName.c_str());
    if (g_pScene && !TextKey.empty()) TextId = g_pScene->FindText(TextKey.c_str(), "QuestText", 1);
    TextLines.Free();
    TextScale = 1.0f;
    const char16_t* text = TextId >= 0 && g_pScene ? g_pScene->GetText(TextId) : nullptr;
    if (!text) {
        Duration = 0.0f;
    } else {
        const int32_t kx = ScreenScaleWidth() / 1024, ky = ScreenScaleHeight() / 768;
        g_pScene->LayoutTextBox(text, &TextLines, &TextScale, g_pMap ? WorldFonts().DiaryFont : -1,
                                static_cast<float>(kQuestPageBoxWidth * kx),
                                static_cast<float>(kQuestPageBoxHeight * ky), 1.0f);
        // A text of 20 characters gives 3.6 s and is raised to the minimum of 4; one of 100 gives
        // 10 s. A longer stored duration is kept.
        const float reading = kQuestPageReadBase + kQuestPageReadPerChar * static_cast<float>(WTextLength(text));
        Duration = std::max(Duration, std::max(kQuestPageMinRead, reading));
    }
    // Called for its effect on Duration, which it rounds up to whole plays; AnimationId must
    // already be set by then.
    GetDuration();
}

void CQuestDialogDesc::Clear() {
    AnimationName.clear();
    TextKey.clear();
    TextLines.Free();
    AnimationId = -1;
    TextId = -1;
    Alpha = 0.0f;
}

CQuestDialogDesc* CQuestDialogDesc::Clone() const {
    auto* page = new CQuestDialogDesc(*this);
    page->Alpha = 0.0f;
    page->Option2 = page->Option3 = -1;
    return page;
}

// The order and the one-byte flags are the file format. Load and Save share this list, so a change
// here alters both and no longer matches records already written.
template <typename Self, typename Io>
void CQuestDialogDesc::VisitFields(Self& page, Io& io) {
    for (auto* flag : {&page.Layout, &page.FadeIn, &page.FadeOut, &page.SnapToAnimation, &page.Option2, &page.Option3})
        io.Int(*flag, 1);
    io.Float(page.Duration);
    io.String(page.TextKey);
    io.String(page.AnimationName);
}

void CQuestDialogDesc::Load(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    // Runs only once the file is found, so a failed lookup leaves the page as it was. Clear
    // doesn't touch TextScale or Time, hence the two resets after it.
    Clear();
    TextScale = 1.0f;
    Time = 0.0f;
    RecordFieldReader reader(file);
    VisitFields(*this, reader);
}

void CQuestDialogDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldWriter writer(file);
    VisitFields(*this, writer);
}
