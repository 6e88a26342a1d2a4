// The tutorial tips of the demo ("data/tips.ini") and the drawn cursor's kinds
// ("data\mouse_cursor.ini") with their animated pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// A chain of four tips: a rectangular area to click, a click that counts on release, a tip that
// holds the world for a few seconds, and an elliptic area with the avatar and arrows.
constexpr const char* kTipsIni =
    "[WELCOME_1]\r\n"
    "NextTipName=WELCOME_2\r\nIsNeededMapPos=0\r\nTextName=WELCOME_1\r\n"
    "TextX=302\r\nTextY=140\r\nTextW=420\r\nTextH=80\r\n"
    "ZoneX=402\r\nZoneY=324\r\nZoneW=220\r\nZoneH=120\r\n"
    "HitTestX=412\r\nHitTestY=334\r\nHitTestW=200\r\nHitTestH=100\r\n"
    "IsRectangle=1\r\nIsHorArrow=1\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[WELCOME_2]\r\n"
    "NextTipName=WELCOME_3\r\nIsNeededMapPos=0\r\nTextName=WELCOME_2\r\nDelay=500\r\n"
    "TextX=80\r\nTextY=500\r\nTextW=420\r\nTextH=80\r\n"
    "ZoneX=40\r\nZoneY=40\r\nZoneW=160\r\nZoneH=160\r\n"
    "HitTestX=60\r\nHitTestY=60\r\nHitTestW=120\r\nHitTestH=120\r\n"
    "IsRectangle=1\r\nActionOnMouseUp=1\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[WELCOME_3]\r\n"
    "NextTipName=WELCOME_4\r\nIsNeededMapPos=0\r\nTextName=WELCOME_3\r\n"
    "TextX=302\r\nTextY=300\r\nTextW=420\r\nTextH=120\r\n"
    "StopTime=1\r\nLifeTime=4000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[WELCOME_4]\r\n"
    "IsNeededMapPos=0\r\nTextName=WELCOME_4\r\nAvatar=0\r\n"
    "TextX=520\r\nTextY=520\r\nTextW=420\r\nTextH=100\r\n"
    "ZoneX=712\r\nZoneY=200\r\nZoneW=200\r\nZoneH=200\r\n"
    "HitTestX=712\r\nHitTestY=200\r\nHitTestW=200\r\nHitTestH=200\r\n"
    "IsHorArrow=1\r\nIsVertArrow=1\r\n"
    // Tips the buildings show or that force an upgrade or repair while active.
    "\r\n[MENU_SCIENCE_BUTTON]\r\nIsNeededMapPos=0\r\nTextName=MENU_SCIENCE_BUTTON\r\n"
    "TextX=302\r\nTextY=300\r\nTextW=420\r\nTextH=100\r\nLifeTime=5000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[MENU_MARKET_BUTTON]\r\nIsNeededMapPos=0\r\nTextName=MENU_MARKET_BUTTON\r\n"
    "TextX=302\r\nTextY=300\r\nTextW=420\r\nTextH=100\r\nLifeTime=5000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    // The tips the world's update shows: the victory and the full storage, science and mana.
    "\r\n"
    "[COMICS_3]\r\n"
    "IsNeededMapPos=0\r\nTextName=COMICS_3\r\nTextX=302\r\nTextY=300\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[MAX_RESOURCE_CAPACITY]\r\n"
    "IsNeededMapPos=0\r\nTextName=MAX_RESOURCE_CAPACITY\r\nTextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[MAX_SCIENCE_CAPACITY]\r\n"
    "IsNeededMapPos=0\r\nTextName=MAX_SCIENCE_CAPACITY\r\nTextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[MAX_MANA_CAPACITY]\r\n"
    "IsNeededMapPos=0\r\nTextName=MAX_MANA_CAPACITY\r\nTextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[SCIENCE_MENU_1]\r\n"
    "IsNeededMapPos=0\r\nTextName=SCIENCE_MENU_1\r\n"
    "TextX=302\r\nTextY=200\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n"
    "[MARKET_MENU_1]\r\n"
    "IsNeededMapPos=0\r\nTextName=MARKET_MENU_1\r\n"
    "TextX=302\r\nTextY=200\r\nTextW=420\r\nTextH=100\r\n"
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    // The road tools as their sciences earn them.
    "\r\n[STONE_ROAD]\r\nIsNeededMapPos=0\r\nTextName=STONE_ROAD\r\n"
    "TextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\nLifeTime=5000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[WOOD_ROAD]\r\nIsNeededMapPos=0\r\nTextName=WOOD_ROAD\r\n"
    "TextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\nLifeTime=5000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[IRRIGATION]\r\nIsNeededMapPos=0\r\nTextName=IRRIGATION\r\n"
    "TextX=302\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\nLifeTime=5000\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n";

// One cursor kind, used twice: for its drawn picture and for its section in the ini. The time is
// kept as text because it is copied into the ini unchanged. The hot point also picks the shape,
// since a hotX of 1 selects the arrow.
struct CursorKindSpec {
    const char* name;
    const char* file;
    uint8_t r, g, b;
    int32_t frames;
    const char* time;
    int32_t hotX, hotY;
};

// Order matters: a kind's position becomes its section number, from CURSOR 00 on, and
// DEFAULT_CURSOR=0 names the first, so MOUSE_DEFAULT has to stay at the head. The count in the ini
// follows the table by itself.
constexpr CursorKindSpec kCursorKinds[] = {
    {"MOUSE_DEFAULT", "data/cursor/default.png", 240, 240, 230, 4, "0.8", 1, 1},
    {"MOUSE_MOVE", "data/cursor/move.png", 120, 200, 255, 4, "0.6", 16, 16},
    {"MOUSE_DESTROY", "data/cursor/destroy.png", 230, 70, 50, 4, "0.5", 16, 16},
    {"MOUSE_DESTROY_READY", "data/cursor/destroy_ready.png", 255, 40, 20, 4, "0.3", 16, 16},
    {"MOUSE_HAND", "data/cursor/hand.png", 250, 210, 150, 4, "1.0", 10, 4},
    {"MOUSE_HAND_GET", "data/cursor/hand_get.png", 250, 190, 90, 4, "0.5", 10, 4},
    {"MOUSE_HAND_SPEED_UP", "data/cursor/hand_speed_up.png", 140, 250, 120, 4, "0.4", 10, 4},
    {"MOUSE_HAND_MIRACLE", "data/cursor/hand_miracle.png", 250, 240, 110, 4, "0.7", 10, 4},
    {"MOUSE_SPELL", "data/cursor/spell.png", 190, 120, 250, 4, "0.6", 16, 16},
};

// The shapes in CursorPicture are laid out in plain pixel numbers for this side (15.5 is the
// middle of 0 to 31), so a new side needs those numbers changed too.
constexpr int32_t kCursorSide = 32;

// An arrow for the default kind, a ring for the others; the frames stacked top to bottom pulse.
Canvas CursorPicture(const CursorKindSpec& kind) {
    Canvas c(kCursorSide, kCursorSide * kind.frames);
    // Any kind given a hotX of 1 is drawn as the arrow, whatever its name.
    const bool arrow = kind.hotX == 1;
    for (int32_t f = 0; f < kind.frames; ++f) {
        // One full sine turn is spread over the frames, so the last leads back to the first: with
        // 4 frames the glow is 0.6, 1.0, 0.6, 0.2. It never passes 1.0, so the kind's own colour
        // is the brightest it gets.
        const double glow = 0.6 + 0.4 * std::sin(f * 6.2831853 / kind.frames);
        for (int32_t y = 0; y < kCursorSide; ++y) {
            for (int32_t x = 0; x < kCursorSide; ++x) {
                bool inside = false, edge = false;
                if (arrow) {
                    // The slanted side uses whole-number division: row 3 reaches x = 2 and row 23
                    // reaches x = 15. The x + y limit trims only the lower right corner, one pixel
                    // in row 24 and two in row 25.
                    inside = x <= y * 2 / 3 && y < 26 && x + y < 40;
                    edge = inside && (x == 0 || x == y * 2 / 3 || y == 25 || x + y == 39);
                } else {
                    const double d = std::hypot(x - 15.5, y - 15.5);
                    // The hole shrinks by a pixel of radius each frame, from 6 to 3 over four
                    // frames, and the inner rim in the next line moves with it, while the outer
                    // radius stays at 13.
                    inside = d < 13.0 && d > 6.0 - f;
                    edge = inside && (d > 11.5 || d < 7.5 - f);
                }
                if (!inside) continue;
                // The rim keeps one dark, opaque colour in every frame; only the slightly
                // see-through fill follows the glow. A red of 240 falls to about 48 at the dimmest
                // frame.
                if (edge)
                    c.Set(x, f * kCursorSide + y, 20, 20, 20, 255);
                else
                    c.Set(x, f * kCursorSide + y, ClampByte(kind.r * glow), ClampByte(kind.g * glow),
                          ClampByte(kind.b * glow), 230);
            }
        }
    }
    return c;
}

// The sign that follows the pointer while the map is dragged ("data\\cursor_map_shift_8.png",
// eight frames stacked top to bottom): four arrows round a ring that breathe outward and back, in
// the move cursor's blue with a dark rim, on a clear ground.
constexpr int32_t kShiftFrames = 8, kShiftSide = 48;

// Each pixel is tested against three shapes: a head, a shaft and the central disc. Folding the
// offsets by absolute value and by larger and smaller makes one arrow's test serve all four
// directions.
Canvas DragShiftPicture() {
    Canvas c(kShiftSide, kShiftSide * kShiftFrames);
    // The middle is 23.5, between two pixels, which keeps the four arrows mirror images of each
    // other.
    const double mid = (kShiftSide - 1) / 2.0;
    for (int32_t f = 0; f < kShiftFrames; ++f) {
        // The push runs from 0 at frame 0 to 2.5 at frame 4 and back. The tips reach at most 20 +
        // 2.5 = 22.5 from the middle, inside the 23.5 available, so no arrow spills into the next
        // frame of the strip.
        const double push = 2.5 * (1.0 - std::cos(f * 6.2831853 / kShiftFrames)) / 2.0;
        for (int32_t y = 0; y < kShiftSide; ++y)
            for (int32_t x = 0; x < kShiftSide; ++x) {
                const double dx = x - mid, dy = y - mid;
                const double ax = std::abs(dx), ay = std::abs(dy);
                // Along the arrow's axis (the larger offset) and across it.
                const double along = std::max(ax, ay) - push, across = std::min(ax, ay);
                // A triangle 8 to either side at its base (along = 12), closing to a point at 20.
                // In frame 0, an offset of (15.5, 3.5) is within the limit of 4.5 and, being at
                // least 3.5, belongs to the rim.
                const bool head = along >= 12.0 && along <= 20.0 && across <= 20.0 - along;
                const bool headRim = head && (along >= 19.0 || along < 13.0 || across >= 19.0 - along);
                // Measured without the push, so the disc stands still while the arrows move.
                const double ring = std::hypot(dx, dy);
                const bool disc = ring <= 8.0;
                const bool discRim = disc && ring >= 6.5;
                // The shaft ends just where the head begins. At rest it starts inside the disc's
                // radius of 8; at full push it starts at 9.5, which leaves a gap. Only its long
                // sides get a rim.
                const bool shaft = along >= 7.0 && along < 12.0 && across <= 2.5;
                const bool shaftRim = shaft && across > 1.5;
                if (!head && !disc && !shaft) continue;
                // A rim of any shape wins over another's fill, so the disc's dark edge stays whole
                // where a shaft overlaps it.
                if (headRim || discRim || shaftRim)
                    c.Set(x, f * kShiftSide + y, 24, 30, 48, 255);
                else
                    c.Set(x, f * kShiftSide + y, 150, 215, 255, 235);
            }
    }
    return c;
}

}  // namespace

// Every step is called to the left of "&& ok", so a failure does not stop the later files from
// being written, yet still makes the result false. The tutorial's text follows directly on the
// last demo tip, so it has to open with a section header of its own or its first keys would fall
// under [IRRIGATION].
bool WriteTipsAndCursor(const Context& ctx) {
    bool ok = WriteTextFile(ctx.runDir + "/data/tips.ini", kTipsIni + TutorialTipsIni());
    // The folder has to be there before the loop saves the cursor pictures into it.
    ok = MakeFolders(ctx.runDir + "/data/cursor") && ok;
    std::string ini = "[Main]\r\nCURSOR_COUNT=" + std::to_string(std::size(kCursorKinds)) + "\r\nDEFAULT_CURSOR=0\r\n";
    int32_t index = 0;
    for (const CursorKindSpec& kind : kCursorKinds) {
        char section[16];
        std::snprintf(section, sizeof(section), "CURSOR %02i", static_cast<int>(index++));
        std::string file = kind.file;
        // The ini names the picture relative to the run folder, and the same string builds the
        // path it is saved under, so the two cannot drift apart.
        ini += std::string("\r\n[") + section + "]\r\nNAME=" + kind.name + "\r\nANIM_NAME=" + file +
               "\r\nANIM_TIME=" + kind.time + "\r\nANIM_FRAME_COUNT=" + std::to_string(kind.frames) +
               "\r\nHOT_POINT_X=" + std::to_string(kind.hotX) + "\r\nHOT_POINT_Y=" + std::to_string(kind.hotY) + "\r\n";
        ok = SavePng(ctx.runDir + "/" + file, CursorPicture(kind), true) && ok;
    }
    // This picture gets no section in the ini, so its frame count is not written there.
    ok = SavePng(ctx.runDir + "/data/cursor_map_shift_8.png", DragShiftPicture(), true) && ok;
    return WriteTextFile(ctx.runDir + "/data/mouse_cursor.ini", ini) && ok;
}

}  // namespace datagen
