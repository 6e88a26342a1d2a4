// The information panel over a hovered card of the building shop: the kind's name and
// description, then what keeps it locked, or its levels, value, cost, builders and workers. The
// rows are measured first, then the panel is sized around them and drawn over the card.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/build_menu.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_placement.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// Length in char16_t units of the stack buffer that PanelFormat fills; the same number goes to
// FormatTextArgs as the buffer's size, so the two have to stay equal.
constexpr int32_t kPanelTextSize = 1000;
// A kind with this WorkerKind gets no worker, consumption or production rows, because
// PanelWorkersMake turns it down; houses are tested before that and are not affected.
constexpr int32_t kPanelAnyWorkerKind = 6;

// The level value a kind's line shows at level 0, with its text slot.
struct PanelValueLine {
    // typeCode is compared with the desc's TypeCode, slot indexes the shop's texts, and value is
    // the number formatted into that text. Type 17, for instance, shows texts[25] with 10, while
    // type 18 shows the same text with 30.
    int32_t typeCode, slot, value;
};
constexpr PanelValueLine kPanelValueLines[] = {{7, 23, 20},  {14, 22, 5},  {17, 25, 10},
                                               {18, 25, 30}, {23, 26, 50}, {24, 26, 300}};

// One step of an icon row, laid out from left to right as lead, slot, after, text. The gaps and
// icon sizes are already in screen pixels, so the row's scale applies to the text alone.
struct PanelItem {
    float lead = 0.0f;  // gap before the icon's slot
    float slot = 0.0f;  // width of the icon's slot; the icon is centred in it
    float iconW = 0.0f, iconH = 0.0f;
    // A negative index means no picture: nothing is drawn, but the slot keeps its width, so what
    // follows does not shift.
    int32_t icon = -1;
    float after = 0.0f;  // gap between the slot and the text
    std::u16string text;
};

// One line of the panel. The kind decides which fields are read; PanelRowWidth measures a row and
// PanelDrawRow paints it, so a new kind needs a case in both.
struct PanelRow {
    enum Kind { kText, kSeparator, kBlock, kPair, kIcons } kind = kText;
    int32_t font = -1;
    // Factor on the font's size. For a block it starts as the upper limit and is replaced by the
    // scale the layout settles on.
    float scale = 1.0f;
    std::u16string text;    // the line, the label of a pair or of an icon row
    std::u16string second;  // the number of a pair
    std::vector<PanelItem> items;
    TextLines lines;  // a block's lines
    // Distance to the next row's top. A block leaves it at 0 until PanelLayOutBlock has wrapped
    // its text, so heights can be summed only after that.
    float height = 0.0f;
};

// Building a string from a null pointer is undefined, so a text that is not found becomes an empty
// string here and callers need no check.
std::u16string PanelText(int32_t index) {
    const char16_t* t = g_pScene->GetText(index);
    return t ? std::u16string(t) : std::u16string();
}

// The text of a slot formatted with its arguments; a missing one reads as empty or 0.
std::u16string PanelFormat(int32_t index, const TextFormatArg* args, int32_t count) {
    const char16_t* format = g_pScene->GetText(index);
    if (!format) return std::u16string();
    char16_t line[kPanelTextSize] = {};
    FormatTextArgs(line, kPanelTextSize, format, args, count);
    return line;
}

// Width at the font's own size; callers multiply it by the row's scale themselves.
float PanelTextWidth(int32_t font, const std::u16string& text) { return g_pScene->GetTextWidth(font, text.c_str()); }

// Has to add up the same gaps and widths that PanelDrawRow steps through, or rows would be drawn
// off centre. Separators and blocks give 0, since they take the panel's width instead of setting
// it.
float PanelRowWidth(const PanelRow& row) {
    switch (row.kind) {
        case PanelRow::kText:
            return PanelTextWidth(row.font, row.text) * row.scale;
        case PanelRow::kPair:
            // The gap lies inside the brackets and so shrinks with the text: widths 100 and 30
            // with a gap of 5 at scale 0.5 give 67.5. In an icon row the gaps are not scaled.
            return (PanelTextWidth(row.font, row.text) + ScaleX(5.0f) + PanelTextWidth(row.font, row.second)) *
                   row.scale;
        case PanelRow::kIcons: {
            float w = PanelTextWidth(row.font, row.text) * row.scale;
            for (const PanelItem& item : row.items)
                w += item.lead + item.slot + item.after + PanelTextWidth(row.font, item.text) * row.scale;
            return w;
        }
        default:
            return 0.0f;
    }
}

TextureRecord* PanelPicture(int32_t index) { return index >= 0 ? g_pScene->GetTextureImage(index) : nullptr; }

// A resource icon stretched to 27 x 27 followed by an amount.
PanelItem PanelResourceItem(CMap& map, int32_t kind, int32_t amount) {
    PanelItem item;
    item.lead = ScaleX(5.0f);
    // Slot and icon have the same width, so the centring in PanelDrawRow moves the icon by
    // nothing.
    item.slot = item.iconW = ScaleX(27.0f);
    item.iconH = ScaleY(27.0f);
    item.icon = map.Economy.GetResourceIcon(kind);
    item.after = ScaleX(5.0f);
    item.text = MenuNumber(amount);
    return item;
}

// A picture scaled to 27 high, or centred in a 27 wide slot.
PanelItem PanelPictureItem(int32_t picture, bool slotted) {
    PanelItem item;
    item.icon = picture;
    const TextureRecord* r = PanelPicture(picture);
    // One factor serves both sides, which keeps the picture's proportions: at screen scale 1 a
    // picture 40 wide and 54 high gets 0.5 and becomes 20 by 27. The height test prevents a
    // division by zero.
    const float i = r && r->height > 0 ? static_cast<float>(ScaleYInt(27)) / r->height : 1.0f;
    item.iconW = r ? static_cast<float>(r->width) * i : 0.0f;
    item.iconH = r ? static_cast<float>(r->height) * i : 0.0f;
    // In a fixed slot a wider picture sticks out equally on both sides without widening the row,
    // so a line of figures stays evenly spaced.
    item.slot = slotted ? ScaleX(27.0f) : item.iconW;
    return item;
}

PanelRow PanelLine(int32_t font, float scale, std::u16string text) {
    PanelRow row;
    row.font = font;
    row.scale = scale;
    row.text = std::move(text);
    // The height is fixed and does not follow the font; DrawInfoPanel picks its text scales around
    // this same 19.
    row.height = static_cast<float>(ScaleYInt(19));
    return row;
}

PanelRow PanelSeparator() {
    PanelRow row;
    row.kind = PanelRow::kSeparator;
    row.height = static_cast<float>(ScaleYInt(8));
    return row;
}

PanelRow PanelIcons(int32_t font, float scale, std::u16string label) {
    PanelRow row = PanelLine(font, scale, std::move(label));
    // Only the kind and the height differ from a plain line. The items start empty and the caller
    // appends them in drawing order.
    row.kind = PanelRow::kIcons;
    row.height = static_cast<float>(ScaleYInt(27));
    return row;
}

// The worker or resident row: a figure per place, then the tail naming the profession.
PanelRow PanelWorkersRow(CMap& map, const CBuildMenu& shop, int32_t labelSlot, const CBuildingDesc& desc,
                         int32_t capacity, int32_t font, float scale) {
    PanelRow row = PanelIcons(font, scale, PanelText(shop.texts[labelSlot]));
    // The desc is asked for once, before the loop, so each figure in the row shows the same
    // picture. If there is none, the places still take their 27 wide slots, just empty.
    const CUnitDesc* worker = map.UnitReg.GetUnitDesc(map.UnitReg.RandomUnitDesc(desc.WorkerKind));
    for (int32_t k = 0; k < capacity; ++k) row.items.push_back(PanelPictureItem(worker ? worker->PictureId : -1, true));
    const char16_t* profession = g_pScene->GetText(
        map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::ProfessionNameFirst, desc.WorkerKind)));
    // The order matters to the format text: the profession is argument 0 and the number of places
    // argument 1.
    const TextFormatArg args[2] = {TextFormatArg::Text(profession ? profession : u""), TextFormatArg::Number(capacity)};
    // The tail has no icon and a slot of 0, so it takes up only its lead and its text.
    PanelItem tail;
    tail.lead = ScaleX(5.0f);
    tail.text = PanelFormat(shop.texts[18], args, 2);
    row.items.push_back(tail);
    return row;
}

PanelRow PanelFlowRow(CMap& map, const CBuildMenu& shop, int32_t labelSlot, const TArray<CResource*>& list,
                      int32_t capacity, int32_t font, float scale) {
    PanelRow row = PanelIcons(font, scale, PanelText(shop.texts[labelSlot]));
    // Amounts are for a fully staffed level: a Stock of 2 with a capacity of 3 is listed as 6.
    // Null entries in the list are passed over.
    for (int32_t k = 0; k < list.count; ++k)
        if (const CResource* item = list[k])
            row.items.push_back(PanelResourceItem(map, item->Kind, item->Stock * capacity));
    return row;
}

// Whether the level's workers make goods the panel lists.
bool PanelWorkersMake(const CBuildingDesc& desc, const CBuildingLevelDesc& level) {
    // Asked once for the heading and again for the rows in PanelLevelRows, so that the heading
    // does not appear without rows beneath it.
    return !IsHouseType(desc.TypeCode) && desc.WorkerKind != kPanelAnyWorkerKind && level.WorkerCapacity > 0 &&
           level.Production.count > 0;
}

// The rows below the name of a kind that can be had: levels, the value or cost, builders and
// workers.
void PanelLevelRows(CMap& map, const CBuildMenu& shop, int32_t kind, const CBuildingDesc& desc, int32_t big, float sb,
                    int32_t small, float ss, std::vector<PanelRow>& rows) {
    rows.push_back(PanelSeparator());
    const CBuildingLevelDesc* first = desc.GetLevelDesc(0);
    // The heading stands over what the kind gives: its level's value, its residents or its
    // workers' goods. A kind that gives none of them (a statue) shows no heading over nothing.
    bool gives = IsHouseType(desc.TypeCode) || (first && PanelWorkersMake(desc, *first));
    for (const PanelValueLine& v : kPanelValueLines) gives = gives || v.typeCode == desc.TypeCode;
    if (gives) rows.push_back(PanelLine(big, sb, PanelText(shop.texts[14])));
    const int32_t levels = desc.Levels.count;
    // Kinds with a single level show neither the number of levels nor the "level 1" line further
    // down.
    if (levels > 1) {
        const TextFormatArg count = TextFormatArg::Number(levels);
        rows.push_back(PanelLine(small, ss, PanelFormat(shop.texts[13], &count, 1)));
    }
    const CBuildingLevelDesc* level = desc.GetLevelDesc(0);
    // Without a level 0 there is no cost or capacity to read, so the panel ends with the lines
    // added so far.
    if (!level) return;
    if (levels > 1) {
        // Levels are indexed from 0 but shown from 1, so the desc of level 0 is announced as 1.
        const TextFormatArg one = TextFormatArg::Number(1);
        rows.push_back(PanelLine(big, sb, PanelFormat(shop.texts[15], &one, 1)));
    }
    for (const PanelValueLine& v : kPanelValueLines) {
        if (v.typeCode != desc.TypeCode) continue;
        // A match ends the list: type 7 shows texts[23] with 20 and returns, with no cost, builder
        // or worker rows.
        const TextFormatArg value = TextFormatArg::Number(v.value);
        rows.push_back(PanelLine(big, sb, PanelFormat(shop.texts[v.slot], &value, 1)));
        return;
    }
    int32_t builders = 0;
    // GetLevelCost fills this list with resources that this function must delete. The rows keep
    // only an icon index and a formatted number from each, so nothing in them points at the
    // deleted objects.
    TArray<CResource*> cost;
    GetLevelCost(map, kind, 0, &builders, &cost, 1.0f);
    PanelRow costRow = PanelIcons(small, ss, PanelText(shop.texts[19]));
    for (int32_t k = 0; k < cost.count; ++k)
        if (const CResource* item = cost[k]) costRow.items.push_back(PanelResourceItem(map, item->Kind, item->Stock));
    rows.push_back(std::move(costRow));
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    cost.Free();
    PanelRow builderRow = PanelIcons(small, ss, PanelText(shop.texts[24]));
    const CUnitDesc* builder = map.UnitReg.GetUnitDesc(map.UnitReg.RandomUnitDesc(0));
    PanelItem builderItem = PanelPictureItem(builder ? builder->IconId : -1, false);
    // PanelPictureItem leaves no gap and no text, so both are added here to set the number beside
    // the icon.
    builderItem.after = ScaleX(5.0f);
    builderItem.text = MenuNumber(builders);
    builderRow.items.push_back(builderItem);
    rows.push_back(std::move(builderRow));
    const int32_t capacity = level->WorkerCapacity;
    if (IsHouseType(desc.TypeCode)) {
        rows.push_back(PanelWorkersRow(map, shop, 17, desc, capacity, small, ss));
    } else if (PanelWorkersMake(desc, *level)) {
        // A kind whose workers take nothing (fishers, woodcutters) still lists what they make.
        rows.push_back(PanelWorkersRow(map, shop, 16, desc, capacity, small, ss));
        if (level->Consumption.count > 0)
            rows.push_back(PanelFlowRow(map, shop, 20, level->Consumption, capacity, small, ss));
        rows.push_back(PanelFlowRow(map, shop, 21, level->Production, capacity, small, ss));
    }
}

// Lays a wrapped block out into the width at its scale at most, filling its lines and height.
void PanelLayOutBlock(PanelRow& row, const char16_t* text, float width, float height) {
    // row.scale goes in twice, as the starting scale and as the maximum, and the scale chosen
    // comes back through the local. The height is then taken from the actual lines, so a short
    // text does not claim the whole height allowed: 3 lines of a 20 high font at 0.9 make 54.
    float scale = row.scale;
    g_pScene->LayoutTextBox(text, &row.lines, &scale, row.font, width, height, row.scale);
    row.scale = scale;
    row.height = static_cast<float>(row.lines.Count()) * g_pScene->GetFontHeight(row.font) * scale;
}

// Pulls a panel that crosses a screen edge back inside. With size 300 on a screen of 1000, -40
// becomes 0, 800 becomes 700 and 400 stays; a panel wholly past the left edge, at -300 or less, is
// left where it is.
int32_t PanelPlace(int32_t at, int32_t size, int32_t screen) {
    if (at < 0 && at > -size) return 0;
    if (at > screen - size && at < screen + size) return screen - size;
    return at;
}

void PanelDrawRow(CMap& map, PanelRow& row, float left, float panelWidth, float cx, float top, float p,
                  uint32_t colour) {
    // The fade arrives in two forms: text and pictures take it from the colour's alpha byte, the
    // separator takes p directly.
    constexpr uint32_t word = CMenu::kDrawWord;
    switch (row.kind) {
        case PanelRow::kText:
            g_pScene->DrawText(row.font, row.text.c_str(), cx, top, row.scale, word, colour, 0, 0, -1);
            break;
        case PanelRow::kSeparator:
            map.HintPictures.DrawSeparator(static_cast<int32_t>(left), static_cast<int32_t>(top),
                                           static_cast<int32_t>(panelWidth), 0, p);
            break;
        case PanelRow::kBlock: {
            // Must be the same step as in PanelLayOutBlock, or the lines would run out of the
            // height reserved for the block.
            const float step = g_pScene->GetFontHeight(row.font) * row.scale;
            TextLines& lines = row.lines;
            for (int32_t i = 0; i < lines.Count(); ++i)
                g_pScene->DrawText(row.font, lines[i].c_str(), cx, top + step * static_cast<float>(i), row.scale, word,
                                   colour, 0, 0, -1);
            break;
        }
        case PanelRow::kPair: {
            // Label and number are centred together as one piece, then each is drawn from its left
            // end.
            const float start = cx - PanelRowWidth(row) / 2.0f;
            g_pScene->DrawText(row.font, row.text.c_str(), start, top, row.scale, word, colour, 0, -1, -1);
            const float second = start + (PanelTextWidth(row.font, row.text) + ScaleX(5.0f)) * row.scale;
            g_pScene->DrawText(row.font, row.second.c_str(), second, top, row.scale, word, colour, 0, -1, -1);
            break;
        }
        case PanelRow::kIcons: {
            float pos = cx - PanelRowWidth(row) / 2.0f;
            const float centre = top + row.height / 2.0f;
            g_pScene->DrawText(row.font, row.text.c_str(), pos, centre, row.scale, word, colour, 0, -1, 0);
            pos += PanelTextWidth(row.font, row.text) * row.scale;
            for (const PanelItem& item : row.items) {
                pos += item.lead;
                // A missing picture skips only the drawing; the advance below still happens, which
                // keeps the row in step with PanelRowWidth.
                if (TextureRecord* picture = PanelPicture(item.icon))
                    grDrawSprite(word, static_cast<int32_t>(pos + (item.slot - item.iconW) / 2.0f),
                                 static_cast<int32_t>(top + (row.height - item.iconH) / 2.0f),
                                 static_cast<int32_t>(item.iconW), static_cast<int32_t>(item.iconH), picture, 0, 0,
                                 picture->width, picture->height, colour, 0);
                pos += item.slot + item.after;
                if (!item.text.empty())
                    g_pScene->DrawText(row.font, item.text.c_str(), pos, centre, row.scale, word, colour, 0, -1, 0);
                pos += PanelTextWidth(row.font, item.text) * row.scale;
            }
            break;
        }
    }
}
}  // namespace

// Works in a fixed order: collect the rows, take the width from the unwrapped ones, wrap the
// blocks into it, sum the heights, then place and draw. Each stage needs the result of the one
// before.
void CBuildMenu::DrawInfoPanel(int32_t slot, float a) {
    const int32_t kind = KindInSlot(slot);
    // Fades are kept per card over all pages, so slot 2 on page 1 reads entry 2 + kCardsPerPage.
    const int32_t index = slot + kCardsPerPage * page;
    CBuildingDesc* desc = kind >= 0 && g_pMap ? WorldBuildingReg().GetBuildingDesc(kind) : nullptr;
    if (!desc || !g_pScene || index >= cardFade.count) return;
    const float h = cardFade[index].highlight;
    const float p = a * h;
    // Written as negated comparisons so that a NaN also leaves here, not only zero and negative
    // values.
    if (!(h > 0.0f) || !(p > 0.0f)) return;
    CMap& map = *g_pMap;
    const int32_t big = map.Fonts.TipsBigFont, small = map.Fonts.TipsFont;
    const char16_t* name = desc->GetNameText();
    float sb = 1.0f, ss = 1.0f;
    const float bigHeight = g_pScene->GetFontHeight(big), smallHeight = g_pScene->GetFontHeight(small);
    // The big font is only ever shrunk: with a row height of 19, a font 38 high gets 0.5 and one
    // 15 high stays at 1.
    if (bigHeight > static_cast<float>(ScaleYInt(19))) sb = static_cast<float>(ScaleYInt(19)) / bigHeight;
    // The small lines read at the size of the other panels' lines.
    if (smallHeight > 0.0f && smallHeight < static_cast<float>(ScaleYInt(19)))
        ss = static_cast<float>(ScaleYInt(19)) / smallHeight;

    std::vector<PanelRow> rows;
    rows.push_back(PanelLine(big, sb, name ? name : u""));
    // Wrapped blocks are laid out once the other rows give the width: (row, text, height).
    struct PendingBlock {
        // An index and not a pointer, because later push_back calls may move the rows in memory.
        size_t row;
        std::u16string text;
        int32_t height;
    };
    std::vector<PendingBlock> blocks;
    auto addBlock = [&](int32_t font, std::u16string text, int32_t height) {
        rows.push_back(PanelSeparator());
        PanelRow block;
        block.kind = PanelRow::kBlock;
        block.font = font;
        block.scale = font == small ? ss : sb;  // the most it is drawn at
        rows.push_back(std::move(block));
        blocks.push_back(PendingBlock{rows.size() - 1, std::move(text), height});
    };
    // The description comes before the lock checks, so locked kinds show it too. The 150 is an
    // unscaled height limit that is scaled when the block is laid out.
    if (const char16_t* text = desc->DescTextId >= 0 ? g_pScene->GetText(desc->DescTextId) : nullptr)
        addBlock(small, text, 150);
    const CScience* science = map.Research.FindScience(desc->ScienceId);
    // The first obstacle hides the rest: with the science unresearched, neither the population
    // needed nor the cost is shown.
    if (science && !science->IsResearched()) {
        const char16_t* scienceName = g_pScene->GetText(science->TitleTextId);
        const TextFormatArg arg = TextFormatArg::Text(scienceName ? scienceName : u"");
        addBlock(big, PanelFormat(texts[10], &arg, 1), 120);
    } else if (static_cast<float>(desc->PopulationThreshold) > map.Economy.ShownPopulation) {
        rows.push_back(PanelSeparator());
        PanelRow need = PanelLine(big, sb, PanelText(texts[27]));
        need.kind = PanelRow::kPair;
        need.second = MenuNumber(desc->PopulationThreshold);
        rows.push_back(std::move(need));
        PanelRow now = PanelLine(big, sb, PanelText(texts[28]));
        now.kind = PanelRow::kPair;
        // Truncated and not rounded: with 49.7 against a threshold of 50 this shows 49, where
        // rounding would show two equal numbers on a kind that is still locked.
        now.second = MenuNumber(static_cast<int32_t>(map.Economy.ShownPopulation));
        rows.push_back(std::move(now));
    } else {
        PanelLevelRows(map, *this, kind, *desc, big, sb, small, ss, rows);
    }

    float width = 0.0f;
    for (const PanelRow& row : rows) width = std::max(width, PanelRowWidth(row));
    // Blocks measure 0, so without this floor a short name alone would force the description into
    // a very narrow column.
    if (!blocks.empty()) width = std::max(width, static_cast<float>(ScaleXInt(200)));
    for (const PendingBlock& b : blocks)
        PanelLayOutBlock(rows[b.row], b.text.c_str(), width, static_cast<float>(ScaleYInt(b.height)));
    float height = 0.0f;
    for (const PanelRow& row : rows) height += row.height;

    const int32_t w = static_cast<int32_t>(width), hgt = static_cast<int32_t>(height);
    // At screen scale 1, content 200 wide gives 104 + 145 = 249, which leaves 49 for the frame;
    // content of 55 or less gives the smallest panel, 106.
    const int32_t panelWidth = ScaleXInt(104) + (w > ScaleXInt(55) ? w - ScaleXInt(55) : 2);
    const int32_t panelHeight = ScaleYInt(96) + (hgt > ScaleYInt(55) ? hgt - ScaleYInt(55) : 2);
    // Over the card where it is drawn, standing on its top edge.
    const int32_t left =
        PanelPlace(ScaleXInt(225 * slot + 171) - panelWidth / 2, panelWidth, g_pScene->GetScreenWidth());
    const int32_t top = PanelPlace(CardTop() - panelHeight, panelHeight, g_pScene->GetScreenHeight());
    map.HintPictures.DrawPanel(left, top, panelWidth, panelHeight, p);
    const float cx = static_cast<float>(left) + static_cast<float>(panelWidth) / 2.0f;
    // Halves the spare height above and below the rows: a panel 141 high around 100 of content
    // starts them 20.5 down.
    float y0 = static_cast<float>(top) + static_cast<float>(panelHeight - hgt) / 2.0f;
    uint32_t alpha = 0;
    // Squaring makes the text lag behind the panel, which is drawn with plain p: at p 0.5 the
    // alpha is 63, not 127.
    const float textAlpha = p * p * 255.0f;
    if (textAlpha >= 255.0f)
        alpha = 255;
    else if (textAlpha > 0.0f)
        alpha = static_cast<uint32_t>(textAlpha);
    const uint32_t colour = alpha << 24 | 0xFFFFFF;
    for (PanelRow& row : rows) {
        PanelDrawRow(map, row, static_cast<float>(left), static_cast<float>(panelWidth), cx, y0, p, colour);
        y0 += row.height;
    }
}
