// The population notice on screen: the progress bar with its glow while the count runs, a line
// of title, plus sign and number, and the reason under it.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_fonts.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"

namespace {
constexpr uint32_t kNoticeWord = 0x65010404;
constexpr uint32_t kNoticeAddWord = 0x25010402;
constexpr int32_t kNoticeReasonCount = 12;
// Where the notice's fill starts from the banner's corner.
constexpr int32_t kNoticeFillX = 133, kNoticeFillY = 93;
// The banner stands just below the HUD's top row and its ornament, in the band above the cards and
// tips (1024 x 768 layout units for its top edge), at this share of its picture's size so that it
// ends above them; the pointers along the screen's top edge and the HUD are drawn over it.
constexpr float kNoticeTop = 44.0f;
constexpr float kNoticeScale = 0.58f;
// The title line and the reason under it, from the banner's top edge (its picture's pixels).
constexpr float kNoticeTitleLine = 43.0f, kNoticeReasonLine = 70.0f;
// The tallest its two lines are written (layout units).
constexpr float kNoticeLineHeight = 17.0f;

TextureRecord* NoticePicture(InterfaceEntry entry) {
    const int32_t id = WorldRecords().GetInterfaceSprite(entry);
    return id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
}

const char16_t* NoticeText(InterfaceEntry entry) { return g_pScene->GetText(WorldRecords().GetInterfaceSprite(entry)); }

uint32_t NoticeByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); }
}  // namespace

float CProgressScreen::BarShare(float shownPopulation) {
    return std::clamp(shownPopulation / static_cast<float>(MapEconomy::GetPopulationMax()), 0.0f, 1.0f);
}

const char16_t* CProgressScreen::GetSubText() const {
    if (!g_pMap || !g_pScene) return nullptr;
    switch (Kind) {
        case 0:
            return NoticeText(InterfaceEntry::ProgressGeneralText);
        // A reason past the twelve (a reward's giver number, a damaged save) shows the general text.
        case 1:
            return NoticeText(Index >= 0 && Index < kNoticeReasonCount
                                  ? InterfaceEntryAt(InterfaceEntry::ProgressReasonFirst, Index)
                                  : InterfaceEntry::ProgressGeneralText);
        case 2:
            return NoticeText(InterfaceEntry::ProgressOtherText);
        case 3: {
            const CAchivmentDesc* achievement = WorldRecords().FindAchivmentDesc(Index);
            return achievement ? g_pScene->GetText(achievement->DoneTextId) : nullptr;
        }
        default:
            return nullptr;
    }
}

bool CProgressScreen::BannerRect(int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    if (!g_pMap || !g_pScene) return false;
    const TextureRecord* bar = NoticePicture(InterfaceEntry::ProgressBarEmpty);
    if (!bar) return false;
    *width = static_cast<int32_t>(static_cast<float>(bar->width) * kNoticeScale);
    *height = static_cast<int32_t>(static_cast<float>(bar->height) * kNoticeScale);
    *x = static_cast<int32_t>(ScaleX(512.0f)) - *width / 2;
    *y = static_cast<int32_t>(ScaleY(kNoticeTop));
    return true;
}

int32_t CProgressScreen::Draw(float alpha) {
    if (Finished || !g_pMap || !g_pScene) return 1;
    const float c = Alpha * alpha * 255.0f;
    const uint32_t white = NoticeByte(c) << 24 | 0x00FFFFFFu;
    float e = 0.0f;
    if (Time >= 1.0f && Time < 2.0f) {
        e = (Time - 1.0f) * 2.0f;
        if (e > 1.0f) e = 2.0f - e;
    }
    const uint32_t level = NoticeByte(c * e);
    const uint32_t glow = 0xFF000000u | level << 16 | level << 8 | level;
    // The banner keeps its picture's proportions at every window size, so the fill keeps its place
    // in the banner's trough: (133, 93) of the picture's pixels from its corner.
    int32_t bannerX = 0, bannerY = 0, bannerW = 0, bannerH = 0;
    const bool banner = BannerRect(&bannerX, &bannerY, &bannerW, &bannerH);
    if (TextureRecord* bar = banner ? NoticePicture(InterfaceEntry::ProgressBarEmpty) : nullptr) {
        grDrawSprite(kNoticeWord, bannerX, bannerY, bannerW, bannerH, bar, 0, 0, bar->width, bar->height, white, 0);
        grDrawSprite(kNoticeAddWord, bannerX, bannerY, bannerW, bannerH, bar, 0, 0, bar->width, bar->height, glow, 0);
    }
    const auto inBanner = [](int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * kNoticeScale); };
    if (TextureRecord* full = banner ? NoticePicture(InterfaceEntry::PopulationBarFull) : nullptr) {
        const int32_t source =
            static_cast<int32_t>(static_cast<float>(full->width) * BarShare(WorldEconomy().ShownPopulation));
        const int32_t x = bannerX + inBanner(kNoticeFillX), y = bannerY + inBanner(kNoticeFillY);
        const int32_t w = inBanner(source), h = inBanner(full->height);
        grDrawSprite(kNoticeWord, x, y, w, h, full, 0, 0, source, full->height, white, 0);
        grDrawSprite(kNoticeAddWord, x, y, w, h, full, 0, 0, source, full->height, glow, 0);
    }
    const int32_t font = WorldFonts().MenuFont;
    const char16_t* title = NoticeText(InterfaceEntry::ProgressTitle);
    const char16_t* sub = GetSubText();
    TextureRecord* plus = NoticePicture(InterfaceEntry::ProgressPlus);
    if (!title || !sub || !plus) return 1;
    const std::string digits = std::to_string(ToPopulation - FromPopulation);
    const std::u16string number(digits.begin(), digits.end());
    const float numberWidth = g_pScene->GetTextWidth(font, number.c_str());
    const float titleWidth = g_pScene->GetTextWidth(font, title);
    const float lineHeight = g_pScene->GetFontHeight(font);
    const float subWidth = g_pScene->GetTextWidth(font, sub);
    const float plusWidth = plus->width, plusHeight = plus->height;
    const float w = numberWidth + titleWidth + ScaleX(5.0f) + plusWidth;
    const float across = ScaleX(360.0f) * kNoticeScale, tall = ScaleY(kNoticeLineHeight);
    float h = 1.0f;
    if (w > across) h = across / w;
    if (lineHeight * h > tall) h = tall / lineHeight;
    if (subWidth * h > across) h = across / subWidth;
    if (lineHeight * h > tall) h = tall / lineHeight;
    const auto top = static_cast<float>(bannerY);
    const float line = top + kNoticeTitleLine * kNoticeScale;
    const float x0 = ScaleX(512.0f) - w * h / 2.0f;
    g_pScene->DrawText(font, title, x0, line, h, kNoticeWord, white, 0, -1, 0);
    const float plusX = x0 + h * (ScaleX(5.0f) + titleWidth);
    grDrawSprite(kNoticeWord, static_cast<int32_t>(plusX), static_cast<int32_t>(line - plusHeight * h / 2.0f),
                 static_cast<int32_t>(plusWidth * h), static_cast<int32_t>(plusHeight * h), plus, 0, 0, plus->width,
                 plus->height, white, 0);
    g_pScene->DrawText(font, number.c_str(), plusX + plusWidth * h, line, h, kNoticeWord, white, 0, -1, 0);
    g_pScene->DrawText(font, sub, ScaleX(512.0f), top + kNoticeReasonLine * kNoticeScale, h, kNoticeWord, white, 0, 0,
                       0);
    return 1;
}
