// A running quest's icon group on the left edge of the screen: the giver's portrait, the hand-in
// arrow, the clock tile with the time left and the tile with what a road, swamp or spider quest
// still asks for; its hit test.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_fonts.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"
#include "world/records/quest_targets.h"

namespace {
constexpr uint32_t kQuestWord = 0x65010404;
constexpr uint32_t kQuestAddWord = 0x25010402;
constexpr int32_t kQuestTimeTextSize = 64;
// The gold mark the road quest's missing cells carry on the ground.
constexpr const char* kQuestRoadMark = "data\\road_mark.png";
constexpr uint32_t kQuestRoadGold = 0x00FFBE1Eu;
// The swamp quest's wet cells: the same cell mark in the swamp's dark olive; the spider quest's
// spiders: the first spider's picture.
constexpr uint32_t kQuestSwampTint = 0x005A6B2Au;
constexpr int32_t kQuestSwampGoal = 11, kQuestSpiderGoal = 12, kQuestSpiderKind = 115;

// Clamps before the cast, because converting a negative or oversized float to unsigned is
// undefined. The fraction is dropped, so 127.5 gives 127.
uint32_t QuestByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); }
// Strength goes into the top byte and the colour stays full white, so the picture fades without
// changing hue: 127.5 gives 0x7FFFFFFF.
uint32_t QuestWhite(float v) { return QuestByte(v) << 24 | 0x00FFFFFFu; }
// Here the top byte stays full and the strength sits in the three colour channels, as the add
// passes want it: 63.75 gives 0xFF3F3F3F.
uint32_t QuestGrey(float v) {
    const uint32_t g = QuestByte(v);
    return 0xFF000000u | g << 16 | g << 8 | g;
}

// Gives -1 when there is no map or no entry. QuestPicture and QuestSolid both take a negative id
// as "no picture", so the calls can be chained without a check in between.
int32_t QuestEntryId(InterfaceEntry entry) {
    return g_pMap && entry != InterfaceEntry::None ? WorldRecords().GetInterfaceSprite(entry) : -1;
}

TextureRecord* QuestPicture(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetTextureImage(id) : nullptr; }

// The picture must not be null. It is drawn at its own size, with the position cut to whole
// pixels.
void QuestDraw(uint32_t word, TextureRecord* picture, float x, float y, uint32_t colour, int32_t timeMs) {
    grDrawSprite(word, static_cast<int32_t>(x), static_cast<int32_t>(y), picture->width, picture->height, picture, 0, 0,
                 picture->width, picture->height, colour, timeMs);
}

// tri(2 x IconPulse) held to 0..1.
float QuestPulse(float iconPulse) {
    // Rises and falls once while iconPulse goes from 0 to 1: 0.25 gives 0.5, 0.5 gives 1 and 0.75
    // gives 0.5 again. The clamp covers values outside that range.
    const float x = 2.0f * iconPulse;
    return std::clamp(x <= 1.0f ? x : 2.0f - x, 0.0f, 1.0f);
}

int32_t QuestArrowTime(float iconPulse) {
    // Runs through a 1000 ms stretch twice per pulse, so 0.25 and 0.75 both give 500. Draw and
    // HitTest must both take the arrow's time from here, or the click would be tested against
    // another moment of the picture than the one on screen.
    float f = 2.0f * iconPulse;
    if (f > 1.0f) f -= 1.0f;
    return static_cast<int32_t>(f * 1000.0f);
}

bool QuestSolid(int32_t id, float x, float y, int32_t timeMs) {
    // x and y count from the picture's own corner, so callers subtract its screen position first.
    // The scene is not checked here, and HitTest returns before this call when there is none.
    return id >= 0 && g_pScene->HitTestTexture(id, static_cast<int32_t>(x), static_cast<int32_t>(y), timeMs) != 0;
}

// The clock tile and the time left written in it, fitted to its box.
void QuestDrawClock(const CQuest& quest, float a, float pulse, bool hovered) {
    TextureRecord* tile = QuestPicture(QuestEntryId(InterfaceEntry::QuestClock));
    if (!tile) return;
    const float tx = quest.IconX + ScaleX(5.0f), ty = quest.IconY + ScaleY(66.0f);
    QuestDraw(kQuestWord, tile, tx, ty, QuestWhite(a * 255.0f), 0);
    const char16_t* format = g_pScene->GetText(QuestEntryId(InterfaceEntry::QuestTimeText));
    if (format && g_pMap) {
        const int32_t s = QuestClockSeconds(quest);
        char16_t text[kQuestTimeTextSize];
        // Minutes, then seconds: 125 seconds left are passed as 2 and 5. The format text decides
        // how they are written.
        const TextFormatArg args[2] = {TextFormatArg::Number(s / 60), TextFormatArg::Number(s % 60)};
        FormatTextArgs(text, kQuestTimeTextSize, format, args, 2);
        const int32_t font = WorldFonts().DiaryFont;
        float scale = 1.0f;
        const float width = g_pScene->GetTextWidth(font, text), height = g_pScene->GetFontHeight(font);
        // The scale only ever shrinks the text. Width is fitted first and height is then measured
        // at that scale: with a box of 43 by 17, text of 86 by 40 gets 0.5, still stands 20 high,
        // and ends at 0.5 * 17 / 20 = 0.425.
        if (width > ScaleX(43.0f)) scale = ScaleX(43.0f) / width;
        if (height * scale > ScaleY(17.0f)) scale *= ScaleY(17.0f) / (height * scale);
        g_pScene->DrawText(font, text, quest.IconX + ScaleX(40.5f), quest.IconY + ScaleY(79.5f), scale, kQuestWord,
                           QuestClockColour(s, a), s, 0, 0);
    }
    // The add passes lie over the normal one and may both run: the pulse adds up to half strength,
    // the hover a fixed quarter. Both are multiplied by the alpha, so they fade with the tile.
    if (quest.IconPulse > 0.0f) QuestDraw(kQuestAddWord, tile, tx, ty, QuestGrey(pulse * 255.0f * a * 0.5f), 0);
    if (hovered) QuestDraw(kQuestAddWord, tile, tx, ty, QuestGrey(a * 255.0f * 0.25f), 0);
}

// The mark on a count tile, fitted to a box at its left, tinted.
void QuestDrawTileMark(TextureRecord* mark, float tx, float ty, const TextureRecord& tile, float a, uint32_t tint) {
    // Besides a missing picture this stops a zero width or height, by which the scale below
    // divides.
    if (!mark || mark->width <= 0 || mark->height <= 0) return;
    const float box = ScaleX(26.0f), tall = static_cast<float>(tile.height) - ScaleY(6.0f);
    // The smaller of the two ratios keeps the proportions and fits both sides. In a box of 26 by
    // 30 a mark of 52 by 30 gets min(0.5, 1) = 0.5 and is drawn 26 by 15; a small mark is enlarged
    // the same way.
    const float k = std::min(box / static_cast<float>(mark->width), tall / static_cast<float>(mark->height));
    const float w = k * static_cast<float>(mark->width), h = k * static_cast<float>(mark->height);
    grDrawSprite(kQuestWord, static_cast<int32_t>(tx + ScaleX(5.0f) + (box - w) * 0.5f),
                 static_cast<int32_t>(ty + (static_cast<float>(tile.height) - h) * 0.5f), static_cast<int32_t>(w),
                 static_cast<int32_t>(h), mark, 0, 0, mark->width, mark->height, QuestByte(a * 255.0f) << 24 | tint, 0);
}

// What a quest still asks for, counted on a tile under its portrait (under the clock, when it has
// one), readable without its window: a road quest not yet linked the road pieces still missing,
// marked gold as on the map; the swamp quest its wet cells; the spider quest its spiders.
void QuestDrawCount(CQuest& quest, float a) {
    if (!g_pMap) return;
    // left starts below zero, and the tile is drawn only for a count above zero, so a quest with
    // nothing to count shows none.
    int32_t col = 0, row = 0, left = -1;
    bool stone = false;
    TextureRecord* mark = nullptr;
    uint32_t tint = 0x00FFFFFFu;
    if (RoadQuestTarget(quest.Id, &col, &row, &stone)) {
        // Leaves before the gap search, so the search runs only while the quest has made no
        // progress.
        if (quest.Progress > 0) return;
        left = FindRoadQuestGap(*g_pMap, stone, col, row).missing;
        mark = g_pScene->GetTextureImage(g_pScene->FindOrAddTexture(kQuestRoadMark, 1));
        tint = kQuestRoadGold;
    } else {
        left = QuestPlacesLeft(*g_pMap, quest);
        if (quest.GoalKind == kQuestSwampGoal) {
            mark = g_pScene->GetTextureImage(g_pScene->FindOrAddTexture(kQuestRoadMark, 1));
            tint = kQuestSwampTint;
        } else if (const CBuildingDesc* spider = WorldBuildingReg().GetBuildingDesc(kQuestSpiderKind)) {
            // The mark stays null when the description, its first level or the picture is missing.
            // The tile and the number are still drawn then, since QuestDrawTileMark just returns.
            const CBuildingLevelDesc* level = spider->Levels.count > 0 ? spider->Levels[0] : nullptr;
            mark = level ? QuestPicture(level->SpriteId) : nullptr;
        }
    }
    TextureRecord* tile = QuestPicture(QuestEntryId(InterfaceEntry::QuestClock));
    if (!tile || left <= 0) return;
    // The clock takes the place at 66, so with a time limit this tile moves down to 102.
    // QuestIconsBox repeats these offsets and must be changed together with them.
    const float tx = quest.IconX + ScaleX(5.0f), ty = quest.IconY + ScaleY(quest.TimeLimit > 0.0f ? 102.0f : 66.0f);
    QuestDraw(kQuestWord, tile, tx, ty, QuestWhite(a * 255.0f), 0);
    QuestDrawTileMark(mark, tx, ty, *tile, a, tint);
    char16_t text[kQuestTimeTextSize];
    const TextFormatArg arg = TextFormatArg::Number(left);
    FormatTextArgs(text, kQuestTimeTextSize, u"%d", &arg, 1);
    const int32_t font = WorldFonts().DiaryFont;
    float scale = 1.0f;
    const float width = g_pScene->GetTextWidth(font, text), height = g_pScene->GetFontHeight(font);
    if (width > ScaleX(28.0f)) scale = ScaleX(28.0f) / width;
    if (height * scale > ScaleY(17.0f)) scale *= ScaleY(17.0f) / (height * scale);
    // The 60 is no time: it is the smallest value for which QuestClockColour picks brown, so the
    // count never turns red. Only the alpha matters here.
    g_pScene->DrawText(font, text, tx + ScaleX(46.0f), ty + ScaleY(13.5f), scale, kQuestWord, QuestClockColour(60, a),
                       0, 0, 0);
}
}  // namespace

InterfaceEntry QuestPortraitEntry(int32_t giverKind) {
    // Kinds 0 to 11 are laid out in a row from the first entry, so the kind is the offset. Kinds
    // 12 and 13 have entries of their own, and any other kind ends as None, which draws no
    // portrait.
    if (giverKind >= 0 && giverKind <= 11) return InterfaceEntryAt(InterfaceEntry::SmallPortraitFirst, giverKind);
    if (giverKind == 12) return InterfaceEntry::SmallPortrait12;
    if (giverKind == 13) return InterfaceEntry::SmallPortrait13;
    return InterfaceEntry::None;
}

int32_t QuestClockSeconds(const CQuest& quest) {
    const float left = quest.TimeLimit - quest.ElapsedTime;
    // The cap keeps the cast inside int32_t for very long limits. The fraction is dropped, so 59.9
    // seconds left show as 59 and already count as the last minute.
    return left > 0.0f ? static_cast<int32_t>(std::min(left, 1.0e9f)) : 0;
}

uint32_t QuestClockColour(int32_t seconds, float alpha) {
    const uint32_t a = QuestByte(alpha * 255.0f) << 24;
    return seconds < 60 ? a | 0x00FF0000u : a | 51u << 16 | 36u << 8 | 20u;
}

int32_t CQuest::Draw(float alpha) {
    if (!g_pScene || !g_pMap) return 1;
    // A finished quest is still drawn while its Fade is above zero. It then takes no hover, arrow
    // or count tile, but keeps its portrait and, with a time limit, its clock.
    const bool fading = !IsStarted && IsFinished && Fade > 0.0f;
    if (!IsStarted && !fading) return 1;
    // Fade multiplies the caller's alpha: a Fade of 0.5 at alpha 0.8 draws at 0.4.
    const float a = fading ? Fade * alpha : alpha;
    const float pulse = QuestPulse(IconPulse);
    const bool hovered = !fading && HitTest(g_pScene->mouseX, g_pScene->mouseY);
    if (TextureRecord* portrait = QuestPicture(QuestEntryId(QuestPortraitEntry(GiverKind)))) {
        QuestDraw(kQuestWord, portrait, IconX, IconY, QuestWhite(a * 255.0f), 0);
        if (IconPulse > 0.0f) QuestDraw(kQuestAddWord, portrait, IconX, IconY, QuestGrey(pulse * 255.0f * a * 0.5f), 0);
        if (hovered) QuestDraw(kQuestAddWord, portrait, IconX, IconY, QuestGrey(a * 255.0f * 0.25f), 0);
    }
    TextureRecord* arrow = fading ? nullptr : QuestPicture(QuestEntryId(InterfaceEntry::QuestArrow));
    if (ReadyGlow > 0.0f && arrow) {
        // Both offsets use the factor taken from the screen width, the vertical one too. At a
        // width of 1280 s is 1.25, so the arrow starts 112.5 to the right and its middle lies
        // about 62.5 below the icon's top.
        const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
        const float x = IconX + s * 90.0f, y = IconY + s * 50.0f - static_cast<float>(arrow->height / 2);
        const int32_t time = QuestArrowTime(IconPulse);
        QuestDraw(kQuestWord, arrow, x, y, QuestWhite(ReadyGlow * 255.0f * a), time);
        if (hovered) QuestDraw(kQuestAddWord, arrow, x, y, QuestGrey(ReadyGlow * 255.0f * a * 0.25f), time);
    }
    if (TimeLimit > 0.0f) QuestDrawClock(*this, a, pulse, hovered);
    if (!fading) QuestDrawCount(*this, a);
    return 1;
}

MapHintArea::Rect QuestIconsBox(const CQuest& quest) {
    MapHintArea::Rect box;
    if (!g_pScene || !g_pMap || !quest.IsStarted) return box;
    // Tells the first picture from later ones. Without it the empty starting box would be joined
    // in and stretch the result.
    bool any = false;
    const auto add = [&box, &any](const TextureRecord* p, float x, float y) {
        if (!p) return;
        // Rounds outwards so that a fractional position is fully covered: x 10.4 with a width of
        // 40 gives 10 to 51.
        const MapHintArea::Rect r{static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)),
                                  static_cast<int32_t>(std::ceil(x)) + p->width,
                                  static_cast<int32_t>(std::ceil(y)) + p->height};
        box = any ? MapHintArea::Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                                      std::max(box.right, r.right), std::max(box.bottom, r.bottom)}
                  : r;
        any = true;
    };
    add(QuestPicture(QuestEntryId(QuestPortraitEntry(quest.GiverKind))), quest.IconX, quest.IconY);
    TextureRecord* tile = QuestPicture(QuestEntryId(InterfaceEntry::QuestClock));
    if (quest.TimeLimit > 0.0f) add(tile, quest.IconX + ScaleX(5.0f), quest.IconY + ScaleY(66.0f));
    int32_t col = 0, row = 0;
    bool stone = false;
    if (RoadQuestTarget(quest.Id, &col, &row, &stone) || quest.GoalKind == kQuestSwampGoal ||
        quest.GoalKind == kQuestSpiderGoal)
        add(tile, quest.IconX + ScaleX(5.0f), quest.IconY + ScaleY(quest.TimeLimit > 0.0f ? 102.0f : 66.0f));
    if (quest.ReadyGlow > 0.0f)
        if (const TextureRecord* arrow = QuestPicture(QuestEntryId(InterfaceEntry::QuestArrow))) {
            const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
            add(arrow, quest.IconX + s * 90.0f, quest.IconY + s * 50.0f - static_cast<float>(arrow->height / 2));
        }
    return box;
}

MapHintArea::Rect QuestColumnBox(MapQuestLog& questLog) {
    MapHintArea::Rect column;
    for (int32_t position = 0; position < questLog.Journal.count; ++position) {
        const CQuest* quest = questLog.GetQuestByRef(position);
        const MapHintArea::Rect r = quest ? QuestIconsBox(*quest) : MapHintArea::Rect{};
        // Skips a quest without icons and a journal entry that yields no quest. The same width
        // test on column below tells whether a first box has been taken yet.
        if (r.right <= r.left) continue;
        column = column.right > column.left
                     ? MapHintArea::Rect{std::min(column.left, r.left), std::min(column.top, r.top),
                                         std::max(column.right, r.right), std::max(column.bottom, r.bottom)}
                     : r;
    }
    return column;
}

int32_t CQuest::HitTest(int32_t x, int32_t y) {
    // An open menu blocks the hit, and since Draw asks this method for its hover, the highlight
    // goes too.
    if (!g_pScene || !g_pMap || g_pScene->MenuCount() > 0) return 0;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (IsStarted) {
        // The solid test goes through the picture itself, so a see-through corner is no hit merely
        // for lying inside the rectangle.
        if (QuestSolid(QuestEntryId(QuestPortraitEntry(GiverKind)), fx - IconX, fy - IconY, 0)) return 1;
        if (TimeLimit > 0.0f && QuestSolid(QuestEntryId(InterfaceEntry::QuestClock), fx - (IconX + ScaleX(5.0f)),
                                           fy - (IconY + ScaleY(66.0f)), 0))
            return 1;
    }
    const int32_t arrowId = QuestEntryId(InterfaceEntry::QuestArrow);
    const TextureRecord* arrow = QuestPicture(arrowId);
    if (ReadyGlow > 0.0f && arrow) {
        const float hh = static_cast<float>(arrow->height / 2);
        if (QuestSolid(arrowId, fx - (IconX + ScaleX(90.0f)), fy - (IconY + ScaleX(50.0f) - hh),
                       QuestArrowTime(IconPulse)))
            return 1;
    }
    return 0;
}
