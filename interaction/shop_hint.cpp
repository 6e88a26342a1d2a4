// The upgrade or repair panel: the cost panel under its own title and, for an upgrade, what the
// level brings: its number, its bonus, and the places, inputs and outputs of its workers.
#include "interaction/shop_hint.h"

#include <cmath>
#include <cstdint>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "settlement/units/unit_desc.h"
#include "world/drawing/cost_panel.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"
#include "world/map_placement.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
// The one draw word that the text and sprite calls of this panel's own sections share.
constexpr uint32_t kShopHintWord = 0x65010404;
constexpr int32_t kShopHintBufferSize = 1000;
// A worker kind whose buildings get neither the workers line nor the uses and makes lines.
constexpr int32_t kShopHintPriestKind = 6;
// The shortfall line: its height in 768-line pixels and its light red.
constexpr int32_t kShopHintShortLine = 22;
// The top byte is zero on purpose: DrawShopHint puts the panel's current alpha there, so the line
// fades with the other text.
constexpr uint32_t kShopHintShortColour = 0x00FF9C8Cu;

// The amount per worker for every place, held to what a number can show.
int32_t ShopHintAmount(int32_t perWorker, int32_t places) {
    // The product is taken in 64 bits, where two 32-bit factors can't overflow, and only then
    // clamped. 100000 per worker for 30000 places is 3000000000 and comes back as 2147483647
    // instead of wrapping to a negative number.
    const int64_t n = static_cast<int64_t>(perWorker) * places;
    return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : static_cast<int32_t>(n);
}

// The id from the interface table is used as a text id here. g_pScene is used unchecked in these
// helpers, which relies on DrawShopHint returning early when there is no scene.
const char16_t* ShopHintText(CMap& map, InterfaceEntry entry) {
    return g_pScene->GetText(map.Records.GetInterfaceSprite(entry));
}

// A null text measures 0, so a missing label takes no width here and moves the pen by nothing when
// drawn.
float ShopHintWidth(CMap& map, const char16_t* text, float scale) {
    return text ? g_pScene->GetTextWidth(map.Fonts.TipsFont, text) * scale : 0.0f;
}

// The level's bonus line: its text entry and the value at the level shown; false for a kind
// without one or a level beyond its table.
bool ShopHintBonus(int32_t type, int32_t level, InterfaceEntry* entry, int32_t* value) {
    const RuleConstants& r = g_ruleConstants;
    const int32_t* values = nullptr;
    // Three levels is the common table length; a case with a longer table must raise the count
    // itself, as Lodge does with 4.
    int32_t count = 3;
    switch (static_cast<BuildingType>(type)) {
        case BuildingType::Hangar:
            *entry = InterfaceEntry::StorageBonusText, values = r.StorageCapacityByLevel;
            break;
        case BuildingType::Lodge:
            *entry = InterfaceEntry::UnitCapacityBonusText, values = r.UnitCapacityByLevel, count = 4;
            break;
        case BuildingType::Altar:
            *entry = InterfaceEntry::AltarManaBonusText, values = r.AltarManaByLevel17;
            break;
        case BuildingType::GreatAltar:
            *entry = InterfaceEntry::AltarManaBonusText, values = r.AltarManaByLevel18;
            break;
        case BuildingType::School:
            *entry = InterfaceEntry::SchoolScienceBonusText, values = r.SchoolScienceByLevel23;
            break;
        case BuildingType::Academy:
            *entry = InterfaceEntry::SchoolScienceBonusText, values = r.SchoolScienceByLevel24;
            break;
        default:
            return false;
    }
    // The level counts from 0, so index 3 is refused for a Hangar and accepted for a Lodge. On
    // this exit *entry is already written while *value is not, so a caller may use the pair only
    // after true.
    if (level < 0 || level >= count) return false;
    *value = values[level];
    return true;
}

// A line of the level section, formatted into its own buffer, never past its end.
struct ShopHintLine {
    char16_t text[kShopHintBufferSize] = {};
    bool shown = false;
    void Format(const char16_t* format, const TextFormatArg* args, int32_t count) {
        // Without a format the line stays unshown, and the drawing code tests that flag before it
        // draws the text.
        if (!format) return;
        FormatTextArgs(text, kShopHintBufferSize, format, args, count);
        shown = true;
    }
};

// What the level section shows and how much room it takes.
struct ShopHintSection {
    bool shown = false;
    // The caller sets this before measuring. It may stay null as long as the section is never
    // measured, because drawing is tied to shown.
    const CBuildingDesc* desc = nullptr;
    const CBuildingLevelDesc* level = nullptr;  // null: the heading alone
    const char16_t* heading = nullptr;
    ShopHintLine levelLine, valueLine, tail;
    const char16_t* placesLabel = nullptr;
    int32_t places = 0;
    bool placesShown = false;  // the inhabitants or workers line
    bool resources = false;    // the makes line follows the workers line
    bool usesShown = false;    // ... after the uses line
    // Kept from measuring because the drawing starts a row at the centre minus half its width.
    // They have to be taken with the same text scale that the drawing uses.
    float placesWidth = 0.0f, usesWidth = 0.0f, makesWidth = 0.0f;
    int32_t height = 0;
    int32_t width = 0;
};

// Adds up the same advances that DrawShopHintResources makes: the label, then for a resource a gap
// of 5, an icon of 27, another gap of 5 and the digits. With no scaling, a label of 60 and two
// resources with digits 10 wide give 60 + 2 * 47 = 154. Null entries are skipped in both; change
// one and the row is no longer centred.
float ShopHintResourceLineWidth(CMap& map, const char16_t* label, const TArray<CResource*>& list, int32_t places,
                                float t) {
    float w = ShopHintWidth(map, label, t);
    char16_t digits[16];
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k])
            w += ScaleX(5.0f) + ScaleX(27.0f) + ScaleX(5.0f) +
                 ShopHintWidth(map, CostPanelDigits(ShopHintAmount(list[k]->Stock, places), digits), t);
    return w;
}

void ShopHintWiden(ShopHintSection* s, float width) {
    // The fraction is dropped, and the width only ever grows, so the lines can be offered in any
    // order.
    const auto w = static_cast<int32_t>(width);
    if (w > s->width) s->width = w;
}

// Needs s->desc set. It walks the section in the order DrawShopHintSection does, and each height
// added here is a step taken there. Unscaled, a producing building with a level line, a bonus and
// inputs takes 8 + 19 + 19 + 19 + 27 + 2 * 27 = 146.
void MeasureShopHintSection(CMap& map, ShopHintSection* s, int32_t levelIndex, float t) {
    s->shown = true;
    s->height = ScaleYInt(8) + ScaleYInt(19);
    s->heading = ShopHintText(map, InterfaceEntry::ShopHintHeading);
    ShopHintWiden(s, ShopHintWidth(map, s->heading, t));
    s->level = s->desc->GetLevelDesc(levelIndex);
    // With no description for this level the section ends after the heading, at 8 + 19 unscaled.
    if (!s->level) return;
    // A building with a single level gets no level line. The index counts from 0 and the player
    // reads it from 1, so index 1 shows as level 2.
    if (s->desc->Levels.count >= 2) {
        const TextFormatArg number = TextFormatArg::Number(levelIndex + 1);
        s->levelLine.Format(ShopHintText(map, InterfaceEntry::ShopHintLevelLine), &number, 1);
        s->height += ScaleYInt(19);
        ShopHintWiden(s, ShopHintWidth(map, s->levelLine.text, t));
    }
    InterfaceEntry entry = InterfaceEntry::None;
    int32_t value = 0;
    if (ShopHintBonus(s->desc->TypeCode, levelIndex, &entry, &value)) {
        const TextFormatArg number = TextFormatArg::Number(value);
        s->valueLine.Format(ShopHintText(map, entry), &number, 1);
        s->height += ScaleYInt(19);
        ShopHintWiden(s, ShopHintWidth(map, s->valueLine.text, t));
    }
    // A dwelling shows its residents but no uses or makes lines, whatever its level's production
    // holds.
    const bool dwelling = IsHouseType(s->desc->TypeCode);
    // Workers who take nothing (fishers, woodcutters) still list what they make.
    s->resources = !dwelling && s->desc->WorkerKind != kShopHintPriestKind && s->level->Production.count > 0;
    // A building that is no dwelling and lists no production ends here, with its level and bonus
    // lines only.
    if (!dwelling && !s->resources) return;
    s->placesShown = true;
    s->places = s->level->WorkerCapacity;
    s->placesLabel =
        ShopHintText(map, dwelling ? InterfaceEntry::ShopHintResidentsLabel : InterfaceEntry::ShopHintWorkersLabel);
    const int32_t kind = s->desc->WorkerKind;
    // Kinds 0 to 4 pick one of five consecutive text entries starting at ProfessionNameFirst. The
    // range test keeps other kinds from reading an unrelated entry; they get a row without a tail.
    const char16_t* profession = kind >= 0 && kind <= 4
                                     ? ShopHintText(map, InterfaceEntryAt(InterfaceEntry::ProfessionNameFirst, kind))
                                     : nullptr;
    if (profession) {
        const TextFormatArg args[2] = {TextFormatArg::Text(profession), TextFormatArg::Number(s->places)};
        s->tail.Format(ShopHintText(map, InterfaceEntry::ShopHintPlacesTail), args, 2);
    }
    // A slot of 27 is reserved per place, whatever the figure's own width. Unscaled, a label of
    // 80, four places and a tail of 60 make 80 + 108 + 60 = 248.
    s->placesWidth = ShopHintWidth(map, s->placesLabel, t) + ScaleX(27.0f) * static_cast<float>(s->places) +
                     (s->tail.shown ? ShopHintWidth(map, s->tail.text, t) : 0.0f);
    ShopHintWiden(s, s->placesWidth);
    s->height += ScaleYInt(27);
    if (!s->resources) return;
    s->usesWidth = ShopHintResourceLineWidth(map, ShopHintText(map, InterfaceEntry::ShopHintUsesLabel),
                                             s->level->Consumption, s->places, t);
    s->makesWidth = ShopHintResourceLineWidth(map, ShopHintText(map, InterfaceEntry::ShopHintMakesLabel),
                                              s->level->Production, s->places, t);
    // A building may make things from nothing. Its uses line then adds neither width nor height,
    // and the drawing skips it by this same flag.
    s->usesShown = s->level->Consumption.count > 0;
    if (s->usesShown) ShopHintWiden(s, s->usesWidth);
    ShopHintWiden(s, s->makesWidth);
    s->height += (s->usesShown ? 2 : 1) * ScaleYInt(27);
}

// Here the text is placed by its middle and its top, while the label rows below pass 0, -1, 0 and
// place it by its left end and the row's middle.
void DrawShopHintCentred(CMap& map, const char16_t* text, float centre, float top, float t, uint32_t colour) {
    if (text) g_pScene->DrawText(map.Fonts.TipsFont, text, centre, top, t, kShopHintWord, colour, 0, 0, -1);
}

// The places line: the label, one figure of a worker kind per place, the profession's tail.
void DrawShopHintPlaces(CMap& map, const ShopHintSection& s, float centre, float v, float t, uint32_t colour) {
    // The label, figures and tail hang on the middle of the row of 27, so text and pictures of
    // different heights line up.
    const float mid = v + static_cast<float>(ScaleYInt(27) / 2);
    float x = centre - s.placesWidth / 2.0f;
    if (s.placesLabel)
        g_pScene->DrawText(map.Fonts.TipsFont, s.placesLabel, x, mid, t, kShopHintWord, colour, 0, -1, 0);
    x += ShopHintWidth(map, s.placesLabel, t);
    // The description is fetched once for the row, so its figures all share one picture. If there
    // is none, the label and tail are still drawn with the slots left empty.
    const CUnitDesc* kind = map.UnitReg.GetUnitDesc(map.UnitReg.RandomUnitDesc(s.desc->WorkerKind));
    TextureRecord* figure = kind ? g_pScene->GetTextureImage(kind->PictureId) : nullptr;
    const float slot = ScaleX(27.0f);
    // Fixed before the loop, because the loop moves x and may stop early at the screen's edge; the
    // tail still belongs after the last slot.
    const float tailX = x + slot * static_cast<float>(s.places);
    // Figures past the screen's edge are not drawn, so a kind with a huge number of places stays cheap.
    const auto screenW = static_cast<float>(g_pScene->GetScreenWidth());
    // A figure keeps its own size and is centred in its slot: one 21 wide in a slot of 27 starts 3
    // pixels in.
    for (int32_t k = 0; figure && k < s.places && x < screenW; ++k, x += slot)
        grDrawSprite(kShopHintWord, static_cast<int32_t>(x + (slot - static_cast<float>(figure->width)) / 2.0f),
                     static_cast<int32_t>(mid - static_cast<float>(figure->height) / 2.0f), figure->width,
                     figure->height, figure, 0, 0, figure->width, figure->height, colour, 0);
    if (s.tail.shown)
        g_pScene->DrawText(map.Fonts.TipsFont, s.tail.text, tailX, mid, t, kShopHintWord, colour, 0, -1, 0);
}

// The width must come from ShopHintResourceLineWidth for the same label, list, places and scale,
// or the row sits off centre.
void DrawShopHintResources(CMap& map, const char16_t* label, const TArray<CResource*>& list, int32_t places,
                           float width, float centre, float v, float t, uint32_t colour) {
    const float mid = v + static_cast<float>(ScaleYInt(27) / 2);
    float x = centre - width / 2.0f;
    if (label) g_pScene->DrawText(map.Fonts.TipsFont, label, x, mid, t, kShopHintWord, colour, 0, -1, 0);
    x += ShopHintWidth(map, label, t);
    char16_t digits[16];
    for (int32_t k = 0; k < list.count; ++k) {
        if (!list[k]) continue;
        // The gaps and the icon's room are taken even when the icon is missing, as the measured
        // width counts them.
        x += ScaleX(5.0f);
        // The whole icon picture is stretched to the scaled 27 by 27 square, whatever its own
        // size.
        if (TextureRecord* icon = g_pScene->GetTextureImage(map.Economy.GetResourceIcon(list[k]->Kind)))
            grDrawSprite(kShopHintWord, static_cast<int32_t>(x), static_cast<int32_t>(v), ScaleXInt(27), ScaleYInt(27),
                         icon, 0, 0, icon->width, icon->height, colour, 0);
        x += ScaleX(27.0f) + ScaleX(5.0f);
        // The amount is for all the places together: a stock of 2 with 5 places shows 10.
        const char16_t* amount = CostPanelDigits(ShopHintAmount(list[k]->Stock, places), digits);
        g_pScene->DrawText(map.Fonts.TipsFont, amount, x, mid, t, kShopHintWord, colour, 0, -1, 0);
        x += ShopHintWidth(map, amount, t);
    }
}

void DrawShopHintSection(CMap& map, const ShopHintSection& s, int32_t left, int32_t top, int32_t width, float alpha,
                         float t) {
    const uint32_t colour = CostPanelTextColour(alpha);
    const auto centre = static_cast<float>(left + width / 2);
    // The section starts a fixed distance under the box's top, 5 + 19 + 27 = 51 on a screen 768
    // high. It doesn't follow the cost panel's measured height, so a change to that panel's upper
    // rows has to be matched here.
    float v = static_cast<float>(top) + 5.0f * static_cast<float>(g_pScene->GetScreenHeight()) / 768.0f +
              static_cast<float>(ScaleYInt(19) + ScaleYInt(27));
    map.HintPictures.DrawSeparator(left, static_cast<int32_t>(v), width, 0, alpha);
    v += static_cast<float>(ScaleYInt(8));
    DrawShopHintCentred(map, s.heading, centre, v, t, colour);
    v += static_cast<float>(ScaleYInt(19));
    if (!s.level) return;
    for (const ShopHintLine* line : {&s.levelLine, &s.valueLine}) {
        // An unshown line is passed over without moving down, so the next one takes its row.
        if (!line->shown) continue;
        DrawShopHintCentred(map, line->text, centre, v, t, colour);
        v += static_cast<float>(ScaleYInt(19));
    }
    if (!s.placesShown) return;
    DrawShopHintPlaces(map, s, centre, v, t, colour);
    v += static_cast<float>(ScaleYInt(27));
    if (!s.resources) return;
    if (s.usesShown) {
        DrawShopHintResources(map, ShopHintText(map, InterfaceEntry::ShopHintUsesLabel), s.level->Consumption, s.places,
                              s.usesWidth, centre, v, t, colour);
        v += static_cast<float>(ScaleYInt(27));
    }
    DrawShopHintResources(map, ShopHintText(map, InterfaceEntry::ShopHintMakesLabel), s.level->Production, s.places,
                          s.makesWidth, centre, v, t, colour);
}

// Junk and special objects are told apart before the repair flag is looked at, so for them the
// flag changes nothing. A null description falls through to the plain repair or upgrade title.
InterfaceEntry ShopHintTitle(const CBuildingDesc* desc, int32_t descIndex, int32_t repair) {
    if (desc && desc->TypeCode == BuildingType::Junk) return InterfaceEntry::UpgradeJunkHint;
    if (desc && desc->TypeCode == BuildingType::SpecialObject)
        return descIndex == 110 || descIndex == 136 ? InterfaceEntry::UpgradeTakeHint
                                                    : InterfaceEntry::UpgradeTreasureHint;
    return repair ? InterfaceEntry::RepairButtonHint : InterfaceEntry::UpgradeButtonHint;
}
}  // namespace

// Measures the parts first, since the box must be sized and placed before its ground is drawn,
// then draws panel, section and shortfall into it. x is the box's middle; a negative anchor puts
// the box above y, any other below it. The result is 1 even when nothing was drawn.
int32_t DrawShopHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, int32_t builders,
                     const TArray<CResource*>* cost, const char16_t* name, int32_t descIndex, int32_t levelIndex,
                     int32_t repair, const char16_t* shortfall) {
    // Written as a negated comparison so that a NaN alpha returns here as well as zero and below.
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(descIndex);
    CostPanel panel;
    // This also sets panel.titleScale, which the section and the shortfall line are measured and
    // drawn with, so it has to run before them.
    MeasureCostPanel(map, &panel, ShopHintText(map, ShopHintTitle(desc, descIndex, repair)), name, builders, cost);
    ShopHintSection section;
    section.desc = desc;
    // Repairs, junk, special objects and unknown buildings get the cost panel alone;
    // section.height and section.width then stay 0 and leave the box's size as it is.
    if (desc && !repair && desc->TypeCode != BuildingType::Junk && desc->TypeCode != BuildingType::SpecialObject)
        MeasureShopHintSection(map, &section, levelIndex, panel.titleScale);
    int32_t contentW = section.width > panel.contentWidth ? section.width : panel.contentWidth;
    // An empty text counts as no shortfall, so it reserves no blank line.
    const bool hasShortfall = shortfall && *shortfall;
    const int32_t shortH = hasShortfall ? ScaleYInt(kShopHintShortLine) : 0;
    if (hasShortfall) {
        const auto w = static_cast<int32_t>(ShopHintWidth(map, shortfall, panel.titleScale));
        if (w > contentW) contentW = w;
    }
    // The margins are 14 across and 10 down. Unscaled, a panel 100 high with a section of 146 and
    // a shortfall line makes a box of 100 + 146 + 22 + 10 = 278.
    const int32_t bw = contentW + ScaleXInt(14), bh = panel.contentHeight + section.height + shortH + ScaleYInt(10);
    int32_t left = x - bw / 2, top = anchor < 0 ? y - bh : y;
    // This may shift left and top, so whatever uses the box's position has to come after it.
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    // The noted rectangle must be the final one: the quest marks ask the same HintArea whether
    // they would cover a panel, and give way if so.
    map.HintArea.NotePanel(left, top, bw, bh);
    // Drawn before the section and the shortfall, which lie on top of it, and given the full box
    // height so that its ground reaches under both.
    DrawCostPanel(map, panel, left, top, bw, bh, alpha, IsUpgradeForcedByTip());
    if (section.shown) DrawShopHintSection(map, section, left, top, bw, alpha, panel.titleScale);
    // The shortfall in a light red that reads on the panel's dark ground, under all the rest.
    if (hasShortfall)
        DrawShopHintCentred(map, shortfall, static_cast<float>(left + bw / 2),
                            static_cast<float>(top + bh - ScaleYInt(5) - shortH + ScaleYInt(3)), panel.titleScale,
                            (CostPanelTextColour(alpha) & 0xFF000000u) | kShopHintShortColour);
    return 1;
}
