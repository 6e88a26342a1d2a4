// The quest windows' shared drawing: the frame's pictures and the quest name, the common text
// scale, the body column with its resource rows, the award and the title block.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/core/vec_math.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_window.h"
#include "world/map_economy.h"
#include "world/map_records.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Layout units, to be passed through ScaleXInt or ScaleYInt before they meet pixel values.
constexpr int32_t kQuestColumnWidth = 440;
constexpr int32_t kQuestAwardTitleY = 375, kQuestAwardY = 415;

// Null for a negative index or without a scene; the callers then leave the picture out.
TextureRecord* QuestPicture(int32_t texture) {
    return g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
}

void QuestDrawPictureAt(int32_t texture, int32_t left, int32_t top, float alpha) {
    TextureRecord* p = QuestPicture(texture);
    if (!p) return;
    grDrawSprite(CMenu::kDrawWord, left, top, p->width, p->height, p, 0, 0, p->width, p->height,
                 MenuColour(255, 255, 255, alpha * 255.0f), 0);
}

uint32_t QuestBrown(float a) { return MenuColour(0x33, 0x24, 0x14, a * 255.0f); }

// Lowers s so that the text's width fits and then its line height; an empty text changes nothing.
void QuestFit(float* s, int32_t font, const char16_t* text, float maxWidth, float maxHeight) {
    // The scale is only ever lowered, so calls can be chained over several texts and the tightest
    // one decides. A limit of 0 switches that direction off. With s = 1, a width of 880 against
    // 440 gives 0.5; a font height of 40 is then tested as 20, so a limit of 30 changes nothing
    // more.
    if (!g_pScene || !text || !text[0]) return;
    const float width = g_pScene->GetTextWidth(font, text);
    if (maxWidth > 0.0f && width * *s > maxWidth) *s = maxWidth / width;
    const float height = g_pScene->GetFontHeight(font);
    if (maxHeight > 0.0f && height * *s > maxHeight) *s = maxHeight / height;
}

CObjectDesc* QuestRewardObject(MapRecords& records, CQuest& quest) {
    return quest.RewardObjectName.empty() ? nullptr : records.FindObject(quest.RewardObjectName.c_str());
}

int32_t QuestRewardPicture(CQuest& quest, const CObjectDesc& object) {
    // The object's own icon comes first and the quest's picture id is the fallback; if that is
    // negative too, QuestPicture yields null.
    return object.IconId >= 0 ? object.IconId : quest.RewardObjectPictureId;
}

// The reward object's description, with the reward sum for the caravan and the ship.
void QuestRewardDescription(CQuest& quest, const CObjectDesc& object, char16_t* out) {
    // Ending the string first means a description without text leaves an empty string, which
    // QuestFit ignores.
    out[0] = 0;
    const char16_t* text = g_pScene ? g_pScene->GetText(object.DescTextId) : nullptr;
    if (!text) return;
    int32_t sum = 0;
    // The sums match the gold that StandInTakeReward puts on the map for these two goal kinds, so
    // a change to one factor needs the other. A reward sum of 25 gives 37 for kind 14, the half
    // being dropped, and 50 for kind 15.
    if (quest.GoalKind == 14) sum = quest.GetRewardSum() * 3 / 2;
    if (quest.GoalKind == 15) sum = quest.GetRewardSum() * 2;
    if (quest.GoalKind == 14 || quest.GoalKind == 15) {
        const TextFormatArg arg = TextFormatArg::Number(sum);
        FormatTextArgs(out, kQuestTextSize, text, &arg, 1);
        return;
    }
    int32_t n = 0;
    // The copy stops one short of kQuestTextSize to keep a place for the terminator, so out must
    // hold kQuestTextSize characters.
    for (; text[n] && n < kQuestTextSize - 1; ++n) out[n] = text[n];
    out[n] = 0;
}

}  // namespace

// Measures the whole row first and then draws it from the left edge that centres it on the column.
// Both loops must advance by the same amounts or the row drifts off centre. Two items of size 54
// with text offset 10, texts 30 wide and a gap of 20 make 208, so drawing starts 104 left of the
// centre. The scene is used unchecked, so callers must have tested it.
void QuestDrawRow(const CMenu& menu, int32_t font, const QuestRowItem* items, int32_t count, int32_t size, float gap,
                  float textOffset, float cy, float s, float a) {
    float width = 0.0f;
    for (int32_t k = 0; k < count; ++k)
        width += static_cast<float>(size) + textOffset + g_pScene->GetTextWidth(font, items[k].text.c_str()) * s +
                 (k > 0 ? gap : 0.0f);
    float x = static_cast<float>(menu.x + ScaleXInt(kQuestColumnX)) - width / 2.0f;
    const uint32_t white = MenuColour(255, 255, 255, a * 255.0f);
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) x += gap;
        if (TextureRecord* icon = QuestPicture(items[k].icon))
            grDrawSprite(CMenu::kDrawWord, static_cast<int32_t>(x), static_cast<int32_t>(cy) - size / 2, size, size,
                         icon, 0, 0, icon->width, icon->height, white, 0);
        // The advance does not depend on the icon, so an item without a picture keeps its empty
        // slot and the row stays as measured.
        x += static_cast<float>(size) + textOffset;
        g_pScene->DrawText(font, items[k].text.c_str(), x, cy, s, CMenu::kDrawWord, items[k].colour, 0, -1, 0);
        x += g_pScene->GetTextWidth(font, items[k].text.c_str()) * s;
    }
}

namespace {

// The required resources with their amounts, or (stock) with the shown stock against them.
void QuestRequiredRow(MapEconomy& economy, const CMenu& menu, CQuest& quest, int32_t font, int32_t size, float cy,
                      float s, float a, bool stock) {
    std::vector<QuestRowItem> items;
    for (int32_t k = 0; k < quest.RequiredResources.count; ++k) {
        const CResource* r = quest.RequiredResources[k];
        if (!r) continue;
        QuestRowItem item{economy.GetResourceIcon(r->Kind), MenuNumber(r->Stock), QuestBrown(a)};
        if (stock) {
            const int32_t shown = economy.GetResourceShownStock(r->Kind);
            // The stock is capped at the need: for 50 needed, a stock of 80 is passed as 50 and 50
            // and coloured green, a stock of 30 as 30 and 50 and coloured red.
            const int32_t args[2] = {std::min(shown, r->Stock), r->Stock};
            FormatQuestEntry(g_QuestTexts.row, InterfaceEntry::QuestStockOfNeeded, args, 2);
            // The row text is a shared buffer that the next resource writes again, so it goes into
            // the item at once.
            item.text = g_QuestTexts.row;
            item.colour = shown < r->Stock ? MenuColour(255, 0, 0, a * 255.0f) : MenuColour(0, 255, 0, a * 255.0f);
        }
        items.push_back(item);
    }
    // The gaps shrink with the row: a row half as high as 54 scaled units gives u = 0.5 and gaps
    // of 10 and 5 units. The lower bound of 1 keeps the division valid on a very small screen.
    const float u = static_cast<float>(size) / static_cast<float>(std::max(1, ScaleYInt(54)));
    QuestDrawRow(menu, font, items.data(), static_cast<int32_t>(items.size()), size, ScaleX(20.0f * u),
                 ScaleX(10.0f * u), cy, s, a);
}

void QuestCentredLine(const CMenu& menu, int32_t font, const char16_t* text, float cy, float s, uint32_t colour,
                      int32_t style = 0) {
    if (!text || !text[0]) return;
    g_pScene->DrawText(font, text, static_cast<float>(menu.x + ScaleXInt(kQuestColumnX)), cy, s, CMenu::kDrawWord,
                       colour, style, 0, 0);
}
}  // namespace

// Writes an empty text and 0 seconds when the quest has no time limit or there is no format text,
// so callers can use both results without a test of their own.
void BuildQuestTimeLine(const QuestBodyContext& c, CQuest& quest, char16_t* out, int32_t* seconds) {
    out[0] = 0;
    *seconds = 0;
    if (quest.TimeLimit <= 0.0f || c.timeText < 0 || !g_pScene) return;
    const char16_t* format = g_pScene->GetText(c.timeText);
    if (!format) return;
    const float left = quest.TimeLimit - quest.ElapsedTime;
    // An overrun limit counts as 0, and the cap at 2.0e9 keeps the float within the range of
    // int32_t before the cast.
    const int32_t t = left > 0.0f ? static_cast<int32_t>(std::min(left, 2.0e9f)) : 0;
    *seconds = t;
    // Minutes and remaining seconds: 125 seconds become 2 and 5.
    const TextFormatArg args[2] = {TextFormatArg::Number(t / 60), TextFormatArg::Number(t % 60)};
    FormatTextArgs(out, kQuestTextSize, format, args, 2);
}

// Finds one scale at which the goal, time and award texts all fit, so that they share a text size.
// Starting from the title's scale, each QuestFit can only lower it, and rounding comes last. The
// cases here follow DrawQuestBody and DrawQuestAward; a line added there needs its fit here.
float QuestCommonScale(MapBuildings& buildings, MapResearch& research, MapRecords& records, CQuest& quest,
                       const QuestBodyContext& c, const QuestBodyLayout& layout) {
    // The completed window starts from its own title's scale alone.
    float s = c.mode == 2 ? c.titleScale : std::min(c.titleScale, quest.TextScale);
    if (!g_pScene) return RoundZoom(s);
    const int32_t font = c.bodyFont;
    const float width = static_cast<float>(ScaleXInt(kQuestColumnWidth));
    const float largest = static_cast<float>(layout.largest), row = static_cast<float>(layout.row);
    const char16_t* awardTitle = g_pScene->GetText(c.awardTitle);
    const bool resources = QuestIsResourceGoal(quest.GoalKind);
    BuildQuestGoalTexts(buildings, research, quest, c.mode, &g_QuestTexts);
    QuestFit(&s, font, g_QuestTexts.goal, width, largest);
    // A resource goal shows icons with numbers in place of the target line, so only the font
    // height has to fit the row. That height does not depend on the text; the award title merely
    // serves as a non-empty string, and if it is empty the check is skipped.
    if (resources)
        QuestFit(&s, font, awardTitle, 0.0f, row);
    else
        QuestFit(&s, font, g_QuestTexts.target, width, largest);
    if (c.mode == 1) {
        QuestFit(&s, font, g_QuestTexts.progress, width, largest);
        if (resources) QuestFit(&s, font, awardTitle, 0.0f, row);
    }
    char16_t time[kQuestTextSize];
    int32_t seconds = 0;
    BuildQuestTimeLine(c, quest, time, &seconds);
    QuestFit(&s, font, time, width, largest);
    QuestFit(&s, font, awardTitle, width, static_cast<float>(ScaleYInt(30)));
    if (!quest.RewardObjectName.empty()) {
        if (CObjectDesc* object = QuestRewardObject(records, quest)) {
            char16_t description[kQuestTextSize];
            QuestRewardDescription(quest, *object, description);
            const char16_t* name = g_pScene->GetText(object->NameTextId);
            TextureRecord* picture = QuestPicture(QuestRewardPicture(quest, *object));
            // What is left of the column beside the picture and its gap: at a scale of 1 a picture
            // 100 wide leaves 440 - 110 = 330.
            const float room = ScaleX(440.0f) - static_cast<float>(ScaleXInt(10) + (picture ? picture->width : 0));
            const float line = static_cast<float>(ScaleYInt(27));
            // Name and description stand one above the other, so each may take 27 units, half of
            // the 54 that a resource row gets below.
            QuestFit(&s, font, name, 0.0f, line);
            QuestFit(&s, font, description, 0.0f, line);
            QuestFit(&s, font, name, room, 0.0f);
            QuestFit(&s, font, description, room, 0.0f);
        }
    } else {
        QuestFit(&s, font, awardTitle, 0.0f, static_cast<float>(ScaleYInt(54)));
    }
    return RoundZoom(s);
}

void DrawQuestFramePictures(const CMenu& menu, int32_t round, int32_t portrait, int32_t title, float alpha) {
    // The round frame and the portrait begin above the window's top edge, hence the subtracted
    // offsets. A negative index is skipped, so a window without a portrait still gets the other
    // two.
    QuestDrawPictureAt(round, menu.x + ScaleXInt(204), menu.y - ScaleYInt(94), alpha);
    QuestDrawPictureAt(portrait, menu.x + ScaleXInt(167), menu.y - ScaleYInt(111), alpha);
    QuestDrawPictureAt(title, menu.x + ScaleXInt(206), menu.y + ScaleYInt(65), alpha);
}

void DrawQuestSeparator(const CMenu& menu, int32_t separator, int32_t height, float alpha) {
    TextureRecord* p = QuestPicture(separator);
    if (!p) return;
    // The texture's own pixel width is halved here, unscaled, because QuestDrawPictureAt draws it
    // at that size.
    QuestDrawPictureAt(separator, menu.x + ScaleXInt(kQuestColumnX) - p->width / 2, menu.y + ScaleYInt(height), alpha);
}

void DrawQuestName(const CMenu& menu, int32_t nameFont, int32_t nameText, float alpha) {
    const char16_t* name = g_pScene ? g_pScene->GetText(nameText) : nullptr;
    if (!name) return;
    float s = 1.0f;
    // The name has its own scale, fitted to a box of 130 by 28 units, and takes no part in
    // QuestCommonScale.
    QuestFit(&s, nameFont, name, static_cast<float>(ScaleXInt(130)), static_cast<float>(ScaleYInt(28)));
    g_pScene->DrawText(nameFont, name, static_cast<float>(menu.x + ScaleXInt(302)),
                       static_cast<float>(menu.y + ScaleYInt(87)), s, CMenu::kDrawWord,
                       MenuColour(255, 255, 255, alpha * 255.0f), 0, 0, 0);
}

// Moves y down band by band and centres each line within its band. The layout values are already
// in pixels. With the top at 200, step 40 and row 54, a resource goal outside mode 1 has its goal
// line at 220, its icons at 267 and its time at 314.
void DrawQuestBody(MapBuildings& buildings, MapResearch& research, MapEconomy& economy, CQuest& quest,
                   const QuestBodyContext& c, const QuestBodyLayout& layout, float s) {
    if (!g_pScene || !c.menu) return;
    const CMenu& menu = *c.menu;
    const uint32_t brown = QuestBrown(c.alpha);
    const float step = static_cast<float>(layout.step);
    float y = static_cast<float>(menu.y + layout.top);
    // The goal texts live in the shared g_QuestTexts, so they are built again for this quest and
    // mode before being drawn.
    BuildQuestGoalTexts(buildings, research, quest, c.mode, &g_QuestTexts);
    QuestCentredLine(menu, c.bodyFont, g_QuestTexts.goal, y + step / 2.0f, s, brown);
    y += step;
    const bool resources = QuestIsResourceGoal(quest.GoalKind);
    const float r = static_cast<float>(layout.row);
    if (resources) {
        QuestRequiredRow(economy, menu, quest, c.bodyFont, layout.row, y + r / 2.0f, s, c.alpha, false);
        y += r;
    } else if (g_QuestTexts.target[0]) {
        QuestCentredLine(menu, c.bodyFont, g_QuestTexts.target, y + step / 2.0f, s, brown);
        y += step;
    }
    if (c.mode == 1) {
        QuestCentredLine(menu, c.bodyFont, g_QuestTexts.progress, y + step / 2.0f, s, brown);
        y += step;
        if (resources) {
            QuestRequiredRow(economy, menu, quest, c.bodyFont, layout.row, y + r / 2.0f, s, c.alpha, true);
            y += r;
        }
    }
    char16_t time[kQuestTextSize];
    int32_t t = 0;
    BuildQuestTimeLine(c, quest, time, &t);
    // Below 60 seconds the time turns red. A quest without a limit also has t = 0, but its text is
    // empty and QuestCentredLine draws nothing.
    const uint32_t timeColour = t < 60 ? MenuColour(255, 0, 0, c.alpha * 255.0f) : brown;
    QuestCentredLine(menu, c.bodyFont, time, y + step / 2.0f, s, timeColour, t);
}

// Draws the award title and below it either the named reward object or, when no name is set, the
// row of reward resources. The scale s should come from QuestCommonScale, which measured these
// same texts.
void DrawQuestAward(MapRecords& records, MapEconomy& economy, CQuest& quest, const QuestBodyContext& c, float s) {
    if (!g_pScene || !c.menu) return;
    const CMenu& menu = *c.menu;
    const uint32_t brown = QuestBrown(c.alpha);
    QuestCentredLine(menu, c.bodyFont, g_pScene->GetText(c.awardTitle),
                     static_cast<float>(menu.y + ScaleYInt(kQuestAwardTitleY)), s, brown);
    const float cy = static_cast<float>(menu.y + ScaleYInt(kQuestAwardY));
    if (!quest.RewardObjectName.empty()) {
        CObjectDesc* object = QuestRewardObject(records, quest);
        // A name that matches no object record leaves the title alone; the resource rewards are
        // not used in its place.
        if (!object) return;
        char16_t description[kQuestTextSize];
        QuestRewardDescription(quest, *object, description);
        const char16_t* name = g_pScene->GetText(object->NameTextId);
        const int32_t pictureIndex = QuestRewardPicture(quest, *object);
        TextureRecord* picture = QuestPicture(pictureIndex);
        const float pw = picture ? static_cast<float>(picture->width) : 0.0f;
        const float nameWidth = name ? g_pScene->GetTextWidth(c.bodyFont, name) * s : 0.0f;
        const float descWidth = g_pScene->GetTextWidth(c.bodyFont, description) * s;
        const float gap = static_cast<float>(ScaleXInt(10));
        // Picture, gap and the wider of the two texts are centred as one block: 100 + 10 + 200
        // makes 310, so it starts 155 left of the column's centre.
        const float left =
            static_cast<float>(menu.x + ScaleXInt(kQuestColumnX)) - (pw + gap + std::max(nameWidth, descWidth)) / 2.0f;
        if (picture)
            QuestDrawPictureAt(pictureIndex, static_cast<int32_t>(left), static_cast<int32_t>(cy) - picture->height / 2,
                               c.alpha);
        // Shifting the two lines half a line height up and down sets them directly above and below
        // cy.
        const float h = g_pScene->GetFontHeight(c.bodyFont) * s;
        if (name)
            g_pScene->DrawText(c.bodyFont, name, left + pw + gap, cy - h / 2.0f, s, CMenu::kDrawWord, brown, 0, -1, 0);
        g_pScene->DrawText(c.bodyFont, description, left + pw + gap, cy + h / 2.0f, s, CMenu::kDrawWord, brown, 0, -1,
                           0);
        return;
    }
    std::vector<QuestRowItem> items;
    for (int32_t k = 0; k < quest.Rewards.count; ++k)
        if (const CResource* r = quest.Rewards[k])
            items.push_back({economy.GetResourceIcon(r->Kind), MenuNumber(r->Stock), brown});
    QuestDrawRow(menu, c.bodyFont, items.data(), static_cast<int32_t>(items.size()), ScaleXInt(54),
                 static_cast<float>(ScaleXInt(20)), static_cast<float>(ScaleXInt(10)), cy, s, c.alpha);
}

// Takes the quest's own lines, or the window's titleLines when the quest has no text id, and
// centres them in the text band. Top and bottom are relative to the window's top edge. Three lines
// of 20 in a band of 100 start 20 below its top; a block taller than the band sticks out equally
// at both ends.
QuestTextBlock MeasureQuestTitleLines(CQuest& quest, const QuestBodyContext& c, float s) {
    QuestTextBlock block;
    TFixArray<std::u16string>* lines = quest.TextId < 0 ? c.titleLines : &quest.TextLines;
    if (!g_pScene || !lines || lines->Count() < 1) return block;
    block.lines = lines;
    block.lineHeight = g_pScene->GetFontHeight(c.bodyFont) * s;
    const float n = static_cast<float>(lines->Count());
    block.top = static_cast<float>(ScaleYInt(kQuestTextBandTop)) +
                (static_cast<float>(ScaleYInt(kQuestTextBandHeight)) - n * block.lineHeight) / 2.0f;
    block.bottom = block.top + n * block.lineHeight;
    for (int32_t i = 0; i < lines->Count(); ++i)
        block.width = std::max(block.width, g_pScene->GetTextWidth(c.bodyFont, (*lines)[i].c_str()) * s);
    return block;
}

void DrawQuestTitleLines(CQuest& quest, const QuestBodyContext& c, float s) {
    if (!g_pScene || !c.menu) return;
    const QuestTextBlock block = MeasureQuestTitleLines(quest, c, s);
    // Measuring sets lines only when there is at least one line and a scene to measure with.
    if (!block.lines) return;
    const CMenu& menu = *c.menu;
    float top = static_cast<float>(menu.y) + block.top;
    const uint32_t brown = QuestBrown(c.alpha);
    // Here menu.y has been added to the relative top, and each line moves on by the measured
    // height, so the drawing fills exactly the measured block.
    for (int32_t i = 0; i < block.lines->Count(); ++i, top += block.lineHeight)
        g_pScene->DrawText(c.bodyFont, (*block.lines)[i].c_str(), static_cast<float>(menu.x + ScaleXInt(kQuestColumnX)),
                           top, s, CMenu::kDrawWord, brown, 0, 0, -1);
}
