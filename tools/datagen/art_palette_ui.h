#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "tools/datagen/canvas.h"

// The interface pictures' one look: warm earthy colours lit from the upper left, a soft dark
// outline and a faint shadow below, drawn with cairo. Shared by the resource icons, the HUD's
// buttons, the givers' portraits and the screens' illustrations.
namespace datagen {
namespace uiart {

struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kInk{52, 34, 22};  // outlines
inline constexpr Rgb kCream{250, 238, 206};
inline constexpr Rgb kGold{228, 176, 62}, kGoldDark{150, 100, 32};
inline constexpr Rgb kWood{158, 102, 54}, kWoodDark{104, 64, 32};
inline constexpr Rgb kStone{164, 158, 148}, kLeaf{96, 150, 62}, kWater{70, 130, 200};
inline constexpr Rgb kSkin{236, 196, 156}, kRobeBrown{128, 86, 50}, kRobeGreen{92, 116, 62};

// `c` lighter (k > 1) or darker (k < 1).
Rgb Tone(Rgb c, double k);
void Set(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path lit from the upper left of the box (x0, y0)-(x1, y1), keeping the path.
void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double alpha = 1.0);
// Strokes the current path in the outline colour and clears it.
void Outline(cairo_t* cr, double width, double alpha = 0.9);
// FillLit then Outline.
void LitShape(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline);
// A soft dark ellipse, the shadow an object casts on the ground below it.
void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// A white gleam: an ellipse of light at (cx, cy).
void Gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A path of an ellipse.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A path of a star of `points` points, one pointing up, its tips at `outer` and its notches at
// `inner` from (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
// A text in the interface face (DejaVu Sans Condensed, bold or not) at `size` pixels, centred on
// cx with its baseline at `baseline`, filled in `fill` over a dark outline `outline` wide.
void CaptionText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, bool bold, Rgb fill,
                 double outline);
// A font face read straight from its file (no font lookup, so every machine draws the same
// glyphs), once for the generator's run; null, after a line, when the file cannot be read.
cairo_font_face_t* FontFaceFromFile(const char* path);
// The caption's width at that size.
double CaptionWidth(cairo_t* cr, const std::string& text, double size, bool bold);

}  // namespace uiart

// The resource kinds' icons (kinds 0 to 16; any other number draws the not-yet-found mark),
// drawn in a side x side square with its corner at (x, y). Every picture that shows a resource
// takes it from here.
inline constexpr int32_t kResourceIconSide = 54;
inline constexpr int32_t kUnknownResourceIcon = -1;
// The population's mark, drawn beside the resources where a page lists them.
inline constexpr int32_t kPopulationIcon = -2;
void PaintResourceIcon(cairo_t* cr, int32_t kind, double x, double y, double side);
Canvas ResourceIcon(int32_t kind, int32_t side = kResourceIconSide);

}  // namespace datagen

namespace datagen {

// The HUD's pictograms: what a button does, drawn in a side x side square at (x, y).
enum class Pictogram {
    Build,
    Hand,
    Move,
    Destroy,
    Spell,
    StoneRoad,
    WoodRoad,
    Reeds,
    Science,
    Market,
    Artifacts,
    Achievements,
    AddMen,
    RemoveMen,
    Upgrade,
    Fire,
    Shovel,
    Treasure,
    Take,
    House,
    People,
    Quest,
    Close
};
void PaintPictogram(cairo_t* cr, Pictogram p, double x, double y, double side);
// A w x h picture of the pictogram alone, centred, on a clear ground.
Canvas PictogramPicture(Pictogram p, int32_t w, int32_t h);

// A HUD button: a lit plate of the colour (a rounded box, or an ellipse) with a gold rim and the
// pictogram over it, in one of its four looks; clear outside the plate, so its mask follows it.
enum class ButtonLook { Normal, Hover, Disabled, Pressed };
Canvas HudButtonPicture(int32_t w, int32_t h, bool ellipse, uiart::Rgb plate, Pictogram p, ButtonLook look);

}  // namespace datagen

namespace datagen {

// A quest giver's head and shoulders on a disc of `radius` centred at (cx, cy): plain (mood 0),
// smiling (1) or angry (-1). Givers are numbered as the quest texts name them.
void PaintGiverBust(cairo_t* cr, int32_t giver, int32_t mood, double cx, double cy, double radius);

}  // namespace datagen

namespace datagen {

// The title's lighthouse standing on `ground` at cx, `height` pixels tall to its finial; its light
// sits at 0.87 of the height.
void PaintLighthouse(cairo_t* cr, double cx, double ground, double height);
// A beam of the lighthouse on black (it is drawn added): a soft wedge from (originX, originY)
// along `angle` (radians, 0 to the right, growing downward), fading with distance.
Canvas LighthouseBeam(int32_t w, int32_t h, double originX, double originY, double angle);
// A cloud of soft puffs, sunlit above and grey-blue below, under `clearTop` clear rows.
Canvas TitleCloud(int32_t w, int32_t h, int32_t puffs, int32_t clearTop);
// A pause-menu banner hung from a rod, the giver's smiling bust in a gold ring on cloth of a colour.
Canvas PauseBanner(int32_t w, int32_t h, int32_t giver, uiart::Rgb cloth);
// The help pages' pictures: a page's round emblem (pages 2 to 9), and the first page's two
// framed scenes with their captions below them.
void PaintHelpSidePicture(cairo_t* cr, int32_t page, double x, double y, double side);
void PaintHelpVillage(cairo_t* cr, double x, double y, double w, double h, const std::string& caption);
void PaintHelpHand(cairo_t* cr, double x, double y, double w, double h, const std::string& caption);

}  // namespace datagen
