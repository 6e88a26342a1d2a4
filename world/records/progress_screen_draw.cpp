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
    const int32_t wide = ScaleXInt(1);
    // The banner is drawn at its own size, so the fill keeps its place in the banner's trough at
    // every window size: (133, 93) from the banner's corner, (325, 85) on a 1024 x 768 screen.
    const int32_t bannerX = 192 * wide, bannerY = static_cast<int32_t>(ScaleY(-8.0f));
    if (TextureRecord* bar = NoticePicture(InterfaceEntry::ProgressBarEmpty)) {
        const int32_t x = bannerX, y = bannerY;
        grDrawSprite(kNoticeWord, x, y, bar->width, bar->height, bar, 0, 0, bar->width, bar->height, white, 0);
        grDrawSprite(kNoticeAddWord, x, y, bar->width, bar->height, bar, 0, 0, bar->width, bar->height, glow, 0);
    }
    if (TextureRecord* full = NoticePicture(InterfaceEntry::PopulationBarFull)) {
        const int32_t w =
            static_cast<int32_t>(static_cast<float>(full->width) * BarShare(WorldEconomy().ShownPopulation));
        const int32_t x = bannerX + kNoticeFillX, y = bannerY + kNoticeFillY;
        grDrawSprite(kNoticeWord, x, y, w, full->height, full, 0, 0, w, full->height, white, 0);
        grDrawSprite(kNoticeAddWord, x, y, w, full->height, full, 0, 0, w, full->height, glow, 0);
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
    float h = 1.0f;
    if (w > ScaleX(360.0f)) h = ScaleX(360.0f) / w;
    if (lineHeight * h > ScaleY(26.0f)) h = ScaleY(26.0f) / lineHeight;
    if (subWidth * h > ScaleX(360.0f)) h = ScaleX(360.0f) / subWidth;
    if (lineHeight * h > ScaleY(26.0f)) h = ScaleY(26.0f) / lineHeight;
    const float line = ScaleY(45.0f - 10.0f);
    const float x0 = ScaleX(512.0f) - w * h / 2.0f;
    g_pScene->DrawText(font, title, x0, line, h, kNoticeWord, white, 0, -1, 0);
    const float plusX = x0 + h * (ScaleX(5.0f) + titleWidth);
    grDrawSprite(kNoticeWord, static_cast<int32_t>(plusX), static_cast<int32_t>(line - plusHeight * h / 2.0f),
                 static_cast<int32_t>(plusWidth * h), static_cast<int32_t>(plusHeight * h), plus, 0, 0, plus->width,
                 plus->height, white, 0);
    g_pScene->DrawText(font, number.c_str(), plusX + plusWidth * h, line, h, kNoticeWord, white, 0, -1, 0);
    g_pScene->DrawText(font, sub, ScaleX(512.0f), ScaleY(72.0f - 10.0f), h, kNoticeWord, white, 0, 0, 0);
    return 1;
}
