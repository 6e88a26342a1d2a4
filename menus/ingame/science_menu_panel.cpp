// The hover panel of a science: its title and description, then what it costs, the population
// it waits for, its prerequisites, the buildings its condition asks for, the sciences that follow
// it and the buildings it opens. It is measured first, then placed beside the plate and drawn.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/science_menu.h"
#include "settlement/buildings/building_desc.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_economy.h"
#include "world/map_research.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
// Sciences whose opened buildings read differently: the upgrades they allow, or the decorations.
constexpr int32_t kPanelUpgradeScience = 7, kPanelUpgrade2Science = 16, kPanelDecorScience = 14;
// A hover panel keeps this far inside the window's picture, clear of its frame.
constexpr int32_t kPanelFrameMargin = 16;

// A colour without its alpha, which PanelPass::Colour adds from the pass's text strength at the
// moment of drawing.
struct PanelRgb {
    uint8_t r, g, b;
};
// Red is the highest of the three bytes: 0x123456 splits into 0x12, 0x34 and 0x56. The casts drop
// whatever lies above each byte.
constexpr PanelRgb PanelRgbOf(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}
constexpr PanelRgb kPanelWhite{255, 255, 255};
constexpr PanelRgb kPanelBrown = PanelRgbOf(CScienceMenu::kPanelEntryPlain);
constexpr PanelRgb kPanelRed = PanelRgbOf(CScienceMenu::kPanelEntryMissing);
constexpr PanelRgb kPanelGreen = PanelRgbOf(CScienceMenu::kPanelEntryDone);

// Gives the scale that brings a font down to a line height; it shrinks but does not enlarge. A
// font 38 high in a line of 19 gets 0.5, one 15 high stays at 1. The scene must exist, which
// DrawHoverPanel checks first.
float PanelFit(int32_t font, int32_t limit) {
    const float h = g_pScene->GetFontHeight(font);
    return h > static_cast<float>(limit) ? static_cast<float>(limit) / h : 1.0f;
}

// One pass over the sections: measuring grows the content size, drawing moves down the panel.
struct PanelPass {
    // False for the first pass, which only measures. DrawHoverPanel sets it once the panel has
    // been placed, and runs the same sections again.
    bool draw = false;
    int32_t headingFont = -1, entryFont = -1;
    // The scales of the heading and entry fonts. They have to be set before measuring, since both
    // passes use them and the widths depend on them.
    float v = 1.0f, e = 1.0f;
    float textAlpha = 0.0f;  // 0 .. 255
    float intensity = 0.0f;
    // The panel's own place and width, known only after the measuring pass, so CentreX has no
    // meaning before that.
    int32_t left = 0, width = 0;
    // The drawing cursor: the top of the next line on the screen.
    float y = 0.0f;
    // Grown while measuring and left alone while drawing. DrawHoverPanel puts the title and
    // description in before the first pass.
    int32_t contentHeight = 0, contentWidth = 0;

    float CentreX() const { return static_cast<float>(left) + static_cast<float>(width) / 2.0f; }
    uint32_t Colour(PanelRgb c) const { return MenuColour(c.r, c.g, c.b, textAlpha); }
    // The widest line decides. The fraction of a pixel is cut off.
    void Widen(float w) { contentWidth = std::max(contentWidth, static_cast<int32_t>(w)); }
    float Width(int32_t font, const char16_t* text, float scale) const {
        return text ? g_pScene->GetTextWidth(font, text) * scale : 0.0f;
    }

    // Starts a section with a separator. Both branches must step by the same amount, or the drawn
    // sections would drift away from the height measured for them; the same holds for each pair of
    // steps below.
    void Open() {
        if (draw) {
            WorldHintPictures().DrawSeparator(left, static_cast<int32_t>(y), width, 0, intensity);
            y += static_cast<float>(ScaleYInt(8));
        } else {
            contentHeight += ScaleYInt(8);
        }
    }
    void Heading(const char16_t* text) {
        if (draw) {
            g_pScene->DrawText(headingFont, text, CentreX(), y, v, CMenu::kDrawWord, Colour(kPanelWhite), 0, 0, -1);
            y += static_cast<float>(ScaleYInt(19));
        } else {
            contentHeight += ScaleYInt(19);
            // A heading wider than all lines so far widens the whole panel, as the text is neither
            // wrapped nor shrunk to a width.
            Widen(Width(headingFont, text, v));
        }
    }
    // An entry: drawn when it has a text; the cursor and the height step as told.
    void Entry(const char16_t* text, PanelRgb colour, bool stepDown, bool counted) {
        // Each flag works in one pass only: stepDown moves the cursor when drawing, counted adds
        // the height when measuring. A null text draws nothing and has no width, yet it can still
        // take up a line.
        if (draw) {
            if (text) g_pScene->DrawText(entryFont, text, CentreX(), y, e, CMenu::kDrawWord, Colour(colour), 0, 0, -1);
            if (stepDown) y += static_cast<float>(ScaleYInt(CScienceMenu::kPanelEntryLine));
        } else {
            if (counted) contentHeight += ScaleYInt(CScienceMenu::kPanelEntryLine);
            Widen(Width(entryFont, text, e));
        }
    }
    // A line of texts and icons centred as a whole; texts at the heading scale, centred on the
    // icons' middle height.
    struct Piece {
        // A piece with a text is a text; its icon is looked at only when this is null. The pointer
        // is borrowed, so the string must outlive the call to Line.
        const char16_t* text;
        int32_t icon;
        float gapBefore;
    };
    void Line(const std::vector<Piece>& pieces, float height, bool topAligned) {
        // The full width is needed before anything is drawn, because the line is centred as a
        // whole. Neither the cursor nor the height changes here; the caller makes that step, since
        // the lines differ in height.
        float w = 0.0f;
        for (const Piece& p : pieces)
            w += p.gapBefore + (p.text ? Width(headingFont, p.text, v) : static_cast<float>(ScaleXInt(27)));
        if (!draw) {
            Widen(w);
            return;
        }
        float px = CentreX() + std::trunc(-w / 2.0f);
        for (const Piece& p : pieces) {
            px += p.gapBefore;
            if (p.text) {
                g_pScene->DrawText(headingFont, p.text, px, topAligned ? y : y + height / 2.0f, v, CMenu::kDrawWord,
                                   Colour(kPanelWhite), 0, -1, topAligned ? -1 : 0);
                px += Width(headingFont, p.text, v);
            } else if (TextureRecord* icon = g_pScene->GetTextureImage(p.icon)) {
                grDrawSprite(CMenu::kDrawWord, static_cast<int32_t>(px), static_cast<int32_t>(y), ScaleXInt(27),
                             ScaleYInt(27), icon, 0, 0, icon->width, icon->height, Colour(kPanelWhite), 0);
                px += static_cast<float>(ScaleXInt(27));
            } else {
                // A picture that cannot be found still takes its 27 units, as it did when the
                // width was added up, so the pieces after it stay in place.
                px += static_cast<float>(ScaleXInt(27));
            }
        }
    }
};

// A negative index stands for no text and gives null.
const char16_t* SciencePanelText(int32_t index) { return index >= 0 ? g_pScene->GetText(index) : nullptr; }

// Runs twice for one panel, first measuring and then drawing. Which sections appear depends on the
// science and the map but not on the pass, so both passes walk through the same lines. A new
// section must keep to this and step equally in both.
void PanelSections(PanelPass& p, const CScienceMenu& menu, const CScience& s) {
    MapEconomy& economy = WorldEconomy();
    MapResearch& research = WorldResearch();
    MapBuildings& buildings = WorldBuildingReg();
    const bool researched = s.IsResearched();
    if (!researched) {
        p.Open();
        // Kept in named strings because the pieces hold bare pointers into them until the line is
        // done.
        const std::u16string cost = MenuNumber(s.PointsCost), gold = MenuNumber(s.GoldCost);
        std::vector<PanelPass::Piece> line = {{SciencePanelText(menu.texts[CScienceMenu::kCostText]), -1, 0.0f},
                                              {nullptr, economy.GetResourceIcon(kResourceScience), ScaleX(5.0f)},
                                              {cost.c_str(), -1, 0.0f}};
        // A science that costs no gold shows neither the gold icon nor a zero.
        if (s.GoldCost > 0) {
            line.push_back({nullptr, economy.GetResourceIcon(kResourceGold), ScaleX(5.0f)});
            line.push_back({gold.c_str(), -1, 0.0f});
        }
        p.Line(line, static_cast<float>(ScaleYInt(27)), false);
        if (p.draw)
            p.y += static_cast<float>(ScaleYInt(27));
        else
            p.contentHeight += ScaleYInt(27);
    }
    // Shown only while the population is too small, so an equal number hides the section. With 100
    // needed and 99.5 present it appears, and the second line reads 99 because the fraction is cut
    // off.
    if (static_cast<float>(s.MinPopulation) > economy.ShownPopulation) {
        p.Open();
        const std::u16string needed = MenuNumber(s.MinPopulation);
        const std::u16string shown = MenuNumber(static_cast<int32_t>(economy.ShownPopulation));
        const float gap = ScaleX(5.0f) * p.v;
        // The first line gives the population needed, the second the present one.
        for (int32_t k = 0; k < 2; ++k) {
            p.Line({{SciencePanelText(menu.texts[k == 0 ? CScienceMenu::kPopulation1 : CScienceMenu::kPopulation2]), -1,
                     0.0f},
                    {k == 0 ? needed.c_str() : shown.c_str(), -1, gap}},
                   0.0f, true);
            if (p.draw)
                p.y += static_cast<float>(ScaleYInt(19));
            else
                p.contentHeight += ScaleYInt(19);
        }
    }
    if (s.Prerequisites.count > 0) {
        p.Open();
        p.Heading(SciencePanelText(menu.texts[CScienceMenu::kParentText]));
        for (int32_t i = 0; i < s.Prerequisites.count; ++i) {
            const CScience* parent = research.FindScience(s.Prerequisites[i]);
            // Once the science is researched its conditions no longer matter and all stand in
            // brown. Before that green is met and red is not; a parent that cannot be found counts
            // as not met.
            const PanelRgb colour = researched                         ? kPanelBrown
                                    : parent && parent->IsResearched() ? kPanelGreen
                                                                       : kPanelRed;
            // An unknown parent leaves an empty line, in both passes alike.
            p.Entry(parent ? SciencePanelText(parent->TitleTextId) : nullptr, colour, true, true);
        }
    }
    TArray<int32_t> ids;
    s.CollectConditionIds(&ids);
    if (ids.count > 0) {
        p.Open();
        p.Heading(SciencePanelText(menu.texts[CScienceMenu::kNeededBuildingText]));
        for (int32_t i = 0; i < ids.count; ++i) {
            const CBuildingDesc* desc = buildings.GetBuildingDesc(ids[i]);
            // The colours follow the same rule as for the prerequisites, with a building of the
            // wanted kind in place of a researched science.
            const PanelRgb colour = researched                            ? kPanelBrown
                                    : buildings.HasBuildingOfDesc(ids[i]) ? kPanelGreen
                                                                          : kPanelRed;
            p.Entry(desc ? desc->GetNameText() : nullptr, colour, true, true);
        }
    }
    ids.Free();
    if (s.Dependents.count > 0) {
        p.Open();
        p.Heading(SciencePanelText(menu.texts[CScienceMenu::kChildText]));
        for (int32_t i = 0; i < s.Dependents.count; ++i) {
            const CScience* child = research.FindScience(s.Dependents[i]);
            p.Entry(child ? SciencePanelText(child->TitleTextId) : nullptr, kPanelBrown, child != nullptr, true);
        }
    }
    // The texts are gathered before the section is opened, so a science that opens nothing gets no
    // separator or heading.
    std::vector<const char16_t*> opened;
    // This science shows a single general line in place of the list of its buildings.
    if (s.Id == kPanelDecorScience) {
        opened.push_back(SciencePanelText(menu.texts[CScienceMenu::kDecorText]));
    } else {
        TArray<int32_t> kinds;
        buildings.ListBuildingDescsOfScience(s.Id, &kinds);
        // Kinds without a description are dropped here, so they take no line in either pass.
        for (int32_t i = 0; i < kinds.count; ++i)
            if (const CBuildingDesc* desc = buildings.GetBuildingDesc(kinds[i])) opened.push_back(desc->GetNameText());
        kinds.Free();
        // The two upgrade lines come after the names of any buildings the same science opens.
        if (s.Id == kPanelUpgradeScience) opened.push_back(SciencePanelText(menu.texts[CScienceMenu::kUpgradeText]));
        if (s.Id == kPanelUpgrade2Science) opened.push_back(SciencePanelText(menu.texts[CScienceMenu::kUpgrade2Text]));
    }
    if (!opened.empty()) {
        p.Open();
        p.Heading(SciencePanelText(menu.texts[CScienceMenu::kBuildingText]));
        for (const char16_t* text : opened) p.Entry(text, kPanelBrown, true, true);
    }
}
}  // namespace

CScienceMenu::PanelArea CScienceMenu::HoverPanelArea() const {
    const TextureRecord* back = g_pScene ? g_pScene->GetTextureImage(background) : nullptr;
    // Without a background picture the whole screen stands in for the window's size.
    const int32_t w = back ? back->width : ScreenScaleWidth(), h = back ? back->height : ScreenScaleHeight();
    const int32_t mx = ScaleXInt(kPanelFrameMargin), my = ScaleYInt(kPanelFrameMargin);
    // The margin is taken off on all four sides: a picture 1000 wide at x = 12 with a margin of 16
    // leaves 28 to 996.
    return PanelArea{x + mx, y + my, x + w - mx, y + h - my};
}

void CScienceMenu::PlacePanel(float cx, float cy, int32_t width, int32_t height, const PanelArea& area, int32_t* left,
                              int32_t* top) {
    // The space kept free around the slot's centre, as full height and width; half of each lies on
    // either side.
    const float g = ScaleY(106.0f), side = ScaleX(92.0f);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float areaTop = static_cast<float>(area.top), areaLeft = static_cast<float>(area.left);
    // The panel is centred on the plate unless it has to go beside it. Whatever is chosen is
    // pushed back into the area at the end, and for a panel larger than the area the left and top
    // edges win.
    float l = cx - w / 2.0f, t = 0.0f;
    // Above the plate is tried first, then below, then beside it. Unscaled, with the centre at 400
    // and the area starting at 20, there are 400 - 53 - 20 = 327 units above, so a panel 300 high
    // goes there with its top at 47.
    if (cy - g / 2.0f - areaTop >= h) {
        t = cy - g / 2.0f - h;
    } else if (cy + g / 2.0f + h <= static_cast<float>(area.bottom)) {
        t = cy + g / 2.0f;
    } else {
        // Beside the plate, the panel's top is level with the upper edge of the free space. The
        // left side is taken if the panel fits there, otherwise the right.
        t = cy - g / 2.0f;
        l = cx - side / 2.0f - areaLeft >= w ? cx - side / 2.0f - w : cx + side / 2.0f;
    }
    *left = std::max(area.left, std::min(RoundToInt(l), area.right - width));
    *top = std::max(area.top, std::min(RoundToInt(t), area.bottom - height));
}

// The size has to be known before the panel can be placed, and the place before anything is drawn.
// So the sections are measured, the panel is put beside the slot, and then the same pass object
// goes round again to draw.
void CScienceMenu::DrawHoverPanel(int32_t slot, const CScience& s, float intensity) {
    if (!g_pMap || !g_pScene) return;
    const float t = PanelFit(menuFont, ScaleYInt(21));
    // The description has a fixed height from the rule constants, however many lines it has.
    const int32_t textHeight = ScaleYInt(g_ruleConstants.ScienceTextHeight);
    const char16_t* title = SciencePanelText(s.TitleTextId);
    PanelPass p;
    p.headingFont = tipsBigFont;
    p.entryFont = dairyFont;
    p.v = PanelFit(tipsBigFont, ScaleYInt(19));
    p.e = PanelFit(dairyFont, ScaleYInt(kPanelEntryLine));
    p.intensity = intensity;
    p.contentHeight = ScaleYInt(19) + ScaleYInt(8) + textHeight;
    // The rule constant is the least width; a long title, and later the sections, can only widen
    // it.
    p.contentWidth =
        std::max(ScaleXInt(g_ruleConstants.ScienceTextWidth), static_cast<int32_t>(p.Width(menuFont, title, t)));
    PanelSections(p, *this, s);

    // The margins come to 104 - 55 = 49 units across and 96 - 55 = 41 down, so content of 300 by
    // 200 makes a panel of 349 by 241.
    const int32_t width = ScaleXInt(104) + p.contentWidth - ScaleXInt(55);
    const int32_t height = ScaleYInt(96) + p.contentHeight - ScaleYInt(55);
    int32_t left = 0, top = 0;
    PlacePanel(static_cast<float>(RoundToInt(SlotCentreX(slot))), static_cast<float>(RoundToInt(SlotCentreY(slot))),
               width, height, HoverPanelArea(), &left, &top);
    // The panel goes down before the texts, which are drawn over it.
    WorldHintPictures().DrawPanel(left, top, width, height, intensity);

    p.draw = true;
    // The text fades with the square of the strength, so at 0.5 its alpha is 63.75 while the panel
    // itself is drawn at 0.5.
    p.textAlpha = intensity * intensity * 255.0f;
    p.left = left;
    p.width = width;
    p.y = static_cast<float>(top + (height - p.contentHeight) / 2);
    g_pScene->DrawText(menuFont, title, p.CentreX(), p.y, t, kDrawWord, p.Colour(kPanelWhite), 0, 0, -1);
    p.y += static_cast<float>(ScaleYInt(21));
    WorldHintPictures().DrawSeparator(left, static_cast<int32_t>(p.y), width, 0, intensity);
    const float step = g_pScene->GetFontHeight(dairyFont) * s.DescScale;
    const int32_t n = s.DescLines.Count();
    // The lines are centred as a block in the fixed height: four lines of 20 in a height of 120
    // start (120 - 80) / 2 = 20 below its top.
    float lineY =
        p.y + static_cast<float>(ScaleYInt(8)) + (static_cast<float>(textHeight) - step * static_cast<float>(n)) / 2.0f;
    for (int32_t i = 0; i < n; ++i, lineY += step)
        g_pScene->DrawText(dairyFont, s.DescLines.items[i].c_str(), p.CentreX(), lineY, s.DescScale, kDrawWord,
                           p.Colour(kPanelBrown), 0, 0, -1);
    // The cursor passes the whole fixed height and not just the lines drawn, because that is what
    // was measured.
    p.y += static_cast<float>(ScaleYInt(8) + textHeight);
    PanelSections(p, *this, s);
}
