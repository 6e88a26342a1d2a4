// The celebration windows' ornaments, the quest speakers with their speech box, the quest
// window's button tray and the HUD's top frame pieces.
#include "tools/datagen/art_windows.h"

#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

constexpr Rgb kCloth{178, 46, 40}, kClothDark{120, 26, 24}, kWheat{230, 186, 84}, kWheatDark{170, 120, 44};
constexpr Rgb kParchment{246, 232, 196}, kBoard{120, 84, 50}, kBoardDark{70, 48, 28};

// One fold of the banner's end: a piece of cloth with a swallow-tail notch at its outer edge.
void BannerEnd(cairo_t* cr, double outer, double inner, double top, double bottom, double notch) {
    const double mid = (top + bottom) / 2.0;
    cairo_move_to(cr, inner, top);
    cairo_line_to(cr, outer, top);
    cairo_line_to(cr, outer + notch, mid);
    cairo_line_to(cr, outer, bottom);
    cairo_line_to(cr, inner, bottom);
    cairo_close_path(cr);
}

// A wheat ear leaning by `angle` from its foot (x, y): a stalk and paired grains.
void WheatEar(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -length);
    cairo_set_line_width(cr, 2.6);
    Set(cr, kWheatDark);
    cairo_stroke(cr);
    for (int32_t k = 0; k < 5; ++k) {
        const double gy = -length + 4 + k * 6.0;
        for (int32_t side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, side * 3.2, gy);
            cairo_rotate(cr, side * 0.45);
            EllipsePath(cr, 0, 0, 2.8, 5.2);
            LitShape(cr, kWheat, -3, -5, 3, 5, 1.2);
            cairo_restore(cr);
        }
    }
    EllipsePath(cr, 0, -length - 2, 2.4, 4.8);
    LitShape(cr, kWheat, -3, -length - 7, 3, -length + 3, 1.2);
    cairo_restore(cr);
}

// The hooded figure's robe: a bell from the shoulders to the ground.
void RobePath(cairo_t* cr, double cx, double shoulder, double ground, double halfTop, double halfBottom) {
    cairo_move_to(cr, cx - halfTop, shoulder);
    cairo_curve_to(cr, cx - halfTop - 4, shoulder + 30, cx - halfBottom, ground - 30, cx - halfBottom, ground);
    cairo_line_to(cr, cx + halfBottom, ground);
    cairo_curve_to(cr, cx + halfBottom, ground - 30, cx + halfTop + 4, shoulder + 30, cx + halfTop, shoulder);
    cairo_close_path(cr);
}

}  // namespace

Canvas WindowPraiseBanner(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double top = h * 0.24, bottom = h * 0.86, fold = h * 0.12;
    // The two ends behind the middle, lower than it and darker.
    BannerEnd(cr, 4, 58, top + fold, bottom + fold * 0.6, 16);
    LitShape(cr, kClothDark, 4, top, 58, bottom + fold, 2.5);
    BannerEnd(cr, w - 4, w - 58, top + fold, bottom + fold * 0.6, -16);
    LitShape(cr, kClothDark, w - 58, top, w - 4, bottom + fold, 2.5);
    // The middle: a cloth bowed a little downward, with gold hems.
    cairo_move_to(cr, 40, top);
    cairo_curve_to(cr, w * 0.35, top + 8, w * 0.65, top + 8, w - 40, top);
    cairo_line_to(cr, w - 40, bottom);
    cairo_curve_to(cr, w * 0.65, bottom + 8, w * 0.35, bottom + 8, 40, bottom);
    cairo_close_path(cr);
    LitShape(cr, kCloth, 40, top, w - 40, bottom, 3.0);
    for (double edge : {top + 5.0, bottom - 5.0}) {
        cairo_move_to(cr, 44, edge);
        cairo_curve_to(cr, w * 0.35, edge + 8, w * 0.65, edge + 8, w - 44, edge);
        cairo_set_line_width(cr, 2.5);
        Set(cr, kGold);
        cairo_stroke(cr);
    }
    // Stars at the ends of the words.
    for (double sx : {64.0, w - 64.0}) {
        StarPath(cr, sx, (top + bottom) / 2.0 + 4, 9, 4, 5);
        LitShape(cr, kGold, sx - 9, top, sx + 9, bottom, 1.5);
    }
    const double size = std::min(h * 0.42, 30.0);
    CaptionText(cr, "Well done!", w / 2.0, (top + bottom) / 2.0 + size * 0.42, size, true, kCream, 3.0);
    return pic.ToCanvas();
}

Canvas WindowHarvestEmblem(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    const double s = side / 90.0, cx = side / 2.0, foot = side * 0.9;
    SoftShadow(cr, cx, foot, 30 * s, 5 * s);
    // Stalks fan out from the band and gather again at the foot.
    for (int32_t k = -3; k <= 3; ++k) {
        cairo_move_to(cr, cx + k * 3.0 * s, foot - 2 * s);
        cairo_line_to(cr, cx + k * 1.2 * s, side * 0.6);
        cairo_set_line_width(cr, 2.4 * s);
        Set(cr, kWheatDark);
        cairo_stroke(cr);
    }
    for (int32_t k = -3; k <= 3; ++k) WheatEar(cr, cx + k * 1.2 * s, side * 0.6, 30 * s, k * 0.2);
    // The band that ties the sheaf.
    RoundedRect(cr, cx - 11 * s, side * 0.58, 22 * s, 8 * s, 3 * s);
    LitShape(cr, kCloth, cx - 11 * s, side * 0.58, cx + 11 * s, side * 0.58 + 8 * s, 1.5);
    return pic.ToCanvas();
}

Canvas WindowLearningEmblem(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    const double s = side / 100.0, cx = side / 2.0;
    // The star's glow and the star.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, 30 * s, 2 * s, cx, 30 * s, 28 * s);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.9, 0.5, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, 30 * s, 28 * s, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    StarPath(cr, cx, 30 * s, 15 * s, 6.5 * s, 5);
    LitShape(cr, kGold, cx - 15 * s, 15 * s, cx + 15 * s, 45 * s, 2.0);
    // The open book: two pages bowed over a blue cover.
    SoftShadow(cr, cx, 92 * s, 40 * s, 5 * s);
    cairo_move_to(cr, 8 * s, 62 * s);
    cairo_line_to(cr, cx, 68 * s);
    cairo_line_to(cr, 92 * s, 62 * s);
    cairo_line_to(cr, 92 * s, 88 * s);
    cairo_line_to(cr, cx, 92 * s);
    cairo_line_to(cr, 8 * s, 88 * s);
    cairo_close_path(cr);
    LitShape(cr, {60, 90, 160}, 8 * s, 62 * s, 92 * s, 92 * s, 2.0);
    for (int32_t sideSign = -1; sideSign <= 1; sideSign += 2) {
        const double outer = cx + sideSign * 40 * s;
        cairo_move_to(cr, cx, 64 * s);
        cairo_curve_to(cr, cx + sideSign * 14 * s, 56 * s, outer - sideSign * 10 * s, 54 * s, outer, 58 * s);
        cairo_line_to(cr, outer, 84 * s);
        cairo_curve_to(cr, outer - sideSign * 10 * s, 80 * s, cx + sideSign * 14 * s, 82 * s, cx, 88 * s);
        cairo_close_path(cr);
        LitShape(cr, kParchment, std::min(cx, outer), 54 * s, std::max(cx, outer), 88 * s, 1.8);
        for (int32_t line = 0; line < 3; ++line) {
            const double y = 65 * s + line * 6 * s;
            cairo_move_to(cr, cx + sideSign * 7 * s, y + 1.5 * s);
            cairo_line_to(cr, outer - sideSign * 7 * s, y - 1.5 * s);
            cairo_set_line_width(cr, 1.4 * s);
            Set(cr, {150, 120, 90});
            cairo_stroke(cr);
        }
    }
    return pic.ToCanvas();
}

Canvas WindowRibbonTail(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // A gold-hemmed red streamer waving from a swallow-tail end at the left.
    const double band = h * 0.42;
    cairo_move_to(cr, 4, h * 0.3);
    cairo_curve_to(cr, w * 0.3, h * 0.05, w * 0.55, h * 0.55, w, h * 0.25);
    cairo_line_to(cr, w, h * 0.25 + band);
    cairo_curve_to(cr, w * 0.55, h * 0.55 + band, w * 0.3, h * 0.05 + band, 4, h * 0.3 + band);
    cairo_line_to(cr, 18, h * 0.3 + band / 2.0);
    cairo_close_path(cr);
    LitShape(cr, kClothDark, 0, 0, w, h, 2.0);
    cairo_move_to(cr, 14, h * 0.3 + 4);
    cairo_curve_to(cr, w * 0.3, h * 0.05 + 4, w * 0.55, h * 0.55 + 4, w, h * 0.25 + 4);
    cairo_set_line_width(cr, 2.0);
    Set(cr, kGold);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

Canvas QuestButtonTray(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    // A soft shade on the parchment under the lower button, fading out before the picture's edges:
    // no board and no rim, so the button above, which stands half over the picture, does not seem
    // to sit on the edge of a stray panel.
    SoftShadow(pic.Cr(), w / 2.0, h / 2.0 + 4.0, w * 0.34, h * 0.42, 0.22);
    return pic.ToCanvas();
}

Canvas QuestSpeakerFigure(QuestSpeaker who, int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const bool spirit = who == QuestSpeaker::Spirit, envoy = who == QuestSpeaker::Envoy;
    const double cx = w * 0.46, ground = h - 4.0, s = h / 160.0;
    const Rgb robe = spirit ? Rgb{150, 178, 228} : envoy ? Rgb{170, 50, 44} : kRobeBrown;
    const double alpha = spirit ? 0.85 : 1.0;
    if (!spirit) SoftShadow(cr, cx, ground, 32 * s, 5 * s);
    if (spirit) {
        // A pale glow around the spirit.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, h * 0.5, 10, cx, h * 0.5, w * 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 0.85, 0.92, 1.0, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.85, 0.92, 1.0, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // The staff, held in front.
    if (!spirit) {
        cairo_move_to(cr, cx + 26 * s, ground);
        cairo_line_to(cr, cx + 24 * s, 26 * s);
        cairo_set_line_width(cr, 6 * s);
        Set(cr, kInk, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 26 * s, ground);
        cairo_line_to(cr, cx + 24 * s, 26 * s);
        cairo_set_line_width(cr, 3.5 * s);
        Set(cr, {170, 120, 66});
        cairo_stroke(cr);
        if (envoy) {
            // The envoy's spear: a steel point where the elder's staff curls.
            cairo_move_to(cr, cx + 24 * s, 8 * s);
            cairo_line_to(cr, cx + 29 * s, 28 * s);
            cairo_line_to(cr, cx + 19 * s, 28 * s);
            cairo_close_path(cr);
            LitShape(cr, {200, 206, 214}, cx + 19 * s, 8 * s, cx + 29 * s, 28 * s, 1.2);
        } else {
            cairo_arc(cr, cx + 27 * s, 24 * s, 6 * s, M_PI, 2.6 * M_PI);
            cairo_set_line_width(cr, 3.5 * s);
            Set(cr, {170, 120, 66});
            cairo_stroke(cr);
        }
    }
    // The robe, with a belt.
    RobePath(cr, cx, 56 * s, spirit ? ground - 16 * s : ground, 16 * s, 30 * s);
    if (spirit) {
        // The spirit's robe ends in wisps instead of feet.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16 * s, 56 * s);
        cairo_curve_to(cr, cx - 30 * s, 100 * s, cx - 26 * s, 130 * s, cx - 18 * s, ground - 6 * s);
        cairo_curve_to(cr, cx - 8 * s, ground - 20 * s, cx, ground - 2 * s, cx + 6 * s, ground - 18 * s);
        cairo_curve_to(cr, cx + 14 * s, ground - 4 * s, cx + 26 * s, ground - 12 * s, cx + 28 * s, ground - 22 * s);
        cairo_curve_to(cr, cx + 30 * s, 110 * s, cx + 24 * s, 80 * s, cx + 16 * s, 56 * s);
        cairo_close_path(cr);
    }
    FillLit(cr, robe, cx - 30 * s, 56 * s, cx + 30 * s, ground, alpha);
    Outline(cr, 2.5 * s, 0.8 * alpha);
    cairo_rectangle(cr, cx - 20 * s, 96 * s, 40 * s, 5 * s);
    LitShape(cr, spirit ? Rgb{150, 180, 230} : kGoldDark, cx - 20 * s, 96 * s, cx + 20 * s, 101 * s, 1.5);
    // The arm reaching to the staff (or raised in greeting).
    cairo_move_to(cr, cx + 6 * s, 64 * s);
    cairo_curve_to(cr, cx + 18 * s, 70 * s, cx + 22 * s, 76 * s, cx + 24 * s, 80 * s);
    cairo_set_line_width(cr, 9 * s);
    Set(cr, kInk, 0.8 * alpha);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6 * s);
    Set(cr, Tone(robe, 0.85), alpha);
    cairo_stroke(cr);
    cairo_arc(cr, cx + 24 * s, 81 * s, 4 * s, 0, 2 * M_PI);
    LitShape(cr, kSkin, cx + 20 * s, 77 * s, cx + 28 * s, 85 * s, 1.2);
    if (spirit) {
        // A small glowing orb held up in the hand, and a gold star on the breast.
        cairo_pattern_t* orb = cairo_pattern_create_radial(cx + 27 * s, 72 * s, 1, cx + 27 * s, 72 * s, 11 * s);
        cairo_pattern_add_color_stop_rgba(orb, 0.0, 1.0, 1.0, 0.85, 1.0);
        cairo_pattern_add_color_stop_rgba(orb, 0.5, 1.0, 0.9, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgba(orb, 1.0, 1.0, 0.85, 0.4, 0.0);
        cairo_set_source(cr, orb);
        cairo_arc(cr, cx + 27 * s, 72 * s, 11 * s, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(orb);
        cairo_new_path(cr);
        for (int32_t k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = (k % 2 == 0 ? 7.0 : 3.0) * s;
            const double px = cx - 6 * s + r * std::cos(a), py = 76 * s + r * std::sin(a);
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        LitShape(cr, kGoldDark, cx - 13 * s, 69 * s, cx + 1 * s, 83 * s, 1.0);
    }
    // Head: the face under a hood, a white beard for the elder.
    cairo_arc(cr, cx, 36 * s, 20 * s, 0, 2 * M_PI);
    FillLit(cr, Tone(robe, 0.9), cx - 20 * s, 16 * s, cx + 20 * s, 56 * s, alpha);
    Outline(cr, 2.5 * s, 0.8 * alpha);
    EllipsePath(cr, cx + 3 * s, 38 * s, 12 * s, 14 * s);
    LitShape(cr, spirit ? Rgb{246, 232, 222} : kSkin, cx - 9 * s, 24 * s, cx + 15 * s, 52 * s, 1.5);
    for (double ex : {-2.0, 8.0}) {
        cairo_arc(cr, cx + ex * s, 35 * s, (spirit ? 2.4 : 1.8) * s, 0, 2 * M_PI);
        Set(cr, spirit ? Rgb{40, 70, 130} : kInk);
        cairo_fill(cr);
        if (spirit) {
            // Brows, a glint in each eye and a rosy cheek: a face, not a blank.
            cairo_move_to(cr, cx + (ex - 3.0) * s, 30.5 * s);
            cairo_curve_to(cr, cx + (ex - 1.0) * s, 29 * s, cx + (ex + 1.0) * s, 29 * s, cx + (ex + 3.0) * s, 30.5 * s);
            cairo_set_line_width(cr, 1.4 * s);
            Set(cr, {120, 110, 140});
            cairo_stroke(cr);
            cairo_arc(cr, cx + (ex + 0.8) * s, 34.2 * s, 0.8 * s, 0, 2 * M_PI);
            Set(cr, {255, 255, 255});
            cairo_fill(cr);
            cairo_arc(cr, cx + (ex - 1.0) * s, 40.5 * s, 2.6 * s, 0, 2 * M_PI);
            Set(cr, {236, 150, 150}, 0.45);
            cairo_fill(cr);
        }
    }
    if (envoy) {
        // A short black beard, and a gold helmet with a red crest over the hood.
        cairo_move_to(cr, cx - 6 * s, 44 * s);
        cairo_curve_to(cr, cx - 6 * s, 54 * s, cx + 12 * s, 54 * s, cx + 12 * s, 44 * s);
        cairo_curve_to(cr, cx + 8 * s, 47 * s, cx - 2 * s, 47 * s, cx - 6 * s, 44 * s);
        cairo_close_path(cr);
        LitShape(cr, {52, 40, 34}, cx - 6 * s, 44 * s, cx + 12 * s, 54 * s, 1.2);
        cairo_arc(cr, cx + 2 * s, 30 * s, 17 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        LitShape(cr, kGold, cx - 15 * s, 13 * s, cx + 19 * s, 30 * s, 1.5);
        cairo_move_to(cr, cx - 12 * s, 16 * s);
        cairo_curve_to(cr, cx - 6 * s, 2 * s, cx + 12 * s, 2 * s, cx + 16 * s, 14 * s);
        cairo_curve_to(cr, cx + 8 * s, 10 * s, cx - 4 * s, 10 * s, cx - 12 * s, 16 * s);
        cairo_close_path(cr);
        LitShape(cr, {200, 40, 36}, cx - 12 * s, 4 * s, cx + 16 * s, 16 * s, 1.2);
    } else if (!spirit) {
        cairo_move_to(cr, cx - 7 * s, 42 * s);
        cairo_curve_to(cr, cx - 8 * s, 58 * s, cx + 3 * s, 66 * s, cx + 5 * s, 66 * s);
        cairo_curve_to(cr, cx + 8 * s, 66 * s, cx + 15 * s, 58 * s, cx + 13 * s, 42 * s);
        cairo_curve_to(cr, cx + 8 * s, 46 * s, cx - 2 * s, 46 * s, cx - 7 * s, 42 * s);
        cairo_close_path(cr);
        LitShape(cr, {240, 238, 230}, cx - 8 * s, 42 * s, cx + 15 * s, 66 * s, 1.5);
    } else {
        cairo_arc(cr, cx + 3 * s, 44 * s, 3 * s, 0.1 * M_PI, 0.9 * M_PI);
        cairo_set_line_width(cr, 1.6 * s);
        Set(cr, {70, 110, 170});
        cairo_stroke(cr);
    }
    return pic.ToCanvas();
}

Canvas QuestSpeechBox(int32_t w, int32_t h, int32_t bodyLeft) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double left = bodyLeft, right = w - 4.0, top = 4.0, bottom = h - 14.0, r = 22.0;
    // The body with the tail at its lower left, pointing down and left to the speaker's head.
    cairo_new_path(cr);
    cairo_move_to(cr, left + r, top);
    cairo_line_to(cr, right - r, top);
    cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, right, bottom - r);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    cairo_line_to(cr, left + 64, bottom);
    cairo_curve_to(cr, left + 30, bottom + 2, 14, h - 6.0, 2, h - 2.0);
    cairo_curve_to(cr, 14, h - 16.0, left - 2, bottom - 14, left, bottom - 34);
    cairo_line_to(cr, left, top + r);
    cairo_arc(cr, left + r, top + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    FillVertical(cr, top, bottom, {250, 240, 212}, {236, 218, 178});
    cairo_set_line_width(cr, 6.0);
    Set(cr, kBoard);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    Set(cr, kBoardDark);
    cairo_stroke(cr);
    RoundedRect(cr, left + 9, top + 9, right - left - 18, bottom - top - 18, r - 8);
    cairo_set_line_width(cr, 1.5);
    Set(cr, kGold, 0.7);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

Canvas HudTopCrest(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double cx = w / 2.0, cy = h * 0.56;
    // Two golden wings spread from the medallion, feathers stepping outward.
    for (int32_t sideSign = -1; sideSign <= 1; sideSign += 2) {
        for (int32_t f = 3; f >= 0; --f) {
            const double reach = 34.0 + f * 22.0, drop = 4.0 + f * 4.5;
            cairo_move_to(cr, cx + sideSign * 18, cy - 10);
            cairo_curve_to(cr, cx + sideSign * (reach * 0.5), cy - 20 + f * 2.0, cx + sideSign * reach,
                           cy - 16 + f * 3.0, cx + sideSign * (reach + 14), cy - 8 + drop);
            cairo_curve_to(cr, cx + sideSign * reach, cy + drop, cx + sideSign * (reach * 0.5), cy + 6,
                           cx + sideSign * 18, cy + 10);
            cairo_close_path(cr);
            const Rgb feather = Tone(kGold, 1.0 - 0.08 * f);
            LitShape(cr, feather, cx - 120, cy - 22, cx + 120, cy + 20, 2.0);
        }
    }
    // The medallion: a gold ring around a blue stone.
    cairo_arc(cr, cx, cy, 19, 0, 2 * M_PI);
    LitShape(cr, kGold, cx - 19, cy - 19, cx + 19, cy + 19, 2.5);
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    LitShape(cr, {70, 120, 200}, cx - 12, cy - 12, cx + 12, cy + 12, 1.5);
    Gleam(cr, cx - 4, cy - 5, 4, 3, 0.7);
    return pic.ToCanvas();
}

Canvas HudDayBoard(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // A board along the top edge, a tab hanging at its right for the population plate.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h - 12);
    cairo_arc(cr, w - 12, h - 12, 12, 0, M_PI / 2);
    cairo_line_to(cr, 236, h);
    cairo_arc(cr, 236, h - 12, 12, M_PI / 2, M_PI);
    cairo_line_to(cr, 224, 50);
    cairo_arc_negative(cr, 212, 50, 12, 0, -M_PI / 2);
    cairo_line_to(cr, 16, 38);
    cairo_arc(cr, 16, 22, 16, M_PI / 2, M_PI);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, {136, 96, 58}, {96, 66, 38});
    cairo_set_line_width(cr, 2.5);
    Set(cr, kInk, 0.9);
    cairo_stroke(cr);
    // The trough of the day's fill (drawn over it at 45, 7, 290 x 22), sunk into the board.
    RoundedRect(cr, 43, 5, 294, 26, 9);
    Set(cr, {40, 28, 18});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    Set(cr, kGoldDark);
    cairo_stroke(cr);
    // The sun before the trough, the moon after it.
    cairo_arc(cr, 22, 18, 9, 0, 2 * M_PI);
    LitShape(cr, {250, 200, 70}, 13, 9, 31, 27, 1.5);
    for (int32_t k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, 22 + 11 * std::cos(a), 18 + 11 * std::sin(a));
        cairo_line_to(cr, 22 + 15 * std::cos(a), 18 + 15 * std::sin(a));
    }
    cairo_set_line_width(cr, 2.0);
    Set(cr, {250, 200, 70});
    cairo_stroke(cr);
    cairo_arc(cr, 356, 18, 10, 0, 2 * M_PI);
    cairo_arc_negative(cr, 361, 15, 9, 2 * M_PI, 0);
    LitShape(cr, {220, 226, 240}, 346, 8, 366, 28, 1.5);
    return pic.ToCanvas();
}

Canvas HudDayFill(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    // Dawn orange at the left to midday gold at the right, lighter along the top.
    RoundedRect(cr, 0, 0, w, h, 8);
    cairo_pattern_t* day = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(day, 0.0, 0.93, 0.48, 0.2);
    cairo_pattern_add_color_stop_rgb(day, 1.0, 1.0, 0.86, 0.36);
    cairo_set_source(cr, day);
    cairo_fill(cr);
    cairo_pattern_destroy(day);
    RoundedRect(cr, 3, 2, w - 6, h * 0.35, 5);
    Set(cr, {255, 250, 220}, 0.45);
    cairo_fill(cr);
    return pic.ToCanvas();
}

Canvas HudPopulationPlate(int32_t w, int32_t h, bool atLimit) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    RoundedRect(cr, 1, 1, w - 2, h - 2, 12);
    LitShape(cr, atLimit ? Rgb{150, 70, 50} : kBoard, 1, 1, w - 1, h - 1, 2.5);
    // Two villagers at the left: the count beside them is the village's.
    PaintPictogram(cr, Pictogram::People, 3, 5, 36);
    // The number's window: near black, so the green (or red) count stands out.
    RoundedRect(cr, 40, 7, 78, h - 14, 8);
    Set(cr, {22, 16, 12});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    Set(cr, kGoldDark);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

Canvas MapEdgeBridge(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double cx = w / 2.0, half = w * 0.2;
    // Posts in the water under both edges, then the planks across, then the rails.
    for (double y = 14; y < h; y += 36)
        for (int32_t sideSign = -1; sideSign <= 1; sideSign += 2) {
            RoundedRect(cr, cx + sideSign * (half + 2) - 4, y, 8, 22, 2);
            LitShape(cr, kBoardDark, cx - half, y, cx + half, y + 22, 1.5);
        }
    for (double y = 4; y < h - 8; y += 10) {
        RoundedRect(cr, cx - half - 4, y, 2 * half + 8, 9, 2);
        LitShape(cr, {176, 128, 80}, cx - half, y, cx + half, y + 9, 1.5);
    }
    for (int32_t sideSign = -1; sideSign <= 1; sideSign += 2) {
        cairo_move_to(cr, cx + sideSign * (half + 6), 0);
        cairo_line_to(cr, cx + sideSign * (half + 6), h - 4.0);
        cairo_set_line_width(cr, 3.0);
        Set(cr, {200, 170, 110});
        cairo_stroke(cr);
    }
    return pic.ToCanvas();
}

}  // namespace datagen
