// The information panel over a building: its name and level, the builders of a site, or the
// state, work, bonus and action rows of a finished building. Measured, placed and then drawn.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_hint.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_look.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_economy.h"
#include "world/map_fonts.h"
#include "world/map_hint_area.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/map_records.h"
#include "world/map_text_tables.h"
#include "world/map_units.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
// Draws a building's information panel in two passes that share one BuildingHintPass: the first
// adds up the content height hc and the widest line wc, the second walks pass.row down the same
// sections and paints them. The box is sized and placed between the two, so a section's condition
// and row heights have to agree in both. CBuilding::DrawHint runs the sequence; the Panel helpers
// handle single rows, and the BuildingHint functions supply texts, buttons and the action offer of
// a selected finished building. Layout distances are base units multiplied by k or sx across and
// by t down.
constexpr uint32_t PanelkHintWord = 0x65010404u;
// The unit status that is followed by the building's percentage. Measuring and drawing both test
// for it, so the width reserved and the text drawn stay in step.
constexpr int32_t PanelkHintBuilderStatus = 18;

// A negative id stands for "no text" and gives null, as does a missing scene, so callers can pass
// ids straight from the data tables.
const char16_t* PanelHintText(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetText(id) : nullptr; }

// Lets float text widths widen the integer content width. The fraction is cut before comparing:
// with a = 100, b = 100.9 leaves 100 and b = 101.2 gives 101.
int32_t PanelHintMax(int32_t a, float b) {
    const auto v = static_cast<int32_t>(b);
    return v > a ? v : a;
}

// Widening char by char is enough here, because std::to_string yields plain digits and at most a
// leading minus sign.
std::u16string PanelHintDigits(int32_t n) {
    std::u16string out;
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    return out;
}

// The bonus text entry and the value at the building's level, for the kinds that have one; a
// level past the table reads its last value.
bool PanelHintBonus(int32_t type, int32_t level, InterfaceEntry* entry, int32_t* value) {
    // For a building kind without a bonus the function returns false and leaves entry and value
    // untouched, so the caller must look at the result before using them.
    const RuleConstants& r = g_ruleConstants;
    const int32_t* values = nullptr;
    switch (static_cast<BuildingType>(type)) {
        case BuildingType::Lodge:
            *entry = InterfaceEntry::UnitCapacityBonusText, values = r.UnitCapacityByLevel;
            break;
        case BuildingType::Hangar:
            *entry = InterfaceEntry::StorageBonusText, values = r.StorageCapacityByLevel;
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
            // Leaves before the table read below, where values would still be null.
            return false;
    }
    *value = values[level < 0 ? 0 : (level > 2 ? 2 : level)];
    return true;
}

// A row of resources: the label, then per item its icon and the amount times the workers.
struct PanelHintResourceRow {
    const char16_t* label = nullptr;
    std::vector<std::pair<int32_t, std::u16string>> items;  // icon id, number
    float width = 0.0f;
};

// Measures a row while building it, so that PanelHintDrawRow can centre it without measuring
// again. The label pointer is kept rather than copied, so its text must outlive the row. The
// caller tells an empty row by its items, not by its width, since the label is counted in any
// case.
PanelHintResourceRow PanelHintMakeRow(const BuildingHintPass& pass, const char16_t* label,
                                      const TArray<CResource*>& list, int32_t workers) {
    PanelHintResourceRow row;
    row.label = label;
    row.width = HintPanelTextWidth(pass.f.title, label, pass.f.titleScale);
    for (int32_t i = 0; i < list.count; ++i) {
        const CResource* item = list[i];
        if (!item) continue;
        // Kind indexes the economy's resource records, where the icon is looked up. A kind outside
        // the table leaves record null; the item then keeps its number and its icon space, but has
        // icon id -1 and no picture.
        const int32_t kind = item->Kind;
        const CResource* record =
            kind >= 0 && kind < WorldEconomy().Resources.count ? WorldEconomy().Resources[kind] : nullptr;
        // The listed stock is per worker: a stock of 3 with 4 workers shows 12. With no workers
        // the item still appears, with the number 0.
        std::u16string number = PanelHintDigits(item->Stock * workers);
        // Gap, icon column and gap come to 37 units at sx, followed by the number.
        // PanelHintDrawRow moves x by the same steps; a change to one needs the same change in the
        // other, or the row drifts off centre.
        row.width += 5.0f * pass.sx + 27.0f * pass.sx + 5.0f * pass.sx +
                     HintPanelTextWidth(pass.f.body, number.c_str(), pass.f.bodyScale);
        row.items.emplace_back(record ? record->IconId : -1, std::move(number));
    }
    return row;
}

// Starts half the measured width left of the centre line and moves x along through label, gaps,
// icons and numbers. Texts are placed by the row's vertical middle, icons by its top.
void PanelHintDrawRow(BuildingHintPass& pass, const PanelHintResourceRow& row) {
    const int32_t k = pass.f.k, t = pass.f.t;
    float x = pass.xc - row.width / 2.0f;
    const float mid = pass.row + static_cast<float>(27 * t) / 2.0f;
    HintPanelTextLeftMid(pass.f.title, row.label, x, mid, pass.f.titleScale, pass.textColour);
    x += HintPanelTextWidth(pass.f.title, row.label, pass.f.titleScale);
    for (const auto& item : row.items) {
        x += 5.0f * pass.sx;
        // An icon that is absent or fails to load skips just the sprite; x still moves past its
        // column, so the numbers stay where they were measured.
        if (TextureRecord* icon = item.first >= 0 ? g_pScene->GetTextureImage(item.first) : nullptr)
            grDrawSprite(PanelkHintWord, static_cast<int32_t>(x), static_cast<int32_t>(pass.row), 27 * k, 27 * t, icon,
                         0, 0, icon->width, icon->height, pass.textColour, 0);
        x += 27.0f * pass.sx + 5.0f * pass.sx;
        HintPanelTextLeftMid(pass.f.body, item.second.c_str(), x, mid, pass.f.bodyScale, pass.textColour);
        x += HintPanelTextWidth(pass.f.body, item.second.c_str(), pass.f.bodyScale);
    }
    // The 27 * t step is the height DrawHint reserves per resource row.
    pass.row += static_cast<float>(27 * t);
}

// Takes 8 * t of height, which is the 8 * t that DrawHint adds to hc for a section that opens with
// a separator.
void PanelHintSeparator(BuildingHintPass& pass) {
    WorldHintPictures().DrawSeparator(pass.x, static_cast<int32_t>(pass.row), pass.width, 0, pass.a);
    pass.row += static_cast<float>(8 * pass.f.t);
}

// The caller passes the row height as advance instead of having it read from the font. It must
// equal what was added to hc for this line, otherwise the rows below shift against the box.
void PanelHintCentred(BuildingHintPass& pass, const char16_t* text, bool title, int32_t advance) {
    HintPanelTextCentred(title ? pass.f.title : pass.f.body, text, pass.xc, pass.row,
                         title ? pass.f.titleScale : pass.f.bodyScale, pass.textColour);
    pass.row += static_cast<float>(advance);
}
}  // namespace

std::u16string BuildingHintFormat(const char16_t* format, int32_t n) {
    if (!format) return {};
    const TextFormatArg arg = TextFormatArg::Number(n);
    std::u16string view(format);
    // The spare 32 characters leave room for the number, so the first try normally fits.
    std::vector<char16_t> buf(view.size() + 32);
    for (;;) {
        const int32_t used = FormatTextArgs(buf.data(), static_cast<int32_t>(buf.size()), format, &arg, 1);
        // A result that reaches the last places of the buffer may have been cut off, so it is
        // formatted again in a buffer twice as large. For a 10 character format the buffer holds
        // 42, and up to 40 used characters are accepted.
        if (used < static_cast<int32_t>(buf.size()) - 1) return std::u16string(buf.data(), static_cast<size_t>(used));
        buf.resize(buf.size() * 2);
    }
}

// Goes from entry to text id through the world records, then from id to text through the scene.
// Without a map there are no records to ask, so the answer is null.
const char16_t* BuildingHintEntryText(InterfaceEntry entry) {
    return g_pMap ? PanelHintText(WorldRecords().GetInterfaceSprite(entry)) : nullptr;
}

// Null without a map, so a caller has to test the button before touching it.
CControl* BuildingHintButton(int32_t index) { return g_pMap ? MapHintButton(*g_pMap, index) : nullptr; }

namespace {
// A finished building whose level needs a road to the city hall that it lacks pays nothing: the
// panel says which road it waits for. Null while it is linked or needs no link.
const char16_t* BuildingHintRoadLine(const CBuilding& b, const CBuildingLevelDesc* level) {
    // A connection of any kind, a missing level description or a missing scene gives null, and
    // DrawHint then leaves out the road section.
    if (!level || b.GetConnection() != 0 || !g_pScene) return nullptr;
    return g_pScene->GetTextByKey(level->AccessType == 2 ? "BUILD_NO_STONE_ROAD_TEXT" : "BUILD_NO_ROAD_TEXT",
                                  "GlobalText");
}
}  // namespace

// Measures the content, sizes and clamps the box, then draws from the top down. The locals filled
// while measuring (stateLine, roadLine, revolt, workRows, bonus, the rows and the offer) decide
// what the drawing half shows, so a new section needs its height and width added in the first half
// and a matching block in the second. The result is 1 on every path, including those that draw
// nothing.
int32_t CBuilding::DrawHint(float alpha) {
    if (!g_pMap || !g_pScene) return 1;
    // A building on its way off the map (freed, cleared, torn down, faded away) shows no panel and
    // gives up its selection at once, also while a window holds the world before it is taken off.
    if (PendingRemoval) {
        IsSelected = 0;
        TooltipAlpha = 0.0f;
        return 1;
    }
    const CBuildingDesc* desc = GetDesc();
    BuildingHintPass pass;
    pass.p = alpha;
    // A selected building's panel follows the building's own Alpha, while a hover label is also
    // scaled by TooltipAlpha: with alpha 1, Alpha 0.8 and TooltipAlpha 0.5 it is drawn at 0.4, and
    // at 0.8 once selected.
    pass.a = IsSelected ? alpha * Alpha : TooltipAlpha * alpha * Alpha;
    // Written as "not greater than zero" so that a NaN alpha ends here too, along with a missing
    // description.
    if (!(pass.a > 0.0f) || !desc) return 1;
    pass.f = HintPanelFontsNow();
    const int32_t k = pass.f.k, t = pass.f.t;
    pass.sx = ScaleX(1.0f);
    pass.sy = ScaleY(1.0f);
    pass.costFont = WorldFonts().ShopFont;
    const float costLine = g_pScene->GetFontHeight(pass.costFont);
    // Shrinks the cost font to a line of 25 units but never enlarges it: at sy 1 a line height of
    // 50 gives scale 0.5, while 20 keeps the default 1.0. The first test keeps a zero height out
    // of the division.
    if (costLine > 0.0f && 25.0f * pass.sy / costLine < 1.0f) pass.costScale = 25.0f * pass.sy / costLine;
    pass.textColour = HintPanelTextColour(pass.a);
    // Level counts from 0, so the first level is shown as 1.
    const std::u16string levelLine =
        BuildingHintFormat(BuildingHintEntryText(InterfaceEntry::BuildingLevelText), Level + 1);
    if (const CUnitDesc* builderKind = WorldUnitReg().GetUnitDesc(WorldUnitReg().RandomUnitDesc(0))) {
        if (TextureRecord* icon =
                builderKind->SmallIconId >= 0 ? g_pScene->GetTextureImage(builderKind->SmallIconId) : nullptr) {
            pass.builderIcon = builderKind->SmallIconId;
            // Width at a height of 27 * t with the proportions kept: a 40 by 54 icon at t = 1
            // becomes 40 * 27 / 54 = 20 wide. The product comes first so that the integer part
            // loses nothing, and a zero height falls back to the plain width.
            pass.builderIconW = icon->height > 0
                                    ? static_cast<float>(icon->width * 27 * t) / static_cast<float>(icon->height)
                                    : static_cast<float>(icon->width);
        }
    }
    const int32_t type = desc->TypeCode;
    const CBuildingLevelDesc* level = GetLevelDesc();
    const bool built = IsBuilt() != 0;

    // Measure: title and level.
    const char16_t* name = PanelHintText(desc->NameTextId);
    pass.hc = 19 * t;
    pass.wc = static_cast<int32_t>(HintPanelTextWidth(pass.f.title, name, pass.f.titleScale));
    // Found things show no level. The flag is kept for the drawing half, where the same line must
    // be left out.
    const bool levelRow = !IsFoundThingType(type);
    if (levelRow) {
        pass.hc += 19 * t;
        pass.wc = PanelHintMax(pass.wc, HintPanelTextWidth(pass.f.title, levelLine.c_str(), pass.f.titleScale));
    }
    // Reserves room for a three-digit percentage, whatever the current number is, so the status
    // line does not shift sideways as the work advances.
    const float percentW = HintPanelTextWidth(pass.f.body, u" 000%", pass.f.bodyScale);
    const char16_t* noBuilder = PanelHintText(BuildingWorkerTexts[0]);
    // Without a level description the capacity is 0, so the line for a free builder's place is
    // neither measured nor drawn.
    const int32_t capacity = level ? level->BuilderCapacity : 0;
    TextLines obelisk;
    float obeliskScale = pass.f.titleScale;
    const char16_t* stateLine = nullptr;
    const char16_t* roadLine = nullptr;
    bool workRows = false, revolt = false;
    PanelHintResourceRow inRow, outRow;
    InterfaceEntry bonusEntry = InterfaceEntry::None;
    int32_t bonusValue = 0;
    bool bonus = false;
    std::u16string bonusLine;
    // Keeps its defaults, with no button and no fire alarm, unless the building is finished and
    // selected. It owns its cost resources and has to live until the drawing at the end.
    BuildingHintOffer offer;
    if (!built) {
        for (int32_t i = 0; i < Builders.count; ++i) {
            // A builder's block is 49 units high: separator 8, name row 25 and status row 16, the
            // same steps the drawing loop takes.
            pass.hc += 49 * t;
            CUnit* unit = WorldUnitReg().FindUnit(Builders[i]);
            if (!unit) continue;
            unit->ClearSiteWaitStatus();
            // The status indexes UnitActionTexts, so a value outside the table must be turned away
            // before the lookups below. The drawing loop repeats this test.
            if (unit->GetStatusText() < 0 || unit->GetStatusText() >= kUnitActionTextCount) continue;
            const float names = HintPanelTextWidth(pass.f.body, PanelHintText(unit->GetFirstName()), 1.0f) +
                                HintPanelTextWidth(pass.f.body, PanelHintText(unit->GetSurname()), 1.0f);
            // The 35 * k beside the names is the 30 * k icon column plus the 5 * k gap between
            // first name and surname. The names are measured at scale 1, hence the multiplication
            // by bodyScale.
            pass.wc = PanelHintMax(pass.wc, static_cast<float>(35 * k) + names * pass.f.bodyScale);
            pass.wc = PanelHintMax(
                pass.wc, HintPanelTextWidth(pass.f.body, PanelHintText(UnitActionTexts[unit->GetStatusText()]),
                                            pass.f.bodyScale) +
                             (unit->GetStatusText() == PanelkHintBuilderStatus ? percentW : 0.0f));
        }
        if (Builders.count < capacity) {
            // Separator 8 plus one body line of 16.
            pass.hc += 24 * t;
            pass.wc = PanelHintMax(pass.wc, HintPanelTextWidth(pass.f.body, noBuilder, pass.f.bodyScale));
        }
    } else {
        if (type == BuildingType::Obelisk && Level == 0 && desc->TitleTextId >= 0) {
            if (const char16_t* text = PanelHintText(desc->TitleTextId)) {
                // The layout receives obeliskScale by address, so the height below and the drawing
                // later use the scale it leaves there, not titleScale.
                g_pScene->LayoutTextBox(text, &obelisk, &obeliskScale, pass.f.title, ScaleX(320.0f), ScaleY(150.0f),
                                        pass.f.titleScale);
                if (obelisk.count > 0) {
                    pass.hc = static_cast<int32_t>(static_cast<float>(pass.hc + 8 * t) +
                                                   static_cast<float>(obelisk.count) *
                                                       g_pScene->GetFontHeight(pass.f.title) * obeliskScale);
                    // Claims the full box width even when the wrapped lines are shorter.
                    pass.wc = PanelHintMax(pass.wc, ScaleX(320.0f));
                }
            }
        }
        // Damage and fire replace the road, work and bonus sections instead of adding to them.
        // When both hold, the repair text wins.
        if (IsDamaged() || IsOnFire()) {
            stateLine = BuildingHintEntryText(IsDamaged() ? InterfaceEntry::BuildingRepairText
                                                          : InterfaceEntry::BuildingOnFireText);
            pass.hc += 8 * t + 19 * t;
            pass.wc = PanelHintMax(pass.wc, HintPanelTextWidth(pass.f.title, stateLine, pass.f.titleScale));
        } else {
            roadLine = BuildingHintRoadLine(*this, level);
            if (roadLine) {
                pass.hc += 8 * t + 19 * t;
                pass.wc = PanelHintMax(pass.wc, HintPanelTextWidth(pass.f.title, roadLine, pass.f.titleScale));
            }
            if (!IsHouseType(type) && desc->WorkerKind != 6) {
                revolt = HasRevoltingWorker() != 0;
                if (revolt) {
                    // Separator 8 and two title lines of 19, 46 units together.
                    pass.hc += 8 * t + 19 * t + 19 * t;
                    pass.wc = PanelHintMax(
                        pass.wc,
                        HintPanelTextWidth(pass.f.title, BuildingHintEntryText(InterfaceEntry::BuildingNoWorkLine1),
                                           pass.f.titleScale));
                    pass.wc = PanelHintMax(
                        pass.wc,
                        HintPanelTextWidth(pass.f.title, BuildingHintEntryText(InterfaceEntry::BuildingNoWorkLine2),
                                           pass.f.titleScale));
                }
                if (level && level->WorkerCapacity > 0) {
                    // A row without goods says nothing: only the rows that list something show,
                    // and the section with its separator only when one of them does. A building
                    // without work places (junk, a found object) makes nothing: what its level
                    // lists is what clearing or opening it gives, not a day's work.
                    inRow = PanelHintMakeRow(pass, BuildingHintEntryText(InterfaceEntry::BuildingInputsText),
                                             level->Consumption, Workers.count);
                    outRow = PanelHintMakeRow(pass, BuildingHintEntryText(InterfaceEntry::BuildingOutputsText),
                                              level->Production, Workers.count);
                    const int32_t rows = (inRow.items.empty() ? 0 : 1) + (outRow.items.empty() ? 0 : 1);
                    workRows = rows > 0;
                    // One separator for the whole section, then 27 per row shown: 35 units for one
                    // row and 62 for two.
                    if (workRows) pass.hc += 8 * t + rows * 27 * t;
                    if (!inRow.items.empty()) pass.wc = PanelHintMax(pass.wc, inRow.width);
                    if (!outRow.items.empty()) pass.wc = PanelHintMax(pass.wc, outRow.width);
                }
            }
            bonus = PanelHintBonus(type, Level, &bonusEntry, &bonusValue);
            if (bonus) {
                pass.hc += 8 * t + 19 * t;
                bonusLine = BuildingHintFormat(BuildingHintEntryText(bonusEntry), bonusValue);
                pass.wc = PanelHintMax(pass.wc, HintPanelTextWidth(pass.f.body, bonusLine.c_str(), pass.f.bodyScale));
            }
        }
        // Has to run before the box is sized, because it measures the button and cost row into the
        // pass.
        if (IsSelected) BuildingHintChooseOffer(*this, pass, &offer);
    }

    // Size and place.
    HintPanelSize(pass.f, pass.wc, pass.hc, &pass.width, &pass.height);
    // A hover label is centred on TooltipX with its bottom edge at TooltipY. Adding the camera
    // offset turns map coordinates into screen coordinates.
    if (!IsSelected) {
        pass.x = static_cast<int32_t>(static_cast<float>(TooltipX - pass.width / 2) + WorldCamera().CameraX);
        pass.y = static_cast<int32_t>(static_cast<float>(TooltipY - pass.height) + WorldCamera().CameraY);
    } else {
        const Point2i at =
            Point2i::FromFloats(AnchorX + static_cast<float>(SpriteOffsetX) - static_cast<float>(pass.width / 2),
                                AnchorY + static_cast<float>(SpriteOffsetY) - static_cast<float>(pass.height));
        // A selected panel is raised by the current sprite's height, so it stands above the
        // building, and then lowered by 7 * t.
        const int32_t y0 = at.y + 7 * t - GetCurrentSpriteHeight();
        pass.x = static_cast<int32_t>(static_cast<float>(at.x) + WorldCamera().CameraX);
        pass.y = static_cast<int32_t>(static_cast<float>(y0) + WorldCamera().CameraY);
    }
    const bool pullDown = built && static_cast<float>(WorldHintArea().HintAreaTop) < AnchorY;
    HintPanelClamp(pass.width, pass.height, pullDown, &pass.x, &pass.y);
    // Painted before any content, since whatever is drawn later lies on top of it.
    WorldHintPictures().DrawPanel(pass.x, pass.y, pass.width, pass.height, pass.a);
    CControl* close = BuildingHintButton(0);
    if (!IsSelected) WorldHintArea().NoteLabel(pass.x, pass.y, pass.width, pass.height);
    if (IsSelected) {
        WorldHintArea().NotePanel(pass.x, pass.y, pass.width, pass.height);
        // Kept in map coordinates, as the click test compares map points.
        PanelRect[0] = pass.width - 30 * k;
        PanelRect[1] = pass.height - 16 * t;
        PanelRect[2] = pass.x + 15 * k - static_cast<int32_t>(WorldCamera().CameraX);
        PanelRect[3] = pass.y + 8 * t - static_cast<int32_t>(WorldCamera().CameraY);
        if (close) {
            close->visible = 1;
            close->x = pass.x + pass.width - close->width - 5 * k;
            close->y = pass.y;
            close->Draw(pass.a);
        }
    }

    // Draw.
    pass.xc = static_cast<float>(pass.x + pass.width / 2);
    // Centres the content vertically: a box 200 high with hc = 150 starts 25 below its top. This
    // holds as long as the advances below add up to hc.
    pass.row = static_cast<float>(pass.y + (pass.height - pass.hc) / 2);
    PanelHintCentred(pass, name, true, 19 * t);
    if (levelRow) PanelHintCentred(pass, levelLine.empty() ? nullptr : levelLine.c_str(), true, 19 * t);
    if (!built) {
        for (int32_t i = 0; i < Builders.count; ++i) {
            CUnit* unit = WorldUnitReg().FindUnit(Builders[i]);
            if (!unit || unit->GetStatusText() < 0 || unit->GetStatusText() >= kUnitActionTextCount) continue;
            PanelHintSeparator(pass);
            const char16_t* first = PanelHintText(unit->GetFirstName());
            const char16_t* surname = PanelHintText(unit->GetSurname());
            const float firstW = HintPanelTextWidth(pass.f.body, first, pass.f.bodyScale);
            const float n =
                static_cast<float>(35 * k) + firstW + HintPanelTextWidth(pass.f.body, surname, pass.f.bodyScale);
            // The name row is centred as a whole: icon column, first name, gap and surname.
            const float x1 = pass.xc - n / 2.0f;
            const float mid = pass.row + static_cast<float>(25 * t / 2);
            const CUnitDesc* kind = unit->GetDesc();
            // The icon is drawn at its own size, centred in the 25 * t row. Without one, the names
            // still begin 30 * k in, as they were measured.
            if (TextureRecord* icon = kind && kind->IconId >= 0 ? g_pScene->GetTextureImage(kind->IconId) : nullptr)
                grDrawSprite(PanelkHintWord, static_cast<int32_t>(x1),
                             static_cast<int32_t>(pass.row) + 25 * t / 2 - icon->height / 2, icon->width, icon->height,
                             icon, 0, 0, icon->width, icon->height, pass.textColour, 0);
            HintPanelTextLeftMid(pass.f.body, first, x1 + static_cast<float>(30 * k), mid, pass.f.bodyScale,
                                 pass.textColour);
            HintPanelTextLeftMid(pass.f.body, surname,
                                 x1 + static_cast<float>(30 * k) + firstW + static_cast<float>(5 * k), mid,
                                 pass.f.bodyScale, pass.textColour);
            pass.row += static_cast<float>(25 * t);
            const char16_t* status = PanelHintText(UnitActionTexts[unit->GetStatusText()]);
            const float statusW = HintPanelTextWidth(pass.f.body, status, pass.f.bodyScale);
            const bool working = unit->GetStatusText() == PanelkHintBuilderStatus;
            // Centres status and percentage together, using the reserved percentW rather than the
            // width of the actual number.
            const float sx0 = pass.xc - (statusW + (working ? percentW : 0.0f)) / 2.0f;
            HintPanelTextLeftTop(pass.f.body, status, sx0, pass.row, pass.f.bodyScale, pass.textColour);
            if (working)
                HintPanelTextLeftTop(pass.f.body, UnitHintPercent(*this).c_str(), sx0 + statusW, pass.row,
                                     pass.f.bodyScale, pass.textColour);
            pass.row += static_cast<float>(16 * t);
        }
        if (Builders.count < capacity) {
            PanelHintSeparator(pass);
            PanelHintCentred(pass, noBuilder, false, 16 * t);
        }
    } else {
        if (obelisk.count > 0) {
            PanelHintSeparator(pass);
            const float line = g_pScene->GetFontHeight(pass.f.title) * obeliskScale;
            for (int32_t i = 0; i < obelisk.count; ++i) {
                HintPanelTextCentred(pass.f.title, obelisk[i].c_str(), pass.xc, pass.row, obeliskScale,
                                     pass.textColour);
                // Cut to a whole pixel after each line: from 100 with a line height of 18.6 the
                // rows begin at 118 and then 136.
                pass.row = static_cast<float>(static_cast<int32_t>(pass.row + line));
            }
        }
        // The same test that chose stateLine while measuring; the road, work and bonus sections
        // were measured just for its other branch.
        if (IsDamaged() || IsOnFire()) {
            PanelHintSeparator(pass);
            PanelHintCentred(pass, stateLine, true, 19 * t);
        } else {
            if (roadLine) {
                PanelHintSeparator(pass);
                PanelHintCentred(pass, roadLine, true, 19 * t);
            }
            if (revolt) {
                PanelHintSeparator(pass);
                PanelHintCentred(pass, BuildingHintEntryText(InterfaceEntry::BuildingNoWorkLine1), true, 19 * t);
                PanelHintCentred(pass, BuildingHintEntryText(InterfaceEntry::BuildingNoWorkLine2), true, 19 * t);
            }
            if (workRows) {
                PanelHintSeparator(pass);
                if (!inRow.items.empty()) PanelHintDrawRow(pass, inRow);
                if (!outRow.items.empty()) PanelHintDrawRow(pass, outRow);
            }
            if (bonus) {
                PanelHintSeparator(pass);
                PanelHintCentred(pass, bonusLine.empty() ? nullptr : bonusLine.c_str(), false, 19 * t);
            }
        }
        // Comes after the other sections because it continues from the pass.row they leave behind.
        if (IsSelected) BuildingHintDrawOffer(*this, pass, offer);
    }
    // Left until last so that the close button's own hint is not covered by the panel's content.
    if (IsSelected && close) close->DrawHint(pass.a);
    return 1;
}
