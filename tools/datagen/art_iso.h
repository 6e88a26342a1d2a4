#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/datagen/iso_paint.h"

// Anti-aliased drawing in the map's diamond projection over a cairo context: a point (i, j, z)
// lies i cells down-right and j cells down-left of the origin, z pixels above the ground. Faces
// are shaded for a light from the upper left and drawn with a soft dark outline.
namespace datagen {

enum class ArtWall { kPlain, kPlanks, kLogs, kStones, kTimberFrame };
enum class ArtRoof { kPlain, kTiles, kThatch, kShingles };

class ArtIso {
public:
    ArtIso(cairo_t* cr, double cellW, double cellH, double originX, double originY);
    cairo_t* Cr() const { return cr_; }
    IsoPoint At(double i, double j, double z) const;
    double CellW() const { return cellW_; }

    // A filled polygon with an outline `outline` pixels wide (0: none).
    void Poly(const std::vector<IsoPoint>& pts, IsoRgb c, double outline = 0.9, double alpha = 1.0);
    void Line(IsoPoint a, IsoPoint b, double width, IsoRgb c, double alpha = 1.0);
    // A shaded ball and a flat ellipse.
    void Ball(IsoPoint centre, double r, IsoRgb c);
    void Ellipse(IsoPoint centre, double rx, double ry, IsoRgb c, double alpha = 1.0, double outline = 0.0);
    // A soft shadow on the ground toward the lower right of a footprint.
    void Shadow(double i0, double j0, double i1, double j1, double height);

    // A block over [i0, i1] x [j0, j1] from z0 to z1: its two front walls and its top.
    void Box(double i0, double j0, double i1, double j1, double z0, double z1, IsoRgb wall, IsoRgb top,
             ArtWall look = ArtWall::kPlain);
    // A rectangle on the wall facing down-left (at j) or down-right (at i).
    void LeftRect(double j, double i0, double i1, double z0, double z1, IsoRgb c, double outline = 0.7);
    void RightRect(double i, double j0, double j1, double z0, double z1, IsoRgb c, double outline = 0.7);
    // A lit or dark window with a frame and a sill, and a door with its frame.
    void LeftWindow(double j, double i, double halfW, double z0, double z1, bool lit = false);
    void RightWindow(double i, double j, double halfW, double z0, double z1, bool lit = false);
    void LeftDoor(double j, double i, double halfW, double height);
    void RightDoor(double i, double j, double halfW, double height);
    // A gable roof over the block's top at z, its ridge along i or along j, `rise` pixels high.
    void Gable(double i0, double j0, double i1, double j1, double z, double rise, bool alongI, IsoRgb roof,
               IsoRgb gable, ArtRoof look = ArtRoof::kTiles);
    // A hipped roof (a pyramid on a square) and a flat-topped one.
    void Hip(double i0, double j0, double i1, double j1, double z, double rise, IsoRgb roof,
             ArtRoof look = ArtRoof::kTiles);
    // An upright round body of radius r cells, and a cone or a dome on top of it.
    void Cylinder(double i, double j, double r, double z0, double z1, IsoRgb wall, IsoRgb top);
    void Cone(double i, double j, double r, double z, double rise, IsoRgb c, ArtRoof look = ArtRoof::kPlain);
    void Dome(double i, double j, double r, double z, double rise, IsoRgb c);
    // A chimney with an optional glow at its mouth.
    void Chimney(double i, double j, double size, double z0, double z1, IsoRgb c);
    // A flag on a pole standing at the point.
    void Flag(IsoPoint foot, double height, IsoRgb cloth);

private:
    void RoofRows(const std::vector<IsoPoint>& face, IsoPoint eaveA, IsoPoint eaveB, IsoPoint ridgeA, IsoPoint ridgeB,
                  IsoRgb c, ArtRoof look);

    cairo_t* cr_;
    double cellW_, cellH_, originX_, originY_;
};

}  // namespace datagen
