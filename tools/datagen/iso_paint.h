#pragma once
#include <cstdint>
#include <vector>

#include "tools/datagen/canvas.h"

// Painting in the map's diamond projection on a building's picture: a point (i, j, z) lies i cells
// down-right and j cells down-left of the plot's top corner, z pixels above the ground.
namespace datagen {

struct IsoRgb {
    double r, g, b;
};
IsoRgb IsoShade(IsoRgb c, double f);
IsoRgb IsoMix(IsoRgb a, IsoRgb b, double t);
// A colour of the given hue (degrees), saturation and value (0..1).
IsoRgb IsoHue(double hue, double sat, double val);

struct IsoPoint {
    double x, y;
};

class IsoPainter {
public:
    // The plot's top corner stands `headroom` pixels below the picture's top edge, `plotH` cells of
    // half a cell's width right of its left edge.
    IsoPainter(Canvas& c, int32_t cellW, int32_t cellH, int32_t plotH, int32_t headroom);
    IsoPoint At(double i, double j, double z) const;
    double CellW() const { return cellW_; }
    double CellH() const { return cellH_; }

    // A convex polygon, solid.
    void Fill(const std::vector<IsoPoint>& pts, IsoRgb c, uint8_t alpha = 255);
    // A line `width` pixels wide.
    void Line(IsoPoint a, IsoPoint b, double width, IsoRgb c);
    // A block over [i0, i1] x [j0, j1] of height z: its top and its two front walls.
    void Block(double i0, double j0, double i1, double j1, double z0, double z1, IsoRgb wall, IsoRgb top);
    // A roof over the block's top at z: its ridge runs along i (alongI) or along j, `rise` high.
    void GableRoof(double i0, double j0, double i1, double j1, double z, double rise, bool alongI, IsoRgb roof,
                   IsoRgb gable);
    void Pyramid(double i0, double j0, double i1, double j1, double z, double rise, IsoRgb roof);
    // An upright round body at (i, j) of radius r pixels from z0 to z1, and a dome of height `rise`
    // on it when rise > 0.
    void Tower(double i, double j, double r, double z0, double z1, IsoRgb wall, IsoRgb top, double rise);
    // A window or door on the left front wall (the face at j) from i0 to i1, z0 to z1.
    void LeftOpening(double j, double i0, double i1, double z0, double z1, IsoRgb c);
    void RightOpening(double i, double j0, double j1, double z0, double z1, IsoRgb c);
    // A ball of radius r pixels centred at the point.
    void Ball(IsoPoint centre, double r, IsoRgb c);

private:
    void SetPixel(int32_t x, int32_t y, IsoRgb c, uint8_t alpha);

    Canvas& c_;
    double cellW_, cellH_, originX_, originY_;
};

}  // namespace datagen
