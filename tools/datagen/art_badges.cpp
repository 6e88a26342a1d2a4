// Round badges of the sciences and found objects, and the map's two sights, in the interface's look.
#include "tools/datagen/art_badges.h"

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/art_shop.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

// Draws round badges and two map pictures on square canvases, planned on a 100 x 100 grid that one
// scale fits to the size asked for. The badges share one path: Badge paints the plate, shrinks the
// grid towards the middle and hands the context to a callable that draws the emblem. The well and
// the statue have no plate and are built from plain cairo paths. Order matters throughout, since
// later paint covers earlier, and no state is kept between calls.
constexpr double kTau = 6.283185307179586;

// The disc and ring every badge stands on, in a 100 x 100 box.
void BadgePlate(cairo_t* cr) {
    // Radius 47 around 50 gives the box 3 to 97 passed to LitShape, and radius 39 gives 11 to 89.
    // The cream disc covers the middle of the gold one and leaves a ring 8 units wide, so change a
    // radius and its box together.
    EllipsePath(cr, 50, 50, 47, 47);
    LitShape(cr, kGold, 3, 3, 97, 97, 3.0);
    EllipsePath(cr, 50, 50, 39, 39);
    LitShape(cr, kCream, 11, 11, 89, 89, 2.0);
}

// What each science opens, as a pictogram, a resource icon or a family of buildings.
void SciencePictogram(cairo_t* cr, int32_t id) {
    switch (id) {
        case 1:
            PaintPictogram(cr, Pictogram::House, 0, 0, 100);
            break;
        case 2:
            PaintResourceIcon(cr, 5, 0, 0, 100);
            break;
        case 3:
            PaintResourceIcon(cr, 15, 0, 0, 100);
            break;
        case 4:
            PaintResourceIcon(cr, 11, 0, 0, 100);
            break;
        case 5:
            PaintPictogram(cr, Pictogram::Market, 0, 0, 100);
            break;
        case 7:
            PaintPictogram(cr, Pictogram::Upgrade, 0, 0, 100);
            break;
        case 11:
            // This call takes no box, so the picture depends on the grid that Badge has already
            // set up.
            PaintFamilyPictogram(cr, "sevenwonders");
            break;
        case 14:
            PaintFamilyPictogram(cr, "decor");
            break;
        case 15:
            PaintPictogram(cr, Pictogram::WoodRoad, 0, 0, 100);
            break;
        case 16:
            PaintPictogram(cr, Pictogram::Build, 0, 0, 100);
            break;
        case 26:
            PaintPictogram(cr, Pictogram::Quest, 0, 0, 100);
            break;
        case 28:
            PaintPictogram(cr, Pictogram::Reeds, 0, 0, 100);
            break;
        case 29:
            PaintPictogram(cr, Pictogram::StoneRoad, 0, 0, 100);
            break;
        case 45:
            // The same icon as in FoundObjectBadge, so the two badges look alike.
            PaintResourceIcon(cr, 8, 0, 0, 100);
            break;
        default:
            PaintResourceIcon(cr, 16, 0, 0, 100);
            break;
    }
}

template <typename Inner>
Canvas Badge(int32_t size, Inner inner) {
    // The size must be positive, because cairo puts a context into an error state when scaled by
    // zero.
    VectorPicture pic(size, size);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, size / 100.0, size / 100.0);
    BadgePlate(cr);
    cairo_save(cr);
    // Maps the emblem's 0 to 100 onto 20 to 80 of the badge. A corner of that square lies about 42
    // units from the centre, past the cream disc's 39, so an emblem that fills its corners would
    // touch the gold ring.
    cairo_translate(cr, 20, 20);
    cairo_scale(cr, 0.6, 0.6);
    inner(cr);
    cairo_restore(cr);
    return pic.ToCanvas();
}

}  // namespace

Canvas ScienceBadge(int32_t scienceId, int32_t size) {
    return Badge(size, [scienceId](cairo_t* cr) { SciencePictogram(cr, scienceId); });
}

Canvas FoundObjectBadge(int32_t size) {
    return Badge(size, [](cairo_t* cr) { PaintResourceIcon(cr, 8, 0, 0, 100); });
}

Canvas OldWellPicture(int32_t size) {
    VectorPicture pic(size, size);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, size / 100.0, size / 100.0);
    SoftShadow(cr, 52, 84, 38, 10);
    // The round stone wall, its top ring and the dark water.
    cairo_rectangle(cr, 20, 56, 60, 26);
    EllipsePath(cr, 50, 82, 30, 9);
    // The box runs from the rectangle's top at 56 to the bottom of the lower ellipse, 82 + 9 = 91.
    LitShape(cr, kStone, 20, 56, 80, 91, 3.0);
    EllipsePath(cr, 50, 56, 30, 9);
    LitShape(cr, Tone(kStone, 1.15), 20, 47, 80, 65, 3.0);
    EllipsePath(cr, 50, 56, 22, 5.5);
    Set(cr, Rgb{30, 44, 60});
    cairo_fill(cr);
    // Two posts, the roof and the rope with its bucket.
    cairo_rectangle(cr, 22, 22, 6, 36);
    LitShape(cr, kWood, 22, 22, 28, 58, 2.5);
    cairo_rectangle(cr, 72, 22, 6, 36);
    LitShape(cr, kWood, 72, 22, 78, 58, 2.5);
    cairo_move_to(cr, 12, 28);
    cairo_line_to(cr, 50, 8);
    cairo_line_to(cr, 88, 28);
    cairo_close_path(cr);
    // The roof follows the posts so that its eaves at 28 overlap their upper ends, which start at
    // 22.
    LitShape(cr, Rgb{150, 70, 50}, 12, 8, 88, 28, 3.0);
    cairo_set_line_width(cr, 1.5);
    Set(cr, kInk);
    cairo_move_to(cr, 50, 28);
    cairo_line_to(cr, 50, 44);
    cairo_stroke(cr);
    cairo_rectangle(cr, 44, 44, 12, 9);
    LitShape(cr, kWood, 44, 44, 56, 53, 2.0);
    return pic.ToCanvas();
}

Canvas WeatheredStatuePicture(int32_t size) {
    VectorPicture pic(size, size);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, size / 100.0, size / 100.0);
    const Rgb worn{150, 156, 140};
    SoftShadow(cr, 52, 90, 30, 7);
    cairo_rectangle(cr, 30, 70, 40, 18);
    LitShape(cr, kStone, 30, 70, 70, 88, 3.0);
    // A robed figure with a raised arm, greened by the weather.
    cairo_move_to(cr, 38, 70);
    cairo_line_to(cr, 42, 36);
    cairo_line_to(cr, 58, 36);
    cairo_line_to(cr, 62, 70);
    cairo_close_path(cr);
    LitShape(cr, worn, 38, 36, 62, 70, 3.0);
    cairo_move_to(cr, 56, 40);
    cairo_line_to(cr, 68, 16);
    cairo_line_to(cr, 73, 18);
    cairo_line_to(cr, 61, 44);
    cairo_close_path(cr);
    LitShape(cr, worn, 56, 16, 73, 44, 2.5);
    // The head spans 19 to 37 and so overlaps the robe's top edge at 36, which leaves no gap at
    // the neck.
    EllipsePath(cr, 50, 28, 8, 9);
    LitShape(cr, worn, 42, 19, 58, 37, 3.0);
    // Moss on the plinth.
    Set(cr, kLeaf, 0.8);
    cairo_arc(cr, 36, 72, 5, 0, kTau);
    // cairo joins this arc to the first with a straight line. The fill runs out and back along it,
    // so it encloses no area, but a stroke would show it.
    cairo_arc(cr, 64, 74, 4, 0, kTau);
    cairo_fill(cr);
    return pic.ToCanvas();
}

}  // namespace datagen
