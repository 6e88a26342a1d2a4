// The comics' panels, sun and victory page, drawn in the interface's look with the villagers of
// the map.
#include "tools/datagen/art_comics.h"

#include <cmath>

#include "tools/datagen/art_figures.h"
#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

constexpr double kTau = 6.283185307179586;
// The panel's design size and its scene window; the caption is written below the window.
constexpr double kPanelW = 600, kPanelH = 400;
// The window spans x 22 to 578 and y 22 to 274, so the side margins match at 22 and 126 units stay
// below it for the caption. The scenes below write their coordinates in these units.
constexpr double kSceneX = 22, kSceneY = 22, kSceneW = 556, kSceneH = 252;

PlateRgb Plate(Rgb c) { return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)}; }

// The gradient runs over the same span as the rectangle, so the horizon colour is reached just at
// `bottom`. Nothing is painted below that, so a scene has to lay land over the rest of the window
// afterwards.
void Sky(cairo_t* cr, Rgb top, Rgb horizon, double bottom) {
    cairo_rectangle(cr, kSceneX, kSceneY, kSceneW, bottom - kSceneY);
    FillVertical(cr, kSceneY, bottom, Plate(top), Plate(horizon));
    // Cairo keeps adding to the current path until it is cleared or consumed, so the sky's
    // rectangle is dropped before the next shape begins.
    cairo_new_path(cr);
}

// A band of rolling land from `y` down to the window's foot.
void Land(cairo_t* cr, double y, double wave, double phase, Rgb c, double outline = 0) {
    // The outline starts 10 units left of the window and ends beyond its right and lower edges, so
    // the clip in Panel cuts off the side and bottom lines and leaves just the ridge showing.
    cairo_move_to(cr, kSceneX - 10, y);
    // Steps of 20 from x 22 end at 582, just past the window's edge at 578. The two sines add up
    // to at most 1.5 times `wave`, so a wave of 8 keeps the ridge within 12 units of `y`.
    for (double x = kSceneX; x <= kSceneX + kSceneW + 20; x += 20)
        cairo_line_to(cr, x, y + wave * std::sin(x * 0.012 + phase) + wave * 0.5 * std::sin(x * 0.031 + phase * 2));
    cairo_line_to(cr, kSceneX + kSceneW + 20, kSceneY + kSceneH + 10);
    cairo_line_to(cr, kSceneX - 10, kSceneY + kSceneH + 10);
    cairo_close_path(cr);
    FillLit(cr, c, kSceneX, y - wave, kSceneX + kSceneW * 0.6, kSceneY + kSceneH);
    // The path left by the fill is reused for the line. Far hills pass no width and stay without
    // an edge, which sets them back behind the outlined near ones.
    if (outline > 0)
        Outline(cr, outline, 0.5);
    else
        cairo_new_path(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    // Each row holds a puff's x offset, y offset and radius, scaled by `s`; at 0.9 the first one
    // sits 23.4 left of the centre with a radius of 12.6. The five share one path and one fill, so
    // no edges show where they overlap.
    const double puffs[5][3] = {{-26, 4, 14}, {-10, -6, 18}, {10, -8, 20}, {28, 2, 14}, {2, 6, 16}};
    for (const auto& p : puffs) EllipsePath(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, p[2] * s * 0.8);
    FillLit(cr, c, cx - 30 * s, cy - 20 * s, cx + 20 * s, cy + 20 * s);
    cairo_new_path(cr);
}

// `ground` is the y of the trunk's foot. The crown reaches from 15s to 49s above it and is painted
// second, so it hides the top 5s of the 20s trunk.
void Tree(cairo_t* cr, double x, double ground, double s) {
    cairo_rectangle(cr, x - 3 * s, ground - 20 * s, 6 * s, 20 * s);
    LitShape(cr, kWoodDark, x - 3 * s, ground - 20 * s, x + 3 * s, ground, 1.5);
    EllipsePath(cr, x, ground - 32 * s, 15 * s, 17 * s);
    LitShape(cr, kLeaf, x - 15 * s, ground - 49 * s, x + 15 * s, ground - 15 * s, 2.0);
}

// A round lodge of thatch with a dark doorway.
void Lodge(cairo_t* cr, double cx, double ground, double s) {
    SoftShadow(cr, cx + 4 * s, ground, 36 * s, 6 * s, 0.25);
    cairo_move_to(cr, cx - 32 * s, ground);
    // A cubic curve whose two control points share a height peaks at three quarters of it, so this
    // dome rises 34.5s and not 46s. The doorway's 22s gives 16.5s in the same way.
    cairo_curve_to(cr, cx - 34 * s, ground - 46 * s, cx + 34 * s, ground - 46 * s, cx + 32 * s, ground);
    cairo_close_path(cr);
    LitShape(cr, Rgb{200, 160, 84}, cx - 32 * s, ground - 40 * s, cx + 32 * s, ground, 2.5);
    for (int k = 1; k <= 3; ++k) {
        const double y = ground - 9 * s * k;
        // The bands follow a half ellipse 32s wide and 36s high, close to the dome: k = 1 gives
        // about 31s, k = 2 about 27.7s and k = 3 about 21.2s. The factor 0.95 below keeps their
        // ends just inside the wall. A fifth band would put a negative number under the root.
        const double half = 32 * s * std::sqrt(1.0 - (9.0 * k / 36.0) * (9.0 * k / 36.0));
        cairo_move_to(cr, cx - half * 0.95, y);
        cairo_curve_to(cr, cx - half * 0.4, y + 3 * s, cx + half * 0.4, y + 3 * s, cx + half * 0.95, y);
    }
    Outline(cr, 1.2, 0.45);
    // The doorway comes after the bands so that it covers the middle of the lowest one.
    cairo_move_to(cr, cx - 8 * s, ground);
    cairo_curve_to(cr, cx - 8 * s, ground - 22 * s, cx + 8 * s, ground - 22 * s, cx + 8 * s, ground);
    cairo_close_path(cr);
    Set(cr, Rgb{58, 38, 26});
    cairo_fill_preserve(cr);
    Outline(cr, 2.0);
}

// A timber house with a pitched roof.
void House(cairo_t* cr, double x, double ground, double w, double h, Rgb roof) {
    // Here `x` is the left wall, while Lodge takes its centre.
    SoftShadow(cr, x + w / 2 + 6, ground, w * 0.65, 7, 0.25);
    cairo_rectangle(cr, x, ground - h, w, h);
    LitShape(cr, Rgb{222, 196, 150}, x, ground - h, x + w, ground, 2.5);
    // The eaves reach 8 units past the walls and 2 below their top, so the roof covers the wall's
    // upper outline. The peak stands 0.45 w above the walls: a house 70 wide and 50 high reaches
    // 81.5 above the ground.
    cairo_move_to(cr, x - 8, ground - h + 2);
    cairo_line_to(cr, x + w / 2, ground - h - w * 0.45);
    cairo_line_to(cr, x + w + 8, ground - h + 2);
    cairo_close_path(cr);
    LitShape(cr, roof, x - 8, ground - h - w * 0.45, x + w + 8, ground - h, 2.5);
    cairo_rectangle(cr, x + w * 0.38, ground - h * 0.6, w * 0.24, h * 0.6);
    LitShape(cr, kWoodDark, x + w * 0.38, ground - h * 0.6, x + w * 0.62, ground, 2.0);
}

// Fills in just the fields that the scenes vary most; callers set the step, bob, robe length,
// beard or helmet on the result. ArtFigure reads `facing` as -1 for left, 1 for right, 2 for the
// back and 0 for the front.
ArtFigureLook Villager(Rgb robe, ArtTool tool = ArtTool::kNone, double arm = 0, int32_t facing = 0) {
    ArtFigureLook f;
    f.robe = {static_cast<double>(robe.r), static_cast<double>(robe.g), static_cast<double>(robe.b)};
    f.tool = tool;
    f.arm = arm;
    f.facing = facing;
    return f;
}

// A spark where a hammer struck: a small bright star with short strokes about it.
void Spark(cairo_t* cr, double x, double y) {
    for (int k = 0; k < 8; ++k) {
        // Radii of 9 and 4 in turn over eight points make a star with four tips.
        const double a = k * kTau / 8, r = k % 2 ? 4.0 : 9.0;
        if (k == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    LitShape(cr, Rgb{255, 220, 90}, x - 9, y - 9, x + 9, y + 9, 1.2);
    for (int k = 0; k < 4; ++k) {
        // The start of 0.4 radians turns the strokes away from the tips, which lie at the quarter
        // turns. They begin at 12, clear of the tips at 9.
        const double a = 0.4 + k * kTau / 4;
        cairo_move_to(cr, x + 12 * std::cos(a), y + 12 * std::sin(a));
        cairo_line_to(cr, x + 17 * std::cos(a), y + 17 * std::sin(a));
    }
    Outline(cr, 1.8, 0.7);
}

void NewSun(cairo_t* cr) {
    const double ground = 204;
    // Each scene paints from back to front, as later shapes cover earlier ones: sky, far hills,
    // near land, buildings, then people.
    Sky(cr, Rgb{150, 196, 236}, Rgb{252, 206, 150}, ground);
    // The dawn's glow low over the far hills, where the sun rose.
    cairo_pattern_t* g = cairo_pattern_create_radial(120, 190, 0, 120, 190, 220);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.86, 0.55, 0.8);
    // Both stops have the same colour and differ in alpha alone, so the glow fades into the sky
    // without a visible rim.
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.86, 0.55, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, kSceneX, kSceneY, kSceneW, ground);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up just the one from the
    // pattern's creation.
    cairo_pattern_destroy(g);
    Land(cr, 176, 8, 0.5, Rgb{120, 150, 150});
    Land(cr, ground - 4, 6, 2.0, Rgb{124, 170, 78}, 2.0);
    Tree(cr, 48, 226, 1.0);
    Lodge(cr, 108, 250, 1.15);
    // The second lodge is smaller and its foot is higher on the picture, 232 against 250, which
    // makes it look farther away.
    Lodge(cr, 206, 232, 0.9);
    Tree(cr, 262, 222, 0.8);
    // A villager at the lodge door stretching in the morning, another carrying a log.
    ArtFigure(cr, 160, 262, 48, Villager(Rgb{92, 116, 170}, ArtTool::kNone, 1.0, 0));
    ArtFigure(cr, 300, 258, 46, Villager(Rgb{150, 90, 60}, ArtTool::kNone, 0, 1));
    // The log is painted after its carrier. At height 46 the shoulders are near y 226 and the
    // lowered hand near 238, so the log at 230 to 238 lies across the body.
    cairo_rectangle(cr, 286, 230, 40, 8);
    LitShape(cr, kWood, 286, 230, 326, 238, 1.5);
    // The new house's frame: posts, a beam and a rafter, with two builders at their hammers.
    const double fx = 392, fw = 140, fg = 250;
    // Posts 8 wide stand at 392, 458 and 524, so the outer ones end flush with the frame's 392 to
    // 532 and the middle one is centred on 462.
    for (double px : {fx, fx + fw / 2 - 4, fx + fw - 8}) {
        cairo_rectangle(cr, px, fg - 86, 8, 86);
        LitShape(cr, kWood, px, fg - 86, px + 8, fg, 2.0);
    }
    cairo_rectangle(cr, fx - 8, fg - 92, fw + 16, 9);
    LitShape(cr, kWood, fx - 8, fg - 92, fx + fw + 8, fg - 83, 2.0);
    cairo_move_to(cr, fx - 6, fg - 90);
    cairo_line_to(cr, fx + fw / 2, fg - 140);
    cairo_line_to(cr, fx + fw + 6, fg - 90);
    // One path is stroked twice: 8 wide in ink, then 5 wide in wood, which leaves a dark edge of
    // 1.5 on each side.
    cairo_set_line_width(cr, 8);
    Set(cr, kInk, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    Set(cr, kWood);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        // Each plank lies 7 higher, its own thickness, and 6 farther right than the last, so the
        // pile touches without gaps.
        cairo_rectangle(cr, 350 + k * 6, 252 - 7 * k, 30, 7);
        LitShape(cr, Tone(kWood, 1.1), 350 + k * 6, 252 - 7 * k, 380 + k * 6, 259 - 7 * k, 1.5);
    }
    // The builders stand at 426 and 516 and face each other across the middle post.
    ArtFigure(cr, 426, 266, 56, Villager(Rgb{170, 60, 50}, ArtTool::kHammer, 1.0, 1));
    ArtFigure(cr, 516, 266, 56, Villager(Rgb{96, 130, 70}, ArtTool::kHammer, 1.0, -1));
    Spark(cr, fx + fw / 2, fg - 58);
    Spark(cr, fx + 10, fg - 40);
}

void Strangers(cairo_t* cr) {
    const double ground = 210;
    Sky(cr, Rgb{96, 84, 140}, Rgb{244, 160, 100}, ground);
    Land(cr, 150, 10, 1.0, Rgb{110, 96, 120});
    // Smoke from beyond the hills, leaning with the wind.
    for (int c = 0; c < 3; ++c) {
        const double bx = 370 + 62 * c, by = 150 + 4 * c;
        for (int k = 0; k < 7; ++k) {
            // Puffs grow from a radius of 7 to 26.2 while they rise 14 each. The drift per puff is
            // 5 + c, so the first column leans 30 units by its top and the third 42, with a small
            // wobble from the sine.
            const double r = 7 + 3.2 * k;
            EllipsePath(cr, bx + k * (5 + c) + 4 * std::sin(k * 1.3 + c), by - 14 * k, r, r * 0.85);
        }
        FillLit(cr, Rgb{150, 140, 146}, bx - 20, by - 110, bx + 60, by + 10, 0.85);
        cairo_new_path(cr);
    }
    Land(cr, 176, 8, 2.6, Rgb{86, 100, 80}, 2.0);
    // Strangers with spears along the ridge, small against the sky.
    for (int k = 0; k < 6; ++k) {
        // This repeats the main wave of the ridge drawn above (height 8, phase 2.6) at the same x,
        // set 2 units lower, so the feet follow the slope; the ridge's smaller second wave is left
        // out. For k = 0 it gives about 177.3. A change to that Land call needs the same change
        // here.
        const double x = 300 + 40 * k, y = 178 + 8 * std::sin(300 * 0.012 + 40 * k * 0.012 + 2.6);
        ArtFigureLook f = Villager(Rgb{70, 56, 60}, ArtTool::kSpear, 0, -1);
        // Alternating signs put neighbours on opposite strides, and the helmet falls to figures 0
        // and 3.
        f.step = k % 2 ? 0.8 : -0.8;
        f.helmet = k % 3 == 0;
        ArtFigure(cr, x, y, 26, f);
    }
    Land(cr, ground + 10, 5, 0.3, Rgb{110, 140, 70}, 2.0);
    // The village's palisade corner and a watcher who has seen them.
    for (int k = 0; k < 6; ++k) {
        // Stakes 16 wide stand 18 apart with tops at 150 and 156 in turn. Their feet at 276 lie
        // below the window's edge at 274, so the clip hides the bottom line.
        const double x = kSceneX + 6 + 18 * k, top = 150 + 6 * (k % 2);
        cairo_move_to(cr, x, 276);
        cairo_line_to(cr, x, top + 8);
        cairo_line_to(cr, x + 8, top);
        cairo_line_to(cr, x + 16, top + 8);
        cairo_line_to(cr, x + 16, 276);
        cairo_close_path(cr);
        LitShape(cr, kWood, x, top, x + 16, 276, 2.0);
    }
    ArtFigure(cr, 170, 262, 60, Villager(Rgb{92, 116, 170}, ArtTool::kNone, 1.0, 1));
    ArtFigure(cr, 214, 264, 44, Villager(Rgb{170, 120, 60}, ArtTool::kNone, 0, 1));
}

void AtTheGate(cairo_t* cr) {
    const double ground = 222;
    Sky(cr, Rgb{140, 186, 232}, Rgb{236, 230, 200}, ground);
    Cloud(cr, 470, 64, 0.9, Rgb{250, 248, 240});
    Land(cr, 170, 6, 1.4, Rgb{140, 170, 110});
    // The palisade with its open gate.
    for (double x = kSceneX; x < kSceneX + kSceneW; x += 20) {
        // Skips the stakes at 242 to 342, which leaves the opening between those at 222 and 362
        // for the gate.
        if (x > 240 && x < 350) continue;
        const double top = 112 + 5 * std::sin(x * 0.7);
        cairo_move_to(cr, x, 226);
        cairo_line_to(cr, x, top + 10);
        cairo_line_to(cr, x + 9, top);
        cairo_line_to(cr, x + 18, top + 10);
        cairo_line_to(cr, x + 18, 226);
        cairo_close_path(cr);
        LitShape(cr, kWood, x, top, x + 18, 226, 2.0);
    }
    cairo_rectangle(cr, 254, 120, 84, 106);
    Set(cr, Rgb{56, 40, 30});
    cairo_fill(cr);
    for (double px : {236.0, 340.0}) {
        cairo_rectangle(cr, px, 92, 16, 134);
        LitShape(cr, kWoodDark, px, 92, px + 16, 226, 2.0);
    }
    cairo_rectangle(cr, 228, 90, 132, 14);
    LitShape(cr, kWoodDark, 228, 90, 360, 104, 2.0);
    // The doors swung open.
    cairo_move_to(cr, 254, 120);
    cairo_line_to(cr, 226, 130);
    cairo_line_to(cr, 226, 232);
    cairo_line_to(cr, 254, 226);
    cairo_close_path(cr);
    LitShape(cr, Tone(kWood, 0.9), 226, 120, 254, 232, 2.0);
    cairo_move_to(cr, 338, 120);
    cairo_line_to(cr, 366, 130);
    cairo_line_to(cr, 366, 232);
    cairo_line_to(cr, 338, 226);
    cairo_close_path(cr);
    LitShape(cr, Tone(kWood, 0.9), 338, 120, 366, 232, 2.0);
    // The trodden ground comes after the wall and the doors so that it covers their feet; drawn
    // earlier, the doors' lower corners at 232 would hang over it.
    Land(cr, 226, 2, 0.0, Rgb{176, 150, 100}, 2.0);
    // The tribe behind, in the gateway and along the wall.
    const Rgb robes[6] = {{92, 116, 170}, {170, 120, 60}, {96, 130, 70},
                          {150, 90, 110}, {120, 100, 80}, {92, 140, 150}};
    for (int k = 0; k < 4; ++k)
        ArtFigure(cr, 266 + 20 * k, 232 - 2 * (k % 2), 40, Villager(robes[k], ArtTool::kNone, 0, 0));
    // The left group takes robes 3, 4 and 5 and the right group 5, 4 and 3, so the index stays
    // within the six colours.
    for (int k = 0; k < 3; ++k)
        ArtFigure(cr, 110 + 36 * k, 244 + 3 * (k % 2), 46, Villager(robes[k + 3], ArtTool::kSpear, 0, 1));
    for (int k = 0; k < 3; ++k)
        ArtFigure(cr, 410 + 40 * k, 244 + 3 * (k % 2), 46, Villager(robes[5 - k], ArtTool::kNone, 0, -1));
    // The chieftain, tall in a red robe with a feathered band and a staff.
    ArtFigureLook chief = Villager(Rgb{176, 50, 44}, ArtTool::kStaff, 0.4, 0);
    chief.longRobe = true;
    chief.beard = true;
    ArtFigure(cr, 296, 270, 96, chief);
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        // The feathers are set 0.98 of the chieftain's height above his feet, at about y 176, and
        // fan out by 0.35 radians each way. A change of his position or height must be made here
        // too.
        cairo_translate(cr, 296 + 6 * k, 270 - 96 * 0.98);
        cairo_rotate(cr, k * 0.35);
        EllipsePath(cr, 0, -10, 3.5, 11);
        // Cairo's path survives a restore, so the feather keeps its tilt while the light box and
        // the line width below are read in plain scene units.
        cairo_restore(cr);
        LitShape(cr, k == 0 ? kGold : Rgb{200, 70, 60}, 288, 150, 304, 176, 1.5);
    }
}

void LastStone(cairo_t* cr) {
    const double ground = 214;
    Sky(cr, Rgb{120, 170, 230}, Rgb{250, 236, 190}, ground);
    // Light pouring from the clouds onto the tower.
    for (int k = 0; k < 7; ++k) {
        const double a = 1.2 + k * 0.12;
        cairo_move_to(cr, 470, 40);
        // Taking 200 off the far ends slants the fan left, from x 470 at the top toward the tower
        // at 238 to 342. The ends lie below y 400, far under the window, and the clip trims them.
        cairo_line_to(cr, 470 + 400 * std::cos(a + 0.03) - 200, 40 + 400 * std::sin(a + 0.03));
        cairo_line_to(cr, 470 + 400 * std::cos(a + 0.08) - 200, 40 + 400 * std::sin(a + 0.08));
        cairo_close_path(cr);
        Set(cr, Rgb{255, 246, 200}, 0.3);
        cairo_fill(cr);
    }
    Cloud(cr, 470, 58, 1.4, Rgb{252, 246, 232});
    PaintGiverBust(cr, 0, 1, 470, 56, 30);
    // The ring shares the bust's centre and its size of 30. The path must be empty here, as an arc
    // is joined to any current point by a straight line.
    cairo_arc(cr, 470, 56, 30, 0, kTau);
    Set(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The hills follow the beams and cover them, so the light shows against the sky alone.
    Land(cr, 186, 6, 0.8, Rgb{130, 166, 140});
    Land(cr, ground, 5, 2.2, Rgb{124, 170, 78}, 2.0);
    // The finished stone tower.
    cairo_move_to(cr, 238, 252);
    cairo_line_to(cr, 250, 112);
    cairo_line_to(cr, 330, 112);
    cairo_line_to(cr, 342, 252);
    cairo_close_path(cr);
    LitShape(cr, kStone, 238, 112, 342, 252, 2.5);
    for (int row = 0; row < 7; ++row) {
        const double y = 130 + 18 * row;
        // Each course widens by 1.4 a side to follow the tower's taper. Row 6 at y 238 spans 241.6
        // to 338.4, inside walls that stand there at 239.2 and 340.8.
        cairo_move_to(cr, 250 - row * 1.4, y);
        cairo_line_to(cr, 330 + row * 1.4, y);
        for (int k = 0; k < 3; ++k) {
            // Odd rows shift their joints by 12, about half of the 26 between them, which gives
            // the staggered look of laid stone.
            const double x = 262 + 26 * k + (row % 2) * 12;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 18);
        }
    }
    Outline(cr, 1.2, 0.35);
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 246 + 24 * k, 96, 16, 18);
        LitShape(cr, Tone(kStone, 1.05), 246 + 24 * k, 96, 262 + 24 * k, 114, 2.0);
    }
    cairo_rectangle(cr, 276, 200, 28, 52);
    LitShape(cr, kWoodDark, 276, 200, 304, 252, 2.0);
    // The last stone, gleaming, and the banner raised over it.
    cairo_rectangle(cr, 318, 96, 16, 18);
    LitShape(cr, kGold, 318, 96, 334, 114, 2.0);
    Gleam(cr, 326, 100, 14, 10, 0.8);
    cairo_move_to(cr, 254, 96);
    cairo_line_to(cr, 254, 50);
    Outline(cr, 3);
    cairo_move_to(cr, 255, 52);
    cairo_line_to(cr, 286, 60);
    cairo_line_to(cr, 255, 70);
    cairo_close_path(cr);
    LitShape(cr, Rgb{200, 60, 56}, 255, 52, 286, 70, 2.0);
    // The tribe cheering around it.
    const Rgb robes[6] = {{92, 116, 170}, {170, 120, 60}, {96, 130, 70}, {150, 90, 110}, {176, 50, 44}, {92, 140, 150}};
    const double xs[6] = {74, 128, 184, 396, 452, 514};
    for (int k = 0; k < 6; ++k) {
        ArtFigureLook f = Villager(robes[k], ArtTool::kNone, 1.0, k < 3 ? 1 : -1);
        // The bob lifts every second figure 4 units as if jumping; ArtFigure leaves the shadow on
        // the ground.
        f.bob = k % 2 ? 4 : 0;
        ArtFigure(cr, xs[k], 262 - 4 * (k % 3), 54, f);
    }
}

void LostChild(cairo_t* cr) {
    const double ground = 200;
    Sky(cr, Rgb{150, 196, 236}, Rgb{246, 232, 200}, ground);
    Cloud(cr, 150, 70, 0.8, Rgb{250, 248, 240});
    Land(cr, 170, 7, 0.2, Rgb{130, 160, 130});
    Land(cr, ground, 5, 1.6, Rgb{124, 170, 78}, 2.0);
    // The forest the child came from, the path and the village.
    for (int k = 0; k < 4; ++k) Tree(cr, 40 + 34 * k, 214 + 6 * (k % 2), 1.1 - 0.05 * k);
    // The upper edge runs left to right and the lower one back again, its control points 18 below
    // the upper ones, so the path keeps nearly the same width through the bend.
    cairo_move_to(cr, kSceneX, 262);
    cairo_curve_to(cr, 200, 240, 320, 270, kSceneX + kSceneW, 250);
    cairo_line_to(cr, kSceneX + kSceneW, 272);
    cairo_curve_to(cr, 320, 288, 200, 258, kSceneX, 280);
    cairo_close_path(cr);
    LitShape(cr, Rgb{206, 180, 130}, kSceneX, 240, kSceneX + kSceneW, 288, 0);
    House(cr, 380, 222, 70, 50, Rgb{170, 70, 50});
    Lodge(cr, 500, 218, 0.9);
    // The child running, its mother kneeling with open arms, its father behind her.
    ArtFigureLook child = Villager(Rgb{236, 190, 80}, ArtTool::kNone, 1.0, 1);
    child.step = 0.9;
    ArtFigure(cr, 258, 258, 34, child);
    ArtFigureLook mother = Villager(Rgb{170, 80, 110}, ArtTool::kNone, 1.0, -1);
    mother.longRobe = true;
    ArtFigure(cr, 340, 262, 58, mother);
    ArtFigure(cr, 384, 258, 64, Villager(Rgb{92, 116, 170}, ArtTool::kNone, 0.6, -1));
    // A heart between them.
    cairo_move_to(cr, 300, 206);
    // Two mirrored curves about x 300 run from the tip at y 206 to the notch at 190 and back.
    cairo_curve_to(cr, 284, 194, 290, 180, 300, 190);
    cairo_curve_to(cr, 310, 180, 316, 194, 300, 206);
    cairo_close_path(cr);
    LitShape(cr, Rgb{220, 70, 80}, 288, 180, 312, 206, 1.5);
}

// Parchment with a wooden border, the scene window framed in gold, and the caption's strip.
template <typename Scene>
Canvas Panel(int32_t w, int32_t h, Scene scene) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // Width and height are scaled apart: 900 x 600 enlarges both by 1.5, while a size that isn't 3
    // to 2 stretches the picture.
    cairo_scale(cr, w / kPanelW, h / kPanelH);
    cairo_rectangle(cr, 0, 0, kPanelW, kPanelH);
    Set(cr, kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 7, 7, kPanelW - 14, kPanelH - 14);
    FillVertical(cr, 7, kPanelH - 7, {244, 230, 192}, {226, 204, 156});
    cairo_new_path(cr);
    // The 30 grain lines are stroked as one path, so places where they meet don't become darker.
    for (int k = 0; k < 30; ++k) {
        const double y = 14 + k * 13.0;
        cairo_move_to(cr, 10, y);
        cairo_curve_to(cr, 200, y + 5 * std::sin(k), 400, y - 5 * std::cos(k), kPanelW - 10, y + 2);
    }
    Set(cr, Rgb{170, 130, 80}, 0.08);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A clip can be narrowed but not widened, so the save and restore around the scene are what
    // free the frame from it. They also undo the scene's colours and line widths.
    cairo_save(cr);
    RoundedRect(cr, kSceneX, kSceneY, kSceneW, kSceneH, 10);
    cairo_clip(cr);
    scene(cr);
    cairo_restore(cr);
    // The clip consumed the first path, so the outline is built again. The frame is painted last
    // and covers the clipped edge of the scene.
    RoundedRect(cr, kSceneX, kSceneY, kSceneW, kSceneH, 10);
    cairo_set_line_width(cr, 5);
    Set(cr, kGold);
    cairo_stroke_preserve(cr);
    Outline(cr, 2);
    return pic.ToCanvas();
}

}  // namespace

Canvas ComicsPanelPicture(ComicsScene scene, int32_t w, int32_t h) {
    switch (scene) {
        case ComicsScene::NewSun:
            return Panel(w, h, NewSun);
        case ComicsScene::Strangers:
            return Panel(w, h, Strangers);
        case ComicsScene::AtTheGate:
            return Panel(w, h, AtTheGate);
        case ComicsScene::LastStone:
            return Panel(w, h, LastStone);
        case ComicsScene::LostChild:
            return Panel(w, h, LostChild);
    }
    // Reached just by a value outside the enum, which gets the first scene instead of no picture.
    return Panel(w, h, NewSun);
}

Canvas ComicsSunFrames(int32_t side, int32_t frames) {
    VectorPicture pic(side, side * frames);
    cairo_t* cr = pic.Cr();
    for (int32_t f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, 0, f * side);
        // Each frame is designed on a 64 x 64 square. The save and restore keep one frame's shift
        // and scale from adding to the next.
        cairo_scale(cr, side / 64.0, side / 64.0);
        // Twelve rays turning a little each frame, then the face.
        for (int k = 0; k < 12; ++k) {
            // Long and short rays alternate, so the pattern repeats after two rays, about 1.047
            // radians. Eight frames of 0.13 cover 1.04 of it, and a strip of that length loops
            // almost without a jump.
            const double a = k * kTau / 12 + f * 0.13;
            // The rays start at 17, under the disc of radius 20, and end by 31, so their tips stay
            // within the frame's half width of 32.
            const double r0 = 17, r1 = k % 2 ? 27 : 31;
            cairo_move_to(cr, 32 + r0 * std::cos(a - 0.2), 32 + r0 * std::sin(a - 0.2));
            cairo_line_to(cr, 32 + r1 * std::cos(a), 32 + r1 * std::sin(a));
            cairo_line_to(cr, 32 + r0 * std::cos(a + 0.2), 32 + r0 * std::sin(a + 0.2));
            cairo_close_path(cr);
        }
        LitShape(cr, Rgb{248, 160, 40}, 2, 2, 62, 62, 1.4);
        EllipsePath(cr, 32, 32, 20, 20);
        LitShape(cr, Rgb{255, 210, 70}, 12, 12, 52, 52, 1.8);
        Gleam(cr, 25, 24, 8, 6, 0.6);
        // A sleepy smile: closed eyes and a curved mouth.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 32 + s * 7 - 3, 29);
            cairo_curve_to(cr, 32 + s * 7 - 1, 31, 32 + s * 7 + 1, 31, 32 + s * 7 + 3, 29);
        }
        cairo_move_to(cr, 26, 37);
        cairo_curve_to(cr, 29, 41, 35, 41, 38, 37);
        Outline(cr, 1.6, 0.75);
        cairo_restore(cr);
    }
    return pic.ToCanvas();
}

Canvas ComicsVictorySheet(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, w / 1024.0, h / 768.0);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    FillVertical(cr, 0, 768, {242, 230, 196}, {226, 206, 160});
    cairo_new_path(cr);
    // A laurel border: a green band with leaves along it.
    RoundedRect(cr, 14, 14, 996, 740, 40);
    cairo_set_line_width(cr, 12);
    Set(cr, Rgb{90, 140, 70});
    cairo_stroke_preserve(cr);
    Outline(cr, 2, 0.6);
    for (int k = 0; k < 44; ++k) {
        const double t = k / 44.0;
        double x, y, a;
        // Shares of 0.29 and 0.21 match the straight runs of 916 and 660 within the whole of 3152,
        // which spaces the leaves almost evenly. Each run leaves out the 40 units of the rounded
        // corners. For k = 11, t is 0.25 and x about 844 on the top edge.
        if (t < 0.29) {
            x = 54 + t / 0.29 * 916;
            y = 14;
            a = 0;
        } else if (t < 0.5) {
            x = 1010;
            y = 54 + (t - 0.29) / 0.21 * 660;
            a = M_PI / 2;
        } else if (t < 0.79) {
            x = 970 - (t - 0.5) / 0.29 * 916;
            y = 754;
            a = M_PI;
        } else {
            x = 14;
            y = 714 - (t - 0.79) / 0.21 * 660;
            a = -M_PI / 2;
        }
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + s * 0.6);
            EllipsePath(cr, 9, 0, 10, 4.5);
            cairo_restore(cr);
            LitShape(cr, kLeaf, x - 10, y - 10, x + 10, y + 10, 1.2);
        }
    }
    // The scene: the sun rising over the finished village on its hill, the tribe cheering.
    const double sx = 112, sy = 56, sw = 800, sh = 468;
    cairo_save(cr);
    RoundedRect(cr, sx, sy, sw, sh, 24);
    cairo_clip(cr);
    cairo_rectangle(cr, sx, sy, sw, sh);
    FillVertical(cr, sy, sy + sh, {120, 170, 232}, {252, 226, 160});
    cairo_new_path(cr);
    for (int k = 0; k < 18; ++k) {
        const double a = k * kTau / 18;
        cairo_move_to(cr, 512, 300);
        // The wedges are 700 long, more than the 468 or so to the farthest corner of the scene, so
        // their ends never show inside the clip.
        cairo_line_to(cr, 512 + 700 * std::cos(a), 300 + 700 * std::sin(a));
        cairo_line_to(cr, 512 + 700 * std::cos(a + 0.12), 300 + 700 * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    Set(cr, Rgb{255, 244, 190}, 0.35);
    cairo_fill(cr);
    EllipsePath(cr, 512, 300, 90, 90);
    LitShape(cr, Rgb{255, 210, 70}, 422, 210, 602, 390, 3.0);
    Gleam(cr, 480, 260, 40, 26, 0.5);
    Cloud(cr, 240, 130, 1.8, Rgb{252, 248, 240});
    Cloud(cr, 800, 110, 1.5, Rgb{252, 248, 240});
    // The hill's crest lies at about y 342 in the middle, while the sun reaches down to 390.
    // Painting the hill second hides the sun's foot and makes it rise.
    cairo_move_to(cr, sx, 380);
    cairo_curve_to(cr, 300, 330, 700, 330, sx + sw, 380);
    cairo_line_to(cr, sx + sw, sy + sh);
    cairo_line_to(cr, sx, sy + sh);
    cairo_close_path(cr);
    LitShape(cr, Rgb{124, 170, 78}, sx, 330, sx + sw, sy + sh, 2.5);
    // The village on the hill: lodges, houses and the great tower in the middle.
    Lodge(cr, 300, 382, 1.2);
    House(cr, 360, 372, 70, 54, Rgb{170, 70, 50});
    House(cr, 600, 372, 70, 54, Rgb{90, 110, 150});
    Lodge(cr, 730, 384, 1.2);
    cairo_move_to(cr, 470, 372);
    cairo_line_to(cr, 480, 230);
    cairo_line_to(cr, 544, 230);
    cairo_line_to(cr, 554, 372);
    cairo_close_path(cr);
    LitShape(cr, kStone, 470, 230, 554, 372, 3.0);
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 476 + 19 * k, 214, 13, 17);
        LitShape(cr, kStone, 476 + 19 * k, 214, 489 + 19 * k, 231, 2.0);
    }
    cairo_move_to(cr, 512, 214);
    cairo_line_to(cr, 512, 170);
    Outline(cr, 3);
    cairo_move_to(cr, 513, 172);
    cairo_line_to(cr, 552, 182);
    cairo_line_to(cr, 513, 194);
    cairo_close_path(cr);
    LitShape(cr, Rgb{200, 60, 56}, 513, 172, 552, 194, 2.0);
    const Rgb robes[8] = {{92, 116, 170}, {170, 120, 60}, {96, 130, 70},  {150, 90, 110},
                          {176, 50, 44},  {92, 140, 150}, {120, 100, 80}, {236, 190, 80}};
    for (int k = 0; k < 8; ++k) {
        ArtFigureLook f = Villager(robes[k], ArtTool::kNone, 1.0, k < 4 ? 1 : -1);
        f.bob = k % 2 ? 6 : 0;
        // Four figures stand from 200 to 386 facing right and four from 580 to 766 facing left,
        // which keeps the space below the tower open.
        const double x = k < 4 ? 200 + 62 * k : 580 + 62 * (k - 4);
        ArtFigure(cr, x, 500 - 6 * (k % 3), 80, f);
    }
    cairo_restore(cr);
    RoundedRect(cr, sx, sy, sw, sh, 24);
    cairo_set_line_width(cr, 8);
    Set(cr, kGold);
    cairo_stroke_preserve(cr);
    Outline(cr, 2.5);
    Canvas c = pic.ToCanvas();
    // Sets the fourth byte of each pixel, its alpha, to full, so the sheet is opaque whatever
    // blending did at its edges.
    for (size_t i = 3; i < c.px.size(); i += 4) c.px[i] = 255;
    return c;
}

Canvas ComicsVictoryScroll(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // The sheet between two rolled ends, light so that the dark text reads on it.
    const double top = h * 0.08, bottom = h * 0.555, roll = 26;
    cairo_rectangle(cr, roll, top, w - 2 * roll, bottom - top);
    FillVertical(cr, top, bottom, {250, 240, 212}, {232, 212, 166});
    Outline(cr, 2.5);
    for (int s = 0; s < 2; ++s) {
        // The rolls span 4 to 52 and w - 52 to w - 4, and cover the sheet's ends at 26 and w - 26.
        // Their corner radius of 24 is half their width, so the ends are fully round.
        const double x = s ? w - roll * 2 : 4;
        RoundedRect(cr, x, top - 10, roll * 2 - 4, bottom - top + 20, roll - 2);
        LitShape(cr, Rgb{226, 200, 150}, x, top - 10, x + roll * 2, bottom + 10, 2.5);
        EllipsePath(cr, x + roll - 2, top - 2, 8, 5);
        LitShape(cr, kGold, x + roll - 10, top - 7, x + roll + 6, top + 3, 1.5);
        EllipsePath(cr, x + roll - 2, bottom + 2, 8, 5);
        LitShape(cr, kGold, x + roll - 10, bottom - 3, x + roll + 6, bottom + 7, 1.5);
    }
    // The gilt lines start 6 units inside the rolls and are w - 116 long, so `w` must be larger
    // than that.
    cairo_rectangle(cr, roll * 2 + 6, top + 6, w - roll * 4 - 12, 3);
    cairo_rectangle(cr, roll * 2 + 6, bottom - 9, w - roll * 4 - 12, 3);
    Set(cr, kGoldDark, 0.7);
    cairo_fill(cr);
    return pic.ToCanvas();
}

}  // namespace datagen
