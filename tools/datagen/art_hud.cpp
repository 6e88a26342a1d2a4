// The HUD's buttons and pictograms: what each button does, drawn small and bold over a lit plate.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

// Builds the pictures of the HUD's buttons with cairo. HudButtonPicture stacks an ink base, a gold
// rim and a shaded face, sets a pictogram on top, turns the result into a Canvas and retones its
// pixels for the hover, pressed and disabled looks. PictogramPicture makes the bare sign. Both go
// through PaintPictogram, which maps a 100-unit square onto the wanted place, so the shape helpers
// work in fixed coordinates. Parts are painted back to front, and a helper has to use up its path
// before the next one starts, since cairo would otherwise add the new shape to the old.
constexpr double kLine = 5.0;

// The light box stays 10,10 to 90,90 whatever the size of the shape, so the parts of one sign
// share it. Small parts that need a box of their own, such as the crown's jewels, call LitShape
// directly.
void Lit(cairo_t* cr, Rgb c) { LitShape(cr, c, 10, 10, 90, 90, kLine); }

// A thick light stroke over a dark one: arrows, signs and marks.
void InkStroke(cairo_t* cr, Rgb ink, double width) {
    // Cap and join stay set on the context after the call; the cairo_restore in PaintPictogram
    // puts them back.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The extra 6 units leave a dark rim of 3 on either side of the light line: width 7 gives 13
    // of ink under 7 of colour.
    cairo_set_line_width(cr, width + 6);
    Set(cr, kInk, 0.9);
    // The path must survive this stroke, because the light one below runs along the same line.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    Set(cr, ink);
    cairo_stroke(cr);
}

// Works in its own 100-unit square, whose corner lands on x, y. The scale also acts on the line
// width handed on by Lit: at s = 0.8 the 5 units become 4.
void House(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 18, 46, 64, 42);
    Lit(cr, {236, 214, 170});
    RoundedRect(cr, 42, 60, 16, 28, 3);
    Lit(cr, kWoodDark);
    // The roof goes on last: its base at y 50 reaches below the wall's top at 46 and hides that
    // edge.
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 50, 12);
    cairo_line_to(cr, 92, 50);
    cairo_close_path(cr);
    Lit(cr, {184, 74, 50});
    cairo_restore(cr);
}

// The point x, y is the pivot, just under the head: the handle runs down to 50 and the head up to
// -20. With y pointing down, a positive angle swings the handle's end to the left. For Build (70,
// 52, 0.8, 0.7) that end lands near (44, 83).
void Hammer(cairo_t* cr, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    RoundedRect(cr, -5, -10, 10, 60, 4);
    Lit(cr, {190, 130, 70});
    RoundedRect(cr, -20, -20, 40, 18, 4);
    Lit(cr, {150, 156, 166});
    cairo_restore(cr);
}

// The two barbs run back from the tip, 2.2 line widths long and 0.6 radians to either side of the
// shaft. An arrow from (50, 50) to (50, 12) with width 7 has barbs of 15.4, ending near (58.7,
// 24.7) and (41.3, 24.7).
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb ink, double width) {
    const double a = std::atan2(y1 - y0, x1 - x0), head = width * 2.2;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_move_to(cr, x1 - head * std::cos(a - 0.6), y1 - head * std::sin(a - 0.6));
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 - head * std::cos(a + 0.6), y1 - head * std::sin(a + 0.6));
    // Shaft and head are inked as one path, so no dark rim cuts across the place where they meet.
    InkStroke(cr, ink, width);
}

// Here s multiplies the coordinates and not the context, so the outline keeps its kLine width at
// any size, unlike in House.
void Person(cairo_t* cr, double cx, double top, double s, Rgb robe) {
    cairo_move_to(cr, cx - 24 * s, top + 76 * s);
    cairo_curve_to(cr, cx - 24 * s, top + 40 * s, cx + 24 * s, top + 40 * s, cx + 24 * s, top + 76 * s);
    cairo_close_path(cr);
    LitShape(cr, robe, cx - 24 * s, top + 36 * s, cx + 24 * s, top + 76 * s, kLine);
    cairo_arc(cr, cx, top + 22 * s, 15 * s, 0, 2 * M_PI);
    LitShape(cr, kSkin, cx - 15 * s, top + 7 * s, cx + 15 * s, top + 37 * s, kLine);
}

// Only lays the path; the caller paints it. The radii are half extents: (50, 54, 44, 30) spans x 6
// to 94 and y 24 to 84.
void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
}

// Grows upward from the middle of its base: 80 * s for the outer tongue, 46 * s for the inner one.
// At (50, 90, 1.0) the tips stand at y 10 and 44.
void Flame(cairo_t* cr, double cx, double bottom, double s) {
    cairo_move_to(cr, cx, bottom - 80 * s);
    cairo_curve_to(cr, cx + 10 * s, bottom - 56 * s, cx + 34 * s, bottom - 44 * s, cx + 30 * s, bottom - 20 * s);
    cairo_curve_to(cr, cx + 28 * s, bottom - 4 * s, cx + 14 * s, bottom, cx, bottom);
    cairo_curve_to(cr, cx - 14 * s, bottom, cx - 28 * s, bottom - 4 * s, cx - 30 * s, bottom - 20 * s);
    cairo_curve_to(cr, cx - 32 * s, bottom - 40 * s, cx - 14 * s, bottom - 46 * s, cx, bottom - 80 * s);
    cairo_close_path(cr);
    Lit(cr, {236, 110, 40});
    cairo_move_to(cr, cx, bottom - 46 * s);
    cairo_curve_to(cr, cx + 12 * s, bottom - 30 * s, cx + 16 * s, bottom - 18 * s, cx + 12 * s, bottom - 10 * s);
    cairo_curve_to(cr, cx + 6 * s, bottom - 2 * s, cx - 6 * s, bottom - 2 * s, cx - 12 * s, bottom - 10 * s);
    cairo_curve_to(cr, cx - 16 * s, bottom - 20 * s, cx - 6 * s, bottom - 30 * s, cx, bottom - 46 * s);
    cairo_close_path(cr);
    Set(cr, {255, 224, 110});
    cairo_fill(cr);
}

void Crown(cairo_t* cr) {
    cairo_move_to(cr, 14, 76);
    cairo_line_to(cr, 10, 30);
    cairo_line_to(cr, 32, 50);
    cairo_line_to(cr, 50, 20);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 90, 30);
    cairo_line_to(cr, 86, 76);
    cairo_close_path(cr);
    Lit(cr, kGold);
    for (double x : {30.0, 50.0, 70.0}) {
        cairo_arc(cr, x, 64, 5, 0, 2 * M_PI);
        // Comparing doubles with == is sound here, as x comes unchanged from the list of literals
        // above. Each jewel gets a light box of its own 10 units and a thinner line than the
        // crown's.
        LitShape(cr, x == 50.0 ? Rgb{200, 50, 60} : Rgb{70, 130, 200}, x - 5, 59, x + 5, 69, 2.5);
    }
}

void Trophy(cairo_t* cr) {
    cairo_arc(cr, 26, 36, 12, M_PI / 2, 3 * M_PI / 2);
    // cairo_arc draws a line from the current point to its start. Moving first to (74, 24), where
    // the right arc begins, keeps the two handles apart.
    cairo_move_to(cr, 74, 24);
    cairo_arc(cr, 74, 36, 12, -M_PI / 2, M_PI / 2);
    InkStroke(cr, kGold, 5);
    RoundedRect(cr, 30, 78, 40, 12, 3);
    Lit(cr, kWood);
    cairo_move_to(cr, 44, 60);
    cairo_line_to(cr, 40, 80);
    cairo_line_to(cr, 60, 80);
    cairo_line_to(cr, 56, 60);
    cairo_close_path(cr);
    Lit(cr, kGold);
    // The bowl comes after handles and stem so that it covers the stem's top at y 60 with its own
    // bottom at 62.
    cairo_move_to(cr, 22, 16);
    cairo_line_to(cr, 78, 16);
    cairo_curve_to(cr, 78, 46, 66, 62, 50, 62);
    cairo_curve_to(cr, 34, 62, 22, 46, 22, 16);
    cairo_close_path(cr);
    Lit(cr, kGold);
    StarPath(cr, 50, 36, 11, 5, 5);
    Set(cr, {255, 244, 190});
    cairo_fill(cr);
}

void Scroll(cairo_t* cr) {
    cairo_move_to(cr, 24, 20);
    cairo_line_to(cr, 76, 20);
    cairo_line_to(cr, 76, 80);
    cairo_line_to(cr, 24, 80);
    cairo_close_path(cr);
    Lit(cr, {238, 222, 180});
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 34, 34 + k * 12);
        // The last line stops at 54 to leave room for the seal, whose left edge is at 66 - 8 = 58.
        cairo_line_to(cr, k == 3 ? 54 : 66, 34 + k * 12);
        Outline(cr, 3, 0.5);
    }
    // The rolls are painted after the sheet and the writing; centred near y 20 and 80, they hide
    // the sheet's cut ends.
    for (double y : {18.0, 82.0}) {
        RoundedRect(cr, 16, y - 7, 68, 14, 7);
        Lit(cr, {214, 190, 140});
    }
    cairo_arc(cr, 66, 74, 8, 0, 2 * M_PI);
    Lit(cr, {180, 50, 50});
}

void Chest(cairo_t* cr) {
    RoundedRect(cr, 14, 46, 72, 40, 4);
    Lit(cr, kWood);
    // The lid's base at 48 overlaps the box's top edge at 46, so no gap shows between them.
    cairo_move_to(cr, 14, 48);
    cairo_curve_to(cr, 14, 20, 86, 20, 86, 48);
    cairo_close_path(cr);
    Lit(cr, Tone(kWood, 1.1));
    for (double x : {26.0, 74.0}) {
        cairo_rectangle(cr, x - 4, 30, 8, 56);
        LitShape(cr, kGold, x - 4, 30, x + 4, 86, 2.5);
    }
    // The lock comes last and spans y 44 to 62, across the seam of lid and box and above both.
    RoundedRect(cr, 42, 44, 16, 18, 3);
    Lit(cr, kGold);
}

void Shovel(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.6);
    RoundedRect(cr, -5, -44, 10, 60, 4);
    Lit(cr, {190, 130, 70});
    RoundedRect(cr, -14, -50, 28, 10, 4);
    Lit(cr, {190, 130, 70});
    cairo_move_to(cr, -18, 14);
    cairo_line_to(cr, 18, 14);
    cairo_line_to(cr, 18, 34);
    cairo_curve_to(cr, 18, 46, 0, 52, 0, 52);
    cairo_curve_to(cr, 0, 52, -18, 46, -18, 34);
    cairo_close_path(cr);
    Lit(cr, {150, 156, 166});
    cairo_restore(cr);
}

// The neck lies 24 * s above cy and the bottom 26 * s below it. The tie is painted after the bag,
// across its neck.
void Sack(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 10 * s, cy - 24 * s);
    cairo_line_to(cr, cx + 10 * s, cy - 24 * s);
    cairo_curve_to(cr, cx + 36 * s, cy - 10 * s, cx + 34 * s, cy + 26 * s, cx, cy + 26 * s);
    cairo_curve_to(cr, cx - 34 * s, cy + 26 * s, cx - 36 * s, cy - 10 * s, cx - 10 * s, cy - 24 * s);
    cairo_close_path(cr);
    Lit(cr, {200, 164, 110});
    RoundedRect(cr, cx - 12 * s, cy - 22 * s, 24 * s, 7 * s, 3);
    Lit(cr, kWoodDark);
}

// Expects the context already mapped to the 100-unit square. There is no default branch: a value
// without a case paints nothing, so a new pictogram needs its case here.
void Paint(cairo_t* cr, Pictogram p) {
    const Rgb cream = kCream, green{120, 200, 90}, red{220, 70, 50};
    switch (p) {
        case Pictogram::Build:
            House(cr, 2, 8, 0.8);
            Hammer(cr, 70, 52, 0.8, 0.7);
            break;
        case Pictogram::Hand: {
            // The glow fades from alpha 0.7 to 0 at radius 50, the same radius as the circle
            // filled below, so the circle shows no edge.
            cairo_pattern_t* halo = cairo_pattern_create_radial(50, 52, 8, 50, 52, 50);
            cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.7);
            cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
            cairo_set_source(cr, halo);
            cairo_arc(cr, 50, 52, 50, 0, 2 * M_PI);
            cairo_fill(cr);
            // The context holds its own reference to a source pattern, so this only gives up ours.
            cairo_pattern_destroy(halo);
            // An open palm: four fingers and a thumb over a rounded palm.
            cairo_move_to(cr, 30, 86);
            cairo_line_to(cr, 28, 56);
            for (int k = 0; k < 4; ++k) {
                // The two middle fingers reach 8 units higher. Each finger is 10 wide and the next
                // starts 12 further on, which leaves a narrow notch: the first comes down at (40,
                // 48) and the second rises to x 42.
                const double x = 30 + k * 12, top = k == 1 || k == 2 ? 12 : 20;
                cairo_line_to(cr, x, top + 8);
                // From pi to 2 pi the arc passes over the top, as y points down, and rounds off
                // the fingertip.
                cairo_arc(cr, x + 5, top + 8, 5, M_PI, 2 * M_PI);
                cairo_line_to(cr, x + 10, 48);
            }
            cairo_line_to(cr, 72, 50);
            cairo_curve_to(cr, 80, 40, 90, 42, 86, 52);
            cairo_curve_to(cr, 80, 64, 74, 74, 68, 86);
            cairo_close_path(cr);
            Lit(cr, {250, 214, 170});
            break;
        }
        case Pictogram::Move:
            Arrow(cr, 50, 50, 50, 12, cream, 7);
            Arrow(cr, 50, 50, 50, 88, cream, 7);
            Arrow(cr, 50, 50, 12, 50, cream, 7);
            Arrow(cr, 50, 50, 88, 50, cream, 7);
            break;
        case Pictogram::Destroy:
            House(cr, 8, 10, 0.84);
            cairo_move_to(cr, 26, 30);
            cairo_line_to(cr, 74, 82);
            cairo_move_to(cr, 74, 30);
            cairo_line_to(cr, 26, 82);
            // Both bars are in one path, so the rim of one does not run over the colour of the
            // other.
            InkStroke(cr, red, 9);
            break;
        case Pictogram::Spell:
            StarPath(cr, 50, 50, 42, 16, 5);
            Lit(cr, {250, 210, 90});
            StarPath(cr, 50, 52, 16, 7, 5);
            Set(cr, {255, 250, 220});
            cairo_fill(cr);
            break;
        case Pictogram::StoneRoad:
            Diamond(cr, 50, 54, 44, 30);
            Lit(cr, {120, 150, 80});
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // A slanted 3 by 3 grid: a step in c goes right and down, a step in r left and
                    // down. r = 0, c = 2 lies at (78, 54), r = 2, c = 0 at (22, 54). The steps of
                    // 14 and 9 exceed the half extents 12 and 7.5, so ground shows between the
                    // stones.
                    const double cx = 50 + (c - r) * 14, cy = 36 + (c + r) * 9;
                    Diamond(cr, cx, cy, 12, 7.5);
                    LitShape(cr, Tone(kStone, 0.9 + 0.08 * ((r + c) % 3)), cx - 12, cy - 8, cx + 12, cy + 8, 2.5);
                }
            break;
        case Pictogram::WoodRoad:
            Diamond(cr, 50, 54, 44, 30);
            Lit(cr, {120, 150, 80});
            for (int k = 0; k < 4; ++k) {
                // Each plank lies 9.5 right and 7 down of the last, close to a plank's own width
                // of 10 and 6, so they lie nearly edge to edge; the two alternating browns tell
                // them apart.
                const double cx = 36 + k * 9.5, cy = 40 + k * 7;
                cairo_move_to(cr, cx - 18, cy + 12);
                cairo_line_to(cr, cx + 6, cy - 4);
                cairo_line_to(cr, cx + 16, cy + 2);
                cairo_line_to(cr, cx - 8, cy + 18);
                cairo_close_path(cr);
                LitShape(cr, k % 2 ? Rgb{200, 150, 90} : Rgb{184, 134, 76}, cx - 18, cy - 4, cx + 16, cy + 18, 2.5);
            }
            break;
        case Pictogram::Reeds:
            Diamond(cr, 50, 58, 44, 28);
            Lit(cr, {120, 150, 80});
            Diamond(cr, 50, 58, 34, 12);
            LitShape(cr, kWater, 16, 46, 84, 70, 3);
            for (int k = 0; k < 3; ++k) {
                const double x = 28 + k * 8;
                cairo_move_to(cr, x, 58);
                // The tips fan out: for k = 0, 1, 2 they lean by -4, 0 and 4 from the foot, and
                // each ends 4 units lower than the one before.
                cairo_curve_to(cr, x - 2, 40, x + 2, 26, x - 4 + k * 4, 14 + k * 4);
                InkStroke(cr, {110, 160, 70}, 3.5);
                EllipsePath(cr, x - 3 + k * 4, 24 + k * 4, 3.5, 8);
                LitShape(cr, {140, 92, 50}, x - 6, 16, x + 6, 36, 2);
            }
            break;
        case Pictogram::Science:
            // Kind 16 is the flask in PaintResourceIcon. Offset 0 and side 100 keep the present
            // scale, as 100 / 100 = 1.
            PaintResourceIcon(cr, 16, 0, 0, 100);
            break;
        case Pictogram::Market:
            cairo_move_to(cr, 50, 14);
            cairo_line_to(cr, 50, 84);
            cairo_move_to(cr, 16, 30);
            cairo_line_to(cr, 84, 30);
            InkStroke(cr, {200, 150, 80}, 5);
            for (double x : {20.0, 80.0}) {
                cairo_move_to(cr, x, 30);
                cairo_line_to(cr, x - 12, 58);
                cairo_move_to(cr, x, 30);
                cairo_line_to(cr, x + 12, 58);
                Outline(cr, 2.5);
                cairo_move_to(cr, x - 16, 58);
                cairo_line_to(cr, x + 16, 58);
                cairo_curve_to(cr, x + 12, 70, x - 12, 70, x - 16, 58);
                cairo_close_path(cr);
                Lit(cr, kGold);
            }
            // Foot and knob follow the post and cover its two ends.
            RoundedRect(cr, 32, 80, 36, 10, 4);
            Lit(cr, kWood);
            cairo_arc(cr, 50, 14, 6, 0, 2 * M_PI);
            Lit(cr, kGold);
            break;
        case Pictogram::Artifacts:
            Crown(cr);
            break;
        case Pictogram::Achievements:
            Trophy(cr);
            break;
        case Pictogram::AddMen:
        case Pictogram::RemoveMen: {
            Person(cr, 40, 12, 1.0, kRobeBrown);
            // Only two values reach this branch, so not adding means removing.
            const bool add = p == Pictogram::AddMen;
            cairo_arc(cr, 74, 66, 17, 0, 2 * M_PI);
            LitShape(cr, add ? Rgb{70, 160, 60} : Rgb{190, 60, 44}, 57, 49, 91, 83, 3.5);
            cairo_move_to(cr, 65, 66);
            cairo_line_to(cr, 83, 66);
            // Plus and minus share the level bar; the upright one joins the same path before the
            // single stroke.
            if (add) {
                cairo_move_to(cr, 74, 57);
                cairo_line_to(cr, 74, 75);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 5);
            Set(cr, {255, 255, 240});
            cairo_stroke(cr);
            break;
        }
        case Pictogram::Upgrade:
            // At 0.7 the right eave ends at x 64.4. The arrow's ink, 14 wide about x 74, begins at
            // 67, so its shaft stands clear of the roof.
            House(cr, 0, 24, 0.7);
            Arrow(cr, 74, 84, 74, 14, green, 8);
            break;
        case Pictogram::Fire:
            Flame(cr, 50, 90, 1.0);
            break;
        case Pictogram::Shovel:
            Shovel(cr);
            break;
        case Pictogram::Treasure:
            Chest(cr);
            break;
        case Pictogram::Take:
            Sack(cr, 40, 58, 1.0);
            Arrow(cr, 78, 84, 78, 18, green, 7);
            break;
        case Pictogram::House:
            House(cr, 0, 0, 1.0);
            break;
        case Pictogram::People:
            PaintResourceIcon(cr, kPopulationIcon, 0, 0, 100);
            break;
        case Pictogram::Quest:
            Scroll(cr);
            break;
        case Pictogram::Close:
            cairo_move_to(cr, 28, 28);
            cairo_line_to(cr, 72, 72);
            cairo_move_to(cr, 72, 28);
            cairo_line_to(cr, 28, 72);
            InkStroke(cr, cream, 10);
            break;
    }
}

// Each pixel's colour: lighter, darker or grey; the alpha stays.
void Retone(Canvas& c, ButtonLook look) {
    // Four bytes a pixel. Testing i + 3 also covers an empty buffer and keeps the last step inside
    // it.
    for (size_t i = 0; i + 3 < c.px.size(); i += 4) {
        uint8_t* p = &c.px[i];
        // Fully clear pixels are left as they are; the grey formula would otherwise write 20 into
        // their colours.
        if (!p[3]) continue;
        for (int k = 0; k < 3; ++k) {
            double v = p[k];
            // Hover moves a channel 22% of the way to white, pressed takes it to 78%: 100 becomes
            // about 134 or 78.
            if (look == ButtonLook::Hover) v = v + (255 - v) * 0.22;
            if (look == ButtonLook::Pressed) v *= 0.78;
            p[k] = ClampByte(v);
        }
        if (look == ButtonLook::Disabled) {
            // The weights put blue in byte 0 and red in byte 2. Scaling by 0.8 and adding 20
            // narrows the range, so black turns to 20 and white to 224. All three bytes are read
            // before any is overwritten.
            const double grey = (p[0] * 0.11 + p[1] * 0.59 + p[2] * 0.3) * 0.8 + 20;
            p[0] = p[1] = p[2] = ClampByte(grey);
        }
    }
}

// Takes the same box for both shapes. The corner radius is 30% of the shorter side, so it shrinks
// with each inset ring and the rings stay alike.
void PlatePath(cairo_t* cr, double x, double y, double w, double h, bool ellipse) {
    if (ellipse)
        EllipsePath(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    else
        RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.3);
}

}  // namespace

// x and y are in the caller's units because the translation precedes the scale. Line widths scale
// too: at side 50 a 5-unit line is 2.5 wide. cairo_save does not keep the current path, so call
// this with an empty one.
void PaintPictogram(cairo_t* cr, Pictogram p, double x, double y, double side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side / 100.0, side / 100.0);
    Paint(cr, p);
    cairo_restore(cr);
}

Canvas PictogramPicture(Pictogram p, int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    // The sign stays square and centred: in a 60 by 40 picture it is 40 wide and starts at x 10.
    const double side = std::min(w, h);
    PaintPictogram(pic.Cr(), p, (w - side) / 2, (h - side) / 2, side);
    return pic.ToCanvas();
}

Canvas HudButtonPicture(int32_t w, int32_t h, bool ellipse, Rgb plate, Pictogram p, ButtonLook look) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // A pressed button moves its face and sign down by one pixel while the rim stays put, so the
    // gold shows 3 pixels above the face and 1 below.
    const double dy = look == ButtonLook::Pressed ? 1.0 : 0.0;
    PlatePath(cr, 0.5, 0.5, w - 1.0, h - 1.0, ellipse);
    Set(cr, kInk);
    cairo_fill(cr);
    PlatePath(cr, 1.5, 1.5, w - 3.0, h - 3.0, ellipse);
    FillLit(cr, kGold, 0, 0, w, h);
    // Drops whatever path is left of the rim; it would otherwise be filled along with the face.
    cairo_new_path(cr);
    PlatePath(cr, 3.5, 3.5 + dy, w - 7.0, h - 7.0, ellipse);
    // The light starts up and left of the middle and darkens outward. Past the outer circle
    // cairo's gradients keep the last colour, so far corners stay dark.
    cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.35, h * 0.3, 1, w * 0.5, h * 0.5, std::max(w, h) * 0.7);
    const Rgb hi = Tone(plate, 1.3), lo = Tone(plate, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A square inside a circle can be at most about 0.71 of its width, hence the smaller share for
    // the ellipse.
    const double side = std::min(w, h) * (ellipse ? 0.66 : 0.74);
    PaintPictogram(cr, p, (w - side) / 2, (h - side) / 2 + dy, side);
    Canvas c = pic.ToCanvas();
    // Retoning works on the finished pixels, so rim, face and sign change together.
    if (look != ButtonLook::Normal) Retone(c, look);
    return c;
}

}  // namespace datagen
