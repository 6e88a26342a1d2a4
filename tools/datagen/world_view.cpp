// What the map view shows beyond the cells, the map picture and the scenery: the hand's
// target sign, the road-quest target marks and the clock tile of the quest icons; and the texts of the
// map object labels, the population notice and the quest icons and pages.
#include <cmath>
#include <string>

#include "tools/datagen/art_windows.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {
// A white diamond outline the size of a cell, lit by the colour it is drawn in.
Canvas ViewCellSign() {
    Canvas c(kDemoCellWidth, kDemoCellHeight);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double d =
                std::fabs(x + 0.5 - c.w / 2.0) / (c.w / 2.0) + std::fabs(y + 0.5 - c.h / 2.0) / (c.h / 2.0);
            if (d <= 1.0 && d > 0.8) c.Set(x, y, 255, 255, 255, ClampByte((1.0 - std::fabs(d - 0.9) * 10.0) * 255.0));
        }
    return c;
}

// A badge over a downward arrow, the shape of the quest marks: a round badge, a shaft below it and
// a head whose tip is the picture's bottom row.
struct ArrowBadge {
    double mx, badgeY, badgeR, shaftHalf, headTop, tipY;
    // Inside the shape, grown by `grow` pixels: the badge, the shaft and the head.
    bool Inside(double x, double y, double grow) const {
        const double dx = x - mx, dy = y - badgeY;
        if (dx * dx + dy * dy <= (badgeR + grow) * (badgeR + grow)) return true;
        if (std::fabs(dx) <= shaftHalf + grow && y >= badgeY && y <= headTop + grow) return true;
        const double half = (tipY - y) * 0.62 + grow * 1.2;
        return y >= headTop - grow && y <= tipY + 0.5 && std::fabs(dx) <= half;
    }
};

// Draws the shape in a dark rim `rim` pixels wide, its arrow bright yellow and its badge's face
// (within `faceInset` of the badge's edge) by face(x, y, pixel centre's offset from the badge's
// centre).
template <typename Face>
void DrawArrowBadge(Canvas& c, const ArrowBadge& shape, double rim, double faceInset, Face face) {
    const double faceR = shape.badgeR - faceInset;
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!shape.Inside(px, py, rim)) continue;
            if (!shape.Inside(px, py, 0.0)) {
                c.Set(x, y, 60, 34, 16, 255);  // the dark rim
                continue;
            }
            const double dx = px - shape.mx, dy = py - shape.badgeY;
            if (dx * dx + dy * dy <= faceR * faceR) {
                face(x, y, px, py, dx, dy);
            } else {
                const double shade = 0.85 + 0.15 * (1.0 - std::fabs(dx) / (c.w / 2.0));
                c.Set(x, y, ClampByte(255 * shade), ClampByte(214 * shade), ClampByte(40 * shade), 255);
            }
        }
}

// The mark of a road quest's target cell, drawn with its bottom on the cell's middle: a bright
// yellow arrow with a dark rim whose tip points down at the cell, under a round badge in the road's
// colour (planks for the wood road, cobbles for the stone road). The same mark stands over the city
// hall, the road's other end; one with a violet badge over the temple quest's old altar.
Canvas ViewTargetMark(uint8_t r, uint8_t g, uint8_t b, bool cobbles) {
    Canvas c(44, 76);
    const ArrowBadge shape{c.w / 2.0, 15.0, 13.5, 6.5, 44.0, c.h - 1.0};
    DrawArrowBadge(c, shape, 2.5, 3.0, [&](int32_t x, int32_t y, double px, double py, double, double) {
        // The badge's face: planks or cobbles in the road's colour.
        const bool seam = cobbles ? (static_cast<int32_t>(px + (static_cast<int32_t>(py / 5.0) % 2) * 2.5) % 5 == 0) ||
                                        static_cast<int32_t>(py) % 5 == 0
                                  : static_cast<int32_t>(py) % 5 == 0;
        const double k = seam ? 0.65 : 1.0;
        c.Set(x, y, ClampByte(r * k), ClampByte(g * k), ClampByte(b * k), 255);
    });
    return c;
}

// The mark over a giver with a waiting quest, drawn with its tip on the giver: a big parchment
// badge with a red exclamation mark over a bright yellow arrow, all in a dark rim, so that it shows
// above any roof.
Canvas ViewGiverMark() {
    Canvas c(56, 88);
    const ArrowBadge shape{c.w / 2.0, 22.0, 19.5, 7.0, 56.0, c.h - 1.0};
    DrawArrowBadge(c, shape, 3.0, 3.5, [&](int32_t x, int32_t y, double, double, double dx, double dy) {
        const bool bar = std::fabs(dx) <= 3.2 && dy >= -12.0 && dy <= 4.0;
        const bool dot = dx * dx + (dy - 9.5) * (dy - 9.5) <= 3.4 * 3.4;
        if (bar || dot)
            c.Set(x, y, 180, 28, 20, 255);
        else
            c.Set(x, y, 252, 240, 206, 255);
    });
    return c;
}

// The parchment tile under a quest's clock.
Canvas ViewClockTile() {
    Canvas c = DrawPlate(64, 32, {222, 200, 150}, {150, 110, 60}, 8, 2);
    return c;
}

std::u16string ViewLine(const char* key, const char16_t* text) {
    return std::u16string(key, key + std::char_traits<char>::length(key)) + u"=" + text + u"\r\n";
}
}  // namespace

std::u16string WorldViewMapObjectTexts() {
    return ViewLine("MAP_OBJECT_STONE_SOURCE_TEXT", u"Stone quarry") + ViewLine("MAP_OBJECT_WATER_TEXT", u"Water") +
           ViewLine("MAP_OBJECT_TREE_TEXT", u"Tree") + ViewLine("MAP_OBJECT_GOLD_SOURCE_TEXT", u"Gold vein") +
           ViewLine("MAP_OBJECT_SWAMP_TEXT", u"Swamp") + ViewLine("MAP_OBJECT_STUMP_TEXT", u"Stump") +
           ViewLine("MAP_OBJECT_LAVA_TEXT", u"Lava") + ViewLine("MAP_OBJECT_TEMPLE_TEXT", u"Holy ground") +
           ViewLine("MAP_OBJECT_BLACK_SWAMP_TEXT", u"Black swamp") +
           ViewLine("MAP_OBJECT_WONDER_SOURCE_TEXT", u"Ground of wonders") +
           ViewLine("MAP_OBJECT_PORT_SOURCE_TEXT", u"Harbour ground") +
           ViewLine("MAP_OBJECT_BRIDGE_SOURCE_TEXT", u"Bridge ground");
}

std::u16string WorldViewTexts() {
    std::u16string t = u"\r\n[Progress]\r\n";
    t += ViewLine("PROGRESS_TEXT", u"Prosperity");
    t += ViewLine("PROGRESS_SUB_TEXT_01", u"The village grows");
    static const char16_t* const kReasons[12] = {
        u"The sky god is pleased",     u"The sea god is pleased",   u"The war god is pleased",
        u"The harvest god is pleased", u"The smith god is pleased", u"The forest god is pleased",
        u"The sun god is pleased",     u"The moon god is pleased",  u"The wind god is pleased",
        u"The hearth god is pleased",  u"The river god is pleased", u"The stone god is pleased"};
    for (int32_t k = 0; k < 12; ++k) {
        const std::string key = "PROGRESS_SUB_TEXT_02_" + std::string(k < 10 ? "0" : "") + std::to_string(k);
        t += ViewLine(key.c_str(), kReasons[k]);
    }
    t += ViewLine("PROGRESS_SUB_TEXT_03", u"A wonder draws new settlers");
    t += u"\r\n[QuestMenu]\r\n";
    t += ViewLine("QUEST_TIME_TEXT", u"%d:%02d");
    t += ViewLine("QUEST_CLICK_TO_CONTINUE_TEXT", u"Click to continue");
    t += QuestMenuLines();
    return t;
}

bool WriteWorldViewPictures(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    const std::string quest = data + "quest/interface/", hint = data + "hint/";
    if (!MakeFolders(quest) || !MakeFolders(hint)) return false;
    bool ok = SavePng(hint + "on_field_hint_2x2.png", ViewCellSign(), true);
    ok = SavePng(quest + "flag_wood.png", ViewTargetMark(176, 116, 56, false), true) && ok;
    ok = SavePng(quest + "flag_stone.png", ViewTargetMark(160, 160, 172, true), true) && ok;
    // The temple quest's mark over the old altar and its rubble: the temple ground's violet.
    ok = SavePng(quest + "flag_temple.png", ViewTargetMark(150, 96, 176, true), true) && ok;
    ok = SavePng(quest + "giver_mark.png", ViewGiverMark(), true) && ok;
    ok = SavePng(quest + "time_tile.png", ViewClockTile(), true) && ok;
    // The bridge head shown where the southern edge opens (drawn at map point 501, 1168).
    ok = MakeFolders(data + "build/most") && ok;
    ok = SavePng(data + "build/most/most_tile1.png", MapEdgeBridge(200, 160), true) && ok;
    return ok;
}

}  // namespace datagen
